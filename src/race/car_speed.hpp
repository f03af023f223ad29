#pragma once
// The car's speed and its slide in turns: acceleration toward the throttle's aim, braking, the
// drag of a slide, and the cornering model. A turn allows a load hastighet / grip up to its limit
// turn_maxh[vilket_spar] (times the rail factor on an outer slot beside a guard rail); above it the
// car drifts (slide) or, beside a rail, rubs it (rail_slide), and beyond SLIDE_CRASH either way
// it leaves the slot. A slide carried out of one piece into the next (slingshot) whips over in
// the next turn.
#include <array>

#include "race/race_constants.hpp"

namespace sr {

class obj_car;
class obj_bitar;

// The cornering limits, in the order of `turn_maxh`'s entries.
const std::array<double, TURN_MAXH_ENTRIES>& turn_maxh_table();

// The entry of turn_maxh for a turn kind and slot; VILKET_SPAR_NONE for a kind that is not a turn.
int turn_entry(int piece_code, bool inner_slot);

// The car runs in the inner slot of a turn when the turn goes "l" and it runs in SPAR_LEFT, or
// the turn goes "r" and it runs in SPAR_RIGHT.
bool inner_slot(const obj_bitar& turn, int spar);

// Rail factor of an outer slot: ril + 0.5, at least 1.
double rail_factor(int ril);

// Step 4 of the car's order: speed, then cornering on the piece the car is on. May start a
// cornering crash (a car driven here) or kick a remote car whose slide is past the limit.
void car_speed_step(obj_car& car);

}  // namespace sr
