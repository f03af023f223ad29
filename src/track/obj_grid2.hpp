#pragma once
// obj_grid2: The extra grid straight (256 px): as the last piece of a lane it holds
// GRID_SPOTS_PER_PIECE more start spots behind the line. Kerbs as a straight.
#include "track/obj_bitar.hpp"

namespace sr {

class obj_grid2 : public StraightPiece<obj_grid2> {
  public:
    static constexpr std::string_view kName = "obj_grid2";
    static constexpr int kCode = PIECE_GRID2;
    static constexpr bool kHasKerbs = true;
};

}  // namespace sr
