#include "track/track_globals.hpp"

#include <nlohmann/json.hpp>

namespace sr {

void TrackGlobals::dump(nlohmann::json& /*out*/) const {}

}  // namespace sr
