#pragma once
// What the options screens share with the controller.
#include <string_view>

namespace sr {

class Meny_controller;

inline constexpr std::string_view RESET_PROFILE_QUESTION =
    "Reset Profile?\r\n(Custom Tracks won't be affected)";

// The graphics button's cycle: High -> Low -> Med -> High.
int next_graphic_level(int level);
// The answer to the profile reset question: "Yes" resets the profile (the fourteenth place of
// the step).
void reset_profile_answer_step(Meny_controller& m);

}  // namespace sr
