/*
 * Runs a client's side of a LAN game over one TCP socket: creation connects to the chosen host and
 * sends a MsgJoin, and from then on the object mostly reacts to what arrives. on_network passes
 * data from its own socket to ReceivedPacket_Client, which decodes it and writes the lobby's state
 * into the shared globals behind g(). Until a MsgWelcome has set welcomed, only that message,
 * pings and a disconnect are acted on. Leaving goes through close, to which scr_disconnect adds
 * the object's destruction and the way back to the menu or game list.
 */
#include "net/obj_client.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/message_box.hpp"
#include "game/rooms.hpp"
#include "net/discovery.hpp"
#include "net/net_codec.hpp"
#include "net/net_game.hpp"
#include "net/net_menu.hpp"
#include "net/obj_server.hpp"
#include "net/seat_table.hpp"
#include "trackfile/track_file.hpp"

namespace sr {

namespace {

constexpr std::string_view CLASS_SPRITES[CAR_CLASSES] = {"spr_car", "spr_nascar", "spr_f1"};

// Looks up bil_nr in the owned cars of the current class. The class is clamped to the table, and
// an index out of range or a negative entry gives model 0, so a join still carries a car number.
int owned_car(const NetScope& g) {
    const int cls = std::clamp(g.bil_sort, 0, CAR_CLASSES - 1);
    const std::vector<int>& owned = g.Carsowned[cls];
    if (g.bil_nr < 0 || g.bil_nr >= static_cast<int>(owned.size()) || owned[g.bil_nr] < 0) return 0;
    return owned[g.bil_nr];
}

void set_row(CarRow& r, const std::string& name, int car, int type, int ready, int have_track) {
    r.name = name;
    r.car = car;
    // A row the host marks SEAT_ME becomes SEAT_HOST here, because on this device SEAT_ME marks
    // the player's own row, which welcome sets.
    r.type = type == SEAT_ME ? SEAT_HOST : type;
    r.ready = ready;
    r.havetrack = have_track;
}

}  // namespace

void obj_client::on_create() {
    persistent = true;
    visible = false;
    auto& g = this->g();
    // 1. The chosen entry of the game list (without a menu, the first entry).
    const NetMenu* menu = net_menu(world());
    const int sel = menu ? menu->net_selected_serverlist() : 0;
    // Both lists are read at the same index, so the shorter one sets the bound. With no valid
    // entry, IPAddress and port keep the values they had.
    if (sel >= 0 && sel < static_cast<int>(std::min(g.serverlist.size(), g.serverport.size()))) {
        IPAddress = g.serverlist[sel];
        port = g.serverport[sel];
    }
    Socket = rt().net().connect(IPAddress, port);
    // Starts the idle clock, so a host that never answers also runs into the timeout in on_step.
    last_heard = rt().net().millis();
    // 2. and 3.
    g.Networktype = NETWORKTYPE_CLIENT;
    for (CarRow& r : g.Car) {
        r.ready = 0;
        r.havetrack = 1;
        r.socket = SOCKET_NONE;
    }
    // The player sits in row 0 only until the welcome names the real row.
    g.Car[0].name = g.Name;
    g.Car[0].type = SEAT_CLIENT;
    g.track_ver.clear();
    // 4.
    send(encode(MsgJoin{owned_car(g), g.Name}));
}

// closed_ lets this run more than once: scr_disconnect closes first, and on_destroy may call it
// again for the same object.
void obj_client::close() {
    if (closed_) return;
    closed_ = true;
    rt().net().close(Socket);
    Socket = NO_SOCKET;
    g().Networktype = NETWORKTYPE_OFFLINE;
}

void obj_client::on_destroy() {
    close();
}

void obj_client::on_game_end() {
    close();
}

void obj_client::send(const Bytes& message) {
    if (!closed_) rt().net().send(Socket, message);
}

void obj_client::on_step() {
    if (!closed_ && rt().net().millis() - last_heard > idle_timeout_ms) {
        rt().log().line("obj_client: the host sent nothing for too long");
        lost_host();
    }
}

void obj_client::on_network(const NetEvent& ev) {
    if (closed_ || ev.socket != Socket) return;
    switch (ev.type) {
        case NetEvent::Type::Data:
            // Stamped before decoding, so even a message that is then ignored counts as a sign of
            // life.
            last_heard = rt().net().millis();
            ReceivedPacket_Client(ev.data);
            return;
        case NetEvent::Type::Disconnect:
        case NetEvent::Type::ConnectFailed:
            lost_host();
            return;
        default:
            return;
    }
}

void obj_client::lost_host() {
    // The room and the game reference are taken first, because scr_disconnect can change rooms and
    // hands this object over for destruction before the box is shown.
    const bool in_play_room = world().room().name == ROOM_PLAY;
    NetGame& game = this->game();
    scr_disconnect();
    if (!in_play_room) show_mymessage(game, REASON_SHUT_DOWN);
}

void obj_client::scr_disconnect() {
    auto& g = this->g();
    close();
    if (alive()) world().destroy(*this);
    if (world().room().name == ROOM_PLAY) {
        g.create_Bserver = CREATE_BSERVER_DISCONNECTED;
        world().goto_room(ROOM_MENU);
    } else if (NetMenu* menu = net_menu(world())) {
        menu->net_show_serverlist();
    }
}

void obj_client::ReceivedPacket_Client(const Bytes& data) {
    std::string why;
    const std::optional<Message> m = decode_message(data, Receiver::Client, &why);
    if (!m) {
        rt().log().line("obj_client: message ignored: " + why);
        return;
    }
    auto& g = this->g();
    if (const auto* bye = std::get_if<MsgDisconnect>(&*m)) {
        const bool in_play_room = world().room().name == ROOM_PLAY;
        NetGame& game = this->game();
        scr_disconnect();
        // In the play room the menu shows "Server shut down" when it opens (create_Bserver).
        if (!in_play_room) show_mymessage(game, bye->reason);
        return;
    }
    if (const auto* ping = std::get_if<MsgPing>(&*m)) {
        // Goes back unchanged, since millis is a reading of the host's clock, and is answered even
        // before the welcome.
        send(encode(*ping));
        return;
    }
    if (const auto* w = std::get_if<MsgWelcome>(&*m)) {
        welcome(*w);
        return;
    }
    // Everything else speaks of a lobby this device has been welcomed to.
    if (welcomed != 1) return;
    NetMenu* menu = net_menu(world());
    if (const auto* seat = std::get_if<MsgSeat>(&*m)) {
        // The own row is skipped because this device fills it itself, in welcome and in the track
        // check.
        if (seat->row != g.MyarrayPos)
            set_row(g.Car[seat->row], seat->name, seat->car, seat->type, seat->ready,
                    seat->have_track);
    } else if (const auto* track = std::get_if<MsgTrack>(&*m)) {
        g.filepath = track->filepath;
        g.selected_track = track->selected_track;
        // Must follow the two assignments above: the check reads the folder and track name from
        // the globals.
        scr_client_check_track(false, track->map_size, track->map_hash);
        if (menu) menu->net_track_changed();
    } else if (const auto* laps = std::get_if<MsgLaps>(&*m)) {
        g.antal_varv = laps->antal_varv;
    } else if (const auto* diff = std::get_if<MsgDifficulty>(&*m)) {
        g.NetDifficulty = diff->difficulty;
    } else if (const auto* files = std::get_if<MsgTrackFiles>(&*m)) {
        store_track_files(files->files);
        if (menu) menu->net_track_changed();
    } else if (const auto* grid_msg = std::get_if<MsgGrid>(&*m)) {
        const int own = g.MyarrayPos;
        for (int i = 0; i < MAX_RACERS; ++i) {
            const GridRecord& rec = grid_msg->rows[i];
            CarRow& r = g.Car[i];
            r.name = rec.name;
            r.car = rec.car;
            r.grid = rec.grid;
            r.type = rec.type;
            r.ready = 1;
            r.havetrack = 1;
        }
        // The rows are already compacted, but prev_carpos is looked up by the old row: a client in
        // row 3 whose rows[3].prev_carpos is 2 sits in row 2 from now on.
        g.MyarrayPos = grid_msg->rows[own].prev_carpos;
        grid = *grid_msg;
        if (menu) menu->net_start_network_race();
    }
    // The race's messages (states, crashes, bumps, places, the start) are the race's.
}

// Takes the row first, since the later steps write to Car[MyarrayPos]. The class is settled before
// the own car is looked up, and a player who owns no car of the host's class leaves with welcomed
// still unset.
void obj_client::welcome(const MsgWelcome& w) {
    auto& g = this->g();
    // 1.
    g.MyarrayPos = w.row;
    // 2. The host's class: this player's first car of it, or leave.
    if (w.bil_sort != g.bil_sort) {
        const std::vector<int>& owned = g.Carsowned[w.bil_sort];
        if (owned.empty() || owned[0] == CARSOWNED_NONE) {
            NetGame& game = this->game();
            scr_disconnect();
            show_mymessage(game,
                           std::string(NOT_OWNED_LINE1) + "\r\n" + std::string(NOT_OWNED_LINE2));
            return;
        }
        g.bil_sort = w.bil_sort;
        g.shop_bil_sort2 = std::string(CLASS_SPRITES[w.bil_sort]);
        // The old index belonged to another class's list; entry 0 of the new one has just been
        // checked.
        g.bil_nr = 0;
    }
    welcomed = 1;
    // 3. and 4.
    g.NetDifficulty = w.difficulty;
    CarRow& me = g.Car[g.MyarrayPos];
    me.name = g.Name;
    me.car = owned_car(g);
    me.type = SEAT_ME;
    // 5.
    g.filepath = w.filepath;
    g.selected_track = w.selected_track;
    g.antal_varv = w.antal_varv;
    scr_client_check_track(true, w.map_size, w.map_hash);
    if (NetMenu* menu = net_menu(world())) menu->net_track_changed();
    // 6.
    for (int i = 0; i < MAX_RACERS; ++i) {
        if (i == g.MyarrayPos) continue;
        const SeatRecord& s = w.seats[i];
        set_row(g.Car[i], s.name, s.car, s.type, s.ready, s.have_track);
    }
}

// Searches the local copies of the host's track under its plain name, then " ver1", " ver2" and so
// on. A copy with the host's size and hash ends the search as present; the first unused name ends
// it as missing, with can_store set so that store_track_files may write there. If "oval" exists
// with other content and "oval ver1" is unused, track_ver becomes " ver1". A "tracks\" name that
// also exists in the included folder is not searched and counts as missing.
void obj_client::scr_client_check_track(bool force, std::int64_t size, std::int64_t hash) {
    auto& g = this->g();
    Storage& st = rt().storage();
    host_map_size = size;
    host_map_hash = hash;
    g.track_ver.clear();
    can_store = 0;
    CarRow& me = g.Car[std::clamp(g.MyarrayPos, 0, MAX_RACERS - 1)];
    const int had = me.havetrack;
    bool present = false;
    const bool plain = plain_track_name(g.selected_track);
    if (g.filepath == "tracks\\" && plain &&
        !st.exists(track_file_path(INCLUDED_FOLDER, g.selected_track, TRACK_FILE_ENDING))) {
        for (int v = 0; v <= TRACK_VER_MAX; ++v) {
            const std::string suffix = v == 0 ? "" : " ver" + std::to_string(v);
            const std::string path =
                track_file_path(TRACKS_FOLDER, g.selected_track + suffix, TRACK_FILE_ENDING);
            const std::int64_t have = st.size(path);
            if (have < 0) {
                g.track_ver = suffix;
                can_store = 1;
                break;
            }
            // The size is compared first, so a file is loaded and hashed only when its length
            // already agrees.
            if (have == size) {
                const std::optional<Bytes> map = st.load(path, static_cast<std::size_t>(size));
                if (map && track_hash(*map) == static_cast<std::uint32_t>(hash)) {
                    g.track_ver = suffix;
                    present = true;
                    break;
                }
            }
        }
    } else if (g.filepath == "included\\" && plain) {
        // An included track is accepted by its folder and plain name alone, without looking at a
        // file.
        present = true;
    }
    me.havetrack = present ? 1 : 0;
    if (!present) me.ready = 0;
    // The host normally hears only of a change. The welcome forces a report, because on_create
    // sets havetrack to 1 and a track found at once would otherwise go unreported.
    if (me.havetrack != had || force) send(encode(MsgReadyTrack{me.ready, me.havetrack}));
}

void obj_client::store_track_files(const TrackFilesData& files) {
    auto& g = this->g();
    // Only the track the host named, as the free name the check found, and only its own copy.
    if (g.filepath != "tracks\\" || !plain_track_name(g.selected_track) || can_store != 1) return;
    // Size and hash are those of the last track check, so a map that differs from the one the host
    // last named is dropped.
    if (static_cast<std::int64_t>(files.map.size()) != host_map_size ||
        track_hash(files.map) != static_cast<std::uint32_t>(host_map_hash))
        return;
    if (files.map.size() + files.png.size() + files.minimap.size() > TRACK_UPLOAD_MAX_BYTES) return;
    Storage& st = rt().storage();
    const std::string name = g.selected_track + g.track_ver;
    // The && chain stops at the first failed save, so a missing picture also keeps the .map from
    // being written.
    bool saved = st.save(track_file_path(TRACKS_FOLDER, name, TRACK_PREVIEW_ENDING), files.png) &&
                 st.save(track_file_path(TRACKS_FOLDER, name, TRACK_MINIMAP_ENDING), files.minimap);
    // The .map last: a copy counts as present only with its pictures beside it.
    saved = saved && st.save(track_file_path(TRACKS_FOLDER, name, TRACK_FILE_ENDING), files.map);
    if (!saved) rt().log().line("obj_client: the track files could not be stored");
    // Checks again to find the new copy by size and hash; havetrack then goes from 0 to 1, which
    // sends the host a MsgReadyTrack.
    scr_client_check_track(false, host_map_size, host_map_hash);
}

void obj_client::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
