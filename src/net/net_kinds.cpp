#include "engine/world.hpp"
#include "net/obj_client.hpp"
#include "net/obj_server.hpp"

namespace sr {

// Registers the kinds of LAN play by name.
void register_net_kinds(KindRegistry& kinds) {
    kinds.add<obj_server>();
    kinds.add<obj_client>();
}

}  // namespace sr
