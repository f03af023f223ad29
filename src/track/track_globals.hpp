#pragma once
// Shared globals of the track: the track model and what the pieces, the readers and the race
// share about it.
#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/field_list.hpp"
#include "track/track_constants.hpp"

namespace sr {

using Handle = std::uint64_t;

struct TrackGlobals {
    // bi[lane][k]: handle of the k-th piece of a lane (0: none). Read through bi_at, which gives 0
    // for an index past the end of a lane's row.
    std::array<std::vector<Handle>, MAX_LANES> bi{};
    std::array<int, MAX_LANES> lane_bitar{};  // pieces per lane
    int nr_of_lanes = 1;
    int next_piece = NEXT_PIECE_NONE;  // the editor's command box
    // With NEXT_PIECE_REMOVE from a placement probe's verdict: the piece to take back (the one
    // that was probed, in the lane it was laid in). NO_HANDLE when the command names no piece
    // (the remove button: the newest piece of the current lane).
    Handle next_piece_target = 0;
    int Loading = 0;      // 1 while a track file reader creates pieces
    int ground = 0;       // look of the ground, 0 to 3
    int kerb_colour = 0;  // 0 to 3
    int rail_colour = 0;  // 0 to 3
    // Solid scenery turned into background tiles in a race (entry 0 is 0 when emptied).
    std::vector<double> OBJ_POSX{0}, OBJ_POSY{0};
    int OBJ_NR = 0;

    // ---- the track being built (by the editor, or by the track file reader) ----
    int lane = 0;                   // the lane being built
    double this_x = 0, this_y = 0;  // its open end
    double dir = 0;                 // the heading there
    int kerbs = 0;                  // kerb option for the next piece (KERBS_*)
    int rail = 0;                   // guard-rail option for the next turn
    double xrest = 0, yrest = 0;    // filler lengths that bring the open end back onto the grid
    // Scenery tools: the serial number of the newest object, the rotation for new objects (0 to
    // 315 in steps of 45) and snapping to the grid.
    int natur_nr = 0;
    int rotate = 0;
    int build_grid = 1;

    Handle bi_at(int lane, int k) const {
        if (lane < 0 || lane >= MAX_LANES || k < 0) return 0;
        const auto& row = bi[static_cast<std::size_t>(lane)];
        return static_cast<std::size_t>(k) < row.size() ? row[static_cast<std::size_t>(k)] : 0;
    }
    // Sets bi[lane][k], growing the lane's row as needed (a bad lane or index does nothing).
    void bi_set(int lane, int k, Handle h);
    // Empties the model: every lane's row and count.
    void clear_track_model();

    void dump(nlohmann::json& out) const;

    SR_FIELDS(bi, lane_bitar, nr_of_lanes, next_piece, next_piece_target, Loading, ground,
              kerb_colour, rail_colour, OBJ_POSX, OBJ_POSY, OBJ_NR,
              // the track being built
              lane, this_x, this_y, dir, kerbs, rail, xrest, yrest, natur_nr, rotate, build_grid)
};

}  // namespace sr
