/*
 * Registers each scenery class by type, together with obj_skugga, when register_track_kinds sets
 * up the track's kinds.
 */
#include "engine/world.hpp"
#include "track/obj_skugga.hpp"
#include "track/scenery_objects.hpp"

namespace sr {

// The scenery kinds by name (the track file and the editor name them) and their shadow.
void register_scenery_kinds(KindRegistry& kinds) {
    // From here to obj_mark3 the order follows the rows of kScenery; another scenery kind needs a
    // class, a row, a larger SCENERY_KINDS and a line here.
    kinds.add<obj_tree1>();
    kinds.add<obj_tree2>();
    kinds.add<obj_tree3>();
    kinds.add<obj_tree4>();
    kinds.add<obj_tree5>();
    kinds.add<obj_tree6>();
    kinds.add<obj_reklam1>();
    kinds.add<obj_reklam2>();
    kinds.add<obj_reklam3>();
    kinds.add<obj_reklam4>();
    kinds.add<obj_reklam5>();
    kinds.add<obj_reklam6>();
    kinds.add<obj_reklam7>();
    kinds.add<obj_reklam8>();
    kinds.add<obj_reklam9>();
    kinds.add<obj_reklam10>();
    kinds.add<obj_reklam11>();
    kinds.add<obj_reklam12>();
    kinds.add<obj_tyrewall>();
    kinds.add<obj_staket>();
    kinds.add<obj_50>();
    kinds.add<obj_100>();
    kinds.add<obj_150>();
    kinds.add<obj_200>();
    kinds.add<obj_mark1>();
    kinds.add<obj_mark2>();
    kinds.add<obj_mark3>();
    // Has no row in kScenery, so scenery_info returns nullptr for it.
    kinds.add<obj_skugga>();
}

}  // namespace sr
