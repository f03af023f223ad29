#include "engine/world.hpp"
#include "game/keyboard_kinds.hpp"
#include "game/obj_message.hpp"
#include "game/persistents.hpp"

namespace sr {

// Registers the kinds of the shared dialogs (message box, on-screen keyboard) and the
// developer's free camera.
void register_game_kinds(KindRegistry& kinds) {
    kinds.add<obj_message>();
    kinds.add<persistents>();
    register_keyboard_kinds(kinds);
}

}  // namespace sr
