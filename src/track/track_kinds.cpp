#include "engine/world.hpp"

namespace sr {

// Registers the kinds of the track model and track-side objects by name.
void register_track_kinds(KindRegistry& /*kinds*/) {}

}  // namespace sr
