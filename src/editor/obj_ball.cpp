/*
 * Sets up the choice of the start heading and passes it on. The ball creates its arrows and keeps
 * their handles, while each arrow keeps the ball's handle, so a tap on one arrow can end the whole
 * group by destroying the ball.
 */
#include "editor/obj_ball.hpp"

#include <nlohmann/json.hpp>

#include "editor/Track_maker.hpp"
#include "editor/editor_art.hpp"
#include "editor/editor_game.hpp"
#include "editor/new_track_layout.hpp"
#include "engine/draw.hpp"
#include "engine/real.hpp"
#include "engine/runtime.hpp"

namespace sr {
namespace {

constexpr double BALL_DEPTH = -60;

}  // namespace

void obj_ball::on_create() {
    depth = BALL_DEPTH;
    sprite_index = rt().assets().sprite(SPR_EDITOR_BALL);
    g().dir = 0;
    // For i = 2 the arrow stands ARROW_DISTANCE from the ball at heading 180, shows frame 2 and is
    // turned by 180.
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

void obj_ball::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

void obj_arrow::on_create() {
    depth = BALL_DEPTH;
    sprite_index = rt().assets().sprite(SPR_EDITOR_STARTARROW);
    image_speed = 0;
}

void obj_arrow::on_touch_pressed(TouchEvent& e) {
    if (e.touch != 0 || e.consumed()) return;
    if (!tap_on(*this, e.wx, e.wy)) return;
    const auto* b = world().get<obj_ball>(ball);
    auto* tm = world().first<Track_maker>();
    // Checked before the tap is consumed: without a ball or a controller, the tap stays free and
    // nothing changes.
    if (!b || !tm) return;
    e.consume();
    g().dir = pildir;
    tm->begin_start_grid(b->x, b->y);
    // Comes last because b points at the ball, whose position the call above still reads.
    world().destroy(ball);  // the arrows go with it
}

void obj_arrow::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
