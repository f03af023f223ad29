#include "editor/obj_nextside.hpp"

#include <nlohmann/json.hpp>

#include "editor/editor_art.hpp"
#include "editor/obj_nextp.hpp"
#include "engine/draw.hpp"
#include "engine/runtime.hpp"
#include "game/game.hpp"
#include "track/headings.hpp"

namespace sr {
namespace {

constexpr double BUTTON_DEPTH = -51;
constexpr Color CHOSEN_COLOUR = rgb(60, 200, 60), OTHER_COLOUR = rgb(70, 70, 80);

}  // namespace

void obj_nextside::on_create() {
    depth = BUTTON_DEPTH;
    sprite_index = editor_sprite(*this, side() == "l" ? SPR_NEXTL : SPR_NEXTR);
    image_speed = 0;
}

double obj_nextside::centre_x() const {
    const double d = side() == "l" ? SIDE_BUTTON_OFFSET : -SIDE_BUTTON_OFFSET;
    return x + scr_dirx(d, normalize_heading(image_angle));
}

double obj_nextside::centre_y() const {
    const double d = side() == "l" ? SIDE_BUTTON_OFFSET : -SIDE_BUTTON_OFFSET;
    return y + scr_diry(d, normalize_heading(image_angle));
}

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
    if (!tap_on(*this, e.wx, e.wy, centre_x(), centre_y(), SIDE_BUTTON_RADIUS)) return;
    g().lr = std::string(side());
    image_index = 1;
}

void obj_nextside::on_draw() {
    if (sprite_index != NO_SPRITE) {
        draw_self();
        return;
    }
    Draw& d = draw();
    const bool chosen = g().lr == side();
    d.alpha = 0.9;
    d.color = chosen ? CHOSEN_COLOUR : OTHER_COLOUR;
    d.circle(centre_x(), centre_y(), SIDE_BUTTON_RADIUS);
    d.color = C_WHITE;
    d.circle(centre_x(), centre_y(), SIDE_BUTTON_RADIUS, true);
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    d.set_font("fnt_sansbig");
    d.text(centre_x(), centre_y(), side() == "l" ? "L" : "R");
    d.reset_pen();
}

void obj_nextside::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
    out["side"] = side();
}

}  // namespace sr
