#pragma once
// The pieces a LAN message's layout is written in: the field types on the wire, the rule each
// received value must keep, and a field row that names a member of the message's struct. The
// messages themselves, one layout table each, are in net_messages.hpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/game_constants.hpp"
#include "track/track_constants.hpp"
#include "trackfile/track_file.hpp"

namespace sr {

using Bytes = std::vector<std::uint8_t>;

// Types of a field on the wire: little-endian, unpadded.
enum class Wire : std::uint8_t {
    U8,
    S8,
    U16,
    U32,
    F32,         // single precision, kept as a double
    Bool,        // one byte, 0 or 1, kept as an int
    Difficulty,  // u8: the whole part of a difficulty, 0 standing for DIFFICULTY_PRO
    String,      // UTF-8 bytes and a 0 byte
    Files,       // three u32 sizes, then the three files' bytes (the track-files message)
    Records,     // MAX_RACERS records, each laid out by its own table
};

// What a received value must be; a message with any value outside its rule is refused whole.
enum class Check : std::uint8_t {
    Any,            // every value of the wire type
    Flag,           // 0 or 1
    Row,            // a row of the driver table
    ClientRow,      // a row a client can sit in (the host has row 0)
    Place,          // a finishing place, 0 for the winner
    Model,          // a car model of a seat, the neutral car of a joining client included
    RacedModel,     // a car model that races (never the neutral car)
    CarClass,       // BILSORT_*
    Difficulty,     // the difficulty codes 0 (pro) to 4
    Laps,           // laps of a race
    SeatType,       // SEAT_*
    GridSpot,       // a grid position
    Lane,           // a lane of the track
    PointRow,       // SPAR_*
    Piece,          // a piece within a lane
    Throttle,       // 0 to 1
    Real,           // a finite number of sane size (positions, angles, speeds)
    StartSteps,     // the loading screen's wait after the start: always 1
    StartWait,      // the start lights' wait: 150, 180, 210 or 240 steps
    Seats,          // occupied seats of an announced game
    GamePort,       // a host's TCP game port
    PlayerName,     // texts of bounded length
    AnnouncedName,  //
    TrackFolder,    //
    TrackName,      //
    Reason,         //
    TrackFiles,     // the files' sizes add up to the message's length
};

// The rule of a check: lo <= value <= hi and, when step is not 0, (value - lo) a multiple of
// step; for a text, at most max_bytes bytes of well-formed UTF-8.
struct CheckRule {
    Check check;
    std::string_view what;
    double lo, hi, step;
    std::size_t max_bytes;
};

inline constexpr double NET_REAL_LIMIT = 1e6;  // far beyond any position, angle or speed of a race
inline constexpr double NET_LAPS_MAX = 900;
inline constexpr int HOST_PORT_FIRST = 50001;  // the host's game port is the first free from here
inline constexpr int HOST_PORT_END = 63001;    // ... below this
// Longest texts. Player names have no limit of their own; one is sent cut to whole characters
// within NET_NAME_BYTES, so the welcome and grid messages always fit the 1024-byte send buffer.
inline constexpr std::size_t NET_NAME_BYTES = 64;
inline constexpr std::size_t SERVER_ANNOUNCE_NAME_BYTES = 27;
inline constexpr std::size_t NET_FOLDER_BYTES = 16;
inline constexpr std::size_t NET_TRACK_NAME_BYTES = 200;  // room left for " ver<n>_map.png"
inline constexpr std::size_t NET_REASON_BYTES = 128;

namespace net_rules {
constexpr double inf = std::numeric_limits<double>::infinity();
}

inline constexpr std::array<CheckRule, 27> CHECK_RULES{{
    {Check::Any, "value", -net_rules::inf, net_rules::inf, 0, 0},
    {Check::Flag, "flag", 0, 1, 0, 0},
    {Check::Row, "row", 0, MAX_RACERS - 1, 0, 0},
    {Check::ClientRow, "client row", 1, MAX_RACERS - 1, 0, 0},
    {Check::Place, "place", 0, MAX_RACERS - 1, 0, 0},
    {Check::Model, "car model", 0, CAR_MODEL_NEUTRAL, 0, 0},
    {Check::RacedModel, "car model", 0, MODELS_PER_CLASS - 1, 0, 0},
    {Check::CarClass, "car class", BILSORT_RALLY, BILSORT_FORMULA, 0, 0},
    {Check::Difficulty, "difficulty", 0, DIFFICULTY_VERY_EASY, 0, 0},
    {Check::Laps, "laps", 1, NET_LAPS_MAX, 0, 0},
    {Check::SeatType, "seat type", SEAT_EMPTY, SEAT_HOST, 0, 0},
    {Check::GridSpot, "grid position", 1, MAX_RACERS, 0, 0},
    {Check::Lane, "lane", 0, MAX_LANES - 1, 0, 0},
    {Check::PointRow, "point row", 0, SPAR_ROWS - 1, 0, 0},
    {Check::Piece, "piece", 0, MAX_LANE_PIECES - 1, 0, 0},
    {Check::Throttle, "throttle", 0, 1, 0, 0},
    {Check::Real, "number", -NET_REAL_LIMIT, NET_REAL_LIMIT, 0, 0},
    {Check::StartSteps, "start steps", 1, 1, 0, 0},
    {Check::StartWait, "start wait", 150, 240, 30, 0},
    {Check::Seats, "seat count", 1, MAX_RACERS, 0, 0},
    {Check::GamePort, "game port", HOST_PORT_FIRST, HOST_PORT_END - 1, 0, 0},
    {Check::PlayerName, "name", 0, 0, 0, NET_NAME_BYTES},
    {Check::AnnouncedName, "name", 0, 0, 0, SERVER_ANNOUNCE_NAME_BYTES},
    {Check::TrackFolder, "track folder", 0, 0, 0, NET_FOLDER_BYTES},
    {Check::TrackName, "track name", 0, 0, 0, NET_TRACK_NAME_BYTES},
    {Check::Reason, "reason", 0, 0, 0, NET_REASON_BYTES},
    {Check::TrackFiles, "file sizes", 0, 0, 0, 0},
}};

constexpr const CheckRule& check_rule(Check c) {
    return CHECK_RULES[static_cast<std::size_t>(c)];
}

constexpr bool check_rules_in_order() {
    for (std::size_t i = 0; i < CHECK_RULES.size(); ++i)
        if (static_cast<std::size_t>(CHECK_RULES[i].check) != i) return false;
    return true;
}
static_assert(check_rules_in_order(), "CHECK_RULES is indexed by Check");

// The three files of a track: `<track>.map`, `<track>.png` and `<track>_map.png`.
struct TrackFilesData {
    Bytes map, png, minimap;
    bool operator==(const TrackFilesData&) const = default;
};

// A message without records lays out none.
struct NoRecord;

// One row of a layout: a field of the wire, its rule, and the member of the message struct M
// that holds it (records of type R for a Records field).
template <class M, class R = NoRecord>
struct Field {
    using Member = std::variant<int M::*, std::int64_t M::*, double M::*, std::string M::*,
                                TrackFilesData M::*, std::array<R, MAX_RACERS> M::*>;
    std::string_view name;
    Wire wire;
    Check check;
    Member member;
};

struct NoRecord {
    static const std::array<Field<NoRecord>, 0> layout;
    bool operator==(const NoRecord&) const = default;
};
inline constexpr std::array<Field<NoRecord>, 0> NoRecord::layout{};

// Bytes a field of the wire takes; 0 for one whose length varies.
constexpr std::size_t wire_bytes(Wire w) {
    switch (w) {
        case Wire::U8:
        case Wire::S8:
        case Wire::Bool:
        case Wire::Difficulty:
            return 1;
        case Wire::U16:
            return 2;
        case Wire::U32:
        case Wire::F32:
            return 4;
        case Wire::String:
        case Wire::Files:
        case Wire::Records:
            return 0;
    }
    return 0;
}

// The fewest bytes a field can take (an empty string is its 0 byte).
constexpr std::size_t wire_min_bytes(Wire w) {
    if (w == Wire::String) return 1;
    if (w == Wire::Files) return 12;
    return wire_bytes(w);
}

// The member type each wire type is kept in, by its place in Field::Member.
constexpr std::size_t wire_member_index(Wire w) {
    switch (w) {
        case Wire::U32:
            return 1;
        case Wire::F32:
        case Wire::Difficulty:
            return 2;
        case Wire::String:
            return 3;
        case Wire::Files:
            return 4;
        case Wire::Records:
            return 5;
        default:
            return 0;
    }
}

}  // namespace sr
