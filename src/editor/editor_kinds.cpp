#include "engine/world.hpp"

namespace sr {

// Registers the kinds of the track editor by name.
void register_editor_kinds(KindRegistry& /*kinds*/) {}

}  // namespace sr
