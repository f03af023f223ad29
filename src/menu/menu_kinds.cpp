#include "engine/world.hpp"

namespace sr {

// Registers the kinds of the menus by name.
void register_menu_kinds(KindRegistry& /*kinds*/) {}

}  // namespace sr
