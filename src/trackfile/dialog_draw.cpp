/*
 * Draws the shared pieces of the dialogs from the rectangles in dialog_layout.hpp. Button labels
 * and the small box's text go through draw_dialog_text, which sets the pen's colour, opacity and
 * alignment and then resets them. The font is not part of that reset, so a caller chooses it
 * before drawing text and it stays in force afterwards.
 */
#include "trackfile/dialog_draw.hpp"

#include "engine/draw.hpp"
#include "engine/runtime.hpp"

namespace sr {

namespace {

constexpr std::string_view kFont = "fnt_sans";
constexpr std::string_view kBigFont = "fnt_sansbig";
// Room kept free on either side of a button's label.
constexpr double kLabelMargin = 8;

void pen_reset(Draw& d) {
    d.color = C_WHITE;
    d.alpha = 1;
    d.halign = HAlign::Left;
    d.valign = VAlign::Top;
}

}  // namespace

ScreenPoint dialog_screen_point(const Instance& self, double wx, double wy) {
    const View& v = self.rt().view();
    return {v.to_screen_x(wx), v.to_screen_y(wy)};
}

// Only the rectangle's top-left corner counts here; its size does not scale the picture.
void draw_dialog_panel(Draw& d, std::string_view sprite, const ScreenRect& r) {
    d.sprite(d.sprite_id(sprite), 0, r.left, r.top);
}

void draw_dialog_button(Draw& d, std::string_view sprite, int frame, const ScreenRect& r,
                        std::string_view label, std::string_view font) {
    const SpriteId s = d.sprite_id(sprite);
    // Without sprite information the picture is skipped, but the label is still drawn.
    if (const SpriteInfo* info = d.assets().sprite_info(s)) {
        // The frame holds the button and its shadow; the origin is the button's top-left corner
        // and the button itself is the frame less the origin's margin on all sides.
        const double art_w = info->width - 2 * info->xorig;
        const double art_h = info->height - 2 * info->yorig;
        if (art_w > 0 && art_h > 0)
            d.sprite_ext(s, frame, r.left, r.top, r.width() / art_w, r.height() / art_h, 0, C_WHITE,
                         1);
    }
    d.set_font(font);
    draw_dialog_text(d, r.centre_x(), r.centre_y(), label, r.width() - 2 * kLabelMargin,
                     DIALOG_TEXT, HAlign::Center);
}

void draw_dialog_text(Draw& d, double x, double y, std::string_view s, double max_w, Color c,
                      HAlign align, double alpha) {
    // Measured in the current font, so the font must be set first. Text 300 wide with 212 allowed
    // gets the scale 0.71 on both axes and so becomes lower too; empty text keeps 1.
    const double w = d.text_width(s);
    const double scale = w > max_w && w > 0 ? max_w / w : 1;
    d.color = c;
    d.alpha = alpha;
    d.halign = align;
    d.valign = VAlign::Middle;
    d.text_ext(x, y, s, scale, scale);
    pen_reset(d);
}

// The minimap must come second, or the preview would cover it.
void draw_dialog_picture(Draw& d, SpriteId preview, SpriteId minimap, const ScreenRect& r) {
    d.sprite_stretched(preview, 0, r.left, r.top, r.width(), r.height(), C_WHITE,
                       DIALOG_PICTURE_ALPHA);
    d.sprite_stretched(minimap, 0, r.left, r.top, r.width(), r.height(), C_WHITE, 1);
}

void draw_done_box(Draw& d, std::string_view text) {
    draw_dialog_panel(d, SPR_LITTLE_BOX, LITTLE_BOX);
    d.set_font(kBigFont);
    draw_dialog_text(d, LITTLE_BOX.centre_x(), LITTLE_BOX_LINE1_Y, text,
                     LITTLE_BOX.width() - 2 * kLabelMargin, DIALOG_TEXT, HAlign::Center);
    // OK_BUTTON is also the rectangle Saver tests taps against, so picture and touch area agree.
    draw_dialog_button(d, SPR_GO_BUTTON, 0, OK_BUTTON, DIALOG_OK_TEXT, kBigFont);
    // Puts the small font back, which pen_reset does not do.
    d.set_font(kFont);
}

}  // namespace sr
