#include "editor/obj_ball.hpp"

#include <nlohmann/json.hpp>

#include "editor/Track_maker.hpp"
#include "editor/editor_art.hpp"
#include "editor/new_track_layout.hpp"
#include "engine/draw.hpp"
#include "engine/real.hpp"
#include "engine/runtime.hpp"
#include "game/game.hpp"

namespace sr {
namespace {

constexpr double BALL_DEPTH = -60;
constexpr Color BALL_COLOUR = rgb(240, 240, 240), ARROW_COLOUR = rgb(60, 200, 90);
constexpr double ARROW_HEAD = 18;

}  // namespace

void obj_ball::on_create() {
    depth = BALL_DEPTH;
    sprite_index = editor_sprite(*this, SPR_BALL);
    g().dir = 0;
    for (int i = 0; i < 4; ++i) {
        const double heading = 90.0 * i;
        auto& a = world().create<obj_arrow>(x + lengthdir_x(ARROW_DISTANCE, heading),
                                            y + lengthdir_y(ARROW_DISTANCE, heading));
        a.pildir = heading;
        a.image_index = i;
        a.image_angle = heading;
        a.ball = id();
        arrows[static_cast<std::size_t>(i)] = a.id();
    }
}

void obj_ball::on_destroy() {
    for (Handle h : arrows) world().destroy(h);
}

void obj_ball::on_draw() {
    if (sprite_index != NO_SPRITE) {
        draw_self();
        return;
    }
    Draw& d = draw();
    d.color = BALL_COLOUR;
    d.circle(x, y, MARKER_RADIUS / 2);
    d.reset_pen();
}

void obj_ball::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

void obj_arrow::on_create() {
    depth = BALL_DEPTH;
    sprite_index = editor_sprite(*this, SPR_ARROW);
    image_speed = 0;
}

void obj_arrow::on_touch_pressed(TouchEvent& e) {
    if (e.touch != 0 || e.consumed()) return;
    if (!tap_on(*this, e.wx, e.wy, x, y, ARROW_RADIUS)) return;
    const auto* b = world().get<obj_ball>(ball);
    auto* tm = world().first<Track_maker>();
    if (!b || !tm) return;
    e.consume();
    g().dir = pildir;
    tm->begin_start_grid(b->x, b->y);
    world().destroy(ball);  // the arrows go with it
}

void obj_arrow::on_draw() {
    if (sprite_index != NO_SPRITE) {
        draw_self();
        return;
    }
    Draw& d = draw();
    d.color = ARROW_COLOUR;
    d.alpha = 0.9;
    const double bx = x - lengthdir_x(ARROW_RADIUS, pildir),
                 by = y - lengthdir_y(ARROW_RADIUS, pildir);
    const double tx = x + lengthdir_x(ARROW_RADIUS, pildir),
                 ty = y + lengthdir_y(ARROW_RADIUS, pildir);
    d.line(bx, by, tx, ty, 10);
    for (double side : {150.0, -150.0})
        d.line(tx, ty, tx + lengthdir_x(ARROW_HEAD, pildir + side),
               ty + lengthdir_y(ARROW_HEAD, pildir + side), 8);
    d.reset_pen();
}

void obj_arrow::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
