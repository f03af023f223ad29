#include "engine/world.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/obj_meny_kuber.hpp"
#include "menu/obj_meny_pil.hpp"

namespace sr {

// Registers the kinds of the menus by name.
void register_menu_kinds(KindRegistry& kinds) {
    kinds.add<Meny_controller>();
    kinds.add<obj_meny_kuber>();
    kinds.add<obj_meny_pil>();
}

}  // namespace sr
