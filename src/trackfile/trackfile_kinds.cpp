#include "engine/world.hpp"
#include "trackfile/Loader.hpp"
#include "trackfile/Loadscreen.hpp"
#include "trackfile/Saver.hpp"

namespace sr {

// Registers the kinds of track files, pictures and loading by name.
void register_trackfile_kinds(KindRegistry& kinds) {
    kinds.add<Loadscreen>();
    kinds.add<Saver>();
    kinds.add<Loader>();
}

}  // namespace sr
