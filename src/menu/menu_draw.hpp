#pragma once
// Drawing helpers shared by the menu screens: the big rows, arrows and buttons in the menu's
// look, texts that shrink to fit their box, and pictures turned about their centre. Everything
// is drawn in screen space; dx is the slide offset added to every x.
#include <string_view>

#include "engine/instance.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "platform/color.hpp"

namespace sr {

class Draw;

// Text colours of the menus.
inline constexpr Color MENU_TEXT = C_WHITE;
inline constexpr Color MENU_TEXT_MUTED = rgb(169, 182, 198);
inline constexpr Color MENU_TEXT_DISABLED = rgb(127, 143, 166);
inline constexpr Color MENU_TEXT_AMBER = rgb(255, 216, 97);

// Row r (0 to 3) of the four-row layout: the icon box with its icon and the label box with its
// label centred at x 452 (and its mark at the right end).
void draw_menu_row(Draw& d, int row, double dx, std::string_view label, int icon,
                   MenuLook look = LOOK_NORMAL, MenuMark mark = MARK_NONE);
// The label box of row r alone: its look, its label and its mark. The label shrinks to stay clear
// of the mark.
void draw_menu_label_box(Draw& d, int row, double dx, std::string_view label, MenuLook look,
                         MenuMark mark = MARK_NONE);
// An arrow centred in its rectangle.
void draw_menu_arrow(Draw& d, const MenuRect& r, double dx, ArrowFrame frame, double alpha = 1);
// A big button filling its rectangle, its label centred (and its mark at the right end).
void draw_big_button(Draw& d, const MenuRect& r, double dx, std::string_view label,
                     BigButtonLook look = BIG_GO, MenuMark mark = MARK_NONE);
// The big button's look stretched over a rectangle of another size (the 200 px buttons of the
// network screens), its label centred.
void draw_button_in(Draw& d, const MenuRect& r, double dx, std::string_view label,
                    BigButtonLook look = BIG_GO);
// Text with the pen's font and alignment, scaled down (never up) so it is at most max_w wide.
void draw_text_fit(Draw& d, double x, double y, std::string_view s, double max_w,
                   Color c = MENU_TEXT, double alpha = 1);
// A sprite frame turned and scaled about the centre of its frame, whatever its origin, its edges
// soft.
void draw_sprite_centred(Draw& d, SpriteId s, double frame, double cx, double cy, double scale,
                         double angle, Color blend, double alpha);
// Puts the pen back: white, opaque, left and top aligned.
void menu_pen_reset(Draw& d);

}  // namespace sr
