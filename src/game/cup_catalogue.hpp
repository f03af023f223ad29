#pragma once
// The twelve cups: four races each on shipped tracks, the racers, the class and the laps, the
// prizes of the final standing, and the cups' names. The table is data in cup_catalogue.cpp;
// scr_load_cup puts one cup into the shared cup state before it is shown or raced.
#include <array>
#include <string_view>

#include "game/game_constants.hpp"

namespace sr {

class GameBase;

struct CupRace {
    std::string_view track;  // a shipped track, as shown on the cup race screen
    int laps = 0;
};

struct CupDef {
    std::string_view name;
    int car_class = BILSORT_RALLY;
    int racers = 0;
    std::array<CupRace, CUP_RACES> races{};
    std::array<int, 3> money{};  // 1st, 2nd, 3rd
    // Car unlock indices (CAR_UNLOCK_INDEX): for 1st; for 1st or 2nd; for the top three; and,
    // in the cups that have one, a second car for the top three.
    std::array<int, 4> cars{};
    int car_prizes = 0;   // how many of `cars` the cup gives (3 or 4)
    int next_cup = 0;     // the entry of unlocked_cup that opens (cup number - 1)
    int class_level = 0;  // unlocked_carcup is raised to this (0 raises nothing)
};

inline constexpr int CUPS_PER_CLASS = 4;
inline constexpr std::string_view SOME_CUP = "Some Cup";

// The cup of a number 1 to 12; nullptr for any other number.
const CupDef* cup_def(int cup);
// The shown name of a cup 1 to 12 ("Beginners", ...); "" for any other number.
std::string_view cup_name(int cup);
// The name on a cup result's card for an opened cup, by its unlock index (cup number - 1): the
// cup's name for 1 to 11, "Some Cup" for any other index.
std::string_view cup_unlock_name(int unlock_index);
// The cup row r (1 to 4) of a class's cup list: cup number 4 x class + r.
constexpr int cup_of_row(int car_class, int row) {
    return CUPS_PER_CLASS * car_class + row;
}
// `cup_nr` of a cup: its number divided by 4, rounded up (1 rally, 2 stock, 3 formula).
constexpr int cup_nr_of(int cup) {
    return (cup + CUPS_PER_CLASS - 1) / CUPS_PER_CLASS;
}
// The race of a running cup (RUNCUP_TRACKNR) is one of its four.
constexpr bool cup_race_valid(int race) {
    return race >= 1 && race <= CUP_RACES;
}

// Puts a cup into the cup state: `Price_list` emptied and given the cup's prize rows;
// `Running_Cup` the four tracks, the cup number, the class, the racers, the four lap counts, and
// race 1 unless resuming (then the race read from the cup file stays); then `bil_sort`,
// `shop_bil_sort2`, `antal_racers`, `antal_varv` (of the current race) and `cup_nr` follow the
// cup, and the caller's `load_cup_images` is set so the menu loads the race's pictures.
//
// A cup number outside 1 to 12 (only a damaged cup file could give one) is refused: nothing
// changes. Resuming at a race outside 1 to 4 is refused too, and a race past the last one ends
// the cup (`Cup_active` 0). True when the cup was loaded.
bool scr_load_cup(GameBase& game, int cup, int resume, int& load_cup_images);

}  // namespace sr
