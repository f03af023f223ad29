#pragma once
// Shared globals of the menus, under their game names. The menu controller sets them when it is
// created (Meny_controller.cpp).
#include <nlohmann/json_fwd.hpp>

#include "engine/field_list.hpp"

namespace sr {

struct MenuGlobals {
    int shop_bil = 0;  // the model (0 to 15) shown in the car shop
    // The network start values: the agreed start time and the count-down to it (the loading
    // screen's network start runs on them).
    double global_start_tid = 0;
    int start_steps = 0;

    void dump(nlohmann::json& out) const;

    SR_FIELDS(shop_bil, global_start_tid, start_steps)
};

}  // namespace sr
