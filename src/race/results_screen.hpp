#pragma once
// The result screens of a race, drawn by the race controller in screen space after its head-up
// display: the results (stages RACE_STAGE_RESULTS, RACE_STAGE_RESULTS_OUT and
// RACE_STAGE_RACE_EXIT, fading with fader2) with one row per place, the standings of a cup
// (stages RACE_STAGE_STANDINGS and RACE_STAGE_STANDINGS_OUT, fading with fader), the black cover
// of the fades to the menu, the cup result, and the network count-down banner.
#include <string_view>

namespace sr {

class Draw;
class Race_controller;
struct ScreenRect;

inline constexpr std::string_view RESULTS_TITLE = "Results";
inline constexpr std::string_view STANDINGS_TITLE = "Standings";
inline constexpr std::string_view RUNNING = "Running";
inline constexpr std::string_view PTS = "pts";
inline constexpr std::string_view NEXT = "Next";

void results_screen_draw(Race_controller& rc);
// The "Next" button over its hit rectangle.
void draw_next_button(Draw& d, const ScreenRect& r, double alpha);

}  // namespace sr
