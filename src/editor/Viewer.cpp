/*
 * Keeps the editor view's size and position. Zoom calls change the level at once but only add to a
 * pending width, which on_step() applies later; pan_step() moves the view directly from the
 * pointer and clamps it. Both work on the runtime's one shared view.
 */
#include "editor/Viewer.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/real.hpp"
#include "engine/runtime.hpp"
#include "engine/world.hpp"

namespace sr {

namespace {

// v moved toward 0 by rate, never past it.
double toward_zero(double v, double rate) {
    if (real_zero(v)) return 0;
    const double next = v > 0 ? v - rate : v + rate;
    // A sign change means the step overshot: 0.25 at rate 0.75 gives -0.5, so the result is 0.
    if (real_zero(next) || (v > 0) != (next > 0)) return 0;
    return next;
}

}  // namespace

bool Viewer::zoom_out() {
    if (zoom_level >= static_cast<int>(ZOOM_VIEW_WIDTHS.size()) - 1) return false;
    ++zoom_level;
    zoom += ZOOM_STEP;
    return true;
}

bool Viewer::zoom_in() {
    if (zoom_level <= 0) return false;
    --zoom_level;
    zoom -= ZOOM_STEP;
    return true;
}

void Viewer::reset_zoom() {
    View& v = rt().view();
    v.w = ZOOM_VIEW_WIDTHS[ZOOM_LEVEL_START];
    v.h = v.w * VIEW_ASPECT;
    // Level and pending width are reset with the view; a leftover change would otherwise be added
    // to the fresh size on the next update.
    zoom_level = ZOOM_LEVEL_START;
    zoom = 0;
}

void Viewer::on_step() {
    if (real_zero(zoom)) return;
    View& v = rt().view();
    v.w += zoom;
    v.h += zoom * VIEW_ASPECT;
    zoom = 0;
}

void Viewer::pan_step() {
    const Input& in = rt().input();
    View& v = rt().view();
    const bool drag = in.middle_held() || (in.touch_held(0) && in.touch_held(1));
    const TouchPoint& p = in.pointer();
    // A drag the editor stopped watching (another mode, the help shown) is over: the next one
    // grabs afresh rather than jumping to a point grabbed long ago.
    if (last_pan_step_ != world().step_number() - 1) panning = 0;
    // Call at most once a step: a second call would find the current step stored here and end the
    // drag.
    last_pan_step_ = world().step_number();
    if (drag && panning == 0) {
        panning = 1;
        grab_x = p.wx;
        grab_y = p.wy;
    } else if (drag) {
        const double dx = p.wx - grab_x, dy = p.wy - grab_y;
        v.follow = NO_HANDLE;
        v.x -= dx;
        v.y -= dy;
        fling_dx = dx;
        fling_dy = dy;
        const double sum = std::fabs(dx) + std::fabs(dy);
        if (!real_zero(sum)) {
            // Shares of the motion, so both axes stop together and the fling keeps its direction:
            // (6, 2) gives 0.75 and 0.25, each spent in 8 steps.
            xspeed = std::fabs(dx) / sum;
            yspeed = std::fabs(dy) / sum;
        }
    } else {
        if (!real_zero(fling_dx) || !real_zero(fling_dy)) {
            fling_dx = toward_zero(fling_dx, xspeed);
            fling_dy = toward_zero(fling_dy, yspeed);
            v.x -= fling_dx;
            v.y -= fling_dy;
        }
        panning = 0;
    }
    const RoomDef& room = world().room();
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow; a
    // view wider than the room sits at 0.
    v.x = std::clamp(v.x, 0.0, std::max(0.0, room.width - v.w));
    v.y = std::clamp(v.y, 0.0, std::max(0.0, room.height - v.h));
}

void Viewer::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
