#include "net/net_globals.hpp"

#include <nlohmann/json.hpp>

namespace sr {

void NetGlobals::dump(nlohmann::json& /*out*/) const {}

}  // namespace sr
