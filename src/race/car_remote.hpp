#pragma once
// A remote car (driven on another device) runs the same speed, cornering and movement rules with
// the throttle, slide and place its owner sends. Between states it dead-reckons: from the first
// step without a state it moves on by its speed, from the second it also brakes; and it is drawn
// half a step ahead of its state.
namespace sr {

class obj_car;

// Before the car's forward move: counts the steps without an applied state, brakes and moves on
// when states are missing, then puts the car half a step ahead for the piece change and the
// position lookup.
void car_remote_before_move(obj_car& car);

// After the position lookup: back by the half step (not below 0), and the car waits for the
// next state (nopacket 1).
void car_remote_after_move(obj_car& car);

}  // namespace sr
