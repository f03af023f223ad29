#pragma once
// obj_rak3: The three-unit straight (192 px).
#include "track/obj_bitar.hpp"

namespace sr {

class obj_rak3 : public StraightPiece<obj_rak3> {
  public:
    static constexpr std::string_view kName = "obj_rak3";
    static constexpr int kCode = PIECE_RAK3;
    static constexpr bool kHasKerbs = true;
};

}  // namespace sr
