/*
 * Copies the shared race state into JSON, keyed by the member names.
 */
#include "race/race_globals.hpp"

#include <nlohmann/json.hpp>

namespace sr {

void RaceGlobals::dump(nlohmann::json& out) const {
    out["GO"] = GO;
    out["End"] = End;
    out["P1_Finished"] = P1_Finished;
    out["P1_Finish_pos"] = P1_Finish_pos;
}

}  // namespace sr
