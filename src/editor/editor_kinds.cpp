/*
 * Adds the editor's kinds to the registry, which is what lets a world look them up by name. The
 * two turn-side buttons are added as separate kinds; their shared base obj_nextside is not added.
 */
#include "editor/Track_maker.hpp"
#include "editor/Viewer.hpp"
#include "editor/obj_ball.hpp"
#include "editor/obj_forboll.hpp"
#include "editor/obj_lanes.hpp"
#include "editor/obj_nextp.hpp"
#include "editor/obj_nextside.hpp"
#include "editor/obj_pushtoplace.hpp"
#include "engine/world.hpp"

namespace sr {

// Registers the kinds of the track editor by name.
void register_editor_kinds(KindRegistry& kinds) {
    kinds.add<Track_maker>();
    kinds.add<Viewer>();
    kinds.add<obj_nextp>();
    kinds.add<obj_nextl>();
    kinds.add<obj_nextr>();
    kinds.add<obj_lanes>();
    kinds.add<obj_pushtoplace>();
    kinds.add<obj_forboll>();
    kinds.add<obj_ball>();
    kinds.add<obj_arrow>();
}

}  // namespace sr
