#pragma once
// What a race pays: the race money by difficulty and place with the speed of its counter, the
// cup points of each place, the standings they make, and the labels of the places.
#include <array>
#include <string>

#include "game/game_constants.hpp"
#include "game/place_label.hpp"

namespace sr {

struct GameGlobals;

// Points of each place in a cup race, 1st to 8th.
inline constexpr std::array<int, MAX_RACERS> PLACE_POINTS{15, 12, 10, 8, 6, 4, 2, 1};

inline constexpr double RACE_MONEY_PER_PLACE = 5;  // per car beaten, and for the race itself

// Points of a place counted from 0; 0 for a place outside the table.
int place_points(int place);

// The money multiplier of a difficulty: 2 for Hard and Pro, 1.5 for Medium, 1 for the easier.
double race_money_multiplier(double difficulty);
// 5 x (racers - place + 1) x the multiplier, rounded to a whole number (a half upward), for a
// place from 1 to `racers`; 0 for a place that is not known (0) or outside the field.
int race_money_for(double difficulty, int racers, int place);
// Steps of the race money's counter: 1, or 2 above 30, 3 above 50, 4 above 70.
double race_money_count_speed(double money);
// Steps of the cup prize's counter: 1, or 2 above 1000, 3 above 2000, 4 above 3000.
double cup_prize_count_speed(double prize);

// After a cup race: each of the first `racers` cup entries adds the points of its last place,
// then every entry's standing is its position when the entries are ordered by points, highest
// first (level entries by their place in the last race, then by entry). A last place outside
// the points table adds nothing.
void scr_cup_points(GameGlobals& g, int racers);

}  // namespace sr
