/*
 * Writes the listener's handle and the five discovery lists into a JSON object, each under its
 * field name.
 */
#include "net/net_globals.hpp"

#include <nlohmann/json.hpp>

namespace sr {

void NetGlobals::dump(nlohmann::json& out) const {
    out["broadcast_server"] = broadcast_server;
    out["serverlist"] = serverlist;
    out["servernames"] = servernames;
    out["serverpeople"] = serverpeople;
    out["servercar"] = servercar;
    out["serverport"] = serverport;
}

}  // namespace sr
