#include "engine/world.hpp"
#include "track/obj_kerbs.hpp"
#include "track/obj_par.hpp"
#include "track/obj_rails.hpp"

namespace sr {

// The kinds the pieces make beside themselves: kerbs, guard rails and the placement probe.
void register_trackside_kinds(KindRegistry& kinds) {
    kinds.add<obj_kerb1>();
    kinds.add<obj_kerb2>();
    kinds.add<obj_kerb3>();
    kinds.add<obj_kerb4>();
    kinds.add<obj_kerb5>();
    kinds.add<obj_kerb7>();
    kinds.add<obj_kerb8>();
    kinds.add<obj_kerb9>();
    kinds.add<obj_kerb10>();
    kinds.add<obj_kerb11>();
    kinds.add<obj_rail1>();
    kinds.add<obj_rail2>();
    kinds.add<obj_rail3>();
    kinds.add<obj_rail4>();
    kinds.add<obj_rail5>();
    kinds.add<obj_rail6>();
    kinds.add<obj_par>();
}

}  // namespace sr
