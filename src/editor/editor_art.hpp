#pragma once
// The pictures of the track editor (tools/art/sheets/editor_panel.py, editor_cursor.py,
// editor_setup.py and editor_help.py) and the frames the code picks from them. Panel pictures
// are drawn in screen space with their top-left corner at the top-left of the control's tap
// rectangle, unless a note says otherwise.
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/instance.hpp"

namespace sr {

// A tap at world (wx, wy) lies on the instance's picture as placed (its collision shape).
bool tap_on(const Instance& inst, double wx, double wy);

// ---- the tool panel ----
inline constexpr std::string_view SPR_EDITOR_BAR = "spr_editor_bar";  // 800 x 30 at (0, 450)
// 60 x 30 at (0, 450), (92, 450), (182, 450)
inline constexpr std::string_view SPR_EDITOR_BARBUTTON = "spr_editor_barbutton";
enum BarButtonFrame : int { BARBUTTON_HELP = 0, BARBUTTON_LOAD = 1, BARBUTTON_SAVE = 2 };
// 80 x 30 at (262, 450); frame course_done (0: the drive waits, 1: ready)
inline constexpr std::string_view SPR_EDITOR_TEST = "spr_editor_test";
// 98 x 30 at (506, 450), (606, 450), (706, 450)
inline constexpr std::string_view SPR_EDITOR_TAB = "spr_editor_tab";
enum TabFrame : int { TAB_CHOSEN = 0, TAB_BLUE = 1, TAB_GREEN = 2, TAB_RED = 3 };
// 40 x 24, origin at its centre: drawn on the tab's centre (555, 465), (655, 465), (755, 465);
// frame Tmenu - 1 in track mode, Tmenu + 2 in scenery mode
inline constexpr std::string_view SPR_EDITOR_TAB_ICON = "spr_editor_tab_icon";
// 86 x 45 at (0, 0) and 107 x 45 at (86, 0); frame 1 while the mode is active (green)
inline constexpr std::string_view SPR_EDITOR_MODE_TRACK = "spr_editor_mode_track";
inline constexpr std::string_view SPR_EDITOR_MODE_SCENERY = "spr_editor_mode_scenery";
// 40 x 40 at (320, 0) frame 0 (the wider view) and (440, 0) frame 1 (the closer view); the
// label box 80 x 40 at (360, 0) holds the zoom's label, written on it centred at (400, 18)
inline constexpr std::string_view SPR_EDITOR_ZOOM = "spr_editor_zoom";
inline constexpr std::string_view SPR_EDITOR_ZOOM_LABEL = "spr_editor_zoom_label";
enum ZoomFrame : int { ZOOM_WIDER = 0, ZOOM_CLOSER = 1 };
// 44 x 45 at (378, 435)
inline constexpr std::string_view SPR_EDITOR_REMOVE = "spr_editor_remove";
enum RemoveFrame : int { REMOVE_PIECE = 0, REMOVE_DELETE_TOOL = 1, REMOVE_DELETE_CHOSEN = 2 };
// The palettes: the tray 310 x 40 behind a row at (490, 410) (and (490, 370) in scenery mode);
// each slot 40 x 40 at (450 + 50 k, 410) or (450 + 50 k, 370), frame 1 for the chosen tool; the
// icons 40 x 40 with their origin at the centre, drawn on the slot's centre.
inline constexpr std::string_view SPR_EDITOR_TRAY = "spr_editor_tray";
inline constexpr std::string_view SPR_EDITOR_SLOT = "spr_editor_slot";
inline constexpr std::string_view SPR_EDITOR_PIECES = "spr_editor_pieces";
inline constexpr std::string_view SPR_EDITOR_SCENERY = "spr_editor_scenery";
// Frames of spr_editor_pieces: track mode, tab t (1 to 3), lower-row slot k (1 to 6) shows
// frame 6 (t - 1) + (k - 1) (tab 3 has slots 1 to 4); the filler on a diagonal heading shows
// PIECE_ICON_FILLER_OFF. Turns are drawn turning right; the game mirrors them (y scale -1) when
// `lr` is "l".
inline constexpr int PIECE_ICON_FILLER_OFF = 16;
constexpr int piece_icon_frame(int tab, int slot) {
    return 6 * (tab - 1) + (slot - 1);
}
// Frames of spr_editor_scenery: the scenery codes of the palettes in this order.
inline constexpr std::array<int, 30> SCENERY_ICON_CODES{1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                        11, 12, 20, 21, 22, 23, 24, 25, 26, 27,
                                                        28, 30, 31, 32, 33, 34, 35, 36, 37, 38};
// The frame of a scenery code, -1 for a code without a picture.
constexpr int scenery_icon_frame(int code) {
    for (std::size_t i = 0; i < SCENERY_ICON_CODES.size(); ++i)
        if (SCENERY_ICON_CODES[i] == code) return static_cast<int>(i);
    return -1;
}
// Track mode: the lane arrows 40 x 40 at (70, 180) frame 0 and (70, 260) frame 1, the lane box
// 40 x 40 at (70, 220) with the lane number centred on it at (90, 240); the kerb button 95 x 30
// at (705, 240), frame `kerbs`; the rail toggle 40 x 40 at (750, 370), frame `rail`.
inline constexpr std::string_view SPR_EDITOR_LANE_ARROW = "spr_editor_lane_arrow";
inline constexpr std::string_view SPR_EDITOR_LANE_BOX = "spr_editor_lane_box";
inline constexpr std::string_view SPR_EDITOR_KERBS = "spr_editor_kerbs";
inline constexpr std::string_view SPR_EDITOR_RAIL = "spr_editor_rail";
// Scenery mode: the left panel 80 x 140 at (0, 170) with the toggles 40 x 40 at (20, 200) frame
// SNAP_OFF + build_grid and (20, 265) frame ONTOP_OFF + build_over; the right panel 105 x 150
// at (695, 165) with the rotate button 105 x 85 over it at (695, 165) (its well for the 32 px
// preview centred at (747, 193), the rotate symbol, origin at its centre and turned by
// `rotate`, at (747, 231)) and the clear button 90 x 40 at (710, 275). The delete tool's
// preview is the delete symbol, 32 x 32 with its origin at the centre.
inline constexpr std::string_view SPR_EDITOR_PANEL_LEFT = "spr_editor_panel_left";
inline constexpr std::string_view SPR_EDITOR_PANEL_RIGHT = "spr_editor_panel_right";
inline constexpr std::string_view SPR_EDITOR_TOGGLE = "spr_editor_toggle";
enum ToggleFrame : int { SNAP_OFF = 0, SNAP_ON = 1, ONTOP_OFF = 2, ONTOP_ON = 3 };
inline constexpr std::string_view SPR_EDITOR_ROTATE = "spr_editor_rotate";
inline constexpr std::string_view SPR_EDITOR_ROTATE_SYMBOL = "spr_editor_rotate_symbol";
inline constexpr std::string_view SPR_EDITOR_CLEAR = "spr_editor_clear";
inline constexpr std::string_view SPR_EDITOR_DELETE_SYMBOL = "spr_editor_delete_symbol";
// The minimap's frame 250 x 151 at (800 - map_w, 0), over its translucent blue; the view marker
// 50 x 30 (the 800 x 480 view at a sixteenth) at the view's corner on the minimap, scaled by
// xs, ys times the view's width / 800.
inline constexpr std::string_view SPR_EDITOR_MINIMAP = "spr_editor_minimap";
inline constexpr std::string_view SPR_EDITOR_VIEWMARK = "spr_editor_viewmark";

// ---- the help overlay ----
// The box 500 x 300 at (150, 90), its title tab's text from (190, 106); the page's picture
// (origin at its centre) at (400, 190); the text lines centred on x 400 from y 268, 17 px
// apart; the page counter at (400, 365); the buttons 100 x 40 at (170, 345) frame 0 and
// (530, 345) frame 1.
inline constexpr std::string_view SPR_EDITOR_HELP_BOX = "spr_editor_help_box";
inline constexpr std::string_view SPR_EDITOR_HELP_BUTTON = "spr_editor_help_button";
inline constexpr std::string_view SPR_HELP_IMAGES = "spr_help_images";  // 320 x 130, 7 frames

// ---- in the world: the cursor and the selection ----
// The marker and its side buttons share the origin: the open end, turned to `dir`. The side
// buttons' frame 1 marks the side in `lr`; their collision shapes are their round buttons.
inline constexpr std::string_view SPR_EDITOR_NEXTP = "spr_editor_nextp";
inline constexpr std::string_view SPR_EDITOR_NEXTL = "spr_editor_nextl";
inline constexpr std::string_view SPR_EDITOR_NEXTR = "spr_editor_nextr";
inline constexpr std::string_view SPR_EDGE = "spr_edge";  // corner mark, origin on its corner

// ---- the new-track set-up ----
// In screen space: the title (origin top-centre) at (400, 6); the preview's four layers, each
// 360 x 130 with its origin at the centre, at (400, 128) in the order ground (frame `ground`),
// kerbs (`kerb_colour`), rails (`rail_colour`), lanes (`nr_of_lanes` - 1); the panel (origin at
// the screen centre) at (400, 240); the row labels 100 x 30 (origin at their right end's
// middle) at (302, 240 + 50 r); the choice buttons (origin at the centre) on the buttons'
// centres, frame 0 to 3 for the digits 1 to 4 and SETUP_MARK over the chosen one; Done (origin
// inside it, so that it covers its tap area) at (540, 315).
inline constexpr std::string_view SPR_LANES_TITLE = "spr_lanes4";
inline constexpr std::string_view SPR_LANES_GROUND = "spr_lanes5";
inline constexpr std::string_view SPR_LANES_KERBS = "spr_lanes2";
inline constexpr std::string_view SPR_LANES_RAILS = "spr_lanes3";
inline constexpr std::string_view SPR_LANES_LANES = "spr_lanes";
inline constexpr std::string_view SPR_EDITOR_SETUP_PANEL = "spr_editor_setup_panel";
inline constexpr std::string_view SPR_EDITOR_SETUP_LABEL = "spr_editor_setup_label";
enum SetupLabelFrame : int { LABEL_LANES = 0, LABEL_GROUND = 1, LABEL_KERBS = 2, LABEL_RAILS = 3 };
inline constexpr std::string_view SPR_EDITOR_SETUP_CHOICE = "spr_editor_setup_choice";
inline constexpr int SETUP_MARK = 4;
inline constexpr std::string_view SPR_DONE = "spr_done";
// The tap hint at the screen centre and its hand (origin at the fingertip).
inline constexpr std::string_view SPR_PUSHTOPLACE = "spr_pushtoplace";
inline constexpr std::string_view SPR_HAND = "spr_hand";
// In the world, origins at their centres: the start marker (frame 1), the start ball, the four
// arrows (every frame points along +x; each is turned to its `pildir`).
inline constexpr std::string_view SPR_EDITOR_STARTMARK = "spr_editor_startmark";
inline constexpr std::string_view SPR_EDITOR_BALL = "spr_editor_ball";
inline constexpr std::string_view SPR_EDITOR_STARTARROW = "spr_editor_startarrow";

}  // namespace sr
