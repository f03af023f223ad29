#pragma once
// Shared globals of the menus, under their game names.
#include <nlohmann/json_fwd.hpp>

#include "engine/field_list.hpp"

namespace sr {

struct MenuGlobals {
    int shop_bil = 0;  // the model (0 to 15) shown in the car shop

    void dump(nlohmann::json& out) const;

    SR_FIELDS(shop_bil)
};

}  // namespace sr
