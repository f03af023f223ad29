#pragma once
// What the save and load dialogs share: their texts and colours, taps mapped into the screen
// space, and the drawing of their panels, buttons, texts, the track picture and the small box.
// Everything is drawn in screen space.
#include <string_view>

#include "engine/instance.hpp"
#include "platform/color.hpp"
#include "platform/renderer.hpp"
#include "trackfile/dialog_layout.hpp"

namespace sr {

class Draw;

// ---- texts ----
inline constexpr std::string_view SAVE_TITLE_TEXT = "Save as";
inline constexpr std::string_view SAVE_INFO_TEXT = "Track Info";
inline constexpr std::string_view SAVE_COMPLETE_TEXT = "Complete";
inline constexpr std::string_view SAVE_NOT_COMPLETE_TEXT = "Not Complete";
inline constexpr std::string_view SAVE_GRID_TEXT = "Grid spots: ";
inline constexpr std::string_view SAVE_EXISTS_TEXT = "The track already exists";
inline constexpr std::string_view SAVE_OVERWRITE_TEXT = "Do you want to overwrite?";
inline constexpr std::string_view SAVE_NO_TEXT = "No";
inline constexpr std::string_view SAVE_YES_TEXT = "Yes";
inline constexpr std::string_view SAVE_DONE_TEXT = "Track Saved";
inline constexpr std::string_view LOAD_BUTTON_TEXT = "Load";
inline constexpr std::string_view LOAD_DONE_TEXT = "Track Loaded";
inline constexpr std::string_view DIALOG_OK_TEXT = "Ok";

// ---- colours, for texts on the dialogs' dark panels ----
inline constexpr Color DIALOG_TEXT = C_WHITE;
inline constexpr Color DIALOG_TEXT_MUTED = rgb(169, 182, 198);
inline constexpr Color DIALOG_TEXT_GOOD = rgb(126, 214, 122);  // "Complete"
inline constexpr Color DIALOG_TEXT_BAD = rgb(255, 122, 110);   // "Not Complete"
// The name field: red while the name is empty, green otherwise.
inline constexpr Color NAME_BAR_EMPTY = rgb(229, 57, 53);
inline constexpr Color NAME_BAR_NAMED = rgb(67, 160, 71);
// The bars behind the list's rows: the selected one blue, the others faint.
inline constexpr Color ROW_BAR = C_WHITE;
inline constexpr double ROW_BAR_ALPHA = 0.06;
inline constexpr Color ROW_BAR_SELECTED = rgb(30, 136, 229);
inline constexpr double ROW_BAR_SELECTED_ALPHA = 0.35;

// A touch point in the world, mapped through the view into screen space.
struct ScreenPoint {
    double x, y;
};
ScreenPoint dialog_screen_point(const Instance& self, double wx, double wy);

// A panel or box picture with its top-left corner at the rectangle's.
void draw_dialog_panel(Draw& d, std::string_view sprite, const ScreenRect& r);
// A button over its rectangle with its label centred in the font given.
void draw_dialog_button(Draw& d, std::string_view sprite, int frame, const ScreenRect& r,
                        std::string_view label, std::string_view font);
// Text with the pen's font, centred vertically on y and aligned as given, scaled down (never up)
// so it is at most max_w wide.
void draw_dialog_text(Draw& d, double x, double y, std::string_view s, double max_w, Color c,
                      HAlign align = HAlign::Left, double alpha = 1);
// A track picture stretched over the rectangle at DIALOG_PICTURE_ALPHA, its minimap over it.
void draw_dialog_picture(Draw& d, SpriteId preview, SpriteId minimap, const ScreenRect& r);
// The small box with a line of text in fnt_sansbig and the "Ok" button ("Track Saved", "Track
// Loaded").
void draw_done_box(Draw& d, std::string_view text);

}  // namespace sr
