/*
 * Moves an invisible, persistent instance with the arrow keys while move is 1 and points the view
 * at it.
 */
#include "game/persistents.hpp"

#include <nlohmann/json.hpp>

#include "engine/runtime.hpp"

namespace sr {

void persistents::on_create() {
    persistent = true;
    visible = false;
}

void persistents::on_room_start() {
    move = 0;
    x = world().room().width / 2;
    y = world().room().height / 2;
}

void persistents::on_key_pressed(KeyPress& k) {
    if (k.key == Key::Enter) {
        move = move == 1 ? 0 : 1;
        // Set on either toggle, so switching the motion off leaves the view following this
        // instance.
        rt().view().follow = id();
    } else if (k.key == Key::F && !world().first_named(FREE_CAMERA_RACE_KIND)) {
        System& sys = rt().system();
        sys.set_fullscreen(!sys.fullscreen());
    }
}

void persistents::on_step() {
    if (move != 1) return;
    const Input& in = rt().input();
    // Opposite keys cancel out, and two at right angles move 5 on both axes, about 7.07 along the
    // diagonal.
    if (in.key_held(Key::Left)) x -= FREE_CAMERA_STEP;
    if (in.key_held(Key::Right)) x += FREE_CAMERA_STEP;
    if (in.key_held(Key::Up)) y -= FREE_CAMERA_STEP;
    if (in.key_held(Key::Down)) y += FREE_CAMERA_STEP;
}

void persistents::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
