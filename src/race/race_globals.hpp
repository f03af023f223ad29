#pragma once
// Shared globals of the race, under their game names. Their starting values are set at game
// start (Gamestart) or where this part of the game starts.
#include <nlohmann/json_fwd.hpp>

namespace sr {

struct RaceGlobals {
    void dump(nlohmann::json& out) const;
};

}  // namespace sr
