/*
 * Stops an instance while a message box is open and gives its speed back afterwards, with held_
 * making sure that each hold is undone once.
 */
#include "game/message_held.hpp"

#include "engine/instance.hpp"

namespace sr {

Instance* MessageHeld::instance() {
    // MessageHeld and Instance are separate bases of the same object, so this casts across to the
    // sibling; it gives null for an object that is not an Instance.
    return dynamic_cast<Instance*>(this);
}

void MessageHeld::hold_for_message(bool sound_on) {
    Instance* self = instance();
    if (held_ || !self) return;
    held_ = true;
    held_state_ = held_motion_state();
    temp_speed = self->speed;
    self->speed = 0;
    message_opened(sound_on);
}

void MessageHeld::release_from_message() {
    Instance* self = instance();
    if (!held_ || !self) return;
    held_ = false;
    if (held_motion_state() == held_state_) self->speed = temp_speed;
    message_closed();
}

}  // namespace sr
