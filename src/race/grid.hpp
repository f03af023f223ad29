#pragma once
// The starting field of a race: who races (scr_blanda_ai draws up a single race's computer
// drivers), in which order they start (scr_reverse_grid), and the sixteen grid spots a track
// offers, filled across the lanes first.
#include <array>

#include "engine/field_list.hpp"
#include "track/track_constants.hpp"

namespace sr {

class RaceGame;
struct TrackGlobals;

inline constexpr int GRID_SPOTS = 16;
inline constexpr double GRID_ROW_GAP = 65;  // points between two rows of the grid

// A grid spot: point `point` of row `slot` (SPAR_LEFT or SPAR_RIGHT) of piece bi[lane, piece].
struct GridSpot {
    int lane = 0;
    int piece = 0;
    int slot = SPAR_LEFT;
    double point = START_LINE_POS;
    bool operator==(const GridSpot&) const = default;
    SR_FIELDS(lane, piece, slot, point)
};
using GridSpots = std::array<GridSpot, GRID_SPOTS>;

// The sixteen spots of a track: rows at points 240, 175, 110 and 45 of each lane's piece 0 with
// one car per lane side by side and the slot alternating from row to row, then the same pattern
// on each lane's last piece, then on the piece before it.
GridSpots scr_grid_spots(const TrackGlobals& track);

// A single race's field: rows 1 to 7 get seven different models, none the player's (row 0's,
// set by the caller), their drivers' names and grid positions 2 to 8; row 0 is the player on
// grid position 1; the cup record starts from nothing with each racer last placed at its own row.
void scr_blanda_ai(RaceGame& game);

// Grid positions of rows 0 to antal_racers - 1 in reverse of the last race's places: the last
// finisher starts first, the winner last. A row whose racer has no place in range keeps its grid.
void scr_reverse_grid(RaceGame& game);

}  // namespace sr
