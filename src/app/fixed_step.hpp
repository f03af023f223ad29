#pragma once
// The window program's pace: a fixed step (30 a second) kept against the wall clock. A program
// that falls behind catches up by running the steps it owes in one go, but at most a few: further
// behind than that, it drops the time rather than racing to make it up.
#include <chrono>

namespace sr {

class FixedStep {
  public:
    using Clock = std::chrono::steady_clock;

    // The first step falls due at `start`.
    FixedStep(Clock::time_point start, Clock::duration step, int max_catch_up)
        : next_(start), step_(step), max_catch_up_(max_catch_up) {}

    // How many steps to run now (0 while the next one is not due yet, at most max_catch_up); they
    // count as run. Still behind after them, the program drops the rest: the next step falls due
    // one step after `now`.
    int steps_due(Clock::time_point now) {
        int n = 0;
        for (; n < max_catch_up_ && now >= next_; ++n) next_ += step_;
        if (now >= next_) next_ = now + step_;
        return n;
    }
    // How long from `now` until the next step falls due; zero when one is due.
    Clock::duration wait(Clock::time_point now) const {
        return now < next_ ? next_ - now : Clock::duration::zero();
    }

  private:
    Clock::time_point next_;
    Clock::duration step_;
    int max_catch_up_;
};

}  // namespace sr
