#pragma once
// The slides between menu screens. A forward request (MENU_FORWARD + target) moves the screen out
// to the left by 100 px a step; in the step in which it is already 800 px out the target becomes
// the state, comes in from the right and its arrival work runs. A backward request (the target
// negated) moves it out to the right and brings the target in from the left. On a screen the
// offset moves 100 px a step back to 0. The profile is written at the end of a slide when a
// screen changed it.
namespace sr {

class Meny_controller;

inline constexpr double SLIDE_STEP = 100;
inline constexpr double SLIDE_OUT = 800;

// True for states that are screens (1 to 99), and for the forward and backward requests.
bool is_screen_state(int state);
bool is_forward_request(int state);
bool is_backward_request(int state);
// The target of a request.
int request_target(int state);

// The slide's work of one step (the second place of the controller's step).
void menu_slide_step(Meny_controller& m);

}  // namespace sr
