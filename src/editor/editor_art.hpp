#pragma once
// The pictures the editor draws, by name, and what stands in for one the catalogue lacks: every
// editor object draws its picture when the catalogue has it and a plain figure of the same size
// otherwise, and a tap on an object's picture falls back to the figure's circle.
#include <string_view>

#include "engine/instance.hpp"

namespace sr {

class Draw;

// ---- the cursor: the next-piece marker and its two side buttons ----
// spr_nextp: 64 x 32, origin (0, 16): an arrow from the open end along the heading.
inline constexpr std::string_view SPR_NEXTP = "spr_nextp";
// spr_nextl, spr_nextr: 48 x 48, 2 frames (0 the other side chosen, 1 this side chosen); their
// origins put the picture's centre SIDE_BUTTON_OFFSET to the left (right) of the marker at
// heading 0: (24, 80) and (24, -32).
inline constexpr std::string_view SPR_NEXTL = "spr_nextl";
inline constexpr std::string_view SPR_NEXTR = "spr_nextr";
inline constexpr double SIDE_BUTTON_OFFSET = 56;
inline constexpr double SIDE_BUTTON_RADIUS = 24;

// ---- the new-track set-up ----
inline constexpr std::string_view SPR_LANES_TITLE = "spr_lanes4";   // title picture
inline constexpr std::string_view SPR_LANES = "spr_lanes";          // lanes layer, 4 frames
inline constexpr std::string_view SPR_LANES_KERBS = "spr_lanes2";   // 4 frames
inline constexpr std::string_view SPR_LANES_RAILS = "spr_lanes3";   // 4 frames
inline constexpr std::string_view SPR_LANES_GROUND = "spr_lanes5";  // 4 frames
inline constexpr std::string_view SPR_TEXTER = "spr_texter";  // row labels: frames 21, 22, 12, 23
inline constexpr std::string_view SPR_BITNR = "spr_bitnr";    // digits 1 to 4 (0 to 3), mark 34
inline constexpr int BITNR_MARK_FRAME = 34;
inline constexpr std::string_view SPR_DONE = "spr_done";  // 80 x 50
inline constexpr std::string_view SPR_PUSHTOPLACE = "spr_pushtoplace";
inline constexpr std::string_view SPR_HAND = "spr_hand";
inline constexpr std::string_view SPR_FORBOLL = "spr_forboll";  // the start marker, frame 1
inline constexpr std::string_view SPR_BALL = "spr_ball";
inline constexpr std::string_view SPR_ARROW = "spr_arrow";  // 4 frames, origin at its centre
inline constexpr double MARKER_RADIUS = 32;                 // the marker's and ball's figure
inline constexpr double ARROW_RADIUS = 32;                  // an arrow's figure, about its centre

// ---- the selection frame ----
inline constexpr std::string_view SPR_EDGE = "spr_edge";  // a corner mark, top-left corner

// ---- the tool panel ----
inline constexpr std::string_view SPR_PANEL_BAR = "spr_editor_bar";          // 800 x 30
inline constexpr std::string_view SPR_PANEL_BUTTONS = "spr_editor_buttons";  // 60 x 30: help,
                                                                             // load, save
inline constexpr std::string_view SPR_PANEL_TEST = "spr_editor_test";        // 80 x 30: open, done
inline constexpr std::string_view SPR_PANEL_TABS = "spr_editor_tabs";  // 98 x 30: white, blue,
                                                                       // green, red
inline constexpr std::string_view SPR_PANEL_MODETABS = "spr_editor_modetabs";  // 106 x 45:
// track, scenery; frames 0/1 track idle/active, 2/3 scenery idle/active
inline constexpr std::string_view SPR_PANEL_ZOOM = "spr_editor_zoom";      // 40 x 40: wider, closer
inline constexpr std::string_view SPR_PANEL_REMOVE = "spr_editor_remove";  // 44 x 45: remove,
                                                                           // delete tool
// spr_editor_palette: 310 x 80 at (490, 370): frame 0 the lower row only (track mode), frame 1
// both rows (scenery mode).
inline constexpr std::string_view SPR_PANEL_PALETTE = "spr_editor_palette";
inline constexpr std::string_view SPR_PALETTE_PIECES = "spr_palette_pieces";    // 40 x 40, below
inline constexpr std::string_view SPR_PALETTE_SCENERY = "spr_palette_scenery";  // 40 x 40, frame
                                                                                // = tool code
inline constexpr std::string_view SPR_PANEL_LANE = "spr_editor_lane";           // 40 x 40: up, down
inline constexpr std::string_view SPR_PANEL_KERBS = "spr_editor_kerbs";         // 95 x 30, 4 frames
inline constexpr std::string_view SPR_PANEL_RAIL = "spr_editor_rail";           // 40 x 40: off, on
inline constexpr std::string_view SPR_PANEL_ROTATE = "spr_editor_rotate";       // 40 x 40, centred
inline constexpr std::string_view SPR_PANEL_CLEAR = "spr_editor_clear";         // 90 x 40
inline constexpr std::string_view SPR_PANEL_TOGGLES = "spr_editor_toggles";     // 40 x 40: snap
// off, snap on, on top off, on top on
inline constexpr std::string_view SPR_PANEL_DELETE = "spr_editor_delete";    // 32 x 32, centred
inline constexpr std::string_view SPR_MINIMAP_FRAME = "spr_editor_minimap";  // the map's frame
inline constexpr std::string_view SPR_HELP_BOX = "spr_help_box";             // 500 x 300, centred
inline constexpr std::string_view SPR_HELP_IMAGES = "spr_help_images";       // 7 frames, 200 x 120
inline constexpr std::string_view SPR_HELP_BUTTONS = "spr_help_buttons";     // 100 x 40: back, next
// Frames of spr_palette_pieces: the six slots of tab 1, of tab 2, the four of tab 3, then the
// filler's unavailable look.
inline constexpr int PALETTE_FRAME_TAB2 = 6, PALETTE_FRAME_TAB3 = 12, PALETTE_FRAME_NO_FILLER = 16;

// The picture of that name, NO_SPRITE when the catalogue has none.
SpriteId editor_sprite(const Instance& self, std::string_view name);

// A tap at world (wx, wy) lies on the instance's picture: its collision shape when it has one,
// else the circle of `radius` around (cx, cy).
bool tap_on(const Instance& inst, double wx, double wy, double cx, double cy, double radius);

// A plain stand-in: a filled box with an outline and a centred label.
void draw_plain_box(Draw& d, double x1, double y1, double x2, double y2, Color fill,
                    std::string_view label, double alpha = 1);

}  // namespace sr
