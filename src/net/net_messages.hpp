#pragma once
// The LAN protocol in one place: every message a host and its clients exchange over TCP, and
// the announcement datagram a host broadcasts over UDP. Each message is a struct holding its
// fields as the game keeps them, with its id, the receivers that handle it and its layout table
// (field order, wire types and the rule every received value must keep). The encoder and the
// checked decoder (net_codec.hpp) work from these tables alone.
//
// Every TCP message opens with MSG_HEADER: the u32 protocol marker controll_nr and the u8 id.
// The announcement has no header.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "net/net_message_layout.hpp"

namespace sr {

inline constexpr std::uint32_t controll_nr = 1122334455;  // bytes F7 76 E5 42
inline constexpr std::size_t MSG_HEADER = 5;              // bytes: controll_nr, then the id
// Each endpoint builds its messages in a send buffer of this size; every message but the
// track files fits in it.
inline constexpr std::size_t SEND_BUFFER_BYTES = 1024;

enum MsgId : int {
    MSG_CAR_STATE = 1,
    MSG_CRASH = 2,
    MSG_CRASH_RESET = 3,
    MSG_BUMP = 4,
    MSG_FINISHED = 10,
    MSG_FINISH_POS = 11,
    MSG_TRACK_FILES = 70,  // to a client
    MSG_LOADED = 70,       // to the host
    MSG_PING = 71,
    MSG_START = 72,
    MSG_WELCOME = 80,
    MSG_SEAT = 81,
    MSG_TRACK = 82,
    MSG_LAPS = 83,
    MSG_GRID = 84,
    MSG_DIFFICULTY = 85,
    MSG_JOIN = 90,
    MSG_CAR = 91,
    MSG_READY = 92,
    MSG_READY_TRACK = 93,
    MSG_DISCONNECT = 100,
};
inline constexpr int MSG_RESERVED = 50;  // never sent; ignored like any unknown id

// Which endpoint's receiver reads a message: the host's (`ReceivedPacket_Server`) or a
// client's (`ReceivedPacket_Client`). The id 70 means one thing to each.
enum class Receiver : std::uint8_t { Host = 1, Client = 2, Both = 3 };

constexpr bool receives(Receiver handled_by, Receiver r) {
    return (static_cast<unsigned>(handled_by) & static_cast<unsigned>(r)) != 0;
}

// ---- in-race messages ----

// A car's state, each step, from the device that drives it (relayed by the host).
struct MsgCarState {
    static constexpr int id = MSG_CAR_STATE;
    static constexpr std::string_view kName = "MSG_CAR_STATE";
    static constexpr Receiver to = Receiver::Both;
    std::int64_t car_packet_nr = 0;
    int car = 0;  // the car's row
    int bit = 0;
    int bana = 0;
    int spar = 0;
    double gas = 0;
    double ps_movd = 0;
    double slide = 0;
    int stilla = 0;
    int invincible = 0;
    static constexpr auto layout = std::to_array<Field<MsgCarState>>({
        {"car_packet_nr", Wire::U32, Check::Any, &MsgCarState::car_packet_nr},
        {"car", Wire::U8, Check::Row, &MsgCarState::car},
        {"bit", Wire::U16, Check::Piece, &MsgCarState::bit},
        {"bana", Wire::U8, Check::Lane, &MsgCarState::bana},
        {"spar", Wire::U8, Check::PointRow, &MsgCarState::spar},
        {"gas", Wire::F32, Check::Throttle, &MsgCarState::gas},
        {"ps_movd", Wire::F32, Check::Real, &MsgCarState::ps_movd},
        {"slide", Wire::F32, Check::Real, &MsgCarState::slide},
        {"stilla", Wire::Bool, Check::Flag, &MsgCarState::stilla},
        {"invincible", Wire::Bool, Check::Flag, &MsgCarState::invincible},
    });
    bool operator==(const MsgCarState&) const = default;
};

// A car has left its slot.
struct MsgCrash {
    static constexpr int id = MSG_CRASH;
    static constexpr std::string_view kName = "MSG_CRASH";
    static constexpr Receiver to = Receiver::Both;
    int car = 0;
    double slide = 0;
    double crash_angle = 0;
    double direction = 0;  // of the car's flight, degrees
    double speed = 0;      // of the car's flight, px per step
    int collision = 0;     // 1: the host's collision rule threw the car out
    static constexpr auto layout = std::to_array<Field<MsgCrash>>({
        {"car", Wire::U8, Check::Row, &MsgCrash::car},
        {"slide", Wire::F32, Check::Real, &MsgCrash::slide},
        {"crash_angle", Wire::F32, Check::Real, &MsgCrash::crash_angle},
        {"direction", Wire::F32, Check::Real, &MsgCrash::direction},
        {"speed", Wire::F32, Check::Real, &MsgCrash::speed},
        {"collision", Wire::Bool, Check::Flag, &MsgCrash::collision},
    });
    bool operator==(const MsgCrash&) const = default;
};

// A crashed car is back in its slot.
struct MsgCrashReset {
    static constexpr int id = MSG_CRASH_RESET;
    static constexpr std::string_view kName = "MSG_CRASH_RESET";
    static constexpr Receiver to = Receiver::Both;
    int car = 0;
    static constexpr auto layout = std::to_array<Field<MsgCrashReset>>({
        {"car", Wire::U8, Check::Row, &MsgCrashReset::car},
    });
    bool operator==(const MsgCrashReset&) const = default;
};

// A contact slowed or pushed a car without throwing it out (host to all).
struct MsgBump {
    static constexpr int id = MSG_BUMP;
    static constexpr std::string_view kName = "MSG_BUMP";
    static constexpr Receiver to = Receiver::Client;
    int car = 0;
    double hastighet = 0;
    double ps_movd = 0;
    int bit = 0;
    static constexpr auto layout = std::to_array<Field<MsgBump>>({
        {"car", Wire::U8, Check::Row, &MsgBump::car},
        {"hastighet", Wire::F32, Check::Real, &MsgBump::hastighet},
        {"ps_movd", Wire::F32, Check::Real, &MsgBump::ps_movd},
        {"bit", Wire::U16, Check::Piece, &MsgBump::bit},
    });
    bool operator==(const MsgBump&) const = default;
};

// A client's own car has finished.
struct MsgFinished {
    static constexpr int id = MSG_FINISHED;
    static constexpr std::string_view kName = "MSG_FINISHED";
    static constexpr Receiver to = Receiver::Host;
    int car = 0;
    int lap = 0;
    static constexpr auto layout = std::to_array<Field<MsgFinished>>({
        {"car", Wire::U8, Check::Row, &MsgFinished::car},
        {"lap", Wire::U16, Check::Any, &MsgFinished::lap},
    });
    bool operator==(const MsgFinished&) const = default;
};

// The host gave a car its place.
struct MsgFinishPos {
    static constexpr int id = MSG_FINISH_POS;
    static constexpr std::string_view kName = "MSG_FINISH_POS";
    static constexpr Receiver to = Receiver::Client;
    int car = 0;
    int place = 0;  // 0 for the winner
    int all_finished = 0;
    static constexpr auto layout = std::to_array<Field<MsgFinishPos>>({
        {"car", Wire::U8, Check::Row, &MsgFinishPos::car},
        {"place", Wire::U8, Check::Place, &MsgFinishPos::place},
        {"all_finished", Wire::Bool, Check::Flag, &MsgFinishPos::all_finished},
    });
    bool operator==(const MsgFinishPos&) const = default;
};

// ---- the race start ----

// The host's track with its two pictures, for a client that lacks it (id 70 to a client).
struct MsgTrackFiles {
    static constexpr int id = MSG_TRACK_FILES;
    static constexpr std::string_view kName = "MSG_TRACK_FILES";
    static constexpr Receiver to = Receiver::Client;
    TrackFilesData files;
    static constexpr auto layout = std::to_array<Field<MsgTrackFiles>>({
        {"files", Wire::Files, Check::TrackFiles, &MsgTrackFiles::files},
    });
    bool operator==(const MsgTrackFiles&) const = default;
};

// A client's loading screen has read the race track (id 70 to the host).
struct MsgLoaded {
    static constexpr int id = MSG_LOADED;
    static constexpr std::string_view kName = "MSG_LOADED";
    static constexpr Receiver to = Receiver::Host;
    int row = 0;  // the client's `MyarrayPos`
    static constexpr auto layout = std::to_array<Field<MsgLoaded>>({
        {"row", Wire::U8, Check::ClientRow, &MsgLoaded::row},
    });
    bool operator==(const MsgLoaded&) const = default;
};

// The host's ping, and a client's echo of it with the same value.
struct MsgPing {
    static constexpr int id = MSG_PING;
    static constexpr std::string_view kName = "MSG_PING";
    static constexpr Receiver to = Receiver::Both;
    std::int64_t millis = 0;  // the host's clock when it sent the ping
    static constexpr auto layout = std::to_array<Field<MsgPing>>({
        {"millis", Wire::U32, Check::Any, &MsgPing::millis},
    });
    bool operator==(const MsgPing&) const = default;
};

// The host tells a client to start.
struct MsgStart {
    static constexpr int id = MSG_START;
    static constexpr std::string_view kName = "MSG_START";
    static constexpr Receiver to = Receiver::Client;
    int start_steps = 1;
    int global_start_tid = 150;
    static constexpr auto layout = std::to_array<Field<MsgStart>>({
        {"start_steps", Wire::U8, Check::StartSteps, &MsgStart::start_steps},
        {"global_start_tid", Wire::U8, Check::StartWait, &MsgStart::global_start_tid},
    });
    bool operator==(const MsgStart&) const = default;
};

// ---- the lobby, host to clients ----

// One row of the seat table as the welcome carries it.
struct SeatRecord {
    std::string name;
    int car = 0;
    int type = SEAT_EMPTY;
    int ready = 0;
    int have_track = 1;
    static constexpr auto layout = std::to_array<Field<SeatRecord>>({
        {"name", Wire::String, Check::PlayerName, &SeatRecord::name},
        {"car", Wire::U8, Check::Model, &SeatRecord::car},
        {"type", Wire::S8, Check::SeatType, &SeatRecord::type},
        {"ready", Wire::Bool, Check::Flag, &SeatRecord::ready},
        {"have_track", Wire::Bool, Check::Flag, &SeatRecord::have_track},
    });
    bool operator==(const SeatRecord&) const = default;
};

// To a newly seated client: its row and everything the lobby shows.
struct MsgWelcome {
    static constexpr int id = MSG_WELCOME;
    static constexpr std::string_view kName = "MSG_WELCOME";
    static constexpr Receiver to = Receiver::Client;
    int row = 1;
    int bil_sort = BILSORT_RALLY;
    double difficulty = DIFFICULTY_MEDIUM;  // NetDifficulty: DIFFICULTY_PRO or 1 to 4
    std::string filepath;                   // "tracks\" or "included\"
    std::string selected_track;
    int antal_varv = 3;
    std::int64_t map_size = 0;  // bytes of the host's .map file of the track
    std::array<SeatRecord, MAX_RACERS> seats{};
    std::int64_t map_hash = 0;  // track_hash of that file (0 for a shipped track)
    static constexpr auto layout = std::to_array<Field<MsgWelcome, SeatRecord>>({
        {"row", Wire::U8, Check::ClientRow, &MsgWelcome::row},
        {"bil_sort", Wire::U8, Check::CarClass, &MsgWelcome::bil_sort},
        {"difficulty", Wire::Difficulty, Check::Difficulty, &MsgWelcome::difficulty},
        {"filepath", Wire::String, Check::TrackFolder, &MsgWelcome::filepath},
        {"selected_track", Wire::String, Check::TrackName, &MsgWelcome::selected_track},
        {"antal_varv", Wire::U16, Check::Laps, &MsgWelcome::antal_varv},
        {"map_size", Wire::U32, Check::Any, &MsgWelcome::map_size},
        {"seats", Wire::Records, Check::Any, &MsgWelcome::seats},
        {"map_hash", Wire::U32, Check::Any, &MsgWelcome::map_hash},
    });
    bool operator==(const MsgWelcome&) const = default;
};

// A row of the host's seat table changed.
struct MsgSeat {
    static constexpr int id = MSG_SEAT;
    static constexpr std::string_view kName = "MSG_SEAT";
    static constexpr Receiver to = Receiver::Client;
    int row = 0;
    std::string name;
    int car = 0;
    int type = SEAT_EMPTY;
    int ready = 0;
    int have_track = 1;
    static constexpr auto layout = std::to_array<Field<MsgSeat>>({
        {"row", Wire::U8, Check::Row, &MsgSeat::row},
        {"name", Wire::String, Check::PlayerName, &MsgSeat::name},
        {"car", Wire::U8, Check::Model, &MsgSeat::car},
        {"type", Wire::S8, Check::SeatType, &MsgSeat::type},
        {"ready", Wire::Bool, Check::Flag, &MsgSeat::ready},
        {"have_track", Wire::Bool, Check::Flag, &MsgSeat::have_track},
    });
    bool operator==(const MsgSeat&) const = default;
};

// The host chose its track.
struct MsgTrack {
    static constexpr int id = MSG_TRACK;
    static constexpr std::string_view kName = "MSG_TRACK";
    static constexpr Receiver to = Receiver::Client;
    std::string filepath;
    std::string selected_track;
    std::int64_t map_size = 0;
    std::int64_t map_hash = 0;  // track_hash of the host's .map file (0 for a shipped track)
    static constexpr auto layout = std::to_array<Field<MsgTrack>>({
        {"filepath", Wire::String, Check::TrackFolder, &MsgTrack::filepath},
        {"selected_track", Wire::String, Check::TrackName, &MsgTrack::selected_track},
        {"map_size", Wire::U32, Check::Any, &MsgTrack::map_size},
        {"map_hash", Wire::U32, Check::Any, &MsgTrack::map_hash},
    });
    bool operator==(const MsgTrack&) const = default;
};

struct MsgLaps {
    static constexpr int id = MSG_LAPS;
    static constexpr std::string_view kName = "MSG_LAPS";
    static constexpr Receiver to = Receiver::Client;
    int antal_varv = 3;
    static constexpr auto layout = std::to_array<Field<MsgLaps>>({
        {"antal_varv", Wire::U16, Check::Laps, &MsgLaps::antal_varv},
    });
    bool operator==(const MsgLaps&) const = default;
};

// One row of the race field as the grid message carries it.
struct GridRecord {
    int prev_carpos = 0;  // where the player of this row before the compaction sits now
    std::string name;
    int car = 0;
    int grid = 1;
    int type = SEAT_EMPTY;
    static constexpr auto layout = std::to_array<Field<GridRecord>>({
        {"prev_carpos", Wire::U8, Check::Row, &GridRecord::prev_carpos},
        {"name", Wire::String, Check::PlayerName, &GridRecord::name},
        {"car", Wire::U8, Check::Model, &GridRecord::car},
        {"grid", Wire::U8, Check::GridSpot, &GridRecord::grid},
        {"type", Wire::S8, Check::SeatType, &GridRecord::type},
    });
    bool operator==(const GridRecord&) const = default;
};

// The host starts the race: the compacted rows and their grid.
struct MsgGrid {
    static constexpr int id = MSG_GRID;
    static constexpr std::string_view kName = "MSG_GRID";
    static constexpr Receiver to = Receiver::Client;
    std::array<GridRecord, MAX_RACERS> rows{};
    static constexpr auto layout = std::to_array<Field<MsgGrid, GridRecord>>({
        {"rows", Wire::Records, Check::Any, &MsgGrid::rows},
    });
    bool operator==(const MsgGrid&) const = default;
};

struct MsgDifficulty {
    static constexpr int id = MSG_DIFFICULTY;
    static constexpr std::string_view kName = "MSG_DIFFICULTY";
    static constexpr Receiver to = Receiver::Client;
    double difficulty = DIFFICULTY_MEDIUM;  // NetDifficulty
    static constexpr auto layout = std::to_array<Field<MsgDifficulty>>({
        {"difficulty", Wire::Difficulty, Check::Difficulty, &MsgDifficulty::difficulty},
    });
    bool operator==(const MsgDifficulty&) const = default;
};

// ---- the lobby, clients to the host ----

// Right after connecting: the client's car and name.
struct MsgJoin {
    static constexpr int id = MSG_JOIN;
    static constexpr std::string_view kName = "MSG_JOIN";
    static constexpr Receiver to = Receiver::Host;
    int car = 0;
    std::string name;  // empty: the row keeps its name
    static constexpr auto layout = std::to_array<Field<MsgJoin>>({
        {"car", Wire::U8, Check::RacedModel, &MsgJoin::car},
        {"name", Wire::String, Check::PlayerName, &MsgJoin::name},
    });
    bool operator==(const MsgJoin&) const = default;
};

struct MsgCar {
    static constexpr int id = MSG_CAR;
    static constexpr std::string_view kName = "MSG_CAR";
    static constexpr Receiver to = Receiver::Host;
    int car = 0;
    static constexpr auto layout = std::to_array<Field<MsgCar>>({
        {"car", Wire::U8, Check::RacedModel, &MsgCar::car},
    });
    bool operator==(const MsgCar&) const = default;
};

struct MsgReady {
    static constexpr int id = MSG_READY;
    static constexpr std::string_view kName = "MSG_READY";
    static constexpr Receiver to = Receiver::Host;
    int ready = 0;
    static constexpr auto layout = std::to_array<Field<MsgReady>>({
        {"ready", Wire::Bool, Check::Flag, &MsgReady::ready},
    });
    bool operator==(const MsgReady&) const = default;
};

// After a track check: the client's ready and have-track flags.
struct MsgReadyTrack {
    static constexpr int id = MSG_READY_TRACK;
    static constexpr std::string_view kName = "MSG_READY_TRACK";
    static constexpr Receiver to = Receiver::Host;
    int ready = 0;
    int have_track = 0;
    static constexpr auto layout = std::to_array<Field<MsgReadyTrack>>({
        {"ready", Wire::Bool, Check::Flag, &MsgReadyTrack::ready},
        {"have_track", Wire::Bool, Check::Flag, &MsgReadyTrack::have_track},
    });
    bool operator==(const MsgReadyTrack&) const = default;
};

// The host closes the game for a client, with the reason shown to its player.
struct MsgDisconnect {
    static constexpr int id = MSG_DISCONNECT;
    static constexpr std::string_view kName = "MSG_DISCONNECT";
    static constexpr Receiver to = Receiver::Client;
    std::string reason;
    static constexpr auto layout = std::to_array<Field<MsgDisconnect>>({
        {"reason", Wire::String, Check::Reason, &MsgDisconnect::reason},
    });
    bool operator==(const MsgDisconnect&) const = default;
};

// Every TCP message.
using Message = std::variant<MsgCarState, MsgCrash, MsgCrashReset, MsgBump, MsgFinished,
                             MsgFinishPos, MsgTrackFiles, MsgLoaded, MsgPing, MsgStart, MsgWelcome,
                             MsgSeat, MsgTrack, MsgLaps, MsgGrid, MsgDifficulty, MsgJoin, MsgCar,
                             MsgReady, MsgReadyTrack, MsgDisconnect>;
inline constexpr std::size_t MESSAGE_KINDS = std::variant_size_v<Message>;

// ---- the announcement datagram (no header) ----

inline constexpr std::size_t SERVER_ANNOUNCE_BYTES = 32;  // at most

// `SERVER_ANNOUNCE`: a host's game, broadcast to the discovery ports.
struct ServerAnnounce {
    static constexpr std::string_view kName = "SERVER_ANNOUNCE";
    std::string name;  // the host's player name, cut to whole characters within 27 bytes
    int seats = 1;     // antal_racers of the host
    int bil_sort = BILSORT_RALLY;
    int port = HOST_PORT_FIRST;  // the host's game port
    static constexpr auto layout = std::to_array<Field<ServerAnnounce>>({
        {"name", Wire::String, Check::AnnouncedName, &ServerAnnounce::name},
        {"seats", Wire::U8, Check::Seats, &ServerAnnounce::seats},
        {"bil_sort", Wire::U8, Check::CarClass, &ServerAnnounce::bil_sort},
        {"port", Wire::U16, Check::GamePort, &ServerAnnounce::port},
    });
    bool operator==(const ServerAnnounce&) const = default;
};

// ---- the summary ----

// A message's entry in the summary: its id, name, receivers, and its length on the wire
// (fixed_bytes 0 for a message whose length varies; min_bytes the fewest it can take).
struct MessageInfo {
    int id;
    std::string_view name;
    Receiver to;
    std::size_t fixed_bytes;
    std::size_t min_bytes;
};

// Every message in the order of Message.
const std::array<MessageInfo, MESSAGE_KINDS>& message_table();

}  // namespace sr
