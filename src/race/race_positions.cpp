/*
 * Ranks the cars by progress and keeps the player's rank in bilpos. race_positions_step counts
 * calls in check and at intervals has rank_of compare the player's car with the others through
 * ranks_ahead.
 */
#include "race/race_positions.hpp"

#include "engine/real.hpp"
#include "race/Race_controller.hpp"
#include "race/obj_car.hpp"
#include "track/track_constants.hpp"

namespace sr {

bool ranks_ahead(const obj_car& c, const obj_car& x) {
    if (x.lap < c.lap) return true;
    if (x.lap != c.lap) return false;
    if (x.bit != 0 && x.bit < c.bit) return true;
    if (x.bit == c.bit && real_lt(x.ps_movd, c.ps_movd)) return true;
    return x.bit != 0 && c.bit == 0 && real_lt(c.ps_movd, START_LINE_POS);
}

int rank_of(const Race_controller& rc, const obj_car& car) {
    int rank = 1;
    // Every row that has a car: the same cars the minimap and the name plates show.
    for (int row = 0; row < MAX_RACERS; ++row) {
        const obj_car* other = rc.car_of(row);
        // Cars level in lap, piece and distance are not ahead of each other, so they share a rank.
        if (other && other != &car && ranks_ahead(*other, car)) ++rank;
    }
    return rank;
}

void race_positions_step(Race_controller& rc) {
    if (rc.check != POSITION_CHECK_STEPS - 1) {
        ++rc.check;
        return;
    }
    rc.check = 0;
    if (const obj_car* me = rc.player_car()) rc.bilpos = rank_of(rc, *me);
}

}  // namespace sr
