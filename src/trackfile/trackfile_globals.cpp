/*
 * Writes the track-file globals to the dump, keyed by member name.
 */
#include "trackfile/trackfile_globals.hpp"

#include <nlohmann/json.hpp>

namespace sr {

void TrackfileGlobals::dump(nlohmann::json& out) const {
    out["activepath"] = activepath;
    out["loaded_map"] = loaded_map;
}

}  // namespace sr
