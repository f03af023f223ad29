#include "engine/world.hpp"

namespace sr {

void register_piece_kinds(KindRegistry& kinds);
void register_trackside_kinds(KindRegistry& kinds);
void register_scenery_kinds(KindRegistry& kinds);

// Registers the kinds of the track: pieces, kerbs, rails, the probe and the scenery.
void register_track_kinds(KindRegistry& kinds) {
    register_piece_kinds(kinds);
    register_trackside_kinds(kinds);
    register_scenery_kinds(kinds);
}

}  // namespace sr
