#include "engine/world.hpp"
#include "trackfile/Loadscreen.hpp"

namespace sr {

// Registers the kinds of track files, pictures and loading by name.
void register_trackfile_kinds(KindRegistry& kinds) {
    kinds.add<Loadscreen>();
}

}  // namespace sr
