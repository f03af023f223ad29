#pragma once
// The editor's placement rule: where a piece laid at the open end of a lane stands, how its
// picture is posed and where the lane goes on from it; the filler straight that brings the open
// end back onto the build grid; taking back the newest piece of a lane; and where the start grid
// puts each lane's first piece. Plain functions of their arguments: the editor controller, the
// track-laying tool and the tests all lay pieces through them.
//
// Headings are degrees, counter-clockwise, y growing downward. F(d) = (cos d, -sin d) is the
// forward unit vector of heading d, S(d) = (sin d, cos d) the one to its right; on a diagonal each
// axis part of a length L is L divided by the root of two.
#include <string>

#include "track/partner.hpp"
#include "track/track_constants.hpp"

namespace sr {

class EditorGame;
class obj_bitar;

// ---- laying a piece at an open end ----

struct PiecePlacement {
    bool placed = false;            // false: the kind has no placement at this heading
    double x = 0, y = 0;            // the piece's origin
    double t_dir = 0;               // heading at its exit
    double temp_x = 0, temp_y = 0;  // offset from the origin to the exit (the next open end)
    double image_angle = 0, image_xscale = 1, image_yscale = 1, image_index = 0;
};
// Where a piece of kind `code` laid at the open end (this_x, this_y) with heading `dir` and side
// `lr` stands, where it leaves the lane, and its picture's pose:
//   straight-type kinds of length L: origin P + L F(d), same heading, no offset;
//   45-degree turns of radius R: origin P + s R S(d) (the arc centre), heading d - 45 s,
//     offset -s R S(d') (s = +1 for "r", -1 for "l");
//   the hairpin: origin P + 64 F(d) + 32 s S(d), heading d + 180, offset -64 F(d) + 32 s S(d).
// The filler's length is `xrest` on the headings 0 and 180 and `yrest` on 90 and 270; it has no
// placement on a diagonal. A code that is no piece kind, or a heading that is none of the eight,
// places nothing.
PiecePlacement piece_placement(int code, const std::string& lr, double dir, double this_x,
                               double this_y, double xrest = 0, double yrest = 0);

// ---- the open end of a lane ----

struct OpenEnd {
    double x = 0, y = 0;            // where the next piece attaches (`this_x`, `this_y`)
    double dir = 0;                 // the heading there
    double temp_x = 0, temp_y = 0;  // offset from the newest piece's origin to it
};
// The open end a placed piece leaves.
OpenEnd open_end_after(const PiecePlacement& at);
// The open end a lane's newest piece gives back (after a removal, at a lane switch): its position
// plus its offset, with its exit heading `t_dir`.
OpenEnd open_end_of(const obj_bitar& newest);

// ---- taking back the newest piece ----

struct PieceRemoval {
    bool destroy = false;  // the newest piece (index count - 1 before) goes
    int count = 0;         // the lane's piece count afterwards
};
// Removal on a lane of `count` pieces: nothing goes from an empty lane or from one that holds only
// its start piece; otherwise the newest piece goes and the count drops by one.
PieceRemoval piece_removal(int count);

// ---- the filler straight (aligning to the grid) ----

struct FillerRest {
    bool place = false;           // a filler is laid (the open end is not on the grid yet)
    double xrest = 0, yrest = 0;  // its length along x (headings 0, 180) or y (90, 270)
};
// The filler that lengthens the lane at the open end (this_x, this_y), heading `dir`, until the
// open end lies on the grid line across the heading. `gridx`, `gridy` is the grid phase (lane 0's
// start position modulo TRACK_UNIT) and `start_angle` the rotation angle of lane 0's start piece:
// a track started along the y axis (90 or 270) has its grid lines across x half a unit off, one
// started along the x axis (the diagonals count as such) those across y. No filler on a diagonal
// heading, and none when the length rounds to 0 or to a whole unit: a filler has at least one
// point and at most FILLER_MAX_LENGTH.
FillerRest filler_rest(double dir, double this_x, double this_y, double gridx, double gridy,
                       double start_angle);

// ---- the start grid ----

// Where the start piece of lane `lane` stands on a new track started at (firstx, firsty) with
// heading `dir`: lane k + 1 one LANE_SPACING to the right of lane k, across the heading.
TrackPoint start_grid_origin(double firstx, double firsty, double dir, int lane);

// ---- laying pieces into the track model ----

struct LaidPiece {
    obj_bitar* piece = nullptr;  // nullptr: nothing was laid
    OpenEnd end;                 // the open end it leaves
};
// Lays a piece of kind `code` (the editor's `next_piece`) as piece k of `lane` at the open end
// `from` with side `lr`: creates it at its origin with its picture's pose, gives it `way`, `grad`
// (the heading before), `t_dir`, `temp_x`, `temp_y`, for the junctions `nbr` = k, for the filler
// its lengths in whole pixels (its points), and stores it in `bi`. The lane's counts are the
// caller's. Nothing is laid (and the model is unchanged) for a code that is no piece kind or a
// heading the kind has no placement at.
LaidPiece lay_piece(EditorGame& game, int lane, int k, int code, const std::string& lr,
                    const OpenEnd& from, double xrest = 0, double yrest = 0);

// Lays the start grid of a new track: an obj_grid1 as piece 0 of each of `nr_of_lanes` lanes at
// start_grid_origin, turned to `dir`, with `way` = lr, `grad` = `t_dir` = dir, `nbr` 0 and no
// offset. Returns lane 0's open end (its start piece's position).
OpenEnd lay_start_grid(EditorGame& game, double firstx, double firsty, double dir,
                       const std::string& lr, int nr_of_lanes);

}  // namespace sr
