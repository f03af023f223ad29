#pragma once
// The layout of the save and load dialogs in the 800 x 480 screen space: every panel, button and
// text place, and the pictures they are drawn with. A tap hits a button when its point, mapped
// from the world through the view, lies inside the button's rectangle, bounds included.
#include <array>
#include <string_view>

#include "engine/real.hpp"

namespace sr {

struct ScreenRect {
    double left, top, right, bottom;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    double centre_x() const { return (left + right) / 2; }
    double centre_y() const { return (top + bottom) / 2; }
    bool contains(double x, double y) const {
        return real_ge(x, left) && real_le(x, right) && real_ge(y, top) && real_le(y, bottom);
    }
};

// ---- the pictures ----

// Panels and boxes: drawn unscaled with their origin (the panel's top-left corner; the frame
// leaves room around it for the shadow) at the rectangle's top-left corner.
inline constexpr std::string_view SPR_SAVE_PANEL = "spr_TM_lines_save";
inline constexpr std::string_view SPR_LOAD_PANEL = "spr_TM_lines_load";
inline constexpr std::string_view SPR_LITTLE_BOX = "spr_TM_littlebox";
// Buttons: their origin is the button's top-left corner; a frame is scaled so that the button
// covers the rectangle it is drawn over. spr_kerb_ruta: frame 0 the answer that keeps things,
// frame 1 the one that overwrites. spr_ruta: the button that goes ahead ("Ok", "Load").
inline constexpr std::string_view SPR_ANSWER_BUTTON = "spr_kerb_ruta";
inline constexpr std::string_view SPR_GO_BUTTON = "spr_ruta";
inline constexpr int ANSWER_KEEP = 0, ANSWER_OVERWRITE = 1;
// The list's arrows, drawn unscaled like the panels: frames up, down, up greyed, down greyed.
inline constexpr std::string_view SPR_LIST_ARROW = "spr_greenpil";
inline constexpr int ARROW_UP = 0, ARROW_DOWN = 1, ARROW_GREYED = 2;

// ---- the save dialog ----

inline constexpr ScreenRect SAVE_PANEL{140, 20, 660, 220};
inline constexpr double SAVE_TEXT_X = 158;
inline constexpr double SAVE_TITLE_Y = 36;  // "Save as", on the panel's title band
inline constexpr ScreenRect SAVE_NAME_BAR{156, 62, 384, 96};
inline constexpr double SAVE_NAME_BAR_ALPHA = 0.5;
inline constexpr double SAVE_INFO_Y = 118;      // "Track Info"
inline constexpr double SAVE_COMPLETE_Y = 148;  // "Complete" or "Not Complete"
inline constexpr double SAVE_GRID_Y = 178;      // "Grid spots: " and the number
inline constexpr ScreenRect SAVE_PICTURE{404, 40, 644, 200};

// The small box of the overwrite question and of "Track Saved" / "Track Loaded".
inline constexpr ScreenRect LITTLE_BOX{240, 120, 560, 260};
inline constexpr double LITTLE_BOX_LINE1_Y = 150, LITTLE_BOX_LINE2_Y = 178;
inline constexpr ScreenRect SAVE_NO_BUTTON{288, 208, 378, 245};
inline constexpr ScreenRect SAVE_YES_BUTTON{425, 205, 518, 245};
inline constexpr ScreenRect OK_BUTTON{338, 178, 462, 242};

// ---- the load dialog ----

inline constexpr ScreenRect LOAD_PANEL{40, 70, 760, 410};
inline constexpr ScreenRect LOAD_UP_ARROW{205, 85, 275, 135};
inline constexpr ScreenRect LOAD_DOWN_ARROW{205, 295, 275, 345};
inline constexpr ScreenRect LOAD_BUTTON{500, 320, 620, 380};
inline constexpr ScreenRect LOAD_PICTURE{440, 100, 680, 260};
// The five rows of the list window, the selected one in the middle.
inline constexpr int LOAD_ROWS = 5, LOAD_SELECTED_ROW = 2;
inline constexpr double LOAD_ROW_X = 240, LOAD_FIRST_ROW_Y = 151, LOAD_ROW_GAP = 32;
inline constexpr double LOAD_ROW_BAR_W = 280, LOAD_ROW_BAR_H = 28;
inline constexpr std::array<double, LOAD_ROWS> LOAD_ROW_ALPHA{0.5, 0.8, 1, 0.8, 0.5};

// Both dialogs draw the track picture at this opacity, with the minimap over it.
inline constexpr double DIALOG_PICTURE_ALPHA = 0.8;

}  // namespace sr
