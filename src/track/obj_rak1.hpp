#pragma once
// obj_rak1: The one-unit straight (64 px).
#include "track/obj_bitar.hpp"

namespace sr {

class obj_rak1 : public StraightPiece<obj_rak1> {
  public:
    static constexpr std::string_view kName = "obj_rak1";
    static constexpr int kCode = PIECE_RAK1;
    static constexpr bool kHasKerbs = true;
};

}  // namespace sr
