#include "menu/menu_globals.hpp"

#include <nlohmann/json.hpp>

namespace sr {

void MenuGlobals::dump(nlohmann::json& out) const {
    out["shop_bil"] = shop_bil;
}

}  // namespace sr
