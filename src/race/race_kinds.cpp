#include "engine/world.hpp"

namespace sr {

// Registers the kinds of the race by name.
void register_race_kinds(KindRegistry& /*kinds*/) {}

}  // namespace sr
