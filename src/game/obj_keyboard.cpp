/*
 * Lays out the on-screen keyboard and routes its commit and close requests. Creation fixes the
 * size from the view and then makes the keys, whose scaled offsets depend on that size. From then
 * on the begin step docks the backdrop and counts the held touch, while the keys follow that
 * position and use the shared shift, symbol and hold state.
 */
#include "game/obj_keyboard.hpp"

#include <nlohmann/json.hpp>

#include "engine/real.hpp"
#include "game/game_base.hpp"
#include "game/keyboard_keys.hpp"
#include "game/keyboard_layout.hpp"
#include "game/keyboard_owner.hpp"
#include "game/obj_key.hpp"

namespace sr {

namespace {

// In front of the menu's decorations and everything else in the world.
constexpr double kKeyboardDepth = -100000;

template <class K>
K& make_key(obj_keyboard& kb, KeyboardSpot at, KeyboardSize size) {
    K& key = kb.world().create<K>(kb.x, kb.y);
    key.offsetX = scr_adjust_x(kb, at.x);
    key.offsetY = scr_adjust_y(kb, at.y);
    key.width = scr_adjust_x(kb, size.w);
    key.height = scr_adjust_y(kb, size.h);
    key.x = kb.x + key.offsetX;
    key.y = kb.y + key.offsetY;
    key.depth = keyboard_key_depth(kb);
    return key;
}

// offset_x is already scaled, unlike y, so make_key is given x 0 and the offset and position are
// set again here.
obj_key& make_char_key(obj_keyboard& kb, double offset_x, double y, const KeyChars& chars) {
    obj_key& key = make_key<obj_key>(kb, {0, y}, KEY_CHAR_SIZE);
    key.offsetX = offset_x;
    key.x = kb.x + key.offsetX;
    key.letter = std::string(chars.letter);
    key.alt1 = std::string(chars.alt1);
    key.alt2 = std::string(chars.alt2);
    key.hintWidth = scr_adjust_x(kb, KEY_HINT_SIZE.w);
    key.hintHeight = scr_adjust_y(kb, KEY_HINT_SIZE.h);
    return key;
}

}  // namespace

double scr_adjust_x(const obj_keyboard& kb, double v) {
    return keyboard_scaled(v, kb.keyboardWidth, KEYBOARD_DESIGN_W);
}

double scr_adjust_y(const obj_keyboard& kb, double v) {
    return keyboard_scaled(v, kb.keyboardHeight, KEYBOARD_DESIGN_H);
}

// Lower depth is nearer the viewer: the backdrop sits at -100000, the keys at -100010 and a
// pressed character key at -100011.
double keyboard_key_depth(const obj_keyboard& kb) {
    return kb.depth - 10;
}

void obj_keyboard::on_create() {
    depth = kKeyboardDepth;
    sprite_index = draw().sprite_id("spr_keyboard");
    capsLock = 0;
    altLock = 0;
    keyboardWidth = rt().view().w;
    // Keeps the 800 x 240 proportion: a view 854 wide gives 256.2, rounded to 256. The size must
    // be set before create_keys, which scales by it.
    keyboardHeight = round_half_away(KEYBOARD_DESIGN_H * keyboardWidth / KEYBOARD_DESIGN_W);
    holdTimer = 0;
    create_keys();
}

void obj_keyboard::create_keys() {
    // The letters row by row, in the order of the letters string.
    std::size_t k = 0;
    for (const KeyboardRow& row : KEYBOARD_ROWS) {
        const double start = scr_adjust_x(*this, row.start_x);
        const double step = scr_adjust_x(*this, KEYBOARD_KEY_STEP);
        for (std::size_t i = 0; i < row.letters.size(); ++i, ++k)
            make_char_key(*this, start + static_cast<double>(i) * step, row.y,
                          KEYBOARD_LETTER_KEYS[k]);
    }
    make_key<obj_capslock>(*this, KEY_SHIFT_AT, KEY_WIDE_SIZE);
    make_key<obj_delete>(*this, KEY_DELETE_AT, KEY_WIDE_SIZE);
    make_key<obj_space>(*this, KEY_SPACE_AT, KEY_SPACE_SIZE);
    make_key<obj_altlock>(*this, KEY_SYMBOL_AT, KEY_WIDE_SIZE);
    make_key<obj_newline>(*this, KEY_ENTER_AT, KEY_WIDE_SIZE);
    make_char_key(*this, scr_adjust_x(*this, KEY_COMMA_AT.x), KEY_COMMA_AT.y, KEYBOARD_COMMA_KEY);
    make_char_key(*this, scr_adjust_x(*this, KEY_DOT_AT.x), KEY_DOT_AT.y, KEYBOARD_DOT_KEY);
    // Gives each character key a label to draw before its first step picks one from the layer
    // state.
    for (obj_key& key : world().each<obj_key>()) key.currentKey = key.letter;
}

void obj_keyboard::on_destroy() {
    for (obj_key_parent& key : world().each<obj_key_parent>()) world().destroy(key);
}

void obj_keyboard::on_begin_step() {
    const View& v = rt().view();
    x = v.x;
    y = v.y + v.h - keyboardHeight;
    // Counts on while the touch slides between keys and falls back to 0 once it is up; a character
    // key's hint needs more than 30, so it appears from the 31st step.
    holdTimer = rt().input().touch_held(0) ? holdTimer + 1 : 0;
}

// Ignored while a message box is open, since PAUSE is 1 then, so Enter cannot commit a name behind
// the box.
void obj_keyboard::on_key_pressed(KeyPress& k) {
    // On a desktop the real keyboard's Enter commits like the Enter key.
    if (k.key != Key::Enter || k.consumed() || g().PAUSE == 1 || rt().system().is_phone()) return;
    k.consume();
    keyboard_commit_to_owner(world());
}

void obj_keyboard::on_draw() {
    draw().sprite_stretched(sprite_index, 0, x, y, keyboardWidth, keyboardHeight, C_WHITE, 1);
}

void obj_keyboard::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

void keyboard_commit_to_owner(World& world) {
    // KeyboardOwner is not itself an Instance, so the cast goes sideways from each instance; the
    // walk ends at the first live owner.
    for (Instance* i : world.all_instances())
        if (auto* owner = dynamic_cast<KeyboardOwner*>(i); owner && i->alive()) {
            owner->keyboard_commit();
            return;
        }
}

void keyboard_close(World& world) {
    for (obj_keyboard& kb : world.each<obj_keyboard>()) world.destroy(kb);
    for (obj_key_parent& key : world.each<obj_key_parent>()) world.destroy(key);
}

void keyboard_click(GameInstance& self) {
    if (self.g().sound_on != 1) return;
    self.rt().audio().play(self.rt().assets().sound("snd_type"), 0, false);
}

}  // namespace sr
