#pragma once
// The start of a race from the menus: a fade to black over eleven steps, counting the step of the
// "Race" tap, then the hand-over to the loading screen, which carries the track into the play
// room.
namespace sr {

class Meny_controller;

inline constexpr double RACE_FADE_STEP = 0.1;

// Starts the race of a race-start state (MENU_START_SINGLE, MENU_START_CUP or
// MENU_START_NETWORK): its forward slide and the fade begin.
void start_race(Meny_controller& m, int start_state);
// The fade's work of one step and, once it has passed black, the hand-over (the twelfth place of
// the step).
void race_start_step(Meny_controller& m);
// True while the state is a race start or a request for one (the fade is drawn then).
bool race_starting(int state);

}  // namespace sr
