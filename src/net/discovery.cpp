/*
 * Runs both ends of game discovery. A host encodes one announcement and sends it to every port of
 * the range; a listening device decodes each datagram into five parallel lists plus a counter
 * list, which the expiry step counts down and compacts. One index names the same game in all six
 * lists, so each change here touches them together. The choice is such an index too, and is reset
 * or shifted whenever entries before it or the entry itself go.
 */
#include "net/discovery.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "net/net_codec.hpp"

namespace sr {

namespace {

// The shortest list decides: an index below this count is valid in all five, so sizes 3, 3, 2, 3,
// 3 give 2.
std::size_t entries(const NetGlobals& g) {
    return std::min({g.serverlist.size(), g.servernames.size(), g.serverpeople.size(),
                     g.servercar.size(), g.serverport.size()});
}

// The choice is reset with the lists because it is an index into them and would otherwise point
// past their end.
void clear_lists(NetGlobals& g, std::vector<int>& server_timedout, int& selected_serverlist) {
    g.serverlist.clear();
    g.servernames.clear();
    g.serverpeople.clear();
    g.servercar.clear();
    g.serverport.clear();
    server_timedout.clear();
    selected_serverlist = SERVERLIST_NONE;
}

// Keeps the lists parallel and gives every entry a counter (one whose counter went missing
// starts counting afresh, so no entry stays for ever).
void fit(NetGlobals& g, std::vector<int>& server_timedout) {
    const std::size_t n = entries(g);
    g.serverlist.resize(n);
    g.servernames.resize(n);
    g.serverpeople.resize(n);
    g.servercar.resize(n);
    g.serverport.resize(n);
    server_timedout.resize(n, SERVER_TIMEOUT);
}

// Compacts in place and keeps the order: with the middle of three entries gone, entry 2 moves to
// slot 1 and the size becomes 2. `gone` needs a flag for every entry of the list, which is why
// fit() runs first.
template <class T>
void erase_at(std::vector<T>& list, const std::vector<bool>& gone) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (gone[i]) continue;
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
    }
    list.resize(kept);
}

}  // namespace

void scr_create_broadcast_server(Net& net, NetGlobals& g, std::vector<int>& server_timedout,
                                 int& selected_serverlist) {
    clear_lists(g, server_timedout, selected_serverlist);
    // A listener that is already open is kept, so a repeated call only empties the lists.
    if (g.broadcast_server != NO_SOCKET) return;
    for (int k = 0; k < ANNOUNCE_PORTS; ++k) {
        const SocketId s = net.udp_listen(announce_port(k));
        if (s != NO_SOCKET) {
            g.broadcast_server = s;
            return;
        }
    }
}

void scr_delete_broadcast_server(Net& net, NetGlobals& g, std::vector<int>& server_timedout,
                                 int& selected_serverlist) {
    clear_lists(g, server_timedout, selected_serverlist);
    if (g.broadcast_server != NO_SOCKET) net.close(g.broadcast_server);
    g.broadcast_server = NO_SOCKET;
}

int scr_announce_game(Net& net, const GameGlobals& g, int server_port) {
    ServerAnnounce a;
    a.name = g.Name;
    a.seats = g.antal_racers;
    a.bil_sort = g.bil_sort;
    a.port = server_port;
    const Bytes datagram = encode(a);
    int sent = 0;
    // A listener sits on whichever port of the range it could open, which the host can't know, so
    // the same bytes go to all of them.
    for (int k = 0; k < ANNOUNCE_PORTS; ++k)
        if (net.udp_send(announce_port(k), datagram)) ++sent;
    return sent;
}

bool scr_receive_announcement(const NetEvent& ev, NetScope& g, std::vector<int>& server_timedout) {
    if (ev.type != NetEvent::Type::Datagram || g.broadcast_server == NO_SOCKET ||
        ev.socket != g.broadcast_server || g.Networktype != NETWORKTYPE_OFFLINE)
        return false;
    const std::optional<ServerAnnounce> a = decode<ServerAnnounce>(ev.data);
    if (!a) return false;
    // Levels the lists before the search, so that an index found in `serverlist` is valid in the
    // others and in the counters.
    fit(g, server_timedout);
    // A game is its host's address and game port: two games of one device (or of one process
    // on loopback) are two entries.
    std::size_t i = 0;
    // One address announcing ports 50001 and 50002 gives two entries, while a repeat of either
    // stops at its own.
    while (i < g.serverlist.size() && !(g.serverlist[i] == ev.ip && g.serverport[i] == a->port))
        ++i;
    if (i == g.serverlist.size()) {
        g.servercar.push_back(a->bil_sort);
        g.serverpeople.push_back(a->seats);
        g.serverlist.push_back(ev.ip);
        g.servernames.push_back(a->name);
        g.serverport.push_back(a->port);
        server_timedout.push_back(SERVER_TIMEOUT);
    } else {
        g.serverpeople[i] = a->seats;
        g.servercar[i] = a->bil_sort;
        server_timedout[i] = SERVER_TIMEOUT;
    }
    return true;
}

void scr_expire_servers(NetGlobals& g, std::vector<int>& server_timedout,
                        int& selected_serverlist) {
    fit(g, server_timedout);
    const std::size_t n = server_timedout.size();
    std::vector<bool> gone(n, false);
    int removed_before_choice = 0;
    bool choice_gone = false;
    for (std::size_t i = 0; i < n; ++i) {
        int& counter = server_timedout[i];
        // A switched-off counter is skipped before the decrement, so its entry does not age.
        if (counter == SERVER_TIMEOUT_OFF) continue;
        if (--counter > 0) continue;
        gone[i] = true;
        // Counts the entries that leave from below the choice. With no choice (-1) neither
        // comparison holds for any index.
        if (static_cast<int>(i) < selected_serverlist) ++removed_before_choice;
        if (static_cast<int>(i) == selected_serverlist) choice_gone = true;
    }
    if (std::find(gone.begin(), gone.end(), true) == gone.end()) return;
    erase_at(g.serverlist, gone);
    erase_at(g.servernames, gone);
    erase_at(g.serverpeople, gone);
    erase_at(g.servercar, gone);
    erase_at(g.serverport, gone);
    erase_at(server_timedout, gone);
    // With entries 0 and 2 leaving and entry 3 chosen, the choice becomes 1, the same game's new
    // index.
    if (choice_gone)
        selected_serverlist = SERVERLIST_NONE;
    else if (selected_serverlist != SERVERLIST_NONE)
        selected_serverlist -= removed_before_choice;
}

}  // namespace sr
