/*
 * Counts a lap in whole steps and derives the displayed minutes, seconds and leading zero from
 * that count. While GO is 1 each step adds one; a raised new_lap then copies the count to the last
 * lap, and to the best if shorter, and restarts it.
 */
#include "race/race_clock.hpp"

#include <cmath>
#include <cstdio>

#include "race/Race_controller.hpp"
#include "race/race_game.hpp"

namespace sr {

namespace {

void set_running(Race_controller& rc, std::int64_t steps) {
    rc.race_steps = steps;
    const ClockTime t = clock_time(steps);
    rc.race_min = t.min;
    rc.race_sec = t.sec;
    rc.noll = seconds_prefix(t.sec);
}

}  // namespace

ClockTime clock_time(std::int64_t steps) {
    if (steps < 0) steps = 0;
    // 1845 steps give 1 minute and 45 / 30 = 1.5 seconds. The largest remainder, 1799, gives
    // 59.97, so rounding to two decimals never shows 60.00.
    return {static_cast<double>(steps / STEPS_PER_MINUTE),
            static_cast<double>(steps % STEPS_PER_MINUTE) / STEPS_PER_SECOND};
}

std::string seconds_prefix(double sec) {
    // The seconds are shown rounded to two decimals: 9.996 shows as 10.00 and needs no 0.
    return std::round(sec * 100) < 1000 ? "0" : "";
}

std::string time_text(double min, double sec) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.0f:%s%.2f", std::floor(min), seconds_prefix(sec).c_str(),
                  sec);
    return buf;
}

void race_clock_step(Race_controller& rc) {
    // Counted before the lap is taken, so the step that completes a lap belongs to that lap.
    if (rc.g().GO == 1) set_running(rc, rc.race_steps + 1);

    if (rc.new_lap == 1) {
        // The first complete lap is always the best; later ones when shorter.
        if (rc.best_steps == 0 || rc.race_steps < rc.best_steps) {
            rc.best_steps = rc.race_steps;
            const ClockTime b = clock_time(rc.best_steps);
            rc.best_min = b.min;
            rc.best_sec = b.sec;
            rc.noll2 = seconds_prefix(b.sec);
        }
        rc.last_steps = rc.race_steps;
        const ClockTime l = clock_time(rc.last_steps);
        rc.last_min = l.min;
        rc.last_sec = l.sec;
        rc.noll3 = seconds_prefix(l.sec);
        // The decrement at the end of this same step already brings it to 60.
        rc.showtime = SHOWTIME_STEPS;
        set_running(rc, 0);
        rc.new_lap = 0;
    }

    if (rc.showtime > 0) --rc.showtime;
}

}  // namespace sr
