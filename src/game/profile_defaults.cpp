/*
 * Puts the profile lists in GameGlobals back to their starting values, overwriting whatever they
 * held.
 */
#include "game/profile_defaults.hpp"

#include "game/game_globals.hpp"

namespace sr {

void reset_carsowned(GameGlobals& g) {
    // Leaves one placeholder entry in each list; saving skips such entries.
    for (auto& owned : g.Carsowned) owned.assign(1, CARSOWNED_NONE);
}

void reset_unlocks(GameGlobals& g) {
    // Everything is shut first, because a fill after the lines below would close what they open.
    g.unlocked_car.fill(0);
    g.unlocked_cup.fill(0);
    for (int m = 0; m < OPEN_RALLY_MODELS; ++m)
        g.unlocked_car[static_cast<std::size_t>(CAR_UNLOCK_INDEX(BILSORT_RALLY, m))] = 1;
    g.unlocked_cup[0] = 1;
    g.unlocked_carcup = 0;
}

void reset_best_results(GameGlobals& g) {
    g.bestplace_cup.fill(BESTPLACE_NONE);
    g.bestdiff_cup.fill(BESTDIFF_NONE);
}

}  // namespace sr
