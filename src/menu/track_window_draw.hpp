#pragma once
// Drawing the track lists' five-row window and the selected track's picture, for the screens
// that show a track list (the track choice, the lobby's track choice, the editor's list).
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"

namespace sr {

class Draw;
class Meny_controller;

inline constexpr double TRACK_ROW_GAP = 37;
inline constexpr double TRACK_PICTURE_W = 316, TRACK_PICTURE_H = 210;
inline constexpr double TRACK_PICTURE_ALPHA = 0.8;

// The window's rows from first_row_y down, 37 px apart, centred on x; the selected (middle) row
// banmove px to the right and opaque, its neighbours at 0.9 and the outer rows at 0.7; empty
// rows are not drawn. display_names shows shipped tracks under their display names.
void draw_track_window(Meny_controller& m, double dx, double x, double first_row_y,
                       bool display_names);
// The selected track's preview stretched over 316 x 210 px from (x, y) at 0.8 opacity, with its
// minimap (or placeholder) over it at the same size.
void draw_track_picture(Meny_controller& m, double dx, double x, double y);
// A step arrow centred in its rectangle; in the disabled look when it would change nothing.
void draw_stepper(Draw& d, const MenuRect& r, double dx, StepperFrame frame, bool on);

}  // namespace sr
