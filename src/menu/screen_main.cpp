// The main menu (MENU_MAIN): the root of the menu tree, and the rating badge that from the third
// launch on asks the player to rate the game in the store.
#include "game/save_files.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/menu_draw.hpp"
#include "menu/menu_game.hpp"
#include "menu/menu_main.hpp"
#include "menu/menu_screen_rows.hpp"
#include "menu/menu_screens.hpp"

namespace sr {

namespace {

struct MainRow {
    std::string_view label;
    int icon;
    int target;
};
// The order is that of MENU_ROW_RECTS: drawing and tapping both use the row's index, so moving an
// entry moves its label and target together.
constexpr MainRow kRows[MENU_ROWS] = {
    {"Single Player", ICON_SINGLE_PLAYER, MENU_SINGLEPLAYER},
    {"Multiplayer", ICON_MULTIPLAYER, MENU_SERVERLIST},
    {"Track Editor", ICON_TRACK_EDITOR, MENU_EDITOR_TRACKS},
    {"Options", ICON_OPTIONS, MENU_OPTIONS},
};

bool badge_shown(const Meny_controller& m) {
    return m.g().Show_Rate >= RATE_FROM_LAUNCH && m.rt().system().os() == OsType::Android;
}

void draw_main(Meny_controller& m, double dx) {
    Draw& d = m.draw();
    d.sprite(d.sprite_id(SPR_MENU_LOGO), 0, 400 + dx, 6);
    for (int r = 0; r < MENU_ROWS; ++r) draw_menu_row(d, r, dx, kRows[r].label, kRows[r].icon);
    // The same rate_y offset goes into rate_badge_rect, so the touch area follows the bouncing
    // badge.
    if (badge_shown(m)) d.sprite(d.sprite_id(SPR_RATEME), 0, RATE_X + dx, RATE_Y + m.rate_y);
}

void tap_main(Meny_controller& m, double x, double y) {
    MenuScope& g = m.g();
    for (int r = 0; r < MENU_ROWS; ++r) {
        if (!MENU_ROW_RECTS[static_cast<std::size_t>(r)].contains(x, y)) continue;
        // The server list needs the network flag set and its on_request handler run before the
        // menu moves there; the other rows just move.
        if (kRows[r].target == MENU_SERVERLIST) {
            g.Networkplay = 1;
            if (const MenuScreenDef* s = menu_screen(MENU_SERVERLIST); s && s->on_request)
                s->on_request(m);
        }
        m.forward(kRows[r].target);
    }
    if (g.Show_Rate >= RATE_FROM_LAUNCH && rate_badge_rect(m).contains(x, y)) {
        // Stored before the store page opens, since that takes the player out of the game.
        g.Show_Rate = SHOW_RATE_NEVER;
        scr_ini_options_save(m.game());
        if (m.rt().system().os() == OsType::Android) m.rt().system().open_url(SLOTRACE_STORE_URL);
    }
}

}  // namespace

MenuRect rate_badge_rect(const Meny_controller& m) {
    return {RATE_X - RATE_HALF_W, RATE_Y + m.rate_y - RATE_HALF_H, RATE_X + RATE_HALF_W,
            RATE_Y + m.rate_y + RATE_HALF_H};
}

// Bounces the badge while the main menu is shown; elsewhere it stands still and later goes on from
// where it stopped.
void rate_badge_step(Meny_controller& m) {
    if (m.huvudmeny != MENU_MAIN) return;
    // The speed is pulled towards 0 by one each step, without damping. From -3 at rest the
    // position runs -2, 0, 2, 3, 3, 2, 0, -2, -3, -3 and then repeats.
    if (real_lt(m.rate_y, 0))
        m.rate_y_speed += 1;
    else if (real_gt(m.rate_y, 0))
        m.rate_y_speed -= 1;
    m.rate_y += m.rate_y_speed;
}

MenuScreenDef screen_main_row() {
    MenuScreenDef s;
    s.id = MENU_MAIN;
    s.name = "main menu";
    s.back_to = BACK_ENDS_PROGRAM;
    s.draw = draw_main;
    s.tap = tap_main;
    return s;
}

}  // namespace sr
