#pragma once
// Shared globals of LAN play, under their game names, with their starting values: Gamestart takes
// them over at game start; the discovery lists live for the whole process.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/field_list.hpp"
#include "game/game_constants.hpp"

namespace sr {

struct NetGlobals {
    int Networktype = NETWORKTYPE_OFFLINE;
    int Networkplay = 0;  // 1 while in the network menus and races
    int create_Bserver = CREATE_BSERVER_NONE;
    double NetDifficulty = DIFFICULTY_MEDIUM;  // difficulty of a network game
    int MyarrayPos = 0;                        // this device's row of the driver table
    int all_finished = 0;
    int broadcast_server = -1;  // the discovery listener, -1 when none is open
    // Discovered games, parallel lists with one entry per announcing device.
    std::vector<std::string> serverlist;   // the sender's address as text
    std::vector<std::string> servernames;  // the host's player name
    std::vector<int> serverpeople;         // occupied seats
    std::vector<int> servercar;            // car class of the game
    std::vector<int> serverport;           // the host's TCP port

    void dump(nlohmann::json& out) const;

    SR_FIELDS(Networktype, Networkplay, create_Bserver, NetDifficulty, MyarrayPos, all_finished,
              broadcast_server, serverlist, servernames, serverpeople, servercar, serverport)
};

}  // namespace sr
