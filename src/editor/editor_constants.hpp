#pragma once
// Figures and texts of the track editor that its controller, cursor, panel and set-up share.
#include <array>
#include <string_view>

namespace sr {

// ---- the editor's modes (`Mode` and `temp_Mode` of Track_maker) ----
enum EditMode : int {
    EDIT_MODE_TRACK = 0,    // building track: cursor shown, piece palettes
    EDIT_MODE_OBJECTS = 1,  // placing scenery
    EDIT_MODE_TEST = 2,     // test drive
    EDIT_MODE_DIALOG = 3,   // the save or load dialog is open
};

// ---- the scenery tool `natur` ----
inline constexpr int NATUR_DELETE = -1;  // taps delete the object under them
inline constexpr int NATUR_NONE = 0;     // taps select

// ---- the controller's timers ----
// The start grid, one step after the start arrow's tap.
inline constexpr int TM_TIMER_START_GRID = 0;
// The closure check. It runs after every piece's set-up and verdict of its step (the pieces use
// timers 0 and 1), so the rows it reads exist and a piece its probe takes back is known.
inline constexpr int TM_TIMER_CLOSURE = 2;
// The track picture for the save dialog, one step after the save tap.
inline constexpr int TM_TIMER_SCREENSHOT = 3;

// ---- zoom ----
inline constexpr int ZOOM_LEVELS = 4;
inline constexpr int ZOOM_LEVEL_START = 1;
inline constexpr double ZOOM_STEP = 256;  // view width per level
inline constexpr std::array<double, ZOOM_LEVELS> ZOOM_VIEW_WIDTHS{544, 800, 1056, 1312};
inline constexpr double VIEW_ASPECT = 480.0 / 800.0;  // view height over width

// ---- screen space ----
inline constexpr double EDITOR_SCREEN_W = 800, EDITOR_SCREEN_H = 480;

// ---- help ----
inline constexpr int HELP_PAGES = 7;

// ---- the dialog kinds the panel opens (made by name: they belong to the save and load part) ----
inline constexpr std::string_view LOADER_KIND = "Loader";
inline constexpr std::string_view SAVER_KIND = "Saver";
inline constexpr std::string_view CAR_PICKER_KIND = "obj_choose_car";
inline constexpr std::string_view VIEWER_KIND = "Viewer";
inline constexpr std::string_view RACE_CONTROLLER_KIND = "Race_controller";
inline constexpr std::string_view CAR_KIND = "obj_car";
inline constexpr std::string_view SPEEDBLUR_KIND_NAME = "obj_speedblur";
inline constexpr std::string_view KEYBOARD_KIND = "obj_keyboard";

// ---- texts ----
inline constexpr std::string_view QUIT_EDITOR_TEXT =
    "Return to Menu?\r\n(remember to save your track)";
inline constexpr std::string_view NO_TRACKS_TO_LOAD_TEXT = "No tracks exist";
// The scratch pictures of the save dialog (nothing reads them).
inline constexpr std::string_view TEMP_MINIMAP_FILE = "tracks\\temp_map.png";
inline constexpr std::string_view TEMP_SCREENSHOT_FILE = "tracks\\temp_screenshot.png";

// ---- leaving the editor ----
inline constexpr int EDITOR_EXIT_RACERS = 7;  // `antal_racers` when the menu opens again

}  // namespace sr
