/*
 * Finds, creates and destroys scenery at a world point. The tap and the held right button share
 * one lookup of the nearest object, and `marked` on Track_maker carries the selection between taps
 * and to the frame drawing. A tap first settles the selection, then places, then deletes, and each
 * stage relies on what the one before left in `marked`.
 */
#include "editor/scenery_tools.hpp"

#include <cmath>

#include "editor/Track_maker.hpp"
#include "editor/editor_art.hpp"
#include "editor/editor_game.hpp"
#include "engine/collision.hpp"
#include "engine/draw.hpp"
#include "engine/real.hpp"
#include "engine/runtime.hpp"
#include "track/obj_natur_parent.hpp"

namespace sr {
namespace {

// Tool codes and the objects they make.
struct SceneryTool {
    int code;
    std::string_view kind;
};
// The codes have gaps (13 to 19 and 29), so the table is searched by code, not indexed. Codes 1 to
// 4 make the same kind.
constexpr std::array<SceneryTool, 30> SCENERY_TOOLS{{
    {1, "obj_tyrewall"},  {2, "obj_tyrewall"},  {3, "obj_tyrewall"}, {4, "obj_tyrewall"},
    {5, "obj_reklam1"},   {6, "obj_reklam2"},   {7, "obj_reklam3"},  {8, "obj_reklam4"},
    {9, "obj_reklam5"},   {10, "obj_reklam6"},  {11, "obj_staket"},  {12, "obj_reklam7"},
    {20, "obj_tree1"},    {21, "obj_tree2"},    {22, "obj_tree3"},   {23, "obj_tree4"},
    {24, "obj_tree5"},    {25, "obj_tree6"},    {26, "obj_mark1"},   {27, "obj_mark2"},
    {28, "obj_mark3"},    {30, "obj_50"},       {31, "obj_100"},     {32, "obj_150"},
    {33, "obj_200"},      {34, "obj_reklam8"},  {35, "obj_reklam9"}, {36, "obj_reklam10"},
    {37, "obj_reklam11"}, {38, "obj_reklam12"},
}};

constexpr double ROTATE_STEP = 45;
constexpr double EDGE_BOX = 24;  // the box of an object without a picture

}  // namespace

std::string_view scenery_tool_kind(int code) {
    if (code <= 0) return {};
    for (const SceneryTool& t : SCENERY_TOOLS)
        if (t.code == code) return t.kind;
    return {};
}

Handle scr_nearest_delete_obj(const Track_maker& tm, double wx, double wy) {
    Handle best = NO_HANDLE;
    double best_d = 0;
    for (obj_natur_parent* o : collision_point_all<obj_natur_parent>(tm.world(), wx, wy)) {
        const double d = point_distance(wx, wy, o->x, o->y);
        // The strict < keeps the first object found when distances are equal.
        if (best == NO_HANDLE || d < best_d) {
            best = o->id();
            best_d = d;
        }
    }
    return best;
}

void scenery_tap(Track_maker& tm, double wx, double wy, bool on_panel) {
    auto& g = tm.g();
    if (!on_panel) {
        if (g.build_over == 1) tm.marked = NO_HANDLE;
        // With build_over at 1 and a tool chosen the selection stays empty, so the new object goes
        // on top; otherwise an object under the tap is selected and blocks placing.
        if (!(g.build_over == 1 && tm.natur > 0)) tm.marked = scr_nearest_delete_obj(tm, wx, wy);
    }
    if (tm.natur > 0 && !on_panel && tm.marked == NO_HANDLE) {
        const std::string_view kind = scenery_tool_kind(tm.natur);
        if (!kind.empty()) tm.world().create_by_name(kind, wx, wy);
    }
    // This also runs for a tap on the panel, so choosing the delete tool destroys an object
    // selected earlier.
    if (tm.natur == NATUR_DELETE && tm.marked != NO_HANDLE) {
        tm.world().destroy(tm.marked);
        tm.marked = NO_HANDLE;
    }
}

void delete_scenery_under(Track_maker& tm, double wx, double wy) {
    const Handle h = scr_nearest_delete_obj(tm, wx, wy);
    if (h == NO_HANDLE) return;
    tm.world().destroy(h);
    // Cleared whichever object was selected, so marked cannot keep the handle just destroyed.
    tm.marked = NO_HANDLE;
}

void scenery_held_right(Track_maker& tm) {
    const Input& in = tm.rt().input();
    if (!in.right_held() || !in.key_held(Key::Shift)) return;
    delete_scenery_under(tm, in.pointer().wx, in.pointer().wy);
}

int rotate_by(int rotate, int notches) {
    // One notch down from 0 gives -45, which fmod_floor brings to 315.
    const double r = fmod_floor(rotate + ROTATE_STEP * notches, 360);
    return static_cast<int>(std::lround(r)) % 360;
}

void draw_selection_frame(Track_maker& tm) {
    const auto* o = tm.world().get<obj_natur_parent>(tm.marked);
    if (!o) return;
    const SpriteInfo* info = tm.rt().assets().sprite_info(o->sprite_index);
    // fabs keeps the size positive for mirrored objects: width 40 at scale -1 stays 40, and an
    // origin at x 100 gives edges 80 and 120.
    const double w = info ? info->width * std::fabs(o->image_xscale) : EDGE_BOX;
    const double h = info ? info->height * std::fabs(o->image_yscale) : EDGE_BOX;
    const double l = o->x - w / 2, t = o->y - h / 2, r = o->x + w / 2, b = o->y + h / 2;
    Draw& d = tm.draw();
    const SpriteId edge = d.sprite_id(SPR_EDGE);
    d.sprite_ext(edge, 0, l, t, 1, 1, 0, C_WHITE, 1);
    d.sprite_ext(edge, 0, l, b, 1, 1, 90, C_WHITE, 1);
    d.sprite_ext(edge, 0, r, b, 1, 1, 180, C_WHITE, 1);
    d.sprite_ext(edge, 0, r, t, 1, 1, 270, C_WHITE, 1);
}

}  // namespace sr
