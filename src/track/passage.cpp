/*
 * Works out where a car continues after running off the end of a row. The lane tables turn lane
 * and number into a piece, whose kind and the row being left pick one rule in scr_passage. The
 * other entry points all end there, and nothing here changes the game state.
 */
#include "track/passage.hpp"

#include <limits>

#include "track/obj_bitar.hpp"
#include "track/partner.hpp"
#include "track/track_constants.hpp"
#include "track/track_game.hpp"

namespace sr {

int lane_piece_count(const TrackGame& game, int lane) {
    // Must come before the cast, which would turn a negative lane into a huge index.
    if (lane < 0 || lane >= MAX_LANES) return 0;
    const int n = game.g.lane_bitar[static_cast<std::size_t>(lane)];
    return n > 0 ? n : 0;
}

const obj_bitar* lane_piece(const TrackGame& game, int lane, int k) {
    if (k < 0 || k >= lane_piece_count(game, lane)) return nullptr;
    const Handle h = game.g.bi_at(lane, k);
    if (h == NO_HANDLE) return nullptr;
    return game.world().get<obj_bitar>(h);
}

namespace {

bool is_junction(int code) {
    return code == PIECE_SWITCH2 || code == PIECE_SWITCH3;
}
bool is_switch(int code) {
    return code == PIECE_SWITCH1 || is_junction(code);
}

// k + 1 without running over; a number that large lies past every lane's end anyway.
int next_number(int k) {
    return k < std::numeric_limits<int>::max() ? k + 1 : 0;
}

// Leaving a junction: the partner's number, or the junction's own number when it has none.
int partner_number(const TrackGame& game, const obj_bitar& junction, JunctionSide side, int bit) {
    const obj_bitar* partner = find_partner(game.world(), junction, side);
    return partner ? partner->nbr : bit;
}

}  // namespace

Passage scr_passage(const TrackGame& game, const obj_bitar* piece, int spar, int bana, int bit) {
    const int kind = piece ? piece->index : PIECE_NONE;
    // The number is the partner's own, not one past it, because the car still has the partner's
    // arrival row to drive. Leaving lane 2 by row 5 toward partner 9 gives row 2, lane 1, piece 9.
    if (piece && is_junction(kind) && spar == SPAR_OUT_LEFT)
        return {SPAR_TO_RIGHT, bana - 1, partner_number(game, *piece, JunctionSide::Left, bit)};
    if (piece && is_junction(kind) && spar == SPAR_OUT_RIGHT)
        return {SPAR_TO_LEFT, bana + 1, partner_number(game, *piece, JunctionSide::Right, bit)};
    if (is_switch(kind) && spar == SPAR_TO_RIGHT) return {SPAR_RIGHT, bana, next_number(bit)};
    if (is_switch(kind) && spar == SPAR_TO_LEFT) return {SPAR_LEFT, bana, next_number(bit)};
    return {spar, bana, next_number(bit)};
}

Passage scr_passage(const TrackGame& game, int spar, int bana, int bit) {
    return scr_passage(game, lane_piece(game, bana, bit), spar, bana, bit);
}

// Pass all three functions the old values: with spar already changed from 5 to 2, scr_sparvaxel2
// would keep the old lane.
int scr_sparvaxel(const TrackGame& game, int spar, int bana, int bit) {
    return scr_passage(game, spar, bana, bit).spar;
}

int scr_sparvaxel2(const TrackGame& game, int spar, int bana, int bit) {
    return scr_passage(game, spar, bana, bit).bana;
}

int scr_sparvaxel3(const TrackGame& game, int spar, int bana, int bit) {
    return scr_passage(game, spar, bana, bit).bit;
}

}  // namespace sr
