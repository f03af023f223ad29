#include "engine/world.hpp"

namespace sr {

// Registers the kinds of LAN play by name.
void register_net_kinds(KindRegistry& /*kinds*/) {}

}  // namespace sr
