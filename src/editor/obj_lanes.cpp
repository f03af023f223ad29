/*
 * Runs the new-track panel straight on the shared globals: a tap is turned into an offset from the
 * centre, hit finds the button, and choose stores the value at once. Drawing reads the same
 * globals back, so the mark and the preview follow without any state in the panel. Done therefore
 * has no choices left to store.
 */
#include "editor/obj_lanes.hpp"

#include <algorithm>
#include <string>

#include "editor/Track_maker.hpp"
#include "editor/editor_art.hpp"
#include "editor/editor_game.hpp"
#include "editor/new_track_layout.hpp"
#include "editor/obj_pushtoplace.hpp"
#include "engine/draw.hpp"
#include "engine/real.hpp"
#include "engine/runtime.hpp"
#include "track/rail_parent.hpp"
#include "trackfile/track_file.hpp"

namespace sr {
namespace {

// The value of each row as the globals hold it, counted from 0.
int chosen(const EditorScope& g, int row) {
    // Only the lane count starts at 1, so it alone is shifted to match the button index.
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

// The inverse of chosen, and the two must agree row by row: choice 2 stores 3 lanes in row 0 but
// ground 2 in row 1. Any other row lands in the default, so the caller must rule out the -1 of a
// miss first.
void choose(EditorScope& g, int row, int choice) {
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
    // A tap at (-20, 55) is 5 from the button at -25 and 5 from the row at 50, so it gives row 1,
    // choice 1. Buttons are 50 apart and reach 15 each way, which leaves gaps of 20 where a tap
    // hits nothing.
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
    // Touches arrive in world coordinates, so the view's centre is taken off to get the offsets
    // the layout uses.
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
    // The panel goes last, as the calls above still work through it.
    world().destroy(*this);
}

void obj_lanes::draw_preview(double cx, double cy) {
    Draw& d = draw();
    const auto& g = this->g();
    // The four layers of the preview.
    d.sprite(d.sprite_id(SPR_LANES_GROUND), g.ground, cx, cy);
    // Later sprites cover earlier ones, so the order runs from the ground up to the lanes.
    d.sprite(d.sprite_id(SPR_LANES_KERBS), g.kerb_colour, cx, cy);
    d.sprite(d.sprite_id(SPR_LANES_RAILS), g.rail_colour, cx, cy);
    d.sprite(d.sprite_id(SPR_LANES_LANES), g.nr_of_lanes - 1, cx, cy);
}

void obj_lanes::on_draw_screen() {
    Draw& d = draw();
    const auto& g = this->g();
    // Drawn in screen coordinates around (400, 240): row 2 lies at y = 340 and choice 3 at x =
    // 475.
    const double cx = EDITOR_SCREEN_W / 2, cy = EDITOR_SCREEN_H / 2;
    d.sprite(d.sprite_id(SPR_LANES_TITLE), 0, cx, cy + SETUP_TITLE_DY);
    draw_preview(cx, cy + SETUP_PREVIEW_DY);
    d.sprite(d.sprite_id(SPR_EDITOR_SETUP_PANEL), 0, cx, cy);
    const SpriteId labels = d.sprite_id(SPR_EDITOR_SETUP_LABEL);
    const SpriteId choices = d.sprite_id(SPR_EDITOR_SETUP_CHOICE);
    for (int r = 0; r < SETUP_ROWS; ++r) {
        const double y = cy + SETUP_ROW_DY[static_cast<std::size_t>(r)];
        d.sprite(labels, r, cx + SETUP_LABEL_DX, y);
        for (int c = 0; c < SETUP_CHOICES; ++c) {
            const double x = cx + SETUP_BUTTON_DX[static_cast<std::size_t>(c)];
            d.sprite(choices, c, x, y);
            // The mark goes over the button picture, so it has to be drawn after it.
            if (chosen(g, r) == c) d.sprite(choices, SETUP_MARK, x, y);
        }
    }
    d.sprite(d.sprite_id(SPR_DONE), 0, cx + SETUP_DONE_DX, cy + SETUP_DONE_DY);
}

}  // namespace sr
