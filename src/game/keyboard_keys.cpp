/*
 * Gives the non-character keys their pictures and their effect on release. Space and delete edit
 * the runtime's shared input text directly, while Enter hands over to the commit function. Shift
 * and the symbol key change only `capsLock` and `altLock` on the keyboard passed in, and neither
 * handler leaves both at 1.
 */
#include "game/keyboard_keys.hpp"

#include <nlohmann/json.hpp>

#include "game/game_base.hpp"
#include "game/keyboard_layout.hpp"
#include "game/obj_keyboard.hpp"

namespace sr {

namespace {

void draw_icon(obj_key_parent& key, std::string_view icon, int frame) {
    // A key's x and y are its centre, so half the size is taken off: centre 70 and width 104 put
    // the left edge at 18.
    Draw& d = key.draw();
    d.sprite_stretched(d.sprite_id(icon), frame, key.x - key.width / 2, key.y - key.height / 2,
                       key.width, key.height, C_WHITE, 1);
}

void remove_last_character(Instance& self) {
    // Symbol keys can type characters of several bytes, such as the euro sign, so dropping one
    // byte would leave broken UTF-8.
    utf8_pop_back(self.rt().input().text());
}

}  // namespace

// ---- the space bar ----

void obj_space::on_create() {
    sprite_index = draw().sprite_id("spr_key_space");
}

void obj_space::released(obj_keyboard&) {
    rt().input().text() += ' ';
}

// ---- Enter ----

void obj_newline::on_create() {
    sprite_index = draw().sprite_id("spr_key_enter");
}

void obj_newline::released(obj_keyboard&) {
    keyboard_commit_to_owner(world());
}

void obj_newline::draw_over(obj_keyboard&) {
    draw_icon(*this, "spr_newline_icon", 0);
}

// ---- shift ----

void obj_capslock::on_create() {
    sprite_index = draw().sprite_id("spr_key_action");
}

void obj_capslock::released(obj_keyboard& kb) {
    if (kb.capsLock == 1) {
        kb.capsLock = 0;
    } else {
        kb.capsLock = 1;
        kb.altLock = 0;
    }
}

int obj_capslock::picture_frame(const obj_keyboard& kb) const {
    // Lit while pressed or while shift is on (not both), in the letter layer.
    return kb.altLock == 0 && (pressed == 1) != (kb.capsLock == 1) ? 1 : 0;
}

void obj_capslock::draw_over(obj_keyboard& kb) {
    draw_icon(*this, "spr_capslock_icon", kb.capsLock);
}

// ---- the symbol key ----

void obj_altlock::on_create() {
    sprite_index = draw().sprite_id("spr_key_action");
}

void obj_altlock::released(obj_keyboard& kb) {
    kb.altLock = kb.altLock == 1 ? 0 : 1;
    kb.capsLock = 0;
}

void obj_altlock::draw_over(obj_keyboard& kb) {
    Draw& d = draw();
    d.set_font("fnt_font1");
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    d.color = C_WHITE;
    d.alpha = 1;
    d.text_ext(x, y, kb.altLock == 1 ? SYMBOL_KEY_LABEL_ON : SYMBOL_KEY_LABEL_OFF,
               kb.keyboardWidth / 800, kb.keyboardHeight / 240);
    // The alignment set above would otherwise carry over to later text; font, colour and alpha
    // stay changed.
    d.halign = HAlign::Left;
    d.valign = VAlign::Top;
}

// ---- delete ----

void obj_delete::on_create() {
    sprite_index = draw().sprite_id("spr_key_action");
}

void obj_delete::released(obj_keyboard&) {
    remove_last_character(*this);
}

void obj_delete::after_touch(obj_keyboard&, bool down_inside) {
    if (!down_inside) {
        // Lifting or sliding off restarts the full wait before repeating.
        holdTimer = 0;
        return;
    }
    ++holdTimer;
    if (holdTimer > DELETE_REPEAT_AFTER) {
        // At 11 the count drops to 9, so two more held steps reach 11 again.
        holdTimer -= DELETE_REPEAT_STEP;
        remove_last_character(*this);
        keyboard_click(*this);
    }
}

void obj_delete::draw_over(obj_keyboard&) {
    draw_icon(*this, "spr_delete_icon", 0);
}

void obj_delete::dump_fields(nlohmann::json& out) const {
    obj_key_parent::dump_fields(out);
    write_fields(out, *this);
}

}  // namespace sr
