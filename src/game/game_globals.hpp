#pragma once
// Shared globals of start-up, profile, options, cars, cups, dialogs, under their game names. Their starting values are set at game
// start (Gamestart) or where this part of the game starts.
#include <nlohmann/json_fwd.hpp>

namespace sr {

struct GameGlobals {
    void dump(nlohmann::json& out) const;
};

}  // namespace sr
