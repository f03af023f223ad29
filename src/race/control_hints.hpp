#pragma once
// The touch-control hints of a race, while the option show_controls is on: the lane-change zone
// in the bottom-left corner and the throttle zone in the bottom-right, in one of four looks by the
// throttle direction (invert_controls) and the control size (accel_size).
namespace sr {

class Race_controller;

// The throttle hint's frame for the two options.
int throttle_hint_frame(int invert_controls, int accel_size);

void control_hints_draw(Race_controller& rc, double alpha);

}  // namespace sr
