#pragma once
// The scenery kinds' figures in one place: picture, frame and rotation when placed in the editor,
// shadow height, solidity, how a race picks the tile cell, the tile cell size and the drawing
// layer.
#include <array>
#include <string>
#include <string_view>

#include "track/track_constants.hpp"

namespace sr {

// The frame a newly placed object takes in the editor.
enum class PlacedFrame {
    Fixed,       // SceneryInfo::frame
    TreeRandom,  // 0 or 6, at random
    TyreWall,    // rotate / 45 + 8 x (variant - 1), the variant being the editor's tool 1 to 4
    Fence,       // rotate / 45
};

// Which cell of its background strip a race tile shows.
enum class TileColumn {
    ByAngle,     // rotation / 45
    ByDiagonal,  // 0 on the axes, 1 on the diagonals
    ByFrame,     // the frame (the tyre wall carries its rotation in it)
};

struct SceneryInfo {
    std::string_view kind;
    std::string_view sprite;
    PlacedFrame frame_rule;
    int frame;   // with PlacedFrame::Fixed
    bool turns;  // placed with the editor's rotation; otherwise with rotation 0
    int height;  // shadow offset in px; above 0 the object casts a shadow
    bool solid;  // a crashed car hits it
    TileColumn column;
    int cell;  // tile cell size in px; 0: the height of the picture
    double depth;
};

inline constexpr int SCENERY_KINDS = 27;
inline constexpr int SCENERY_GRID = 32;  // the editor's snapping grid for scenery

// Drawing layers of scenery: trees over everything on the ground, boards, walls and fences over
// the track, ground covers under the pieces.
inline constexpr double DEPTH_SCENERY_TREES = -10;
inline constexpr double DEPTH_SCENERY = -4;
inline constexpr double DEPTH_SCENERY_GROUND = PIECE_DEPTH + 10;

const std::array<SceneryInfo, SCENERY_KINDS>& scenery_table();
// The figures of a scenery kind by its name; nullptr for a name that is not scenery.
const SceneryInfo* scenery_info(std::string_view kind);
// The race background strip of a scenery kind: "bak" + its name without the first three
// characters (obj_tree1 gives bak_tree1).
std::string scenery_background(std::string_view kind);

}  // namespace sr
