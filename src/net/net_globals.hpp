#pragma once
// Shared globals of LAN play, under their game names, with their starting values: Gamestart takes
// them over at game start; the discovery listener and the games it found live for the whole
// process. The network state the other parts read (the role, the own row, the start) is in
// GameGlobals.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/field_list.hpp"

namespace sr {

struct NetGlobals {
    int broadcast_server = -1;  // the discovery listener, -1 when none is open
    // Discovered games, parallel lists with one entry per announcing device.
    std::vector<std::string> serverlist;   // the sender's address as text
    std::vector<std::string> servernames;  // the host's player name
    std::vector<int> serverpeople;         // occupied seats
    std::vector<int> servercar;            // car class of the game
    std::vector<int> serverport;           // the host's TCP port

    void dump(nlohmann::json& out) const;

    SR_FIELDS(broadcast_server, serverlist, servernames, serverpeople, servercar, serverport)
};

}  // namespace sr
