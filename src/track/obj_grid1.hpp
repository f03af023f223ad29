#pragma once
// obj_grid1: The start-grid straight (256 px): piece 0 of every lane, with the start line at point
// START_LINE_POS of its rows and the lane's start spots (grid_spot_point). No kerbs.
#include "track/obj_bitar.hpp"

namespace sr {

class obj_grid1 : public StraightPiece<obj_grid1> {
  public:
    static constexpr std::string_view kName = "obj_grid1";
    static constexpr int kCode = PIECE_GRID1;
    static constexpr bool kHasKerbs = false;
};

}  // namespace sr
