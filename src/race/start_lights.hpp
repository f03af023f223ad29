#pragma once
// The start lights of a race: they come down while the black cover clears, light a lamp every 30
// steps, give GO after the controller's start_tid and go up again, sooner on a vertical start.
namespace sr {

class Race_controller;

inline constexpr double LIGHTS_FADE_STEP = 0.1;  // the cover clears by this per step
inline constexpr double LIGHTS_DOWN_STEP = 10;   // lights_y per step coming down ...
inline constexpr double LIGHTS_DOWN_Y = 100;     // ... to here
inline constexpr double LIGHTS_UP_STEP = 30;     // lights_y per step going up ...
inline constexpr double LIGHTS_GONE_Y = -100;    // ... until above this
inline constexpr int LAMP_STEPS = 30;            // one lamp more every this many steps
inline constexpr int LAMPS = 5;
inline constexpr int LAMPA_GO = 6;             // frame of the lights showing GO
inline constexpr double START_TID_BASE = 150;  // single play: 150 + 30 x r, r in [0, 3)
inline constexpr double START_TID_SPREAD = 30;
inline constexpr double START_TID_RANGE = 3;
inline constexpr int GO_SHOW_STEPS = 31;          // GO stays down this long after start_tid ...
inline constexpr int GO_SHOW_STEPS_VERTICAL = 6;  // ... or this long on a vertical start
inline constexpr double LIGHTS_X = 400;
inline constexpr double LIGHTS_XOFF_270 = -150;  // when row 0's car heads 270 degrees

// One step of the lights (the controller calls it while its step work runs).
void start_lights_step(Race_controller& rc);

// The black cover and the lights, in screen space (while they are not done).
void start_lights_draw(Race_controller& rc);

}  // namespace sr
