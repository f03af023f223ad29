#include "trackfile/track_checks.hpp"

#include "game/game.hpp"
#include "track/obj_bitar.hpp"
#include "track/partner.hpp"
#include "track/passage.hpp"

namespace sr {
namespace {

// The sides a junction serves: both for obj_switch3, its `way` for obj_switch2.
bool serves(const obj_bitar& p, JunctionSide side) {
    if (p.index == PIECE_SWITCH3) return true;
    return is_left_side(p.way) == (side == JunctionSide::Left);
}

bool paired_on(const Game& game, const obj_bitar& p, int lane, JunctionSide side) {
    const obj_bitar* partner = find_partner(game.world(), p, side);
    if (!partner) return false;
    // A car leaving to the left goes on in lane - 1 at the partner's number, and arrives on the
    // partner's row from its right side; to the right the other way round.
    const int to_lane = side == JunctionSide::Left ? lane - 1 : lane + 1;
    if (lane_piece(game, to_lane, partner->nbr) != partner) return false;
    const JunctionSide back = side == JunctionSide::Left ? JunctionSide::Right : JunctionSide::Left;
    return serves(*partner, back);
}

}  // namespace

bool junctions_paired(const Game& game) {
    for (int lane = 0; lane < game.g.nr_of_lanes && lane < MAX_LANES; ++lane) {
        const int count = lane_piece_count(game, lane);
        for (int k = 0; k < count; ++k) {
            const obj_bitar* p = lane_piece(game, lane, k);
            if (!p || (p->index != PIECE_SWITCH2 && p->index != PIECE_SWITCH3)) continue;
            for (const JunctionSide side : {JunctionSide::Left, JunctionSide::Right})
                if (serves(*p, side) && !paired_on(game, *p, lane, side)) return false;
        }
    }
    return true;
}

}  // namespace sr
