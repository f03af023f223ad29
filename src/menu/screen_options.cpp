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

// A row of an options screen as it reads now. A row that opens a screen has the normal look;
// one that a tap changes on the spot has the setting look and a switch showing its value.
struct OptionRow {
    std::string_view label;
    int icon;
    // The defaults suit a row that opens a screen, so such a row gives only its label and icon.
    MenuLook look = LOOK_NORMAL;
    MenuMark mark = MARK_NONE;
};

// Any value but 1 becomes 1, so a stray number in a setting is mended by the first tap. on_off and
// either read such a number the same way, as not 1.
int toggled(int v) {
    return v == 1 ? 0 : 1;
}

// A setting that is on (1) or off.
OptionRow on_off(int value, OptionRow on, OptionRow off) {
    // The caller gives only label and icon for both states; look and mark are filled in here, so
    // they cannot disagree with the value.
    OptionRow row = value == 1 ? on : off;
    row.look = LOOK_SETTING;
    row.mark = value == 1 ? MARK_SWITCH_ON : MARK_SWITCH_OFF;
    return row;
}

// A setting of two choices: the second (value 1) or the first.
OptionRow either(int value, OptionRow second, OptionRow first) {
    OptionRow row = value == 1 ? second : first;
    row.look = LOOK_SETTING;
    row.mark = value == 1 ? MARK_CHOICE_SECOND : MARK_CHOICE_FIRST;
    return row;
}

// Draws the first `count` rows of a screen as row_of gives them.
void draw_option_rows(Meny_controller& m, double dx, int count,
                      OptionRow (*row_of)(const GameGlobals&, int)) {
    // Rows are built from the settings at each drawing, so a tap only has to change the setting
    // and the new label and switch follow by themselves.
    for (int r = 0; r < count; ++r) {
        const OptionRow row = row_of(m.g(), r);
        draw_menu_row(m.draw(), r, dx, row.label, row.icon, row.look, row.mark);
    }
}

// ---- options ----

OptionRow options_row(const GameGlobals& g, int r) {
    // The default stands for row 3, so the count in draw_options must stay 4: a fifth row would
    // show "Reset Profile" again.
    switch (r) {
        case 0:
            return {"Controls", ICON_CONTROLS};
        case 1:
            return {"Graphics", ICON_GRAPHICS};
        case 2:
            return on_off(g.sound_on, {"Sound On", ICON_SOUND_ON}, {"Sound Off", ICON_SOUND_OFF});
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
    // This only puts the question. The reset itself waits for the answer in
    // reset_profile_answer_step.
    if (MENU_ROW_RECTS[3].contains(x, y))
        show_myquestion(m.game(), RESET_PROFILE_QUESTION, POPUP_RESET_PROFILE);
}

// ---- controls ----

OptionRow controls_row(const GameGlobals& g, int r) {
    switch (r) {
        case 0:
            return either(g.invert_controls, {"Accelerate Up", ICON_ACCEL_UP},
                          {"Accelerate Down", ICON_ACCEL_DOWN});
        case 1:
            return on_off(g.show_controls, {"Show Controls", ICON_SHOW_CONTROLS},
                          {"Hide Controls", ICON_HIDE_CONTROLS});
        default:
            // Again the default is the last row, here row 2, matching the count of 3 in
            // draw_controls.
            return either(g.accel_size, {"Size Large", ICON_SIZE_LARGE},
                          {"Size Small", ICON_SIZE_SMALL});
    }
}

void draw_controls(Meny_controller& m, double dx) {
    draw_option_rows(m, dx, 3, controls_row);
}

void tap_controls(Meny_controller& m, double x, double y) {
    MenuScope& g = m.g();
    // The order must be that of controls_row, because the row index picks the setting: row 1 shows
    // show_controls and a tap on it has to change the same one.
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
                return {"Graphics Med", ICON_GRAPHICS_MED, LOOK_SETTING, MARK_LEVEL_MED};
            case GRAPHICS_LOW:
                return {"Graphics Low", ICON_GRAPHICS_LOW, LOOK_SETTING, MARK_LEVEL_LOW};
            // The default takes GRAPHICS_HIGH and any level that is neither of the two above, so
            // an unexpected number still draws a row.
            default:
                return {"Graphics High", ICON_GRAPHICS_HIGH, LOOK_SETTING, MARK_LEVEL_HIGH};
        }
    }
    return on_off(g.blur_enabled, {"Motion blur On", ICON_BLUR_ON},
                  {"Motion blur Off", ICON_BLUR_OFF});
}

void draw_graphics(Meny_controller& m, double dx) {
    draw_option_rows(m, dx, 2, graphics_row);
}

void tap_graphics(Meny_controller& m, double x, double y) {
    MenuScope& g = m.g();
    if (MENU_ROW_RECTS[0].contains(x, y)) {
        // Three levels need a cycle, not the on and off switch of the blur row below.
        g.graphic_level = next_graphic_level(g.graphic_level);
        scr_ini_options_save(m.game());
    }
    if (MENU_ROW_RECTS[1].contains(x, y)) {
        g.blur_enabled = toggled(g.blur_enabled);
        scr_ini_options_save(m.game());
    }
}

}  // namespace

// Counts down and goes round. GRAPHICS_HIGH is the lowest number of the cycle, so one step below
// it becomes GRAPHICS_LOW, and a level already under it ends up there too.
int next_graphic_level(int level) {
    --level;
    return level < GRAPHICS_HIGH ? GRAPHICS_LOW : level;
}

// Acts once on a "yes" to this screen's own question; another popup's answer, or a different
// answer to this one, is left untouched.
void reset_profile_answer_step(Meny_controller& m) {
    MenuScope& g = m.g();
    if (g.popup_id != POPUP_RESET_PROFILE || g.popup_answer != POPUP_YES) return;
    scr_reset_data(m.game());
    // Clearing the id and the answer marks the question as dealt with; otherwise the next call
    // would reset the profile again.
    g.popup_id = POPUP_NONE;
    g.popup_answer.clear();
}

// None of the three option screens has a leave_back handler: each tap has already saved its
// change, so nothing is left to store on the way out.
MenuScreenDef screen_options_row() {
    MenuScreenDef s;
    s.id = MENU_OPTIONS;
    s.name = "options";
    s.back_to = MENU_MAIN;
    s.draw = draw_options;
    s.tap = tap_options;
    return s;
}

// Going back leads to the options and not to the main menu, one level at a time; the graphics
// screen does the same.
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
