/*
 * Runs a short-lived prompt: timer 0 opens it to taps, each step swings the hand along its path,
 * and the first accepted tap replaces the whole instance with a start marker at the snapped world
 * point.
 */
#include "editor/obj_pushtoplace.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "editor/editor_art.hpp"
#include "editor/editor_constants.hpp"
#include "editor/new_track_layout.hpp"
#include "editor/obj_forboll.hpp"
#include "engine/draw.hpp"
#include "engine/real.hpp"
#include "engine/runtime.hpp"

namespace sr {

double snap_to_start_grid(double v) {
    // Halves round away from zero: with a step of 64, 96 gives 128 and -32 gives -64.
    return std::round(v / START_SNAP) * START_SNAP;
}

void obj_pushtoplace::on_create() {
    enable = 0;
    path = 0;
    path_step = PUSHTOPLACE_HAND_STEP;
    set_timer(0, PUSHTOPLACE_ENABLE_STEPS);
}

void obj_pushtoplace::on_timer(int n) {
    if (n == 0) enable = 1;
}

void obj_pushtoplace::on_step() {
    path += path_step;
    // The bounds are tested after the move, so path can overshoot by part of a step before it
    // turns back.
    if (real_ge(path, PUSHTOPLACE_HAND_MAX) || real_le(path, 0)) path_step = -path_step;
}

void obj_pushtoplace::on_touch_pressed(TouchEvent& e) {
    if (enable != 1 || e.touch != 0 || e.consumed()) return;
    e.consume();
    world().create<obj_forboll>(snap_to_start_grid(e.wx), snap_to_start_grid(e.wy));
    world().destroy(*this);
}

void obj_pushtoplace::on_draw_screen() {
    Draw& d = draw();
    const double cx = EDITOR_SCREEN_W / 2, cy = EDITOR_SCREEN_H / 2;
    const double hx = cx - path / 5, hy = cy + 32 + path;
    d.sprite(d.sprite_id(SPR_PUSHTOPLACE), 0, cx, cy);
    d.sprite(d.sprite_id(SPR_HAND), 0, hx, hy);
}

void obj_pushtoplace::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
