#pragma once
// Game discovery: a host announces its game every ANNOUNCE_INTERVAL steps to the forty
// announcement ports at the Net's broadcast target (the LAN broadcast address in the game,
// loopback in tests and in the runner); a device on the LAN game list listens on the first free
// of those ports and keeps one entry per announced game (the sender's address and the game port it
// announces) in the five discovery lists of
// NetGlobals, forgetting a game SERVER_TIMEOUT list-screen steps after its last announcement.
//
// The host endpoint calls scr_announce_game from its announcement timer; the menu controller
// opens and closes the listener, hands its network events to scr_receive_announcement and runs
// scr_expire_servers in its steps on the list screen. Its expiry counters `server_timedout` run
// parallel to the lists and grow with them; `selected_serverlist` is the chosen entry.
#include <string>
#include <vector>

#include "game/game_globals.hpp"
#include "net/net_game.hpp"
#include "net/net_globals.hpp"
#include "platform/net.hpp"

namespace sr {

inline constexpr int ANNOUNCE_PORT_FIRST = 50000;
inline constexpr int ANNOUNCE_PORT_STEP = 50;
inline constexpr int ANNOUNCE_PORTS = 40;  // 50000 to 51950
constexpr int announce_port(int k) {
    return ANNOUNCE_PORT_FIRST + ANNOUNCE_PORT_STEP * k;
}
inline constexpr int ANNOUNCE_INTERVAL = 60;  // steps between a host's announcements
inline constexpr int SERVER_TIMEOUT = 150;    // list-screen steps an entry outlives its last one
inline constexpr int SERVER_TIMEOUT_OFF = -1;
inline constexpr int SERVERLIST_CHOICES = 8;  // the entries the list screen draws and lets choose
inline constexpr int SERVERLIST_NONE = -1;    // `selected_serverlist` with nothing chosen

// Empties the lists and the choice and, when no listener is open, opens one on the first
// announcement port that takes it (none free: `broadcast_server` stays -1, nothing is found).
void scr_create_broadcast_server(Net& net, NetGlobals& g, std::vector<int>& server_timedout,
                                 int& selected_serverlist);
// Empties the lists and the choice and closes the listener.
void scr_delete_broadcast_server(Net& net, NetGlobals& g, std::vector<int>& server_timedout,
                                 int& selected_serverlist);

// The host's announcement: its player name (cut to whole characters within 27 bytes), the
// occupied seats `antal_racers`, the class `bil_sort` and its game port, sent to each of the
// forty ports in rising order. Gives the number of ports it went out to.
int scr_announce_game(Net& net, const GameGlobals& g, int server_port);

// Takes an announcement that reached the listener while this device neither hosts nor has
// joined: an unknown game (address and port) is added at the end with its counter at
// SERVER_TIMEOUT; a known one gets the seat count and class of the announcement and its counter
// restarts (its name and port
// stay those of its first announcement). False for any other event and for a datagram that
// fails the announcement's checks, which changes nothing. (It reads the role, `Networktype`, of
// the game state and fills the lists of LAN play: both blocks, as LAN play sees them.)
bool scr_receive_announcement(const NetEvent& ev, NetScope& g, std::vector<int>& server_timedout);

// One step of the list screen: every counting entry's counter goes down by one, and the entries
// whose counter reaches 0 leave the lists; the choice follows its game (none when it left).
void scr_expire_servers(NetGlobals& g, std::vector<int>& server_timedout, int& selected_serverlist);

}  // namespace sr
