#pragma once
// The computer driver: drives a car that no human drives on this device (Player 0, networkcar 0).
// Every step it sets the throttle target `gas` and the accelerate-or-brake flag `gasar` from the
// first turn it sees ahead, and now and then asks for a lane change (`byt`) on a crossover or a
// junction when the slot beside it is free. Its skill is a random factor `turnspeed` on the
// cornering limit it aims at, drawn again every 90 steps of driving, and a random throttle on
// straights, drawn again every 30 steps; both spread wider the easier the race's difficulty.
// Apart from the free-slot test before a lane change it takes no notice of other cars.
#include "engine/field_list.hpp"

namespace sr {

class obj_car;
struct RaceScope;

// ---- figures of the driver ----
// turnspeed = 1 + r / 10 - 5 x D / 20, r uniform in [0, 5 x D): uniform in [1 - D/4, 1 + D/4).
inline constexpr double AI_TURNSPEED_START = 1;
inline constexpr double AI_TURNSPEED_SPREAD = 5;
inline constexpr double AI_TURNSPEED_DIVISOR = 10;
inline constexpr double AI_TURNSPEED_OFFSET = 20;
inline constexpr int AI_TURNSPEED_FIRST = 30;  // steps of driving before the first redraw
inline constexpr int AI_TURNSPEED_EVERY = 90;  // steps between two redraws
// straight_gas = 1 - r / 6 with r uniform in [0, D), every 30 steps while the player's own
// Difficulty is above 1.
inline constexpr double AI_STRAIGHT_GAS_DIVISOR = 6;
inline constexpr int AI_STRAIGHT_GAS_EVERY = 30;
inline constexpr double AI_STRAIGHT_GAS_FROM = 1;
inline constexpr double AI_LOOKAHEAD_SCALE = 10;  // look ahead hastighet x 10 x brake x turnspeed
inline constexpr int AI_SWITCH_CHANCE = 3;        // a lane-change check in 1 step of 3
inline constexpr int AI_NO_TURN = -1;             // `hastighet_bit` with no turn ahead

// The driver's fields on the car (obj_car derives from this).
struct CarAi {
    double turnspeed = AI_TURNSPEED_START;     // factor on the cornering limit it aims at
    int timer_turnspeed = AI_TURNSPEED_FIRST;  // steps of driving until turnspeed is drawn again
    double straight_gas = 1;                   // throttle target with no turn ahead
    int hastighet_bit = AI_NO_TURN;            // the turn piece that limits the speed
    double Turn_S = 0;                         // the cornering limit aimed at, times turnspeed
    double med_staket = 1;                     // rail factor of that turn for an outer slot

    SR_FIELDS(turnspeed, timer_turnspeed, straight_gas, hastighet_bit, Turn_S, med_staket)
};

// The race's difficulty D: NetDifficulty in network play, else Difficulty in a single race and
// Cup_difficulty in a cup (smaller is harder).
double race_difficulty(const RaceScope& g);

// Step 3 of the car's order, for a computer car on this device, not finished, from GO on and not
// frozen: redraws turnspeed when its count runs out, sets the throttle (scr_ai_step) and, in one
// step of three, the lane-change request (scr_ai_switch).
void car_ai_step(obj_car& car);

// The throttle: gas and gasar from the limiting turn ahead (hastighet_bit, Turn_S, med_staket).
void scr_ai_step(obj_car& car);

// The lane-change request byt: 0 off the switch pieces; on one, 1 in 5 when the side the piece
// leads to is free one car length ahead and beside the car, else 0.
void scr_ai_switch(obj_car& car);

// The straight-throttle timer of every car ran out: with the player's own Difficulty above 1 a
// new straight_gas is drawn and the timer starts again; otherwise straight_gas stays as it is
// for the rest of the race.
void car_straight_gas_timer(obj_car& car);

}  // namespace sr
