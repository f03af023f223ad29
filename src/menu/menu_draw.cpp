/*
 * Draws the menus' rows, buttons, marks and fitted texts through the shared pen of Draw. The label
 * helpers set font and alignment, measure the room a mark leaves, let draw_text_fit shrink the
 * label into it, and then reset the pen for the next caller. Positions come from the layout
 * rectangles, with the slide offset dx added only when drawing, so a label keeps its size during a
 * slide.
 */
#include "menu/menu_draw.hpp"

#include <algorithm>
#include <cmath>

#include "engine/draw.hpp"
#include "engine/real.hpp"

namespace sr {

// The font is not reset: after a label helper it stays fnt_sansbig, so code that draws other text
// must set its own.
void menu_pen_reset(Draw& d) {
    d.color = C_WHITE;
    d.alpha = 1;
    d.halign = HAlign::Left;
    d.valign = VAlign::Top;
}

namespace {

// Where a mark stands: its centre this far left of the box's right edge, and half its width (the
// art in tools/art/sheets/menu.py uses the same figures).
constexpr double LOCK_INSET = 26, LOCK_HALF_W = 11;
// Used for every mark except the lock, the three level marks included.
constexpr double SWITCH_INSET = 36, SWITCH_HALF_W = 23;
// The gap a label keeps from a mark, and from the box's ends without one.
constexpr double LABEL_MARK_GAP = 6, LABEL_END_GAP = 12;

double mark_inset(MenuMark mark) {
    return mark == MARK_LOCK ? LOCK_INSET : SWITCH_INSET;
}

// The widest a label centred at cx may be in a box ending at right.
double label_room(double cx, double right, MenuMark mark) {
    // The label is centred, so the room on its right counts twice. For a row (cx 452, right 627)
    // that is 2 * (627 - 12 - 452) = 326 px without a mark, 264 with a lock and 220 with a switch.
    if (mark == MARK_NONE) return 2 * (right - LABEL_END_GAP - cx);
    const double half_w = mark == MARK_LOCK ? LOCK_HALF_W : SWITCH_HALF_W;
    return 2 * (right - mark_inset(mark) - half_w - LABEL_MARK_GAP - cx);
}

void draw_mark(Draw& d, MenuMark mark, double right, double cy) {
    // MARK_NONE is -1 and no frame; the other marks are passed on as frame numbers, so their enum
    // order must match the picture.
    if (mark == MARK_NONE) return;
    d.sprite(d.sprite_id(SPR_MENU_MARK), mark, right - mark_inset(mark), cy);
}

}  // namespace

void draw_menu_label_box(Draw& d, int row, double dx, std::string_view label, MenuLook look,
                         MenuMark mark) {
    if (row < 0 || row >= MENU_ROWS) return;
    const MenuRect& r = MENU_ROW_RECTS[static_cast<std::size_t>(row)];
    // The box is placed from the row's right edge: 627 - 350 = 277, which puts its middle at 452,
    // the x of the label.
    d.sprite(d.sprite_id(SPR_MENU_BUTTON), look, r.x2 - MENU_ROW_LABELBOX_W + dx, r.y1);
    draw_mark(d, mark, r.x2 + dx, r.cy());
    d.set_font("fnt_sansbig");
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    const Color c = look == LOOK_DISABLED ? MENU_TEXT_DISABLED : MENU_TEXT;
    draw_text_fit(d, MENU_ROW_LABEL_X + dx, r.cy(), label, label_room(MENU_ROW_LABEL_X, r.x2, mark),
                  c);
    menu_pen_reset(d);
}

void draw_menu_row(Draw& d, int row, double dx, std::string_view label, int icon, MenuLook look,
                   MenuMark mark) {
    // Checked here as well as in draw_menu_label_box, because the row indexes the rectangles
    // before that call.
    if (row < 0 || row >= MENU_ROWS) return;
    const MenuRect& r = MENU_ROW_RECTS[static_cast<std::size_t>(row)];
    // The icon box has no looks of danger and setting: those rows keep the normal one.
    const MenuLook box_look = look == LOOK_DANGER || look == LOOK_SETTING ? LOOK_NORMAL : look;
    d.sprite(d.sprite_id(SPR_MENU_ICONBOX), box_look, r.x1 + dx, r.y1);
    const double icon_alpha = look == LOOK_DISABLED ? 0.5 : 1;
    d.sprite_ext(d.sprite_id(SPR_MENU_ICON), icon, r.x1 + MENU_ROW_ICONBOX_W / 2 + dx, r.cy(), 1, 1,
                 0, C_WHITE, icon_alpha);
    // Passes on the look as given, so danger and setting still show on the label box.
    draw_menu_label_box(d, row, dx, label, look, mark);
}

void draw_menu_arrow(Draw& d, const MenuRect& r, double dx, ArrowFrame frame, double alpha) {
    const SpriteId s = d.sprite_id(SPR_MENU_ARROW);
    d.sprite_ext(s, frame, r.cx() + dx, r.cy(), 1, 1, 0, C_WHITE, alpha);
}

void draw_big_button(Draw& d, const MenuRect& r, double dx, std::string_view label,
                     BigButtonLook look, MenuMark mark) {
    // Drawn at the picture's own size from the top left corner, so the rectangle should be 309 x
    // 60 like the picture; draw_button_in serves other sizes.
    d.sprite(d.sprite_id(SPR_MENU_BIGBUTTON), look, r.x1 + dx, r.y1);
    draw_mark(d, mark, r.x2 + dx, r.cy());
    d.set_font("fnt_sansbig");
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    draw_text_fit(d, r.cx() + dx, r.cy(), label, label_room(r.cx(), r.x2, mark),
                  look == BIG_DISABLED ? MENU_TEXT_DISABLED : MENU_TEXT);
    menu_pen_reset(d);
}

void draw_button_in(Draw& d, const MenuRect& r, double dx, std::string_view label,
                    BigButtonLook look) {
    d.sprite_stretched(d.sprite_id(SPR_MENU_BIGBUTTON), look, r.x1 + dx, r.y1, r.w(), r.h());
    d.set_font("fnt_sansbig");
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    // Leaves 12 px free at each end, as LABEL_END_GAP does: a 200 px button gives its label 176
    // px.
    draw_text_fit(d, r.cx() + dx, r.cy(), label, r.w() - 24,
                  look == BIG_DISABLED ? MENU_TEXT_DISABLED : MENU_TEXT);
    menu_pen_reset(d);
}

void draw_text_fit(Draw& d, double x, double y, std::string_view s, double max_w, Color c,
                   double alpha) {
    const double w = d.text_width(s);
    // The width is measured in the pen's current font, so that must be set before the call. A text
    // of 400 px in a room of 326 gets scale 0.815, in height too. An empty text has width 0 and
    // keeps scale 1, which avoids a division by zero.
    const double scale = w > max_w && w > 0 ? max_w / w : 1;
    const Color keep = d.color;
    const double keep_alpha = d.alpha;
    d.color = c;
    d.alpha = alpha;
    d.text_ext(x, y, s, scale, scale);
    d.color = keep;
    d.alpha = keep_alpha;
}

void draw_sprite_centred(Draw& d, SpriteId s, double frame, double cx, double cy, double scale,
                         double angle, Color blend, double alpha) {
    const SpriteInfo* info = d.assets().sprite_info(s);
    if (!info) return;
    // Where the origin must go so that the frame's centre lands on (cx, cy).
    const double ox = (info->width / 2.0 - info->xorig) * scale;
    const double oy = (info->height / 2.0 - info->yorig) * scale;
    const double a = deg_to_rad(angle);
    // The offset from origin to centre is turned with the sprite, counterclockwise with y pointing
    // down, and then subtracted. A 100 x 60 frame with its origin at the top left, scale 1 and
    // angle 90, has ox 50 and oy 30, so its origin goes to (cx - 30, cy + 50).
    const double px = cx - (ox * std::cos(a) + oy * std::sin(a));
    const double py = cy - (-ox * std::sin(a) + oy * std::cos(a));
    d.sprite_ext(s, frame, px, py, scale, scale, angle, blend, alpha, true);
}

}  // namespace sr
