/*
 * Writes the menus' shared values to JSON under their field names.
 */
#include "menu/menu_globals.hpp"

#include <nlohmann/json.hpp>

namespace sr {

void MenuGlobals::dump(nlohmann::json& out) const {
    out["shop_bil"] = shop_bil;
    out["global_start_tid"] = global_start_tid;
    out["start_steps"] = start_steps;
}

}  // namespace sr
