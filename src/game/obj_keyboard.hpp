#pragma once
// obj_keyboard: the on-screen keyboard for typing short names. It edits the platform's typed-text
// buffer, which its owner fills before creating it and reads afterwards. It lives in the world,
// docked to the bottom edge of the view over its full width, and creates its 33 keys: 28
// character keys (obj_key), the space bar, Enter, shift, the symbol key and delete
// (keyboard_keys.hpp). On a desktop the real keyboard types into the same buffer (the platform's
// text input) and its Enter commits like the Enter key.
#include "engine/field_list.hpp"
#include "game/game_instance.hpp"

namespace sr {

class obj_keyboard : public Kind<obj_keyboard, GameInstance> {
  public:
    static constexpr std::string_view kName = "obj_keyboard";

    int capsLock = 0;           // shift is on: the next letter is a capital
    int altLock = 0;            // the symbol layer is on
    double keyboardWidth = 0;   // the view width when the keyboard was made
    double keyboardHeight = 0;  // 240 x keyboardWidth / 800, rounded
    int holdTimer = 0;          // steps the touch has been down, anywhere

    void on_create() override;
    void on_destroy() override;
    void on_begin_step() override;
    void on_key_pressed(KeyPress& k) override;
    void on_draw() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(capsLock, altLock, keyboardWidth, keyboardHeight, holdTimer)

  private:
    void create_keys();
};

// scr_adjust_x / scr_adjust_y: a length of the 800 x 240 design grid on this keyboard, rounded
// to a whole number.
double scr_adjust_x(const obj_keyboard& kb, double v);
double scr_adjust_y(const obj_keyboard& kb, double v);

// The depth of the keys: in front of the keyboard's own backdrop.
double keyboard_key_depth(const obj_keyboard& kb);

// Commits the typed text to the keyboard's owner (the first KeyboardOwner of the room), as the
// Enter key does. Nothing happens without an owner.
void keyboard_commit_to_owner(World& world);
// Destroys the keyboard and every key.
void keyboard_close(World& world);
// Plays the key click when the sound option is on.
void keyboard_click(GameInstance& self);

}  // namespace sr
