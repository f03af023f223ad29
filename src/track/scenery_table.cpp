/*
 * Keeps the scenery figures in one constant array and answers questions about them by kind name.
 * scenery_table hands out the whole array and scenery_info a single row, while scenery_background
 * works on the text of the name alone and never consults the table. The array is fixed at compile
 * time, so its references and pointers stay valid for the whole run and the calls need no order.
 */
#include "track/scenery_table.hpp"

namespace sr {
namespace {

using F = PlacedFrame;
using C = TileColumn;
// Short names for the depth column: -10, -4 and 100 + 10 = 110, the larger depth lying further
// below.
constexpr double T = DEPTH_SCENERY_TREES, S = DEPTH_SCENERY, G = DEPTH_SCENERY_GROUND;

// Surplus rows fail to compile, but missing ones would be filled with empty names. The frame
// column counts only with F::Fixed, so the 0 of obj_tree1, obj_tyrewall and obj_staket is a
// placeholder.
constexpr std::array<SceneryInfo, SCENERY_KINDS> kScenery{{
    // kind, picture, frame rule, frame, turns, height, solid, tile column, cell, depth
    {"obj_tree1", "spr_tree", F::TreeRandom, 0, true, 10, true, C::ByAngle, 109, T},
    {"obj_tree2", "spr_tree", F::Fixed, 1, true, 10, true, C::ByAngle, 109, T},
    {"obj_tree3", "spr_tree", F::Fixed, 2, true, 10, true, C::ByAngle, 109, T},
    {"obj_tree4", "spr_tree", F::Fixed, 3, true, 10, true, C::ByAngle, 109, T},
    {"obj_tree5", "spr_tree", F::Fixed, 4, true, 10, true, C::ByAngle, 109, T},
    {"obj_tree6", "spr_tree", F::Fixed, 5, true, 10, true, C::ByAngle, 109, T},
    {"obj_reklam1", "spr_reklam1", F::Fixed, 0, true, 0, false, C::ByAngle, 182, S},
    {"obj_reklam2", "spr_reklam1", F::Fixed, 1, true, 0, false, C::ByAngle, 182, S},
    {"obj_reklam3", "spr_reklam1", F::Fixed, 2, true, 0, false, C::ByAngle, 182, S},
    {"obj_reklam4", "spr_reklam1", F::Fixed, 3, true, 0, false, C::ByAngle, 182, S},
    {"obj_reklam5", "spr_reklam1", F::Fixed, 4, true, 0, false, C::ByAngle, 182, S},
    {"obj_reklam6", "spr_reklam1", F::Fixed, 5, true, 0, false, C::ByAngle, 182, S},
    {"obj_reklam7", "spr_reklam1", F::Fixed, 6, true, 0, false, C::ByAngle, 182, S},
    {"obj_reklam8", "spr_reklam1", F::Fixed, 7, true, 0, false, C::ByDiagonal, 182, S},
    {"obj_reklam9", "spr_reklam1", F::Fixed, 8, true, 0, false, C::ByDiagonal, 182, S},
    {"obj_reklam10", "spr_reklam1", F::Fixed, 9, true, 0, false, C::ByDiagonal, 182, S},
    {"obj_reklam11", "spr_reklam1", F::Fixed, 10, true, 0, false, C::ByDiagonal, 182, S},
    {"obj_reklam12", "spr_reklam1", F::Fixed, 11, true, 0, false, C::ByDiagonal, 182, S},
    {"obj_tyrewall", "spr_tyrewall", F::TyreWall, 0, false, 4, true, C::ByFrame, 0, S},
    {"obj_staket", "spr_staket", F::Fence, 0, true, 4, true, C::ByAngle, 0, S},
    {"obj_50", "spr_brakingsigns", F::Fixed, 0, true, 0, false, C::ByAngle, 40, S},
    {"obj_100", "spr_brakingsigns", F::Fixed, 1, true, 0, false, C::ByAngle, 40, S},
    {"obj_150", "spr_brakingsigns", F::Fixed, 2, true, 0, false, C::ByAngle, 40, S},
    {"obj_200", "spr_brakingsigns", F::Fixed, 3, true, 0, false, C::ByAngle, 40, S},
    {"obj_mark1", "spr_mark", F::Fixed, 0, true, 0, false, C::ByDiagonal, 210, G},
    {"obj_mark2", "spr_mark", F::Fixed, 1, true, 0, false, C::ByDiagonal, 210, G},
    {"obj_mark3", "spr_mark", F::Fixed, 2, true, 0, false, C::ByDiagonal, 210, G},
}};

}  // namespace

const std::array<SceneryInfo, SCENERY_KINDS>& scenery_table() {
    return kScenery;
}

const SceneryInfo* scenery_info(std::string_view kind) {
    // The loop variable must stay a reference, since its address is returned; a copy would leave
    // the caller a dangling pointer. The first match wins, so kind names must be unique.
    for (const SceneryInfo& s : kScenery)
        if (s.kind == kind) return &s;
    return nullptr;
}

std::string scenery_background(std::string_view kind) {
    // The length test keeps substr from throwing on names shorter than three characters; those of
    // three or fewer give plain "bak". For example, obj_50 leaves "_50" and gives bak_50.
    return "bak" + std::string(kind.size() > 3 ? kind.substr(3) : std::string_view{});
}

}  // namespace sr
