#include "editor/obj_lanes.hpp"

#include <algorithm>
#include <string>

#include "editor/Track_maker.hpp"
#include "editor/editor_art.hpp"
#include "editor/new_track_layout.hpp"
#include "editor/obj_pushtoplace.hpp"
#include "engine/draw.hpp"
#include "engine/real.hpp"
#include "engine/runtime.hpp"
#include "game/game.hpp"
#include "track/rail_parent.hpp"
#include "trackfile/track_file.hpp"

namespace sr {
namespace {

constexpr std::array<std::string_view, SETUP_ROWS> ROW_LABELS{"Lanes", "Ground", "Kerbs", "Rails"};
constexpr Color PANEL_FILL = rgb(20, 24, 34);
constexpr Color BUTTON_FILL = rgb(62, 70, 88), CHOSEN_FILL = rgb(48, 160, 72);

// The value of each row as the globals hold it, counted from 0.
int chosen(const Globals& g, int row) {
    switch (row) {
        case 0:
            return g.nr_of_lanes - 1;
        case 1:
            return g.ground;
        case 2:
            return g.kerb_colour;
        default:
            return g.rail_colour;
    }
}

void choose(Globals& g, int row, int choice) {
    switch (row) {
        case 0:
            g.nr_of_lanes = choice + 1;
            break;
        case 1:
            g.ground = choice;
            break;
        case 2:
            g.kerb_colour = choice;
            break;
        default:
            g.rail_colour = choice;
            break;
    }
}

}  // namespace

obj_lanes::Hit obj_lanes::hit(double dx, double dy) {
    Hit h;
    if (real_ge(dx, SETUP_DONE_X1) && real_le(dx, SETUP_DONE_X2) && real_ge(dy, SETUP_DONE_Y1) &&
        real_le(dy, SETUP_DONE_Y2)) {
        h.done = true;
        return h;
    }
    for (int r = 0; r < SETUP_ROWS; ++r)
        for (int c = 0; c < SETUP_CHOICES; ++c) {
            const double bx = SETUP_BUTTON_DX[static_cast<std::size_t>(c)];
            const double by = SETUP_ROW_DY[static_cast<std::size_t>(r)];
            if (real_le(std::abs(dx - bx), SETUP_BUTTON_HALF) &&
                real_le(std::abs(dy - by), SETUP_BUTTON_HALF)) {
                h.row = r;
                h.choice = c;
                return h;
            }
        }
    return h;
}

void obj_lanes::on_touch_pressed(TouchEvent& e) {
    if (e.touch != 0 || e.consumed()) return;
    const View& v = rt().view();
    const Hit h = hit(e.wx - (v.x + v.w / 2), e.wy - (v.y + v.h / 2));
    if (h.done) {
        e.consume();
        done();
    } else if (h.row >= 0) {
        e.consume();
        choose(g(), h.row, h.choice);
    }
}

void obj_lanes::done() {
    world().create<Track_maker>(0, 0);
    world().create<obj_pushtoplace>(0, 0);
    set_track_ground(world(), BACKGROUND_EDITOR + g().ground);
    world().destroy(*this);
}

void obj_lanes::draw_preview(double cx, double cy) {
    Draw& d = draw();
    const Globals& g = this->g();
    const SpriteId ground = editor_sprite(*this, SPR_LANES_GROUND);
    if (ground != NO_SPRITE) {
        // The four layers of the preview pictures.
        d.sprite(ground, g.ground, cx, cy);
        d.sprite(editor_sprite(*this, SPR_LANES_KERBS), g.kerb_colour, cx, cy);
        d.sprite(editor_sprite(*this, SPR_LANES_RAILS), g.rail_colour, cx, cy);
        d.sprite(editor_sprite(*this, SPR_LANES), g.nr_of_lanes - 1, cx, cy);
        return;
    }
    // The same from the track's own pictures, shrunk to fit: a patch of the ground, the lanes as
    // straights with kerbs along them and a guard rail along each side.
    const int lanes = std::clamp(g.nr_of_lanes, 1, MAX_LANES);
    const double w = SETUP_PREVIEW_W, h = TRACK_UNIT * lanes + 2 * SETUP_PREVIEW_SIDE;
    const double k = std::min(1.0, SETUP_PREVIEW_H / h);
    const double x1 = cx - w / 2, y1 = cy - h * k / 2;
    d.sprite_part(d.sprite_id(background_name(BACKGROUND_RACE + g.ground)), 0, 0, 0, w / k, h, x1,
                  y1, k, k);
    const SpriteId straight = d.sprite_id("spr_rak4");
    const SpriteId kerb = d.sprite_id("spr_kerb4");
    const double top = y1 + SETUP_PREVIEW_SIDE * k;
    for (int n = 0; n < lanes; ++n)
        d.sprite_ext(straight, 0, x1 + w, top + TRACK_UNIT * k * (n + 0.5), w / TRACK_UNIT / 4, k,
                     0, C_WHITE, 1);
    d.sprite_ext(kerb, g.kerb_colour, x1 + w, top, w / TRACK_UNIT / 4, k, 0, C_WHITE, 1);
    d.sprite_ext(kerb, g.kerb_colour, x1 + w, top + TRACK_UNIT * k * lanes, w / TRACK_UNIT / 4, -k,
                 0, C_WHITE, 1);
    d.color = rail_tint(g.rail_colour);
    d.alpha = 1;
    d.rect(x1, y1 + 2, x1 + w, y1 + 8);
    d.rect(x1, y1 + h * k - 8, x1 + w, y1 + h * k - 2);
    d.reset_pen();
}

void obj_lanes::on_draw_screen() {
    Draw& d = draw();
    const Globals& g = this->g();
    const double cx = EDITOR_SCREEN_W / 2, cy = EDITOR_SCREEN_H / 2;
    d.color = PANEL_FILL;
    d.alpha = 0.75;
    d.rect(cx + SETUP_PANEL_X1, cy + SETUP_PANEL_Y1, cx + SETUP_PANEL_X2, cy + SETUP_PANEL_Y2);
    d.color = C_WHITE;
    d.alpha = 1;
    d.rect(cx + SETUP_PANEL_X1, cy + SETUP_PANEL_Y1, cx + SETUP_PANEL_X2, cy + SETUP_PANEL_Y2,
           true);

    const SpriteId title = editor_sprite(*this, SPR_LANES_TITLE);
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    if (title != NO_SPRITE) {
        d.sprite(title, 0, cx, cy + SETUP_TITLE_DY);
    } else {
        d.set_font("fnt_title");
        d.text(cx, cy + SETUP_TITLE_DY, "New track");
    }
    draw_preview(cx, cy + SETUP_PREVIEW_DY);

    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    const SpriteId labels = editor_sprite(*this, SPR_TEXTER);
    const SpriteId digits = editor_sprite(*this, SPR_BITNR);
    d.set_font("fnt_sans");
    for (int r = 0; r < SETUP_ROWS; ++r) {
        const std::size_t ri = static_cast<std::size_t>(r);
        const double y = cy + SETUP_ROW_DY[ri];
        if (labels != NO_SPRITE) {
            d.sprite(labels, SETUP_ROW_LABEL_FRAMES[ri], cx + SETUP_LABEL_DX, y);
        } else {
            d.color = C_WHITE;
            d.text(cx + SETUP_LABEL_DX, y, ROW_LABELS[ri]);
        }
        for (int c = 0; c < SETUP_CHOICES; ++c) {
            const double x = cx + SETUP_BUTTON_DX[static_cast<std::size_t>(c)];
            const bool on = chosen(g, r) == c;
            if (digits != NO_SPRITE) {
                d.sprite(digits, c, x, y);
                if (on) d.sprite(digits, BITNR_MARK_FRAME, x, y);
            } else {
                draw_plain_box(d, x - SETUP_BUTTON_HALF, y - SETUP_BUTTON_HALF,
                               x + SETUP_BUTTON_HALF, y + SETUP_BUTTON_HALF,
                               on ? CHOSEN_FILL : BUTTON_FILL, std::to_string(c + 1));
            }
        }
    }
    const SpriteId done_pic = editor_sprite(*this, SPR_DONE);
    if (done_pic != NO_SPRITE) {
        d.sprite(done_pic, 0, cx + SETUP_DONE_DX, cy + SETUP_DONE_DY);
    } else {
        d.set_font("fnt_sansbig");
        draw_plain_box(d, cx + SETUP_DONE_X1, cy + SETUP_DONE_Y1, cx + SETUP_DONE_X2,
                       cy + SETUP_DONE_Y2, CHOSEN_FILL, "Done");
    }
    d.reset_pen();
}

}  // namespace sr
