/*
 * Registers each concrete track piece kind (straights, grids, turns, crossover and junctions) with
 * the given KindRegistry through one templated add call apiece.
 */
#include "engine/world.hpp"
#include "track/obj_grid1.hpp"
#include "track/obj_grid2.hpp"
#include "track/obj_rak1.hpp"
#include "track/obj_rak2.hpp"
#include "track/obj_rak3.hpp"
#include "track/obj_rak4.hpp"
#include "track/obj_rak5.hpp"
#include "track/obj_rakN.hpp"
#include "track/obj_switch1.hpp"
#include "track/obj_switch2.hpp"
#include "track/obj_switch3.hpp"
#include "track/obj_turn1.hpp"
#include "track/obj_turn2.hpp"
#include "track/obj_turn3.hpp"
#include "track/obj_turn4.hpp"
#include "track/obj_turn5.hpp"
#include "track/obj_turn6.hpp"

namespace sr {

// The seventeen piece kinds, all of the family obj_bitar.
void register_piece_kinds(KindRegistry& kinds) {
    // The kind is passed as a template argument, so a new piece needs two edits in step: its
    // header among the includes above, and an add line in this list. The count in the comment
    // above then changes too.
    kinds.add<obj_rak1>();
    kinds.add<obj_rak2>();
    kinds.add<obj_rak3>();
    kinds.add<obj_rak4>();
    kinds.add<obj_rak5>();
    kinds.add<obj_rakN>();
    kinds.add<obj_grid1>();
    kinds.add<obj_grid2>();
    kinds.add<obj_turn1>();
    kinds.add<obj_turn2>();
    kinds.add<obj_turn3>();
    kinds.add<obj_turn4>();
    kinds.add<obj_turn5>();
    kinds.add<obj_turn6>();
    kinds.add<obj_switch1>();
    kinds.add<obj_switch2>();
    kinds.add<obj_switch3>();
}

}  // namespace sr
