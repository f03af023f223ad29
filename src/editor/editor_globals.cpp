/*
 * Writes the editor's shared settings into a JSON object under their own names; a new field shows
 * up there only after it gets a line here.
 */
#include "editor/editor_globals.hpp"

#include <nlohmann/json.hpp>

namespace sr {

void EditorGlobals::dump(nlohmann::json& out) const {
    out["lane"] = lane;
    out["this_x"] = this_x;
    out["this_y"] = this_y;
    out["dir"] = dir;
    out["kerbs"] = kerbs;
    out["rail"] = rail;
    out["lr"] = lr;
    out["xrest"] = xrest;
    out["yrest"] = yrest;
    out["natur_nr"] = natur_nr;
    out["rotate"] = rotate;
    out["build_grid"] = build_grid;
    out["build_over"] = build_over;
}

}  // namespace sr
