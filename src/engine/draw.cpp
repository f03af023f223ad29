/*
 * Turns pen-style drawing calls into SpriteDraw and TextDraw records, or plain shape calls, and
 * hands each to the Renderer at once. The sprite calls first check the id against the catalogue
 * and drop the draw when it is unknown, then wrap the frame. Text and shapes read the pen fields
 * at the moment of the call, so changing the pen affects later calls only. The blend mode is not a
 * pen field, so reset_pen leaves it as it was.
 */
#include "engine/draw.hpp"

#include <cmath>

namespace sr {

void Draw::set_font(std::string_view name) {
    const FontId f = a_.font(name);
    // A negative id leaves the previous font in place, so text is still drawn with that one.
    if (f >= 0) font = f;
}

void Draw::reset_pen() {
    color = C_WHITE;
    alpha = 1;
    font = 0;
    halign = HAlign::Left;
    valign = VAlign::Top;
}

int Draw::frames(SpriteId s) const {
    const SpriteInfo* info = a_.sprite_info(s);
    return info ? info->frames : 0;
}

int Draw::wrap_frame(SpriteId s, double frame) const {
    const int n = frames(s);
    // A count of 0 would divide by zero below, and NaN or infinity has no integer value.
    if (n <= 1 || !std::isfinite(frame)) return 0;
    // Floor comes before the modulo, and % keeps the dividend's sign, hence the correction after
    // it. With 4 frames, 5.7 gives 1, while -0.5 floors to -1 and becomes 3.
    long f = static_cast<long>(std::floor(frame)) % n;
    if (f < 0) f += n;
    return static_cast<int>(f);
}

void Draw::sprite(SpriteId s, double frame, double x, double y) {
    // Only the pen's alpha applies here; the blend is white, so the pen's colour does not tint the
    // sprite.
    sprite_ext(s, frame, x, y, 1, 1, 0, C_WHITE, alpha);
}

void Draw::sprite_ext(SpriteId s, double frame, double x, double y, double xscale, double yscale,
                      double angle, Color blend, double a, bool soft_edges) {
    if (!a_.sprite_info(s)) return;
    SpriteDraw d;
    d.sprite = s;
    d.frame = wrap_frame(s, frame);
    d.x = x;
    d.y = y;
    d.xscale = xscale;
    d.yscale = yscale;
    d.angle = angle;
    d.blend = blend;
    d.alpha = a;
    d.soft_edges = soft_edges;
    r_.draw_sprite(d);
}

void Draw::sprite_stretched(SpriteId s, double frame, double x, double y, double w, double h,
                            Color blend, double a) {
    if (!a_.sprite_info(s)) return;
    SpriteDraw d;
    d.sprite = s;
    d.frame = wrap_frame(s, frame);
    d.x = x;
    d.y = y;
    d.stretch_w = w;
    d.stretch_h = h;
    d.blend = blend;
    d.alpha = a;
    r_.draw_sprite(d);
}

void Draw::sprite_part(SpriteId s, double frame, double left, double top, double w, double h,
                       double x, double y, double xscale, double yscale, Color blend, double a) {
    if (!a_.sprite_info(s)) return;
    SpriteDraw d;
    d.sprite = s;
    d.frame = wrap_frame(s, frame);
    d.part = true;
    d.left = left;
    d.top = top;
    d.width = w;
    d.height = h;
    d.x = x;
    d.y = y;
    d.xscale = xscale;
    d.yscale = yscale;
    d.blend = blend;
    d.alpha = a;
    r_.draw_sprite(d);
}

void Draw::text(double x, double y, std::string_view s) { text_color(x, y, s, color, alpha); }

void Draw::text_color(double x, double y, std::string_view s, Color c, double a) {
    TextDraw t;
    t.font = font;
    // The record owns a copy of the characters, so it does not depend on the caller's view.
    t.text = std::string(s);
    t.x = x;
    t.y = y;
    t.halign = halign;
    t.valign = valign;
    t.color = c;
    t.alpha = a;
    r_.draw_text(t);
}

void Draw::text_ext(double x, double y, std::string_view s, double xscale, double yscale,
                    double angle) {
    TextDraw t;
    t.font = font;
    t.text = std::string(s);
    t.x = x;
    t.y = y;
    t.xscale = xscale;
    t.yscale = yscale;
    t.angle = angle;
    t.halign = halign;
    t.valign = valign;
    t.color = color;
    t.alpha = alpha;
    r_.draw_text(t);
}

void Draw::rect(double x1, double y1, double x2, double y2, bool outline) {
    const Color c[4] = {color, color, color, color};
    r_.draw_rect(x1, y1, x2, y2, c, alpha, outline);
}

void Draw::line(double x1, double y1, double x2, double y2, double width) {
    r_.draw_line(x1, y1, x2, y2, width, color, alpha);
}

void Draw::point(double x, double y) { r_.draw_point(x, y, color, alpha); }

void Draw::circle(double x, double y, double r, bool outline) {
    r_.draw_circle(x, y, r, color, alpha, outline);
}

}  // namespace sr
