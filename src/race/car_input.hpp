#pragma once
// The player's hands on the car: the height of a finger on the right half of the screen sets the
// throttle through the throttle options, a finger on the left half (or space) asks for a lane
// change, and the up arrow is full throttle.
#include "engine/input.hpp"

namespace sr {

class obj_car;

// The throttle a finger at screen height y gives, by the options "Accelerate Down"/"Up"
// (invert_controls 0/1) and "Size Small"/"Large" (accel_size 0/1), clamped to 0..1.
double throttle_from_touch(double y, int invert_controls, int accel_size);

// Step 2 of the car's order: both touch points and the held keys.
void car_player_input(obj_car& car);

// Key events of the player's car (also while paused or finished).
void car_key_pressed(obj_car& car, Key key);
void car_key_released(obj_car& car, Key key);

}  // namespace sr
