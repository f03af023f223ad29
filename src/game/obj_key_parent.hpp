#pragma once
// obj_key_parent: the family of the on-screen keyboard's keys. Every key follows the keyboard at
// a fixed offset, is pressed while the touch is down strictly inside its rectangle (a touch on an
// edge misses: keys exclude their edges), and acts when the touch is released inside it. Keys that
// type (characters, the space bar, Enter) act only when armed: a new press of the touch anywhere
// arms them, unless that press closed a message box. While a message box is open no key does
// anything at all.
#include "engine/field_list.hpp"
#include "game/game_instance.hpp"

namespace sr {

class obj_keyboard;

class obj_key_parent : public Kind<obj_key_parent, GameInstance> {
  public:
    static constexpr std::string_view kName = "obj_key_parent";

    double width = 0, height = 0;     // scaled size
    int pressed = 0;                  // the touch is down inside this step
    double offsetX = 0, offsetY = 0;  // centre relative to the keyboard's top-left corner
    int tryckt = 0;                   // armed (keys that type)

    void on_step() override;
    void on_draw() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(width, height, pressed, offsetX, offsetY)

    // Whether a room point lies strictly inside the key's rectangle.
    bool inside(double wx, double wy) const;

  protected:
    // Keys that type wait to be armed; the others act on any release inside them.
    virtual bool needs_arming() const { return false; }
    // Work of the step before the touch is read (a character key picks its character).
    virtual void before_touch(obj_keyboard&) {}
    // The touch was released inside the key this step (and the key was armed if it needs to be).
    virtual void released(obj_keyboard&) {}
    // After the release: called every step with whether the touch is down inside the key.
    virtual void after_touch(obj_keyboard&, bool /*down_inside*/) {}
    // Drawn over the key's picture.
    virtual void draw_over(obj_keyboard&) {}
    // The frame of the key's picture (1 pressed, 0 up).
    virtual int picture_frame(const obj_keyboard&) const { return pressed; }
};

}  // namespace sr
