#pragma once
// The editor's zoom: the buttons change the zoom level and ask for a wider or closer view, which
// the controller's update applies in the same step, keeping the view's top-left corner where it
// is; the view stays inside the room. The test drive's end puts the view back to 800 x 480.
namespace sr {

class Track_maker;

// The wider-view (+1) and the closer-view (-1) button: the level moves by one within 0 to 3 and
// the view width by ZOOM_STEP; nothing at either end.
void zoom_editor_view(Track_maker& tm, int step);
// Applies the width asked for in this step (the controller's update).
void apply_editor_zoom(Track_maker& tm);
// 800 x 480 and zoom level 1.
void reset_editor_view(Track_maker& tm);

}  // namespace sr
