#include "game/obj_key_parent.hpp"

#include <nlohmann/json.hpp>

#include "engine/real.hpp"
#include "game/game_base.hpp"
#include "game/obj_keyboard.hpp"

namespace sr {

bool obj_key_parent::inside(double wx, double wy) const {
    return real_gt(wx, x - width / 2) && real_lt(wx, x + width / 2) &&
           real_gt(wy, y - height / 2) && real_lt(wy, y + height / 2);
}

void obj_key_parent::on_step() {
    if (g().PAUSE == 1) return;
    obj_keyboard* kb = world().first<obj_keyboard>();
    if (!kb) return;
    x = kb->x + offsetX;
    y = kb->y + offsetY;
    before_touch(*kb);

    const Input& in = rt().input();
    const TouchPoint& t = in.touch(0);
    const bool down_inside = t.held && inside(t.wx, t.wy);
    pressed = down_inside ? 1 : 0;
    // A new press arms the key; the press that closed a message box (the box consumed it)
    // disarms it, so its release types nothing.
    if (needs_arming() && t.pressed) tryckt = in.touch_pressed(0) ? 1 : 0;
    if (in.touch_released(0) && inside(t.wx, t.wy) && (!needs_arming() || tryckt == 1)) {
        tryckt = 0;
        released(*kb);
        keyboard_click(*this);
        // The release may have committed the text and closed the keyboard.
        if (!alive()) return;
    }
    after_touch(*kb, down_inside);
}

void obj_key_parent::on_draw() {
    obj_keyboard* kb = world().first<obj_keyboard>();
    if (!kb) return;
    draw().sprite_stretched(sprite_index, picture_frame(*kb), x - width / 2, y - height / 2, width,
                            height, C_WHITE, 1);
    draw_over(*kb);
}

void obj_key_parent::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
    if (needs_arming()) out["tryckt"] = tryckt;
}

}  // namespace sr
