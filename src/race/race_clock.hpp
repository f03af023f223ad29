#pragma once
// The lap clock of this device's player: it runs from GO, restarts whenever the player's car
// completes a lap and keeps the best and the last lap. It is held as a whole number of steps
// (thirty to the second), so 1800 steps are exactly one minute; the minutes and seconds the
// display reads follow from the steps.
#include <cstdint>
#include <string>

namespace sr {

class Race_controller;

inline constexpr int STEPS_PER_SECOND = 30;
inline constexpr int STEPS_PER_MINUTE = 60 * STEPS_PER_SECOND;
inline constexpr int SHOWTIME_STEPS = 61;  // the last lap shows for 60 steps from the lap's step

struct ClockTime {
    double min = 0;  // whole minutes
    double sec = 0;  // seconds, 0 up to below 60
};
ClockTime clock_time(std::int64_t steps);

// What goes before the seconds so that they always show two digits before the point.
std::string seconds_prefix(double sec);

// "m:ss.ss": the minutes, a colon, the seconds rounded to two decimals with two digits before
// the point.
std::string time_text(double min, double sec);

// One step of the clock (after the start lights): it runs while GO, takes a lap the player's
// car reported through new_lap, and counts down the steps the last lap is shown.
void race_clock_step(Race_controller& rc);

}  // namespace sr
