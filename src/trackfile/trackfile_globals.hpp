#pragma once
// Shared globals of track files, pictures and loading, under their game names. Their starting
// values are set where this part of the game starts: the menu controller sets `activepath`, the
// editor controller `loaded_map`.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/field_list.hpp"

namespace sr {

struct TrackfileGlobals {
    // Folder of the track the loading screen reads: "tracks\" or "included\" ("" until the menu
    // chooses one).
    std::string activepath;
    // Name of the track last read, or saved from the editor; "" for a new track. The save dialog
    // offers it as the default name.
    std::string loaded_map;

    void dump(nlohmann::json& out) const;

    SR_FIELDS(activepath, loaded_map)
};

}  // namespace sr
