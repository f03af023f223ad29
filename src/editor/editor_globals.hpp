#pragma once
// Shared globals of the track editor. The pieces read the editor's settings for the next piece
// (`kerbs`, `rail`, `lr`, `xrest`, `yrest`) and its current lane; the track file reader writes the
// open end of the lane being built (`this_x`, `this_y`, `dir`).
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/field_list.hpp"

namespace sr {

struct EditorGlobals {
    int lane = 0;                   // the lane being built
    double this_x = 0, this_y = 0;  // its open end
    double dir = 0;                 // the heading there
    int kerbs = 0;                  // kerb option for the next piece (KERBS_*)
    int rail = 0;                   // guard-rail option for the next turn
    std::string lr = "r";           // side of the next turn or junction
    double xrest = 0, yrest = 0;    // filler lengths that bring the open end back onto the grid
    // Scenery tools: the serial number of the newest object, the rotation for new objects (0 to
    // 315 in steps of 45), snapping to the grid, and building over other objects.
    int natur_nr = 0;
    int rotate = 0;
    int build_grid = 1;
    int build_over = 0;

    void dump(nlohmann::json& out) const;

    SR_FIELDS(lane, this_x, this_y, dir, kerbs, rail, lr, xrest, yrest, natur_nr, rotate,
              build_grid, build_over)
};

}  // namespace sr
