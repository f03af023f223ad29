#include "menu/menu_globals.hpp"

#include <nlohmann/json.hpp>

namespace sr {

// Every global of the block is in its list, so none drops out of the dump.
static_assert(lists_every_field<MenuGlobals>());

void MenuGlobals::dump(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
