#pragma once
// The geometry of the piece kinds: the point rows every piece builds at set-up, from its origin,
// its entry heading `grad`, its side `way` and its kind. Every table of offsets, waypoints and
// counts lives in piece_geometry.cpp. Where a piece stands when it is laid at an open end of a
// lane is the editor's placement rule (editor/placement.hpp).
//
// Rows: point 0 at the piece's entry, the last point at its exit, one point per px of length.
// Row 0 is the left slot in the driving direction, row 1 the right one; rows 2 to 5 are the
// crossing, arrival and leaving rows of the crossover and the junctions. A heading that is not
// one of the eight (after bringing it into 0..359) has no geometry: such a piece builds no rows.
#include <array>
#include <string>
#include <vector>

#include "track/track_constants.hpp"

namespace sr {

using RowArray = std::array<std::vector<double>, SPAR_ROWS>;

// The point rows of a piece: ptx[row][i], pty[row][i]. A row the piece does not build is empty.
struct PointRows {
    RowArray ptx{}, pty{};
    int count(int row) const {
        return row >= 0 && row < SPAR_ROWS
                   ? static_cast<int>(ptx[static_cast<std::size_t>(row)].size())
                   : 0;
    }
};

// "l" turns (or serves the side) counter-clockwise, to the left; anything else is the right side.
inline bool is_left_side(const std::string& way) {
    return way == "l";
}

// ---- straight-type pieces ----

// The exit offsets of the two slots: set A, set B (the 3- and 5-unit straights and the crossover)
// and the junctions' (set B, but at heading 180 the left slot ends where set A has it).
enum class SlotOffsets { A, B, Junction };

struct StraightKind {
    int code;
    double length;  // px along the centre line (0 for the filler: its length is its own)
    SlotOffsets offsets;
};
// The straight-type kind of a code (the crossover and the junctions included); nullptr for a
// turn or an unknown code.
const StraightKind* straight_kind(int code);

// Rows 0 and 1 of a straight-type piece of `points` points per row, its origin (the exit end of
// the centre line) at (x, y). Empty rows for a heading without geometry or points below 1.
PointRows straight_rows(SlotOffsets offsets, int points, double x, double y, double grad);

// Points per row of a filler straight: its length for the heading (`xlength` on 0 and 180,
// `ylength` on 90 and 270) rounded to whole px and kept within 1 to FILLER_MAX_LENGTH, for a
// length above 0 and below FILLER_MAX_LENGTH + 1; 0 when the filler has no geometry (a diagonal
// or other heading, or a length outside that range).
int filler_points(double grad, double xlength, double ylength);

// ---- start-grid pieces ----

// The point of a grid piece's rows where start spot `spot` (0 to GRID_SPOTS_PER_PIECE - 1) lies:
// 240 (on the start line), 175, 110, 45. -1 for another spot number.
int grid_spot_point(int spot);

// ---- turns ----

struct TurnKind {
    int code;
    double radius;     // centre-line radius R
    int shift;         // angle shift k of the rows' ends
    int inner_points;  // points of the inner slot row (radius R - 16.5)
    int outer_points;  // points of the outer slot row (radius R + 16.5)
};
// The 45-degree turn kinds (obj_turn2 to obj_turn6); nullptr for another code.
const TurnKind* turn_kind(int code);

// The hairpin's figures.
struct HairpinKind {
    double radius;  // centre-line radius
    double inner_radius, outer_radius;
    int inner_points, outer_points;
    double arc;          // degrees of the half circle whose length spaces the points
    double sweep;        // degrees the rows cover
    double start_right;  // angle of the rows' start after the heading, side "r"
    double start_left;   // the same, side "l"
};
const HairpinKind& hairpin_kind();

// The row of the inner slot of a turn: row 1 for side "r", row 0 for "l".
inline int inner_row(const std::string& way) {
    return is_left_side(way) ? SPAR_LEFT : SPAR_RIGHT;
}

// Rows 0 and 1 of a 45-degree turn of that code with its origin (the arc centre) at (x, y).
PointRows turn_rows(int code, const std::string& way, double x, double y, double grad);
// Rows 0 and 1 of the hairpin; `grad` is its rotation angle.
PointRows hairpin_rows(const std::string& way, double x, double y, double grad);

// ---- crossover and junctions ----

// All four rows of the crossover: its slot rows and the crossing rows 2 and 3.
PointRows crossover_rows(double x, double y, double grad);
// The rows of a junction: rows 0 and 1, and the arrival and leaving rows of each side it serves
// (right: rows 2 and 4; left: rows 3 and 5).
PointRows junction_rows(bool right_side, bool left_side, double x, double y, double grad);

}  // namespace sr
