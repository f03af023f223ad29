#include "editor/obj_nextp.hpp"

#include <nlohmann/json.hpp>

#include "editor/editor_art.hpp"
#include "editor/obj_nextside.hpp"
#include "engine/draw.hpp"
#include "engine/real.hpp"
#include "engine/runtime.hpp"

namespace sr {
namespace {

// The cursor stands over the track and the scenery.
constexpr double CURSOR_DEPTH = -50;
// The stand-in arrow: its length and the size of its head.
constexpr double ARROW_LENGTH = 56, ARROW_HEAD = 16;
constexpr Color CURSOR_COLOUR = rgb(255, 220, 40);

}  // namespace

void obj_nextp::on_create() {
    depth = CURSOR_DEPTH;
    sprite_index = editor_sprite(*this, SPR_NEXTP);
    image_speed = 0;
    left = world().create<obj_nextl>(x, y).id();
    right = world().create<obj_nextr>(x, y).id();
    for (Handle h : {left, right})
        if (auto* b = world().get<obj_nextside>(h)) b->marker = id();
}

void obj_nextp::on_destroy() {
    world().destroy(left);
    world().destroy(right);
    left = right = NO_HANDLE;
}

void obj_nextp::show(bool shown) {
    visible = shown;
    for (Handle h : {left, right})
        if (Instance* b = world().find(h)) b->visible = shown;
}

void obj_nextp::on_step() {
    image_angle = heading;
}

void obj_nextp::on_draw() {
    if (sprite_index != NO_SPRITE) {
        draw_self();
        return;
    }
    Draw& d = draw();
    d.color = CURSOR_COLOUR;
    d.alpha = 1;
    const double tx = x + lengthdir_x(ARROW_LENGTH, heading);
    const double ty = y + lengthdir_y(ARROW_LENGTH, heading);
    d.line(x, y, tx, ty, 4);
    for (double side : {150.0, -150.0})
        d.line(tx, ty, tx + lengthdir_x(ARROW_HEAD, heading + side),
               ty + lengthdir_y(ARROW_HEAD, heading + side), 4);
    d.circle(x, y, 5);
    d.reset_pen();
}

void obj_nextp::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
