/*
 * Gives elapsed milliseconds from the step number or a steady clock.
 */
#include "platform/headless/headless_system.hpp"

namespace sr {

std::int64_t HeadlessSystem::millis() const {
    // Multiplying first limits truncation: step 31 gives 1033.
    if (step_clock_) return step_ * 1000 / 30;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start_)
        .count();
}

}  // namespace sr
