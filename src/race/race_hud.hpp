#pragma once
// The head-up display of a race, drawn by the race controller in screen space (800 x 480), in
// this order: the two panels and the start lights; the clock, best lap, laps and position texts;
// the minimap with a dot per car; the developer's frame-rate readout (debug builds); the touch
// control hints. Everything fades with the controller's `fader` (panels at 0.75 - fader, the rest
// at 1 - fader). The panels, texts, lights and minimap stand aside for the developer's free
// camera and once the result stages have begun.
#include <string>
#include <string_view>

namespace sr {

class Race_controller;

inline constexpr double HUD_PANEL_ALPHA = 0.75;

// The texts of the upper and the lower panel.
inline constexpr std::string_view HUD_TIME = "Time ";
inline constexpr std::string_view HUD_LAST_LAP = "Lap ";
inline constexpr std::string_view HUD_BEST = "Best ";
inline constexpr std::string_view HUD_LAP = "Lap";
inline constexpr std::string_view HUD_POS = "Pos";
inline constexpr std::string_view HUD_NO_LAPS = "/-";  // a test drive has no lap count

// The clock line: the running time, or the last lap for 60 steps after a lap.
std::string hud_clock_text(const Race_controller& rc);
std::string hud_best_text(const Race_controller& rc);
// The lap count shown: the player's car's lap, 1 while it is still 0 (or without a car), and at
// most the race's laps (after the finish the car's own count is one more).
int hud_lap_shown(const Race_controller& rc);
// "/" and the laps of the race, or "/-" in a test drive.
std::string hud_laps_total(const Race_controller& rc);

// The whole screen-space drawing of a running race.
void race_hud_draw(Race_controller& rc);

}  // namespace sr
