#pragma once
// Laps and finishing of a car: each car counts its laps as it passes the start/finish line
// (point START_LINE_POS of piece 0 of every lane) and decides from its lap count and the race
// flags when it has finished. A finished car is drawn ghosted, takes no more input and coasts to
// a stop.
namespace sr {

class obj_car;

inline constexpr double FINISHED_ALPHA = 0.5;  // a finished car is drawn ghosted
inline constexpr double COAST_GAS_STEP = 0.1;  // a finished car's throttle falls by this per step

// Step 8 of the car's order: the lap rule (a passage of the line counts a lap once the car was
// armed short of it on piece 0), the finish after the last lap or once the race is decided, and
// the lap report to the race controller (new_lap) by the player's car.
void car_laps_step(obj_car& car);

// Step 10 of the car's order: a finished car lets go of the throttle.
void car_coast_step(obj_car& car);

// Marks the car finished: ghosted, no more input.
void car_set_finished(obj_car& car);

}  // namespace sr
