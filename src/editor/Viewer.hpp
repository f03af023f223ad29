#pragma once
// Viewer: the editor's zoom and the panning of its view. The editor controller makes one when it
// is created and calls it:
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

#include "engine/instance.hpp"

namespace sr {

// The view's width at each zoom level; its height is the width times 480 / 800.
inline constexpr std::array<double, 4> VIEW_WIDTHS{544, 800, 1056, 1312};
inline constexpr int ZOOM_LEVEL_START = 1;
inline constexpr double ZOOM_STEP = 256;
inline constexpr double VIEW_ASPECT = 480.0 / 800.0;

class Viewer : public Kind<Viewer> {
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

  private:
    std::int64_t last_pan_step_ = -2;  // the step of the last pan_step()
};

}  // namespace sr
