#include "menu/menu_cups.hpp"

#include <cmath>

#include "game/cup_catalogue.hpp"
#include "game/game_globals.hpp"

namespace sr {

std::string cup_place_label(int place) {
    switch (place) {
        case 1:
            return "1st";
        case 2:
            return "2nd";
        case 3:
            return "3rd";
        default:
            return std::to_string(place) + "th";
    }
}

int difficulty_coin_frame(double difficulty) {
    if (!std::isfinite(difficulty)) return -1;
    const double f = std::floor(difficulty);
    return f >= 0 && f <= 4 ? static_cast<int>(f) : -1;
}

bool cup_race_over(const GameGlobals& g) {
    return !cup_race_valid(g.Running_Cup.tracknr);
}

}  // namespace sr
