/*
 * Finds a junction's neighbour by position: it works out a point one lane to the side, then scans
 * the world's pieces for one of the same kind near it.
 */
#include "track/partner.hpp"

#include <cmath>

#include "engine/real.hpp"
#include "engine/world.hpp"
#include "track/headings.hpp"
#include "track/track_constants.hpp"

namespace sr {

TrackPoint partner_point(const obj_bitar& piece, JunctionSide side) {
    // The sign alone selects the side; the heading formula is the same for both.
    const double d = side == JunctionSide::Left ? LANE_SPACING : -LANE_SPACING;
    return {piece.x + scr_dirx(d, piece.grad), piece.y + scr_diry(d, piece.grad)};
}

bool within_partner_tolerance(const TrackPoint& p, double x, double y) {
    return real_le(std::fabs(x - p.x), PARTNER_TOLERANCE) &&
           real_le(std::fabs(y - p.y), PARTNER_TOLERANCE);
}

const obj_bitar* find_partner(const World& world, const obj_bitar& piece, JunctionSide side) {
    const TrackPoint p = partner_point(piece, side);
    const obj_bitar* found = nullptr;
    for (const obj_bitar& other : world.each<obj_bitar>()) {
        // Kinds must match, so a two-sided junction never pairs with a one-sided one.
        if (&other == &piece || other.index != piece.index) continue;
        if (within_partner_tolerance(p, other.x, other.y)) found = &other;
    }
    return found;
}

}  // namespace sr
