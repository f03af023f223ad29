#include "game/obj_key.hpp"

#include <cctype>
#include <nlohmann/json.hpp>

#include "game/game_base.hpp"
#include "game/obj_keyboard.hpp"

namespace sr {

namespace {

// A held character key shows its hint after this many steps of the touch being down.
constexpr int kHintAfterSteps = 30;

std::string upper(std::string s) {
    // The inner cast is needed because toupper is undefined for negative char values.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::string key_character(const obj_key& key, int capsLock, int altLock) {
    // On the symbol layer shift picks between the two symbol sets instead of making capitals.
    if (altLock == 1) return capsLock == 1 ? key.alt2 : key.alt1;
    return capsLock == 1 ? upper(key.letter) : key.letter;
}

void obj_key::on_create() {
    sprite_index = draw().sprite_id("spr_key");
}

void obj_key::before_touch(obj_keyboard& kb) {
    currentKey = key_character(*this, kb.capsLock, kb.altLock);
}

void obj_key::released(obj_keyboard& kb) {
    rt().input().text() += currentKey;
    // Shift lasts for one letter. On the symbol layer it stays as it is, so several alt2 symbols
    // can be typed in a row.
    if (kb.altLock == 0) kb.capsLock = 0;
}

void obj_key::after_touch(obj_keyboard& kb, bool /*down_inside*/) {
    // A pressed key is drawn in front of the other keys, so its hint covers its neighbours.
    depth = keyboard_key_depth(kb) - pressed;
}

void obj_key::draw_over(obj_keyboard& kb) {
    Draw& d = draw();
    d.set_font("fnt_font1");
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    d.color = C_BLACK;
    d.alpha = 1;
    // Text grows with the keyboard: 1200 wide and 360 high gives 1.5 on both axes.
    const double sx = kb.keyboardWidth / 800, sy = kb.keyboardHeight / 240;
    d.text_ext(x, y, currentKey, sx, sy);
    // holdTimer counts the touch wherever it is, so a finger that slides onto this key after 30
    // steps shows the hint at once.
    if (pressed == 1 && kb.holdTimer > kHintAfterSteps) {
        d.sprite_stretched(d.sprite_id("spr_hint"), 0, x - hintWidth / 2, y - 2 * height, hintWidth,
                           hintHeight, C_WHITE, 1);
        d.text_ext(x, y - 1.5 * height, currentKey, sx * 1.5, sy * 1.5);
    }
    // The drawing settings are shared, so colour and alignment are put back for whatever draws
    // next.
    d.color = C_WHITE;
    d.halign = HAlign::Left;
    d.valign = VAlign::Top;
}

void obj_key::dump_fields(nlohmann::json& out) const {
    obj_key_parent::dump_fields(out);
    write_fields(out, *this);
}

}  // namespace sr
