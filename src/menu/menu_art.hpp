#pragma once
// The pictures of the menu screens (tools/art/sheets/menu.py and shop.py) and the frames the
// code picks from them.
#include <string_view>

namespace sr {

inline constexpr std::string_view SPR_MENU_BACK = "spr_menu_back";        // 800 x 480 backdrop
inline constexpr std::string_view SPR_MENU_ICONBOX = "spr_menu_iconbox";  // 100 x 60
inline constexpr std::string_view SPR_MENU_BUTTON = "spr_menu_button";    // 350 x 60 label box
inline constexpr std::string_view SPR_MENU_MARK = "spr_menu_mark";  // lock and switches, 56 x 36
inline constexpr std::string_view SPR_MENU_BIGBUTTON = "spr_menu_bigbutton";  // 309 x 60
inline constexpr std::string_view SPR_MENU_ICON = "spr_menu_icon";            // 56 x 56 line icons
inline constexpr std::string_view SPR_MENU_ARROW = "spr_menu_arrow";          // 60 x 60
inline constexpr std::string_view SPR_MENU_MONEYBOX = "spr_menu_moneybox";
inline constexpr std::string_view SPR_MENU_LOGO = "spr_menu_logo";  // the wordmark, main menu
inline constexpr std::string_view SPR_MENU_NAMEPANEL = "spr_menu_namepanel";
inline constexpr std::string_view SPR_COIN = "spr_coin";  // 8 frames, 0 at rest
inline constexpr std::string_view SPR_RATEME = "spr_rateme";
inline constexpr std::string_view SPR_MENY_KUBER = "spr_meny_kuber";  // 2 frames
inline constexpr std::string_view SPR_MENY_PIL = "spr_meny_pil";
inline constexpr std::string_view SPR_MEDAL = "spr_medal";  // gold, silver, bronze
inline constexpr std::string_view SPR_DIFFICULTY_COIN = "spr_difficulty_coin";  // by difficulty
inline constexpr std::string_view NO_TRACKS_SPRITE = "NO_TRACKS_SPRITE";

// The track-list screens' pictures (tools/art/sheets/single_race.py and editor_list.py).
inline constexpr std::string_view SPR_SINGLE_LISTPANEL = "spr_single_listpanel";  // behind the rows
inline constexpr std::string_view SPR_SINGLE_PICFRAME = "spr_single_picframe";    // 328 x 222
inline constexpr std::string_view SPR_SINGLE_STEPPER =
    "spr_single_stepper";  // left, right, up, down
inline constexpr std::string_view SPR_EDITOR_LIST_BUTTON = "spr_editor_list_button";  // 195 x 40
inline constexpr std::string_view SPR_EDITOR_LIST_INFO = "spr_editor_list_info";      // 316 x 84

inline constexpr std::string_view SPR_SHOP_RING = "spr_shop_ring";
inline constexpr std::string_view SPR_SHOP_PANEL = "spr_shop_panel";            // 430 x 325
inline constexpr std::string_view SPR_CARSELECT_PANEL = "spr_carselect_panel";  // 430 x 265
inline constexpr std::string_view SPR_SHOP_STATBAR = "spr_shop_statbar";    // 0 groove, 1-4 fills
inline constexpr std::string_view SPR_SHOP_PRICEBOX = "spr_shop_pricebox";  // price, sold, locked

// Frames of the label box and the icon box.
enum MenuLook : int {
    LOOK_NORMAL = 0,
    LOOK_HIGHLIGHT = 1,  // the row that stands out (a running cup, a selection)
    LOOK_DISABLED = 2,
    LOOK_DANGER = 3,   // label box only: an action that cannot be undone
    LOOK_SETTING = 4,  // label box only: a setting a tap changes on the spot (it has a switch)
};
// What sits at the right end of a label box or a big button (frames of the mark picture).
enum MenuMark : int {
    MARK_NONE = -1,
    MARK_LOCK = 0,       // what is locked (in the disabled look)
    MARK_SWITCH_OFF,     // a setting that is off ...
    MARK_SWITCH_ON,      // ... or on
    MARK_CHOICE_FIRST,   // a setting of two choices at its first (value 0) ...
    MARK_CHOICE_SECOND,  // ... or its second (value 1)
    MARK_LEVEL_LOW,      // a setting of three levels
    MARK_LEVEL_MED,
    MARK_LEVEL_HIGH,
};
// Frames of the big button.
enum BigButtonLook : int { BIG_GO = 0, BIG_ACTION = 1, BIG_DISABLED = 2 };
// Frames of the track lists' step arrows.
enum StepperFrame : int { STEP_LEFT = 0, STEP_RIGHT = 1, STEP_UP = 2, STEP_DOWN = 3 };
inline constexpr int kStepperOff =
    4;  // frames 4 to 7: the same, disabled (it would change nothing)
// Frames of the editor list's buttons.
enum EditorListButton : int { ELB_DELETE = 0, ELB_NEW = 1, ELB_LOAD = 2, ELB_DISABLED = 3 };
// Frames of the arrows.
enum ArrowFrame : int { ARROW_LEFT = 0, ARROW_RIGHT = 1, ARROW_UP = 2, ARROW_DOWN = 3 };

// Frames of the line icons.
enum MenuIcon : int {
    ICON_SINGLE_PLAYER = 0,
    ICON_MULTIPLAYER,
    ICON_TRACK_EDITOR,
    ICON_OPTIONS,
    ICON_CONTROLS,
    ICON_GRAPHICS,
    ICON_SOUND_ON,
    ICON_SOUND_OFF,
    ICON_RESET,
    ICON_ACCEL_UP,
    ICON_ACCEL_DOWN,
    ICON_SHOW_CONTROLS,
    ICON_HIDE_CONTROLS,
    ICON_SIZE_LARGE,
    ICON_SIZE_SMALL,
    ICON_GRAPHICS_HIGH,
    ICON_GRAPHICS_MED,
    ICON_GRAPHICS_LOW,
    ICON_BLUR_ON,
    ICON_BLUR_OFF,
    ICON_CUP,
    ICON_FLAG,
    ICON_SHOP,
    ICON_RESUME,
    ICON_RALLY,
    ICON_STOCK,
    ICON_FORMULA,
    ICON_LOCK,
    ICON_COUNT
};

}  // namespace sr
