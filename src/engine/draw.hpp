#pragma once
// Draw: the drawing calls of the game's draw handlers, with a current colour, alpha, font and
// alignment like a pen. It forwards to the platform's Renderer; frames are wrapped into a sprite's
// frame count and sprite names are looked up in the asset catalogue.
#include <string_view>

#include "platform/assets.hpp"
#include "platform/color.hpp"
#include "platform/renderer.hpp"

namespace sr {

class Draw {
public:
    Draw(Renderer& r, Assets& a) : r_(r), a_(a) {}
    Renderer& renderer() { return r_; }
    Assets& assets() { return a_; }

    // ---- the pen ----
    Color color = C_WHITE;
    double alpha = 1;
    FontId font = 0;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    void set_font(std::string_view name);
    void set_blend(BlendMode m) { r_.set_blend(m); }
    void reset_pen();  // white, opaque, first font, left/top

    SpriteId sprite_id(std::string_view name) const { return a_.sprite(name); }
    int frames(SpriteId s) const;
    // Frame index wrapped into the sprite's frames (floor, then modulo; negative wraps too).
    int wrap_frame(SpriteId s, double frame) const;

    // ---- sprites ----
    void sprite(SpriteId s, double frame, double x, double y);
    // soft_edges: see SpriteDraw.
    void sprite_ext(SpriteId s, double frame, double x, double y, double xscale, double yscale,
                    double angle, Color blend, double alpha, bool soft_edges = false);
    void sprite_stretched(SpriteId s, double frame, double x, double y, double w, double h,
                          Color blend = C_WHITE, double alpha = 1);
    void sprite_part(SpriteId s, double frame, double left, double top, double w, double h,
                     double x, double y, double xscale = 1, double yscale = 1,
                     Color blend = C_WHITE, double alpha = 1);
    void sprite(std::string_view name, double frame, double x, double y) {
        sprite(sprite_id(name), frame, x, y);
    }

    // ---- text, with the pen's font, colour, alpha and alignment ----
    void text(double x, double y, std::string_view s);
    void text_ext(double x, double y, std::string_view s, double xscale, double yscale,
                  double angle = 0);
    void text_color(double x, double y, std::string_view s, Color c, double alpha);
    double text_width(std::string_view s) { return r_.text_width(font, s); }
    double text_height(std::string_view s) { return r_.text_height(font, s); }

    // ---- shapes, with the pen's colour and alpha ----
    void rect(double x1, double y1, double x2, double y2, bool outline = false);
    void line(double x1, double y1, double x2, double y2, double width = 1);
    void point(double x, double y);
    void circle(double x, double y, double r, bool outline = false);

private:
    Renderer& r_;
    Assets& a_;
};

}  // namespace sr
