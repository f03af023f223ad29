// The options (MENU_OPTIONS) with its controls (MENU_OPTIONS_CONTROLS) and graphics
// (MENU_OPTIONS_GRAPHICS) screens. Every change is stored in the settings file at once; the
// options screen also asks whether to reset the profile.
#include <string_view>

#include "game/message_box.hpp"
#include "game/save_files.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/menu_draw.hpp"
#include "menu/menu_game.hpp"
#include "menu/menu_options.hpp"
#include "menu/menu_screen_rows.hpp"

namespace sr {

namespace {

// A row of an options screen as it reads now.
struct OptionRow {
    std::string_view label;
    int icon;
    MenuLook look = LOOK_NORMAL;
};

int toggled(int v) {
    return v == 1 ? 0 : 1;
}

// Draws the first `count` rows of a screen as row_of gives them.
void draw_option_rows(Meny_controller& m, double dx, int count,
                      OptionRow (*row_of)(const GameGlobals&, int)) {
    for (int r = 0; r < count; ++r) {
        const OptionRow row = row_of(m.g(), r);
        draw_menu_row(m.draw(), r, dx, row.label, row.icon, row.look);
    }
}

// ---- options ----

OptionRow options_row(const GameGlobals& g, int r) {
    switch (r) {
        case 0:
            return {"Controls", ICON_CONTROLS};
        case 1:
            return {"Graphics", ICON_GRAPHICS};
        case 2:
            return g.sound_on == 1 ? OptionRow{"Sound On", ICON_SOUND_ON}
                                   : OptionRow{"Sound Off", ICON_SOUND_OFF};
        default:
            return {"Reset Profile", ICON_RESET, LOOK_DANGER};
    }
}

void draw_options(Meny_controller& m, double dx) {
    draw_option_rows(m, dx, 4, options_row);
}

void tap_options(Meny_controller& m, double x, double y) {
    MenuScope& g = m.g();
    if (MENU_ROW_RECTS[0].contains(x, y)) m.forward(MENU_OPTIONS_CONTROLS);
    if (MENU_ROW_RECTS[1].contains(x, y)) m.forward(MENU_OPTIONS_GRAPHICS);
    if (MENU_ROW_RECTS[2].contains(x, y)) {
        g.sound_on = toggled(g.sound_on);
        scr_ini_options_save(m.game());
    }
    if (MENU_ROW_RECTS[3].contains(x, y))
        show_myquestion(m.game(), RESET_PROFILE_QUESTION, POPUP_RESET_PROFILE);
}

// ---- controls ----

OptionRow controls_row(const GameGlobals& g, int r) {
    switch (r) {
        case 0:
            return g.invert_controls == 1 ? OptionRow{"Accelerate Up", ICON_ACCEL_UP}
                                          : OptionRow{"Accelerate Down", ICON_ACCEL_DOWN};
        case 1:
            return g.show_controls == 1 ? OptionRow{"Show Controls", ICON_SHOW_CONTROLS}
                                        : OptionRow{"Hide Controls", ICON_HIDE_CONTROLS};
        default:
            return g.accel_size == 1 ? OptionRow{"Size Large", ICON_SIZE_LARGE}
                                     : OptionRow{"Size Small", ICON_SIZE_SMALL};
    }
}

void draw_controls(Meny_controller& m, double dx) {
    draw_option_rows(m, dx, 3, controls_row);
}

void tap_controls(Meny_controller& m, double x, double y) {
    MenuScope& g = m.g();
    int* options[3] = {&g.invert_controls, &g.show_controls, &g.accel_size};
    for (std::size_t r = 0; r < 3; ++r) {
        if (!MENU_ROW_RECTS[r].contains(x, y)) continue;
        *options[r] = toggled(*options[r]);
        scr_ini_options_save(m.game());
    }
}

// ---- graphics ----

OptionRow graphics_row(const GameGlobals& g, int r) {
    if (r == 0) {
        switch (g.graphic_level) {
            case GRAPHICS_MED:
                return {"Graphics Med", ICON_GRAPHICS_MED};
            case GRAPHICS_LOW:
                return {"Graphics Low", ICON_GRAPHICS_LOW};
            default:
                return {"Graphics High", ICON_GRAPHICS_HIGH};
        }
    }
    return g.blur_enabled == 1 ? OptionRow{"Motion blur On", ICON_BLUR_ON}
                               : OptionRow{"Motion blur Off", ICON_BLUR_OFF};
}

void draw_graphics(Meny_controller& m, double dx) {
    draw_option_rows(m, dx, 2, graphics_row);
}

void tap_graphics(Meny_controller& m, double x, double y) {
    MenuScope& g = m.g();
    if (MENU_ROW_RECTS[0].contains(x, y)) {
        g.graphic_level = next_graphic_level(g.graphic_level);
        scr_ini_options_save(m.game());
    }
    if (MENU_ROW_RECTS[1].contains(x, y)) {
        g.blur_enabled = toggled(g.blur_enabled);
        scr_ini_options_save(m.game());
    }
}

}  // namespace

int next_graphic_level(int level) {
    --level;
    return level < GRAPHICS_HIGH ? GRAPHICS_LOW : level;
}

void reset_profile_answer_step(Meny_controller& m) {
    MenuScope& g = m.g();
    if (g.popup_id != POPUP_RESET_PROFILE || g.popup_answer != POPUP_YES) return;
    scr_reset_data(m.game());
    g.popup_id = POPUP_NONE;
    g.popup_answer.clear();
}

MenuScreenDef screen_options_row() {
    MenuScreenDef s;
    s.id = MENU_OPTIONS;
    s.name = "options";
    s.back_to = MENU_MAIN;
    s.draw = draw_options;
    s.tap = tap_options;
    return s;
}

MenuScreenDef screen_options_controls_row() {
    MenuScreenDef s;
    s.id = MENU_OPTIONS_CONTROLS;
    s.name = "controls";
    s.back_to = MENU_OPTIONS;
    s.draw = draw_controls;
    s.tap = tap_controls;
    return s;
}

MenuScreenDef screen_options_graphics_row() {
    MenuScreenDef s;
    s.id = MENU_OPTIONS_GRAPHICS;
    s.name = "graphics";
    s.back_to = MENU_OPTIONS;
    s.draw = draw_graphics;
    s.tap = tap_graphics;
    return s;
}

}  // namespace sr
