/*
 * Draws two fixed-place touch hints at the opacity the caller passes, choosing the throttle
 * picture's frame from two race options.
 */
#include "race/control_hints.hpp"

#include "race/Race_controller.hpp"
#include "race/race_game.hpp"

namespace sr {

namespace {

constexpr std::string_view HINT_LANE = "spr_race_hint_lane";
constexpr std::string_view HINT_THROTTLE = "spr_race_hint_throttle";
constexpr double LANE_HINT_X = 12, LANE_HINT_Y = 420;
constexpr double THROTTLE_HINT_X = 800, THROTTLE_HINT_Y = 480;

}  // namespace

int throttle_hint_frame(int invert_controls, int accel_size) {
    // Inversion adds 2 and the size option adds 1, so inverted with accel_size 0 gives frame 2. A
    // value other than 1 counts as off, which keeps the frame within 0 to 3.
    return 2 * (invert_controls == 1 ? 1 : 0) + (accel_size == 1 ? 1 : 0);
}

void control_hints_draw(Race_controller& rc, double alpha) {
    Draw& d = rc.draw();
    const RaceScope& g = rc.g();
    d.sprite_ext(d.sprite_id(HINT_LANE), 0, LANE_HINT_X, LANE_HINT_Y, 1, 1, 0, C_WHITE, alpha);
    d.sprite_ext(d.sprite_id(HINT_THROTTLE), throttle_hint_frame(g.invert_controls, g.accel_size),
                 THROTTLE_HINT_X, THROTTLE_HINT_Y, 1, 1, 0, C_WHITE, alpha);
}

}  // namespace sr
