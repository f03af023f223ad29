#pragma once
// The order of the field: the ranking rule that says whether one car is ahead of another, and
// the player's position that the race controller works out from it every ninth step. The
// finishing scripts rank with the same rule.
namespace sr {

class obj_car;
class Race_controller;

inline constexpr int POSITION_CHECK_STEPS = 9;  // the position is worked out every 9 steps

// Car c is ahead of car x: more laps; or the same lap and x, off piece 0, on a lower piece; or
// the same lap and piece and x nearer the piece's start; or the same lap, x off piece 0 and c on
// piece 0 short of the line (c is finishing the lap). The lane plays no part.
bool ranks_ahead(const obj_car& c, const obj_car& x);

// 1 + the number of cars of the race that the rule puts ahead of `car` (the car itself left out).
int rank_of(const Race_controller& rc, const obj_car& car);

// One step of the position count: every ninth step bilpos = the player's car's rank.
void race_positions_step(Race_controller& rc);

}  // namespace sr
