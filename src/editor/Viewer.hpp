#pragma once
// Viewer: the editor's zoom and the panning of its view. The editor controller makes one by name
// when it is created, shows its zoom level as its own, and calls it:
//   - zoom_out() and zoom_in() from the panel's wider-view and closer-view buttons: the zoom
//     level moves by one within 0 to 3 and the view's width by 256 px (its height by 153.6), so
//     the view shows 544, 800, 1056 or 1312 px across. The change waits in `zoom` and is applied
//     in the Viewer's own update of the same step, keeping the view's top-left corner in place.
//   - pan_step() in its update while the view may be dragged (scenery mode, or before the start
//     grid exists, with the help overlay closed): a drag with the middle mouse button or two
//     fingers moves the view so the grabbed world point stays under the pointer; let go, the view
//     flings on and slows by 1 px a step in all until it stops; then the view is clamped into
//     the room.
//   - reset_zoom() at the end of a test drive: the view 800 x 480 again, zoom level 1.
#include <array>
#include <cstdint>
#include <string_view>

#include "editor/editor_constants.hpp"
#include "editor/editor_instance.hpp"
#include "engine/field_list.hpp"

namespace sr {

class Viewer : public Kind<Viewer, EditorInstance> {
  public:
    static constexpr std::string_view kName = "Viewer";

    double zoom = 0;                    // the pending change of the view width, 0 when none
    int zoom_level = ZOOM_LEVEL_START;  // 0 to 3
    // The drag: whether one runs, the world point grabbed when it began (-1, -1 before the
    // first), the velocity of its last step, and the fling's slowing per step on each axis.
    int panning = 0;
    double grab_x = -1, grab_y = -1;
    double fling_dx = 0, fling_dy = 0;
    double xspeed = 0, yspeed = 0;

    // The wider view (level + 1, at most 3); false when already widest.
    bool zoom_out();
    // The closer view (level - 1, at least 0); false when already closest.
    bool zoom_in();
    int level() const { return zoom_level; }
    // The view 800 x 480 and zoom level 1, nothing pending.
    void reset_zoom();
    // One step of dragging, flinging and clamping the view into the room.
    void pan_step();

    void on_step() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(zoom, zoom_level, panning, grab_x, grab_y, fling_dx, fling_dy, xspeed, yspeed)

  private:
    std::int64_t last_pan_step_ = -2;  // the step of the last pan_step()
};

}  // namespace sr
