/*
 * Turns a tap in the editor into panel actions. panel_tap converts the world point to panel
 * coordinates, runs the button map through act, then the palette, and in scenery mode passes the
 * same tap on to scenery_tap. Buttons and palette slots change the state of Track_maker and the
 * game or issue a piece code, and the later stages of the same tap already see those changes, so
 * the order of the stages matters. While the help is open, only its page buttons answer.
 */
#include "editor/tool_panel.hpp"

#include <algorithm>

#include "editor/Track_maker.hpp"
#include "editor/Viewer.hpp"
#include "editor/editor_game.hpp"
#include "editor/scenery_tools.hpp"
#include "engine/real.hpp"
#include "engine/runtime.hpp"
#include "track/headings.hpp"

namespace sr {

// Rows go by tab and columns by slot; a 0 marks an empty slot.
const std::array<PaletteRow, 3> TRACK_PALETTE{{
    {PIECE_RAK1, PIECE_RAK2, PIECE_RAK3, PIECE_RAK4, PIECE_RAK5, PALETTE_FILLER},
    {PIECE_TURN1, PIECE_TURN2, PIECE_TURN3, PIECE_TURN4, PIECE_TURN5, PIECE_TURN6},
    {PIECE_SWITCH1, PIECE_SWITCH2, PIECE_SWITCH3, PIECE_GRID2, 0, 0},
}};
// Together with the upper table this holds each code of SCENERY_TOOLS once; a code absent from
// that table could be chosen here but would create nothing.
const std::array<PaletteRow, 3> SCENERY_PALETTE_LOWER{{
    {1, 2, 3, 4, 11, 12},
    {20, 21, 22, 23, 24, 25},
    {30, 31, 32, 33, 0, 0},
}};
const std::array<PaletteRow, 3> SCENERY_PALETTE_UPPER{{
    {5, 6, 7, 8, 9, 10},
    {26, 27, 28, 0, 0, 0},
    {34, 35, 36, 37, 38, 0},
}};

namespace {

// The areas of the panel (both modes), then those of scenery mode only.
constexpr std::array<PanelRect, 6> PANEL_AREAS{{
    {0, 450, 800, 480},    // bottom bar
    {320, 0, 480, 40},     // zoom
    {378, 435, 422, 480},  // remove / delete
    {490, 410, 800, 450},  // lower palette
    {0, 0, 85, 45},        // track mode tab
    {86, 0, 192, 45},      // scenery mode tab
}};
constexpr std::array<PanelRect, 3> SCENERY_PANEL_AREAS{{
    {490, 370, 800, 410},  // upper palette
    {695, 165, 800, 315},  // right panel
    {0, 170, 80, 310},     // left panel
}};

bool in_mode(PanelModes modes, int mode) {
    switch (modes) {
        case PanelModes::Both:
            return mode == EDIT_MODE_TRACK || mode == EDIT_MODE_OBJECTS;
        case PanelModes::Track:
            return mode == EDIT_MODE_TRACK;
        case PanelModes::Scenery:
            return mode == EDIT_MODE_OBJECTS;
    }
    return false;
}

// Adding count after the first % lifts a negative remainder: value 0, step -1, count 3 gives -1,
// then 2. count must be above 0.
int next_in_cycle(int value, int step, int count) {
    return ((value + step) % count + count) % count;
}

void filler_button(Track_maker& tm) {
    const FillerRest f = tm.filler_for_open_end();
    if (!f.place) return;
    auto& g = tm.g();
    // piece_placement takes a filler's length from xrest or yrest by heading, so both are stored
    // before the code is issued; the axis not in use gets 0.
    g.xrest = f.xrest;
    g.yrest = f.yrest;
    tm.issue(PIECE_RAKN);
}

void act(Track_maker& tm, PanelControl c) {
    auto& g = tm.g();
    switch (c) {
        case PanelControl::Help:
            tm.helping = 1;
            break;
        case PanelControl::Load:
            tm.open_load_dialog();
            break;
        case PanelControl::Save:
            tm.open_save_dialog();
            break;
        case PanelControl::TestDrive:
            tm.start_test_drive();
            break;
        case PanelControl::Tab1:
            tm.Tmenu = 1;
            break;
        case PanelControl::Tab2:
            tm.Tmenu = 2;
            break;
        case PanelControl::Tab3:
            tm.Tmenu = 3;
            break;
        case PanelControl::TrackTab:
            tm.enter_mode(EDIT_MODE_TRACK);
            break;
        case PanelControl::SceneryTab:
            // The same tap goes on to scenery_tap, where a delete tool still chosen could destroy
            // an old selection; clearing it first prevents that.
            tm.marked = NO_HANDLE;
            tm.enter_mode(EDIT_MODE_OBJECTS);
            break;
        case PanelControl::Wider:
            if (Viewer* v = tm.viewer()) v->zoom_out();
            break;
        case PanelControl::Closer:
            if (Viewer* v = tm.viewer()) v->zoom_in();
            break;
        case PanelControl::Remove:
            if (tm.Mode == EDIT_MODE_TRACK) {
                tm.issue(NEXT_PIECE_REMOVE);
                g.gridspots = GRID_SPOTS_PER_PIECE;
            } else {
                tm.natur = NATUR_DELETE;
            }
            break;
        case PanelControl::LaneUp:
            // From lane 0 this wraps to the last lane; max keeps the divisor at 1 or more when
            // there are no lanes.
            g.lane = next_in_cycle(g.lane, -1, std::max(1, g.nr_of_lanes));
            tm.scr_switchlane();
            break;
        case PanelControl::LaneDown:
            g.lane = next_in_cycle(g.lane, 1, std::max(1, g.nr_of_lanes));
            tm.scr_switchlane();
            break;
        case PanelControl::Kerbs:
            g.kerbs = g.kerbs >= KERBS_BOTH ? KERBS_NONE : g.kerbs + 1;
            break;
        case PanelControl::Rail:
            if (tm.Tmenu == 2) g.rail = g.rail == 1 ? 0 : 1;
            break;
        case PanelControl::Rotate:
            g.rotate = rotate_by(g.rotate, 1);
            break;
        case PanelControl::Clear:
            tm.natur = NATUR_NONE;
            break;
        case PanelControl::Snap:
            g.build_grid = g.build_grid == 1 ? 0 : 1;
            break;
        case PanelControl::OnTop:
            g.build_over = g.build_over == 1 ? 0 : 1;
            break;
    }
}

void palette_tap(Track_maker& tm, double sx, double sy) {
    const std::size_t tab = static_cast<std::size_t>(std::clamp(tm.Tmenu, 1, 3) - 1);
    for (int slot = 1; slot <= PALETTE_SLOTS; ++slot) {
        const std::size_t i = static_cast<std::size_t>(slot - 1);
        if (tm.Mode == EDIT_MODE_TRACK) {
            if (!palette_slot(slot, false).contains(sx, sy)) continue;
            const int code = TRACK_PALETTE[tab][i];
            // An empty or unavailable slot ends the tap without issuing anything.
            if (code == 0 || !piece_slot_available(tm, code)) return;
            if (code == PALETTE_FILLER)
                filler_button(tm);
            else
                tm.issue(code);
            return;
        }
        if (tm.Mode != EDIT_MODE_OBJECTS) return;
        int code = 0;
        if (palette_slot(slot, false).contains(sx, sy)) code = SCENERY_PALETTE_LOWER[tab][i];
        // Tested second, so the upper row wins where both contain the point.
        if (palette_slot(slot, true).contains(sx, sy)) code = SCENERY_PALETTE_UPPER[tab][i];
        if (code != 0) {
            tm.natur = code;
            return;
        }
    }
}

}  // namespace

bool PanelRect::contains(double x, double y) const {
    // Edges count as inside, so touching rectangles share their border: y 410 lies in both the
    // lower and the upper palette area.
    return real_ge(x, x1) && real_le(x, x2) && real_ge(y, y1) && real_le(y, y2);
}

PanelRect palette_slot(int slot, bool upper) {
    // Slots count from 1, so slot 1 starts one PALETTE_SLOT_STEP from PALETTE_SLOT_X0.
    const double x1 = PALETTE_SLOT_X0 + PALETTE_SLOT_STEP * slot;
    const PanelRect& row = upper ? PALETTE_UPPER_ROW : PALETTE_LOWER_ROW;
    return {x1, row.y1, x1 + PALETTE_SLOT_W, row.y2};
}

bool on_panel(double sx, double sy, bool scenery_mode) {
    for (const PanelRect& r : PANEL_AREAS)
        if (r.contains(sx, sy)) return true;
    // The point (750, 200) is panel in scenery mode but world in track mode.
    if (scenery_mode)
        for (const PanelRect& r : SCENERY_PANEL_AREAS)
            if (r.contains(sx, sy)) return true;
    return false;
}

double panel_x(const Track_maker& tm, double wx) {
    const View& v = tm.rt().view();
    // With a view at x 200 and 1600 wide on a screen 800 wide, world x 600 gives 400 * 800 / 1600
    // = 200, so the panel rectangles hold at any zoom.
    return (wx - v.x) * EDITOR_SCREEN_W / v.w;
}

double panel_y(const Track_maker& tm, double wy) {
    const View& v = tm.rt().view();
    return (wy - v.y) * EDITOR_SCREEN_H / v.h;
}

bool piece_slot_available(const Track_maker& tm, int code) {
    const auto& g = tm.g();
    switch (code) {
        case PALETTE_FILLER:
            return heading_number_normalized(g.dir) >= 0 && scr_diagonal(g.dir) == 0;
        case PIECE_SWITCH2:
            return g.nr_of_lanes > 1;
        case PIECE_SWITCH3:
            // Needs a lane on either side: of three lanes only lane 1 qualifies, of two none.
            return g.lane >= 1 && g.lane <= g.nr_of_lanes - 2;
        default:
            return true;
    }
}

bool panel_tap(Track_maker& tm, const TouchEvent& e) {
    const double sx = panel_x(tm, e.wx), sy = panel_y(tm, e.wy);
    // Judged in the mode the tap arrived in, before a tab can change it.
    const bool panel = on_panel(sx, sy, tm.Mode == EDIT_MODE_OBJECTS);
    if (tm.helping == 1) {
        if (HELP_NEXT.contains(sx, sy) && tm.help_page < HELP_PAGES - 1) ++tm.help_page;
        if (HELP_PREVIOUS.contains(sx, sy) && tm.help_page > 0) --tm.help_page;
        return true;
    }
    // One control after the other with the same point; a mode tab changes the mode at once, and
    // the dialogs and the test drive leave both modes, so nothing after them answers.
    for (const PanelButton& b : PANEL_BUTTON_MAP) {
        if (tm.Mode != EDIT_MODE_TRACK && tm.Mode != EDIT_MODE_OBJECTS) return true;
        if (in_mode(b.modes, tm.Mode) && b.rect.contains(sx, sy)) act(tm, b.control);
    }
    palette_tap(tm, sx, sy);
    // helping is tested again because the Help button may have opened the help during this tap;
    // panel keeps a panel tap from selecting or placing an object.
    if (tm.Mode == EDIT_MODE_OBJECTS && tm.helping == 0) scenery_tap(tm, e.wx, e.wy, panel);
    return panel;
}

}  // namespace sr
