/*
 * Changes the zoom in two stages: a request moves the level and adds to pending_zoom, and the
 * later apply step turns that sum into view size.
 */
#include "editor/editor_view.hpp"

#include <algorithm>

#include "editor/Track_maker.hpp"
#include "engine/real.hpp"
#include "engine/runtime.hpp"

namespace sr {
namespace {

// The inner max keeps the upper bound at 0 when the view is larger than the room, since std::clamp
// needs low <= high.
void clamp_into_room(View& v, const RoomDef& room) {
    v.x = std::clamp(v.x, 0.0, std::max(0.0, room.width - v.w));
    v.y = std::clamp(v.y, 0.0, std::max(0.0, room.height - v.h));
}

}  // namespace

void zoom_editor_view(Track_maker& tm, int step) {
    const int level = tm.zoom_level + step;
    if (step == 0 || level < 0 || level >= ZOOM_LEVELS) return;
    tm.zoom_level = level;
    tm.pending_zoom += ZOOM_STEP * step;
}

// From 800 x 480, one step out adds 256 to the width and 153.6 to the height: 1056 x 633.6.
void apply_editor_zoom(Track_maker& tm) {
    if (real_zero(tm.pending_zoom)) return;
    View& v = tm.rt().view();
    v.w += tm.pending_zoom;
    v.h += tm.pending_zoom * VIEW_ASPECT;
    tm.pending_zoom = 0;
    clamp_into_room(v, tm.world().room());
}

void reset_editor_view(Track_maker& tm) {
    View& v = tm.rt().view();
    v.w = EDITOR_SCREEN_W;
    v.h = EDITOR_SCREEN_H;
    tm.zoom_level = ZOOM_LEVEL_START;
    tm.pending_zoom = 0;
    clamp_into_room(v, tm.world().room());
}

}  // namespace sr
