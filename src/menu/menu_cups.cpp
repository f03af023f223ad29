/*
 * Turns the difficulty and race number into what the cup screens show.
 */
#include "menu/menu_cups.hpp"

#include <cmath>

#include "game/cup_catalogue.hpp"
#include "game/game_globals.hpp"

namespace sr {

int difficulty_coin_frame(double difficulty) {
    if (!std::isfinite(difficulty)) return -1;
    // 3.7 floors to 3 and 0.1 to 0, but -0.5 floors to -1 and is refused.
    const double f = std::floor(difficulty);
    return f >= 0 && f <= 4 ? static_cast<int>(f) : -1;
}

bool cup_race_over(const GameGlobals& g) {
    return !cup_race_valid(g.Running_Cup.tracknr);
}

}  // namespace sr
