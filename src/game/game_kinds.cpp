#include "engine/world.hpp"
#include "game/Gamestart.hpp"
#include "game/obj_message.hpp"

namespace sr {

// Registers the kinds of start-up and the shared dialogs by name.
void register_game_kinds(KindRegistry& kinds) {
    kinds.add<Gamestart>();
    kinds.add<obj_message>();
}

}  // namespace sr
