/*
 * Makes the on-screen keyboard and all its key kinds known to the registry; a new key kind needs
 * its own line here.
 */
#include "game/keyboard_kinds.hpp"

#include "engine/world.hpp"
#include "game/keyboard_keys.hpp"
#include "game/obj_key.hpp"
#include "game/obj_keyboard.hpp"

namespace sr {

void register_keyboard_kinds(KindRegistry& kinds) {
    kinds.add<obj_keyboard>();
    kinds.add<obj_key>();
    kinds.add<obj_space>();
    kinds.add<obj_newline>();
    kinds.add<obj_capslock>();
    kinds.add<obj_altlock>();
    kinds.add<obj_delete>();
}

}  // namespace sr
