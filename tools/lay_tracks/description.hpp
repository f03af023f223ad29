#pragma once
// A track's description as tools/tracks/*.txt give it (format: tools/tracks/README.md), read and
// checked before anything is laid.
#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/game_constants.hpp"
#include "track/track_constants.hpp"

namespace sr::lay {

struct PieceSpec {
    std::string kind;  // "obj_rak3"
    int code = 0;
    std::string side = "r";
    bool side_given = false;
    int kerbs = KERBS_NONE;
    int rail = 0;
    int line = 0;
};

enum class SceneryForm { One, Row, Scatter, Beside };

struct ScenerySpec {
    SceneryForm form = SceneryForm::One;
    std::vector<std::string> kinds;  // one kind, or the kinds a scatter picks from in turn
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int count = 1;
    int rot = 0;
    bool any_rot = false;  // each object of a scatter turned at random
    int variant = 1;       // tyre wall 1 to 4
    bool alt = false;      // obj_tree1's second picture
    double clear = -1;     // scatter: free ground kept around the track (-1: by kind)
    double spacing = 0;    // scatter: distance kept from other scenery
    std::uint32_t seed = 1;
    int ordinal = 0;  // scatter: its number among the track's scatters (with the seed, its draw)
    // beside: along pieces first..last of a lane, this far to its left (negative: right) of the
    // centre line, one object every `step` px, turned with the lane
    int lane = 0, first = 0, last = 0;
    double offset = 0, step = 0;
    int line = 0;
};

// A lane laid like another one beside it: the same pieces, each 45-degree turn one size smaller
// per lane on the inside of the turn and one size larger on the outside, with some of the pieces
// (counted as in the other lane, the start grid being piece 0) replaced.
struct Replacement {
    int from = 0, to = 0;
    std::vector<PieceSpec> pieces;
    int line = 0;
};
struct LaneFollow {
    int of = -1;  // the lane it follows; -1: its pieces are given
    std::optional<int> kerbs;
    std::optional<int> rail;
    std::vector<Replacement> replace;
    int line = 0;
};

struct TrackSpec {
    std::string file;  // the description's path, for messages
    std::string name;
    std::string folder = "included";
    int lanes = 0;
    int ground = 0, kerb_colour = 0, rail_colour = 0;
    bool has_start = false;
    double start_x = 0, start_y = 0, start_dir = 0;
    bool has_preview = false;
    double preview_x = 0, preview_y = 0;
    int zoom = 3;
    std::array<std::vector<PieceSpec>, MAX_LANES> lane;
    std::array<bool, MAX_LANES> lane_given{};
    std::array<LaneFollow, MAX_LANES> follow{};
    std::vector<ScenerySpec> scenery;
};

// A description that cannot be laid; the text says where and why.
class DescriptionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// "file:line: ", the start of a message about a line of the description.
std::string where(const TrackSpec& t, int line);

// Reads and checks a description; throws DescriptionError.
TrackSpec parse_description(const std::filesystem::path& file);

// Junction sides follow from the lane as the editor gives them; what the reader would refuse is
// refused here (throws DescriptionError).
void check_junction_sides(TrackSpec& t);

}  // namespace sr::lay
