/*
 * Scans the world's instances for the first living one that also implements EditedTrack.
 */
#include "trackfile/edited_track.hpp"

#include "engine/world.hpp"

namespace sr {

EditedTrack* find_edited_track(const World& world) {
    for (Instance* i : world.all_instances())
        if (auto* editor = dynamic_cast<EditedTrack*>(i); editor && i->alive()) return editor;
    return nullptr;
}

}  // namespace sr
