/*
 * Turns connection events, step checks and menu calls into changes of the rows of `Car`, and turns
 * those changes into messages. A new connection passes from on_network to scr_addplayer, which
 * seats and welcomes it; its later messages go through received to scr_addplayerinfo, which sends
 * the changed row to everybody. Drops by the network and by the idle check both end in drop.
 * SocketList and last_heard share their indices, so an entry must be added to or erased from both
 * together. The told track, not the menu's current choice, is what welcomes and uploads describe.
 */
#include "net/obj_server.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/rooms.hpp"
#include "net/discovery.hpp"
#include "net/net_codec.hpp"
#include "net/net_game.hpp"
#include "net/net_menu.hpp"
#include "trackfile/track_file.hpp"

namespace sr {

namespace {

// The class is clamped into the table, so a bil_sort of -1 reads class 0. A bil_nr outside that
// class's list, or an entry below 0, gives car 0.
int owned_car(const NetScope& g) {
    const int cls = std::clamp(g.bil_sort, 0, CAR_CLASSES - 1);
    const std::vector<int>& owned = g.Carsowned[cls];
    if (g.bil_nr < 0 || g.bil_nr >= static_cast<int>(owned.size()) || owned[g.bil_nr] < 0) return 0;
    return owned[g.bil_nr];
}

}  // namespace

void obj_server::on_create() {
    persistent = true;
    visible = false;
    auto& g = this->g();
    Net& net = rt().net();
    // 1. The first port from HOST_PORT_FIRST that opens.
    for (int p = HOST_PORT_FIRST; p < HOST_PORT_END && Server == NO_SOCKET; ++p) {
        Server = net.listen(p, HOST_MAX_CLIENTS);
        if (Server != NO_SOCKET) Server_Port = p;
    }
    // The object lives on without a port: on_timer then announces nothing and on_network accepts
    // no connection.
    if (Server == NO_SOCKET) rt().log().line("obj_server: no port could be opened");
    // 2.
    g.Networktype = NETWORKTYPE_HOST;
    set_timer(SERVER_TIMER_ANNOUNCE, ANNOUNCE_INTERVAL);
    // 3. The shipped default track.
    g.selected_track = std::string(START_TRACK);
    g.filepath = "included\\";
    // The told track must be set before the first client joins, since welcome_for describes it;
    // later only SERVERINFO_TRACK moves it.
    told_folder = g.filepath;
    told_track = g.selected_track;
    g.grids = MAX_RACERS;
    // 4. to 6.
    Ping.fill(-1);
    g.MyarrayPos = 0;
    CarRow& host = g.Car[0];
    host.name = g.Name;
    host.car = owned_car(g);
    host.ai = 0;
    host.type = SEAT_HOST;
    host.ready = 0;
    // Every row starts without a connection and with its own grid place, row 0 in place 1 and row
    // 7 in place 8.
    for (int row = 0; row < MAX_RACERS; ++row) {
        g.Car[row].socket = SOCKET_NONE;
        g.Car[row].grid = row + 1;
        g.Car[row].havetrack = 1;
    }
    // 7.
    g.NetDifficulty = g.Difficulty;
    g.track_ver.clear();
    file_buffer = 1;
    if (NetMenu* menu = net_menu(world())) menu->net_track_changed();
}

void obj_server::on_destroy() {
    close_all(REASON_SHUT_DOWN);
}

void obj_server::on_game_end() {
    close_all(REASON_SHUT_DOWN);
}

// Runs once: on_destroy and on_game_end both call it, and closed_ turns the second call into
// nothing. The flag also makes on_network ignore events from then on. The farewell has to go out
// before the sockets are closed. Seats are left as they stand, because drop is not used here.
void obj_server::close_all(std::string_view reason) {
    if (closed_) return;
    closed_ = true;
    send_to_all(encode(MsgDisconnect{std::string(reason)}));
    Net& net = rt().net();
    for (SocketId s : SocketList) net.close(s);
    if (Server != NO_SOCKET) net.close(Server);
    SocketList.clear();
    last_heard.clear();
    Server = NO_SOCKET;
    g().Networktype = NETWORKTYPE_OFFLINE;
}

// Starts again what stop_for_race ended. Uploads come back two steps later, when the timer finds a
// menu and sets file_buffer.
void obj_server::on_room_start() {
    if (world().room().name != ROOM_MENU) return;
    set_timer(SERVER_TIMER_FILE_BUFFER, 2);
    set_timer(SERVER_TIMER_ANNOUNCE, ANNOUNCE_INTERVAL);
    g().Car[0].type = SEAT_HOST;
}

void obj_server::on_timer(int n) {
    if (n == SERVER_TIMER_ANNOUNCE) {
        if (Server != NO_SOCKET) scr_announce_game(rt().net(), g(), Server_Port);
        // Each announcement sets the timer for the next, so clearing it once in stop_for_race ends
        // the chain.
        set_timer(SERVER_TIMER_ANNOUNCE, ANNOUNCE_INTERVAL);
    } else if (n == SERVER_TIMER_FILE_BUFFER) {
        if (net_menu(world())) file_buffer = 1;
    }
}

void obj_server::stop_for_race() {
    file_buffer = 0;
    clear_timer(SERVER_TIMER_ANNOUNCE);
}

void obj_server::on_step() {
    // The pause notice: every client leaves on it, and their disconnects free the seats.
    if (rt().input().paused_in_background() && rt().system().is_phone())
        send_to_all(encode(MsgDisconnect{std::string(REASON_PAUSED)}));
    // With keepalive at 60 the ping goes out on the 60th step and the count starts over. The mask
    // sends the low 32 bits of the clock.
    if (--keepalive <= 0) {
        keepalive = keepalive_steps;
        send_to_all(encode(MsgPing{rt().net().millis() & 0xFFFFFFFF}));
    }
    // The idle sockets are collected first, because drop erases from both lists and would upset
    // the loop's indices. The limit itself is still allowed: at 15000 ms a silence of 15000 stays
    // and 15001 is closed.
    const std::int64_t now = rt().net().millis();
    std::vector<SocketId> idle;
    for (std::size_t i = 0; i < SocketList.size() && i < last_heard.size(); ++i)
        if (now - last_heard[i] > idle_timeout_ms) idle.push_back(SocketList[i]);
    for (SocketId s : idle) {
        rt().log().line("obj_server: connection " + std::to_string(s) + " idle, closed");
        rt().net().close(s);
        // The socket leaves SocketList here, so a Disconnect event that still arrives for it finds
        // no entry and does nothing.
        drop(s);
    }
}

void obj_server::on_network(const NetEvent& ev) {
    if (closed_) return;
    const auto at = std::find(SocketList.begin(), SocketList.end(), ev.socket);
    switch (ev.type) {
        case NetEvent::Type::Connect:
            // Only connections to this host's own listening socket count, and a socket already in
            // the list is not added twice.
            if (ev.server != Server || Server == NO_SOCKET || at != SocketList.end()) return;
            SocketList.push_back(ev.socket);
            last_heard.push_back(rt().net().millis());
            // A connection that finds no seat stays in SocketList until it disconnects or goes
            // idle. It has no row, so its messages change no seat.
            if (!scr_addplayer(ev.socket))
                send_to(ev.socket, encode(MsgDisconnect{std::string(REASON_FULL)}));
            return;
        case NetEvent::Type::Disconnect:
            if (at != SocketList.end()) drop(ev.socket);
            return;
        case NetEvent::Type::Data:
            if (at == SocketList.end()) return;
            // Stamped before decoding, so even a message that received ignores counts as a sign of
            // life.
            last_heard[static_cast<std::size_t>(at - SocketList.begin())] = rt().net().millis();
            received(ev.data, ev.socket);
            return;
        default:
            return;
    }
}

// Forgets a connection without closing its socket. last_heard is erased first because its index
// comes from `at`, which the erase of SocketList invalidates. The seat is freed last, so that the
// row it broadcasts no longer goes to the departed connection.
void obj_server::drop(SocketId s) {
    const auto at = std::find(SocketList.begin(), SocketList.end(), s);
    if (at == SocketList.end()) return;
    last_heard.erase(last_heard.begin() + (at - SocketList.begin()));
    SocketList.erase(at);
    scr_removeplayer(s);
}

// A message that cannot be decoded is logged and skipped, and the connection stays. The others
// fill the fields they do not carry with an empty name or -1, which scr_addplayerinfo leaves
// alone.
void obj_server::received(const Bytes& data, SocketId s) {
    std::string why;
    const std::optional<Message> m = decode_message(data, Receiver::Host, &why);
    if (!m) {
        rt().log().line("obj_server: message ignored: " + why);
        return;
    }
    if (const auto* join = std::get_if<MsgJoin>(&*m)) {
        scr_addplayerinfo(s, join->name, join->car, -1, -1);
    } else if (const auto* car = std::get_if<MsgCar>(&*m)) {
        scr_addplayerinfo(s, "", car->car, -1, -1);
    } else if (const auto* ready = std::get_if<MsgReady>(&*m)) {
        scr_addplayerinfo(s, "", -1, ready->ready, -1);
    } else if (const auto* rt = std::get_if<MsgReadyTrack>(&*m)) {
        // From this branch to the end of the chain `rt` is the message and hides the accessor
        // rt().
        scr_addplayerinfo(s, "", -1, rt->ready, rt->have_track);
    } else if (const auto* loaded = std::get_if<MsgLoaded>(&*m)) {
        // Only the sender's own row.
        if (loaded->row == row_of(s)) g().Car[loaded->row].loaded = 1;
    }
    // The ping echo answers the keep-alive (any whole message does); the race's messages are
    // handled by the race.
}

// The early return keeps NO_SOCKET from matching a row, whatever value the unconnected rows hold.
int obj_server::row_of(SocketId s) const {
    if (s == NO_SOCKET) return -1;
    const auto& g = this->g();
    for (int row = 0; row < MAX_RACERS; ++row)
        if (g.Car[row].socket == s) return row;
    return -1;
}

// Takes the lowest empty row from 1 up, as row 0 is the host's: with rows 1 and 2 taken the client
// gets row 3. A socket that already has a row gives true without a second welcome. The other
// clients hear of the seat only when scr_addplayerinfo next sends the row.
bool obj_server::scr_addplayer(SocketId s) {
    if (row_of(s) >= 0) return true;
    auto& g = this->g();
    for (int row = 1; row < MAX_RACERS; ++row) {
        CarRow& r = g.Car[row];
        if (r.type != SEAT_EMPTY) continue;
        // The computer driver's name and car are put aside before they are overwritten;
        // scr_removeplayer puts them back from here.
        ai_names[row] = r.name;
        r.aicar = r.car;
        r.name = std::string(CONNECTING_NAME);
        r.car = CAR_MODEL_NEUTRAL;
        r.grid = row + 1;
        r.type = SEAT_CLIENT;
        r.ready = 0;
        // Counted as holding the track until the client reports otherwise, so no upload starts on
        // its account before that.
        r.havetrack = 1;
        r.socket = s;
        // The row must be filled in first, because the welcome copies the whole table, this seat
        // included.
        send_to(s, encode(welcome_for(row)));
        return true;
    }
    return false;
}

// A connection that was refused a seat has no row, so nothing is restored or sent for it.
void obj_server::scr_removeplayer(SocketId s) {
    const int row = row_of(s);
    if (row < 0) return;
    CarRow& r = g().Car[row];
    r.name = ai_names[row];
    r.car = r.aicar;
    r.type = SEAT_EMPTY;
    r.socket = SOCKET_NONE;
    send_serverinfo_to_all(row);
}

void obj_server::scr_addplayerinfo(SocketId s, const std::string& name, int car, int ready,
                                   int have_track) {
    const int row = row_of(s);
    if (row < 0) return;
    CarRow& r = g().Car[row];
    if (!name.empty()) r.name = name;
    if (car != -1) r.car = car;
    if (ready != -1) r.ready = ready;
    if (have_track != -1) r.havetrack = have_track;
    // The row is sent even when no field changed.
    send_serverinfo_to_all(row);
}

// For a home-made track the size and hash come from the same loaded bytes, so they describe one
// state of the file. Other tracks get a size alone, and a negative size from the storage becomes
// 0.
MsgTrack obj_server::track_message() const {
    MsgTrack t;
    t.filepath = told_folder;
    t.selected_track = told_track;
    if (told_folder == "tracks\\" && plain_track_name(told_track)) {
        const std::string path = track_file_path(told_folder, told_track, TRACK_FILE_ENDING);
        const std::optional<Bytes> map = rt().storage().load(path, TRACK_UPLOAD_MAX_BYTES + 1);
        if (map) {
            t.map_size = static_cast<std::int64_t>(map->size());
            t.map_hash = track_hash(*map);
        }
    } else {
        t.map_size = std::max<std::int64_t>(
            0, rt().storage().size(track_file_path(told_folder, told_track, TRACK_FILE_ENDING)));
    }
    return t;
}

MsgWelcome obj_server::welcome_for(int row) const {
    const auto& g = this->g();
    MsgWelcome w;
    w.row = row;
    w.bil_sort = g.bil_sort;
    w.difficulty = g.NetDifficulty;
    // Shares track_message with the SERVERINFO_TRACK broadcast, so a client that joins late is
    // told of the same track as the others.
    const MsgTrack t = track_message();
    w.filepath = t.filepath;
    w.selected_track = t.selected_track;
    w.map_size = t.map_size;
    w.map_hash = t.map_hash;
    w.antal_varv = g.antal_varv;
    for (int i = 0; i < MAX_RACERS; ++i) {
        const CarRow& r = g.Car[i];
        w.seats[i] = {r.name, r.car, r.type, r.ready, r.havetrack};
    }
    return w;
}

void obj_server::send_serverinfo_to_all(int n) {
    auto& g = this->g();
    if (n >= 0 && n < MAX_RACERS) {
        const CarRow& r = g.Car[n];
        send_to_all(encode(MsgSeat{n, r.name, r.car, r.type, r.ready, r.havetrack}));
    } else if (n == SERVERINFO_TRACK) {
        // The told track follows the host's choice here, before track_message reads it. Until this
        // call, browsing the tracks changes nothing for the clients.
        told_folder = g.filepath;
        told_track = g.selected_track;
        send_to_all(encode(track_message()));
    } else if (n == SERVERINFO_LAPS) {
        send_to_all(encode(MsgLaps{g.antal_varv}));
    } else if (n == SERVERINFO_DIFFICULTY) {
        send_to_all(encode(MsgDifficulty{g.NetDifficulty}));
    }
}

// Tries an upload only when the timer is 0. From 0 the count goes to -1 and is set to 30, and 30
// more calls bring it back to 0, so tries are 31 calls apart while a client lacks the track.
void obj_server::scr_track_upload(int& send_track_timer) {
    auto& g = this->g();
    bool lacking = false;
    for (int row = 1; row < MAX_RACERS; ++row) lacking = lacking || g.Car[row].havetrack == 0;
    if (send_track_timer == 0 && file_buffer == 1 && lacking && told_folder == "tracks\\" &&
        plain_track_name(told_track)) {
        // The track the clients were told of, whole: a missing or oversized file sends nothing.
        Storage& st = rt().storage();
        MsgTrackFiles files;
        std::size_t total = 0;
        bool whole = true;
        Bytes* parts[3] = {&files.files.map, &files.files.png, &files.files.minimap};
        const std::string_view ends[3] = {TRACK_FILE_ENDING, TRACK_PREVIEW_ENDING,
                                          TRACK_MINIMAP_ENDING};
        for (int i = 0; i < 3 && whole; ++i) {
            std::optional<Bytes> b = st.load(track_file_path(told_folder, told_track, ends[i]),
                                             TRACK_UPLOAD_MAX_BYTES + 1);
            // The limit holds for the three files together. The first file that is missing or
            // passes it ends the loop, and nothing is sent.
            whole = b.has_value() && total + b->size() <= TRACK_UPLOAD_MAX_BYTES;
            if (whole) {
                total += b->size();
                *parts[i] = std::move(*b);
            }
        }
        if (whole) {
            // Encoded once; the same bytes go to each connected row that lacks the track.
            const Bytes message = encode(files);
            for (int row = 0; row < MAX_RACERS; ++row)
                if (g.Car[row].havetrack == 0 && g.Car[row].socket != SOCKET_NONE)
                    send_to(g.Car[row].socket, message);
        } else {
            rt().log().line("obj_server: track " + told_track + " is not whole, not uploaded");
        }
    }
    if (--send_track_timer < 0) send_track_timer = 30;
}

void obj_server::send_to(SocketId s, const Bytes& message) {
    rt().net().send(s, message);
}

void obj_server::send_to_all(const Bytes& message, SocketId except) {
    for (SocketId s : SocketList)
        if (s != except) rt().net().send(s, message);
}

void obj_server::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

void scr_send_serverinfo_to_all(World& world, int n) {
    if (obj_server* server = world.first<obj_server>()) server->send_serverinfo_to_all(n);
}

}  // namespace sr
