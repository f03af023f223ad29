#include "menu/name_entry.hpp"

#include "engine/real.hpp"
#include "game/obj_keyboard.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/menu_draw.hpp"
#include "menu/menu_game.hpp"

namespace sr {

namespace {

// The keyboard is made this far below the controller and docks itself to the view.
constexpr double kKeyboardBelow = 800;
// The panel: its picture is centred on x 400 at y name_move; the text box inside it.
constexpr double kPanelX = 400;
constexpr double kLabelX = 126, kTextX = 254, kTextRight = 650;

}  // namespace

void start_name_entry(Meny_controller& m) {
    m.new_name = 1;
    m.name_move = NAME_PANEL_START;
    m.rt().input().text() = m.g().Name;
    m.change = 1;
}

void name_entry_step(Meny_controller& m) {
    if (real_gt(m.name_move, NAME_PANEL_TOP) && real_lt(m.name_move, NAME_PANEL_REST))
        m.name_move -= NAME_PANEL_STEP;
    if (m.new_name == 1 && real_eq(m.name_move, NAME_PANEL_TOP) && !m.world().first<obj_keyboard>())
        m.world().create<obj_keyboard>(m.x, m.y + kKeyboardBelow);
}

void commit_name_entry(Meny_controller& m) {
    MenuScope& g = m.g();
    g.Name = m.rt().input().text();
    g.Car[0].name = g.Name;
    m.new_name = 0;
    m.name_move = NAME_PANEL_REST;
    keyboard_close(m.world());
}

void cancel_name_entry(Meny_controller& m) {
    keyboard_close(m.world());
    m.new_name = 0;
    m.name_move = NAME_PANEL_REST;
}

void draw_name_panel(Meny_controller& m, double dx) {
    Draw& d = m.draw();
    d.sprite(d.sprite_id(SPR_MENU_NAMEPANEL), 0, kPanelX + dx, m.name_move);
    d.valign = VAlign::Middle;
    d.set_font("fnt_sansbig");
    d.text_color(kLabelX + dx, m.name_move, "Name:", MENU_TEXT_MUTED, 1);
    // The text as typed, however long: it shrinks to fit the box rather than being cut.
    const std::string& text = m.rt().input().text();
    draw_text_fit(d, kTextX + dx, m.name_move, text, kTextRight - kTextX, MENU_TEXT);
    // The caret after the text, blinking.
    if ((m.world().step_number() / 15) % 2 == 0) {
        const double w = d.text_width(text);
        const double shown = w > kTextRight - kTextX ? kTextRight - kTextX : w;
        d.color = MENU_TEXT_AMBER;
        d.rect(kTextX + shown + 3 + dx, m.name_move - 14, kTextX + shown + 5 + dx,
               m.name_move + 14);
    }
    menu_pen_reset(d);
}

}  // namespace sr
