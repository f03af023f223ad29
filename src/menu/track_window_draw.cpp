/*
 * Paints the rows and pictures that the track list code last prepared, without changing the
 * selection. It does not read g.list: the middle row counts as selected by its place alone, so a
 * moved selection shows only once the window has been refreshed.
 */
#include "menu/track_window_draw.hpp"

#include "menu/Meny_controller.hpp"
#include "menu/menu_draw.hpp"
#include "menu/menu_game.hpp"
#include "menu/track_lists.hpp"
#include "trackfile/track_names.hpp"

namespace sr {

namespace {

constexpr double kRowAlpha[TRACK_WINDOW_ROWS] = {0.7, 0.9, 1, 0.9, 0.7};
constexpr double kRowMaxW = 300;

}  // namespace

void draw_track_window(Meny_controller& m, double dx, double x, double first_row_y,
                       bool display_names) {
    Draw& d = m.draw();
    d.set_font("fnt_sans");
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    for (int row = 0; row < TRACK_WINDOW_ROWS; ++row) {
        const std::string& name = m.list_array[static_cast<std::size_t>(row)];
        if (name.empty()) continue;
        const bool selected = row == TRACK_WINDOW_SELECTED;
        // With no tracks the middle row holds the "No Tracks" text, which is not a track name and
        // must not go through the name lookup.
        const std::string shown = display_names && m.antal_maps > 0 ? scr_trackname(name) : name;
        draw_text_fit(d, x + (selected ? m.banmove : 0) + dx, first_row_y + row * TRACK_ROW_GAP,
                      shown, kRowMaxW, selected ? MENU_TEXT_AMBER : MENU_TEXT, kRowAlpha[row]);
    }
    menu_pen_reset(d);
}

void draw_track_picture(Meny_controller& m, double dx, double x, double y) {
    Draw& d = m.draw();
    const MenuScope& g = m.g();
    d.sprite_stretched(g.ban_bild, 0, x + dx, y, TRACK_PICTURE_W, TRACK_PICTURE_H, C_WHITE,
                       TRACK_PICTURE_ALPHA);
    // Drawn second and fully opaque so that the minimap stays clear over the dimmed picture.
    d.sprite_stretched(g.ban_map, 0, x + dx, y, TRACK_PICTURE_W, TRACK_PICTURE_H, C_WHITE, 1);
}

}  // namespace sr
