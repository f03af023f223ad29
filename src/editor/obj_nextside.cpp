/*
 * Runs the two buttons that choose the side of the next turn. They share no link with each other:
 * both compare their own side with the global lr, so storing one side switches the other button
 * off when it next updates.
 */
#include "editor/obj_nextside.hpp"

#include <nlohmann/json.hpp>

#include "editor/editor_art.hpp"
#include "editor/editor_game.hpp"
#include "editor/obj_nextp.hpp"
#include "engine/draw.hpp"
#include "engine/real.hpp"
#include "engine/runtime.hpp"
#include "track/headings.hpp"

namespace sr {
namespace {

constexpr double BUTTON_DEPTH = -51;

}  // namespace

void obj_nextside::on_create() {
    depth = BUTTON_DEPTH;
    sprite_index = rt().assets().sprite(side() == "l" ? SPR_EDITOR_NEXTL : SPR_EDITOR_NEXTR);
    image_speed = 0;
}

// The picture's centre from its origin, turned with the marker.
double obj_nextside::centre_x() const {
    const SpriteInfo* s = rt().assets().sprite_info(sprite_index);
    if (!s) return x;
    // With a 40 x 20 picture and its origin at (0, 10), dx is 20 and dy is 0, so the centre lies
    // 20 along image_angle. The offset down the picture turns with it, hence the angle less 90.
    const double dx = s->width / 2.0 - s->xorig, dy = s->height / 2.0 - s->yorig;
    return x + lengthdir_x(dx, image_angle) + lengthdir_x(dy, image_angle - 90);
}

double obj_nextside::centre_y() const {
    const SpriteInfo* s = rt().assets().sprite_info(sprite_index);
    if (!s) return y;
    const double dx = s->width / 2.0 - s->xorig, dy = s->height / 2.0 - s->yorig;
    return y + lengthdir_y(dx, image_angle) + lengthdir_y(dy, image_angle - 90);
}

// Without a marker the button keeps its last place and angle, but its frame still follows lr.
void obj_nextside::follow_marker() {
    if (const auto* m = world().get<obj_nextp>(marker)) {
        x = m->x;
        y = m->y;
        image_angle = m->heading;
    }
    image_index = g().lr == side() ? 1 : 0;
}

void obj_nextside::on_step() {
    follow_marker();
}

void obj_nextside::on_touch_pressed(TouchEvent& e) {
    if (e.touch != 0 || e.consumed() || !visible) return;
    follow_marker();  // where it stands now, should the marker have moved in this step
    if (!tap_on(*this, e.wx, e.wy)) return;
    g().lr = std::string(side());
    // Shows the choice at once instead of at the next step.
    image_index = 1;
}

void obj_nextside::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
    // The side comes from a call, so it is written separately.
    out["side"] = side();
}

}  // namespace sr
