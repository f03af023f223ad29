#pragma once
// Shared globals of the track editor that only the editor reads. What the pieces and the track
// file also read (the lane being built, its open end, the options of the next piece, the scenery
// tools) is in TrackGlobals.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/field_list.hpp"

namespace sr {

struct EditorGlobals {
    std::string lr = "r";  // side of the next turn or junction
    int build_over = 0;    // scenery may be built over other objects

    void dump(nlohmann::json& out) const;

    SR_FIELDS(lr, build_over)
};

}  // namespace sr
