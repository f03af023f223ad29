/*
 * Writes the editor-only globals to JSON, each under its own name.
 */
#include "editor/editor_globals.hpp"

#include <nlohmann/json.hpp>

namespace sr {

void EditorGlobals::dump(nlohmann::json& out) const {
    out["lr"] = lr;
    out["build_over"] = build_over;
}

}  // namespace sr
