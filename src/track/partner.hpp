#pragma once
// A junction's partner: the junction of the same kind beside it in the neighbouring lane. Cars
// leaving a junction, the look-ahead walk and the passage rules all find it here, the same way.
#include "track/obj_bitar.hpp"

namespace sr {

class World;

// The side of a junction a car leaves toward: left (row SPAR_OUT_LEFT, lane - 1) or right (row
// SPAR_OUT_RIGHT, lane + 1).
enum class JunctionSide { Left, Right };

struct TrackPoint {
    double x = 0, y = 0;
};

// The point one LANE_SPACING to that side of the piece's origin, across its entry heading `grad`
// (scr_dirx / scr_diry: 64 px along one axis on the axis headings, 45.25... px along each axis on
// the diagonals; the origin itself for a heading that is not one of the eight).
TrackPoint partner_point(const obj_bitar& piece, JunctionSide side);

// True when (x, y) lies within PARTNER_TOLERANCE of p on both axes, bounds included.
bool within_partner_tolerance(const TrackPoint& p, double x, double y);

// The partner of a junction on that side: a piece of the same kind code as `piece` (other than
// `piece` itself) whose origin lies within PARTNER_TOLERANCE of partner_point on both axes. The
// pieces are examined in creation order and the last one that qualifies is the partner. nullptr
// when none qualifies.
const obj_bitar* find_partner(const World& world, const obj_bitar& piece, JunctionSide side);

}  // namespace sr
