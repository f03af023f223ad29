/*
 * Follows each junction in the lanes to the piece a leaving car reaches and records the sides
 * where that piece does not fit. unpaired_junctions walks the lanes and the served sides, while
 * arrival_fault asks scr_passage for the destination and tests it. An empty text from
 * arrival_fault means that no fault was found.
 */
#include "trackfile/track_checks.hpp"

#include "track/obj_bitar.hpp"
#include "track/passage.hpp"
#include "trackfile/trackfile_game.hpp"

namespace sr {
namespace {

bool is_junction(int code) {
    // PIECE_SWITCH1 is left out: it is not followed, and arriving on one counts as a fault.
    return code == PIECE_SWITCH2 || code == PIECE_SWITCH3;
}

// The sides a junction serves: both for obj_switch3, its `way` for obj_switch2.
bool serves(const obj_bitar& p, JunctionSide side) {
    if (p.index == PIECE_SWITCH3) return true;
    return is_left_side(p.way) == (side == JunctionSide::Left);
}

// Why a car leaving `p` (piece k of `lane`) toward `side` does not arrive on a row beside it; ""
// when it does.
std::string arrival_fault(const TrackfileGame& game, const obj_bitar& p, int lane, int k,
                          JunctionSide side) {
    const bool left = side == JunctionSide::Left;
    const Passage next = scr_passage(game, &p, left ? SPAR_OUT_LEFT : SPAR_OUT_RIGHT, lane, k);
    if (next.bana < 0 || next.bana >= game.g.nr_of_lanes) return "it leads out of the lanes";
    // A piece number past the end wraps: in a lane of 12 pieces, bit 12 becomes 0.
    const int bit = next.bit >= lane_piece_count(game, next.bana) ? 0 : next.bit;
    const std::string there =
        "piece " + std::to_string(bit) + " of lane " + std::to_string(next.bana);
    const obj_bitar* a = lane_piece(game, next.bana, bit);
    if (!a) return there + " is missing";
    if (!is_junction(a->index)) return there + ", where a car leaving it goes, is no junction";
    // A car leaving to the left comes in on the neighbour's right, so the opposite side must be
    // served there.
    const JunctionSide back = left ? JunctionSide::Right : JunctionSide::Left;
    if (!serves(*a, back)) return "the junction at " + there + " faces away";
    if (!within_partner_tolerance(partner_point(p, side), a->x, a->y))
        return "the junction at " + there + " does not lie beside it";
    return {};
}

}  // namespace

std::vector<UnpairedJunction> unpaired_junctions(const TrackfileGame& game) {
    std::vector<UnpairedJunction> out;
    for (int lane = 0; lane < game.g.nr_of_lanes && lane < MAX_LANES; ++lane) {
        const int count = lane_piece_count(game, lane);
        for (int k = 0; k < count; ++k) {
            const obj_bitar* p = lane_piece(game, lane, k);
            // An empty place in the lane is passed over here; it is reported only when a junction
            // leads to it.
            if (!p || !is_junction(p->index)) continue;
            for (const JunctionSide side : {JunctionSide::Left, JunctionSide::Right}) {
                if (!serves(*p, side)) continue;
                std::string why = arrival_fault(game, *p, lane, k, side);
                if (!why.empty()) out.push_back({lane, k, side, std::move(why)});
            }
        }
    }
    return out;
}

bool junctions_paired(const TrackfileGame& game) {
    // A track without junctions gives an empty list and so counts as paired.
    return unpaired_junctions(game).empty();
}

}  // namespace sr
