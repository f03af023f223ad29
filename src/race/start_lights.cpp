#include "race/start_lights.hpp"

#include <algorithm>
#include <cmath>

#include "engine/real.hpp"
#include "race/Race_controller.hpp"
#include "race/race_game.hpp"
#include "track/obj_bitar.hpp"

namespace sr {

namespace {

constexpr std::string_view LIGHTS_SPRITE = "spr_startlights";

// A vertical start: the entry heading of lane 0's start piece is 90 or 270 degrees.
bool vertical_start(const Race_controller& rc) {
    const auto* piece = rc.world().get<obj_bitar>(rc.g().bi_at(0, 0));
    if (!piece) return false;
    const double h = fmod_floor(piece->grad, 360);
    return real_eq(h, 90) || real_eq(h, 270);
}

// Single play and the test drive draw their own start time; in a network race every device
// counts to the host's, so that the cars leave together.
double choose_start_tid(Race_controller& rc) {
    if (rc.g().Networkplay == 1) return rc.g().global_start_tid;
    return START_TID_BASE + START_TID_SPREAD * rc.rt().random().uniform(START_TID_RANGE);
}

}  // namespace

void start_lights_step(Race_controller& rc) {
    if (rc.ljus_start == LIGHTS_LOWER) {
        if (real_gt(rc.fader, 0)) rc.fader -= LIGHTS_FADE_STEP;
        // Down in the 20th step; the count begins in the step after, the first that finds them
        // there.
        if (real_lt(rc.lights_y, LIGHTS_DOWN_Y)) {
            rc.lights_y += LIGHTS_DOWN_STEP;
        } else {
            rc.ljus_start = LIGHTS_COUNT;
            rc.lights_timer = 0;
            rc.start_tid = choose_start_tid(rc);
        }
    }
    if (rc.ljus_start == LIGHTS_COUNT) {
        ++rc.lights_timer;
        // One lamp more once the count is above 30, 60, 90, 120 and 150.
        rc.lampa = std::min(LAMPS, (rc.lights_timer - 1) / LAMP_STEPS);
        if (rc.lights_timer > rc.start_tid) {
            rc.lampa = LAMPA_GO;
            rc.ljus_start = LIGHTS_GO;
            rc.g().GO = 1;
        }
    }
    if (rc.ljus_start == LIGHTS_GO) {
        ++rc.lights_timer;
        const int show = vertical_start(rc) ? GO_SHOW_STEPS_VERTICAL : GO_SHOW_STEPS;
        if (rc.lights_timer > rc.start_tid + show) rc.ljus_start = LIGHTS_RAISE;
    }
    if (rc.ljus_start == LIGHTS_RAISE) {
        rc.lights_y -= LIGHTS_UP_STEP;
        if (real_lt(rc.lights_y, LIGHTS_GONE_Y)) rc.ljus_start = LIGHTS_DONE;
    }
}

void start_lights_draw(Race_controller& rc) {
    if (rc.ljus_start == LIGHTS_DONE) return;
    Draw& d = rc.draw();
    const double cover = std::clamp(rc.fader, 0.0, 1.0);
    d.color = C_BLACK;
    d.alpha = cover;
    d.rect(0, 0, rc.wv, rc.hv);
    d.sprite_ext(d.sprite_id(LIGHTS_SPRITE), rc.lampa, LIGHTS_X + rc.xoff, rc.lights_y, 1, 1, 0,
                 C_WHITE, 1 - cover);
    d.reset_pen();
}

}  // namespace sr
