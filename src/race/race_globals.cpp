#include "race/race_globals.hpp"

#include <nlohmann/json.hpp>

namespace sr {

void RaceGlobals::dump(nlohmann::json& /*out*/) const {}

}  // namespace sr
