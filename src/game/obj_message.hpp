#pragma once
// The message box object: it exists while a message or question is shown. It handles each press
// and each back button after every other instance (so whatever waits on PAUSE still sees the box
// open), consumes the press or key that closes it, and closes at the end of its room.
#include <span>

#include "game/game_instance.hpp"
#include "game/message_box.hpp"

namespace sr {

class obj_message : public Kind<obj_message, GameInstance> {
  public:
    static constexpr std::string_view kName = "obj_message";

    void on_create() override;
    void on_destroy() override;
    void on_draw_screen() override;
    void on_touch_pressed(TouchEvent& e) override;
    void on_key_pressed(KeyPress& k) override;
    void on_room_end() override;
    bool input_last() const override { return true; }
    void dump_fields(nlohmann::json& out) const override;

    // The buttons of the box as it is now (one for a message, two for a question).
    std::span<const MessageButton> buttons() const;
    // Whether a press at a room point hits a button, whose rectangle is mapped into the room
    // through the view of this moment; bounds included.
    bool hits(const MessageButton& b, double wx, double wy) const;
    void close() { world().destroy(*this); }

  private:
    SpriteId spr_back_ = NO_SPRITE;
    SpriteId spr_button_ = NO_SPRITE;
};

}  // namespace sr
