#pragma once
// The scenery tools of the editor: placing the palette's objects, selecting the object under a
// tap, deleting with the delete tool, the right button and Shift with the right button held, the
// rotation of new objects, and the frame around the selected object.
#include <array>
#include <string_view>

#include "engine/instance.hpp"

namespace sr {

class Track_maker;

// The object kind a scenery tool code makes ("" for a code that makes none).
std::string_view scenery_tool_kind(int code);

// The scenery object whose shape holds the world point and whose origin lies nearest to it (the
// first found on equal distances); NO_HANDLE when none lies there.
Handle scr_nearest_delete_obj(const Track_maker& tm, double wx, double wy);

// A tap on the world in scenery mode; `on_panel` tells that the tap lay on the panel.
void scenery_tap(Track_maker& tm, double wx, double wy, bool on_panel);
// Deletes the object under the point, clearing the selection when there was one.
void delete_scenery_under(Track_maker& tm, double wx, double wy);
// Shift held with the right button: each step erases what lies under the pointer.
void scenery_held_right(Track_maker& tm);

// The rotation after `notches` steps of 45 degrees (positive: wheel up), kept in 0 to 315.
int rotate_by(int rotate, int notches);

// The selection frame, drawn in the world.
void draw_selection_frame(Track_maker& tm);

}  // namespace sr
