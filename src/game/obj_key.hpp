#pragma once
// obj_key: a character key of the on-screen keyboard (the 26 letters, "," and "."). It types the
// character of the layer that is on: its letter (a capital while shift is on) or its symbol. A
// key held down for more than a second shows its character magnified in a hint bubble above it.
#include <string>

#include "engine/field_list.hpp"
#include "game/obj_key_parent.hpp"

namespace sr {

class obj_key : public Kind<obj_key, obj_key_parent> {
  public:
    static constexpr std::string_view kName = "obj_key";

    std::string letter;      // letter layer
    std::string alt1;        // symbol layer
    std::string alt2;        // second symbol layer
    std::string currentKey;  // what the key types now
    double hintWidth = 0, hintHeight = 0;

    void on_create() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(letter, alt1, alt2, currentKey, hintWidth, hintHeight)

  protected:
    bool needs_arming() const override { return true; }
    void before_touch(obj_keyboard& kb) override;
    void released(obj_keyboard& kb) override;
    void after_touch(obj_keyboard& kb, bool down_inside) override;
    void draw_over(obj_keyboard& kb) override;
};

// The character a key types in the keyboard's layer state.
std::string key_character(const obj_key& key, int capsLock, int altLock);

}  // namespace sr
