/*
 * Lets the player move the start marker until a tap on it confirms the point. The marker then puts
 * an obj_ball in its own place and goes.
 */
#include "editor/obj_forboll.hpp"

#include <algorithm>

#include "editor/editor_art.hpp"
#include "editor/new_track_layout.hpp"
#include "editor/obj_ball.hpp"
#include "editor/obj_pushtoplace.hpp"
#include "engine/draw.hpp"
#include "engine/runtime.hpp"

namespace sr {
namespace {

constexpr double MARKER_DEPTH = -60;

}  // namespace

void obj_forboll::on_create() {
    depth = MARKER_DEPTH;
    sprite_index = rt().assets().sprite(SPR_EDITOR_STARTMARK);
    image_index = 1;
    image_speed = 0;
    hold_in_start_area();
}

void obj_forboll::hold_in_start_area() {
    const RoomDef& room = world().room();
    // In a room 1000 wide the upper bound would be 296, below the lower one; the max raises it to
    // 704, and the marker stays there.
    x = std::clamp(x, START_AREA_X, std::max(START_AREA_X, room.width - START_AREA_X));
    y = std::clamp(y, START_AREA_Y, std::max(START_AREA_Y, room.height - START_AREA_Y));
}

// A tap may set a point outside the start area; this pulls it back.
void obj_forboll::on_step() {
    hold_in_start_area();
}

void obj_forboll::on_touch_pressed(TouchEvent& e) {
    if (e.touch != 0 || e.consumed()) return;
    e.consume();
    if (tap_on(*this, e.wx, e.wy)) {
        world().create<obj_ball>(x, y);
        world().destroy(*this);
        return;
    }
    x = snap_to_start_grid(e.wx);
    y = snap_to_start_grid(e.wy);
}

}  // namespace sr
