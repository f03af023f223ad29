#pragma once
// The editor's tool panel: where its controls lie in the 800 x 480 screen space and what a tap on
// each does. A tap is taken at its world point and mapped back through the view, so the panel
// answers at every zoom; rectangles include their bounds.
#include <array>
#include <string_view>

#include "engine/instance.hpp"

namespace sr {

class Track_maker;

struct PanelRect {
    double x1, y1, x2, y2;
    bool contains(double x, double y) const;
};

enum class PanelControl {
    Help,
    Load,
    Save,
    TestDrive,
    Tab1,
    Tab2,
    Tab3,
    TrackTab,
    SceneryTab,
    Wider,
    Closer,
    Remove,
    LaneUp,
    LaneDown,
    Kerbs,
    Rail,
    Rotate,
    Clear,
    Snap,
    OnTop,
};
// Which modes a control answers in.
enum class PanelModes { Both, Track, Scenery };

struct PanelButton {
    PanelControl control;
    PanelModes modes;
    PanelRect rect;
};

// Every control but the palette slots, in the order a tap tests them.
inline constexpr int PANEL_BUTTONS = 20;
inline constexpr std::array<PanelButton, PANEL_BUTTONS> PANEL_BUTTON_MAP{{
    {PanelControl::Help, PanelModes::Both, {0, 450, 60, 480}},
    {PanelControl::Load, PanelModes::Both, {92, 450, 152, 480}},
    {PanelControl::Save, PanelModes::Both, {182, 450, 242, 480}},
    {PanelControl::TestDrive, PanelModes::Both, {262, 450, 342, 480}},
    {PanelControl::Tab1, PanelModes::Both, {506, 450, 604, 480}},
    {PanelControl::Tab2, PanelModes::Both, {606, 450, 704, 480}},
    {PanelControl::Tab3, PanelModes::Both, {706, 450, 800, 480}},
    {PanelControl::TrackTab, PanelModes::Both, {0, 0, 85, 45}},
    {PanelControl::SceneryTab, PanelModes::Both, {86, 0, 192, 45}},
    {PanelControl::Wider, PanelModes::Both, {320, 0, 360, 40}},
    {PanelControl::Closer, PanelModes::Both, {440, 0, 480, 40}},
    {PanelControl::Remove, PanelModes::Both, {378, 435, 422, 480}},
    {PanelControl::LaneUp, PanelModes::Track, {70, 180, 110, 220}},
    {PanelControl::LaneDown, PanelModes::Track, {70, 260, 110, 300}},
    {PanelControl::Kerbs, PanelModes::Track, {705, 240, 800, 270}},
    {PanelControl::Rail, PanelModes::Track, {750, 370, 790, 409}},  // palette tab 2 only
    {PanelControl::Rotate, PanelModes::Scenery, {695, 165, 800, 250}},
    {PanelControl::Clear, PanelModes::Scenery, {710, 275, 800, 315}},
    {PanelControl::Snap, PanelModes::Scenery, {20, 200, 60, 240}},
    {PanelControl::OnTop, PanelModes::Scenery, {20, 265, 60, 305}},
}};

// The help overlay's page buttons.
inline constexpr PanelRect HELP_NEXT{530, 345, 630, 385};
inline constexpr PanelRect HELP_PREVIOUS{170, 345, 270, 385};

// Palette slots 1 to 6 in two rows: slot k spans x 450 + 50k to 490 + 50k.
inline constexpr int PALETTE_SLOTS = 6;
inline constexpr double PALETTE_SLOT_X0 = 450, PALETTE_SLOT_STEP = 50, PALETTE_SLOT_W = 40;
inline constexpr PanelRect PALETTE_LOWER_ROW{0, 410, 0, 449};  // y only
inline constexpr PanelRect PALETTE_UPPER_ROW{0, 370, 0, 409};
PanelRect palette_slot(int slot, bool upper);

// What the slots hold: piece codes in track mode (PALETTE_FILLER for the filler button), scenery
// tool codes in scenery mode; 0 for an empty slot. Indexed by tab - 1, then slot - 1.
inline constexpr int PALETTE_FILLER = -100;
using PaletteRow = std::array<int, PALETTE_SLOTS>;
extern const std::array<PaletteRow, 3> TRACK_PALETTE;
extern const std::array<PaletteRow, 3> SCENERY_PALETTE_LOWER;
extern const std::array<PaletteRow, 3> SCENERY_PALETTE_UPPER;

// The areas that count as the panel: a scenery tap inside them never places or selects.
bool on_panel(double sx, double sy, bool scenery_mode);

// Screen-space point of a world point through the view.
double panel_x(const Track_maker& tm, double wx);
double panel_y(const Track_maker& tm, double wy);

// A piece slot of track mode works now (the filler on the axis headings, the one-sided junction
// with more than one lane, the two-sided one on a middle lane).
bool piece_slot_available(const Track_maker& tm, int code);

// A tap on the panel or, in scenery mode, on the world (the controller checks that taps count).
// True when the panel took the tap (it lay on a panel area or the help overlay was shown), so
// nothing under the panel answers it as well.
bool panel_tap(Track_maker& tm, const TouchEvent& e);

}  // namespace sr
