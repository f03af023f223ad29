/*
 * Shows the popup globals as a modal box and freezes the MessageHeld instances while it exists.
 * Creation stores and stops their motion; destruction clears PAUSE and releases them, whether a
 * button, the back key or the room's end closed the box. Buttons, text and look are read from the
 * globals at each use, so a newer request changes an open box at once.
 */
#include "game/obj_message.hpp"

#include <nlohmann/json.hpp>

#include "engine/real.hpp"
#include "game/game_base.hpp"
#include "game/message_held.hpp"

namespace sr {

namespace {

// In front of everything else drawn in screen space.
constexpr double kDepth = -1000000;

template <class Fn>
void each_held(World& world, Fn fn) {
    for (Instance* i : world.all_instances())
        if (auto* h = dynamic_cast<MessageHeld*>(i)) fn(*h);
}

}  // namespace

void obj_message::on_create() {
    depth = kDepth;
    spr_back_ = draw().sprite_id("spr_message");
    spr_button_ = draw().sprite_id("spr_message_box");
    const bool sound = g().sound_on == 1;
    each_held(world(), [&](MessageHeld& h) { h.hold_for_message(sound); });
}

void obj_message::on_destroy() {
    g().PAUSE = 0;
    each_held(world(), [](MessageHeld& h) { h.release_from_message(); });
}

void obj_message::on_room_end() {
    close();
}

std::span<const MessageButton> obj_message::buttons() const {
    if (g().popup_type == POPUP_TYPE_QUESTION) return QUESTION_BUTTONS;
    return MESSAGE_BUTTONS;
}

bool obj_message::hits(const MessageButton& b, double wx, double wy) const {
    const View& v = rt().view();
    // Scales the layout to the view: with v.x 100, v.w 1600 and x_size 800, sx is 2 and the "Ok"
    // button spans 100 + 345 * 2 = 790 to 100 + 455 * 2 = 1010.
    const double sx = v.w / g().x_size, sy = v.h / g().y_size;
    const double left = v.x + (b.x - MESSAGE_BUTTON_W / 2) * sx;
    const double right = v.x + (b.x + MESSAGE_BUTTON_W / 2) * sx;
    const double top = v.y + (b.y - MESSAGE_BUTTON_H / 2) * sy;
    const double bottom = v.y + (b.y + MESSAGE_BUTTON_H / 2) * sy;
    return real_ge(wx, left) && real_le(wx, right) && real_ge(wy, top) && real_le(wy, bottom);
}

void obj_message::on_touch_pressed(TouchEvent& e) {
    if (e.touch != 0 || e.consumed()) return;
    for (const MessageButton& b : buttons()) {
        if (!hits(b, e.wx, e.wy)) continue;
        // The answer is stored before the box closes. A press that hits no button is not consumed
        // and leaves the box open.
        g().popup_answer = std::string(b.answer);
        e.consume();
        close();
        return;
    }
}

void obj_message::on_key_pressed(KeyPress& k) {
    if (!k.input || !k.input->is_back(k.key) || k.consumed()) return;
    k.consume();
    // Leaves popup_answer as the request set it, empty, so the asker sees neither "Yes" nor "No".
    close();
}

void obj_message::on_draw_screen() {
    Draw& d = draw();
    // What lies behind the box is dimmed, so the box stands apart from it.
    d.color = C_BLACK;
    d.alpha = MESSAGE_DIM_ALPHA;
    d.rect(0, 0, g().x_size, g().y_size);
    d.color = C_WHITE;
    // Full opacity has to be restored here, or the box would be drawn at the dimming alpha.
    d.alpha = 1;
    d.sprite(spr_back_, 0, MESSAGE_CENTRE_X, MESSAGE_CENTRE_Y);
    for (const MessageButton& b : buttons())
        d.sprite(spr_button_, message_button_look(g().popup_type, g().popup_id, b), b.x, b.y);
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    d.set_font("fnt_arial");
    d.text(MESSAGE_TEXT_X, MESSAGE_TEXT_Y, g().popup_string);
    d.set_font("fnt_sansmini");
    for (const MessageButton& b : buttons()) d.text(b.x, b.y, b.label);
    d.halign = HAlign::Left;
    d.valign = VAlign::Top;
}

void obj_message::dump_fields(nlohmann::json& out) const {
    nlohmann::json list = nlohmann::json::array();
    for (const MessageButton& b : buttons()) list.push_back(std::string(b.label));
    out["buttons"] = std::move(list);
}

}  // namespace sr
