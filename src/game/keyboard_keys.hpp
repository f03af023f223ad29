#pragma once
// The keys of the on-screen keyboard that are not characters: the space bar, Enter, shift, the
// symbol key and delete. Each is a few lines of the key family's behaviour (obj_key_parent.hpp).
#include "engine/field_list.hpp"
#include "game/obj_key_parent.hpp"

namespace sr {

// Types one blank when armed.
class obj_space : public Kind<obj_space, obj_key_parent> {
  public:
    static constexpr std::string_view kName = "obj_space";
    void on_create() override;

  protected:
    bool needs_arming() const override { return true; }
    void released(obj_keyboard& kb) override;
};

// Commits the typed text to the keyboard's owner when armed.
class obj_newline : public Kind<obj_newline, obj_key_parent> {
  public:
    static constexpr std::string_view kName = "obj_newline";
    void on_create() override;

  protected:
    bool needs_arming() const override { return true; }
    void released(obj_keyboard& kb) override;
    void draw_over(obj_keyboard& kb) override;
};

// Shift: on for one capital letter; turning it on leaves the symbol layer.
class obj_capslock : public Kind<obj_capslock, obj_key_parent> {
  public:
    static constexpr std::string_view kName = "obj_capslock";
    void on_create() override;

  protected:
    void released(obj_keyboard& kb) override;
    void draw_over(obj_keyboard& kb) override;
    int picture_frame(const obj_keyboard& kb) const override;
};

// The symbol key: turns the symbol layer on and off, and always clears shift.
class obj_altlock : public Kind<obj_altlock, obj_key_parent> {
  public:
    static constexpr std::string_view kName = "obj_altlock";
    void on_create() override;

  protected:
    void released(obj_keyboard& kb) override;
    void draw_over(obj_keyboard& kb) override;
};

// Delete: removes the last character on release, and repeats while held: on the 11th step of a
// hold and then every 2nd step.
class obj_delete : public Kind<obj_delete, obj_key_parent> {
  public:
    static constexpr std::string_view kName = "obj_delete";
    int holdTimer = 0;  // steps the touch has been down inside the key
    void on_create() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(holdTimer)

  protected:
    void released(obj_keyboard& kb) override;
    void after_touch(obj_keyboard& kb, bool down_inside) override;
    void draw_over(obj_keyboard& kb) override;
};

// Delete repeat: a removal whenever the hold count exceeds this, which then drops by the step.
inline constexpr int DELETE_REPEAT_AFTER = 10;
inline constexpr int DELETE_REPEAT_STEP = 2;

}  // namespace sr
