// The editor controller's drawing: in the world the build-area lines and the selection frame, in
// screen space the panel, the minimap and the help overlay.
#include "editor/Track_maker.hpp"
#include "editor/scenery_tools.hpp"
#include "editor/tool_panel_draw.hpp"

namespace sr {

void Track_maker::on_draw() {
    if (Mode != EDIT_MODE_TRACK && Mode != EDIT_MODE_OBJECTS) return;
    draw_build_lines(*this);
    if (marked != NO_HANDLE) draw_selection_frame(*this);
}

void Track_maker::on_draw_screen() {
    if (Mode != EDIT_MODE_TRACK && Mode != EDIT_MODE_OBJECTS) return;
    if (TM_Start == 1) draw_tool_panel(*this);
    draw_editor_minimap(*this);
    if (helping == 1) draw_help_overlay(*this);
}

}  // namespace sr
