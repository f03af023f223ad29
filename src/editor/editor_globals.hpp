#pragma once
// Shared globals of the track editor, under their game names. Their starting values are set at game
// start (Gamestart) or where this part of the game starts.
#include <nlohmann/json_fwd.hpp>

namespace sr {

struct EditorGlobals {
    void dump(nlohmann::json& out) const;
};

}  // namespace sr
