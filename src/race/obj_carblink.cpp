/*
 * Fades a motionless picture in and out: alfa climbs or falls by a fixed amount per step, the
 * parity of step picks the direction, and passing either end flips it until enough half pulses are
 * done.
 */
#include "race/obj_carblink.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/draw.hpp"
#include "engine/real.hpp"

namespace sr {

void obj_carblink::on_create() {
    image_speed = 0;
}

void obj_carblink::on_step() {
    if (step % 2 == 0) {
        alfa += CARBLINK_FADE;
        if (real_gt(alfa, 1)) {
            alfa = 1;
            step += 1;
        }
    } else {
        alfa -= CARBLINK_FADE;
        if (real_lt(alfa, 0)) {
            alfa = 0;
            step += 1;
        }
    }
    if (step >= CARBLINK_HALF_PULSES) world().destroy(*this);
}

void obj_carblink::on_draw() {
    if (sprite_index == NO_SPRITE) return;
    // alfa 1 draws at 0.8, and anything up to 0.2 clamps to fully transparent.
    draw().sprite_ext(sprite_index, 0, x, y, 1, 1, direction, C_WHITE,
                      std::clamp(alfa - CARBLINK_ALPHA_OFFSET, 0.0, 1.0));
}

void obj_carblink::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
