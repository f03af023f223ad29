#include "engine/world.hpp"

namespace sr {

// Registers the kinds of start-up, profile, options, cars, cups, dialogs by name.
void register_game_kinds(KindRegistry& /*kinds*/) {}

}  // namespace sr
