#include "editor/editor_art.hpp"

#include "engine/collision.hpp"
#include "engine/draw.hpp"
#include "engine/runtime.hpp"

namespace sr {

SpriteId editor_sprite(const Instance& self, std::string_view name) {
    const SpriteId s = self.rt().assets().sprite(name);
    return self.rt().assets().sprite_info(s) ? s : NO_SPRITE;
}

bool tap_on(const Instance& inst, double wx, double wy, double cx, double cy, double radius) {
    const Shape s = instance_shape(inst.rt().assets(), inst);
    if (s.valid()) return shape_meets_point(s, wx, wy);
    const double dx = wx - cx, dy = wy - cy;
    return dx * dx + dy * dy <= radius * radius;
}

void draw_plain_box(Draw& d, double x1, double y1, double x2, double y2, Color fill,
                    std::string_view label, double alpha) {
    const Color pen = d.color;
    const double pen_alpha = d.alpha;
    d.alpha = alpha;
    d.color = fill;
    d.rect(x1, y1, x2, y2);
    d.color = C_WHITE;
    d.rect(x1, y1, x2, y2, true);
    if (!label.empty()) {
        const HAlign ha = d.halign;
        const VAlign va = d.valign;
        d.halign = HAlign::Center;
        d.valign = VAlign::Middle;
        d.text((x1 + x2) / 2, (y1 + y2) / 2, label);
        d.halign = ha;
        d.valign = va;
    }
    d.color = pen;
    d.alpha = pen_alpha;
}

}  // namespace sr
