#pragma once
// Shared globals of LAN play, under their game names. Gamestart gives them their starting values
// at game start; the discovery lists live for the whole process.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace sr {

struct NetGlobals {
    int Networktype = 0;       // NETWORKTYPE_*
    int Networkplay = 0;       // 1 while in the network menus and races
    int create_Bserver = 0;    // CREATE_BSERVER_*
    double NetDifficulty = 2;  // difficulty of a network game
    int MyarrayPos = 0;        // this device's row of the driver table
    int all_finished = 0;
    int broadcast_server = -1;  // the discovery listener, -1 when none is open
    // Discovered games, parallel lists with one entry per announcing device.
    std::vector<std::string> serverlist;   // the sender's address as text
    std::vector<std::string> servernames;  // the host's player name
    std::vector<int> serverpeople;         // occupied seats
    std::vector<int> servercar;            // car class of the game
    std::vector<int> serverport;           // the host's TCP port

    void dump(nlohmann::json& out) const;
};

}  // namespace sr
