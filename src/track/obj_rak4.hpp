#pragma once
// obj_rak4: The four-unit straight (256 px).
#include "track/obj_bitar.hpp"

namespace sr {

class obj_rak4 : public StraightPiece<obj_rak4> {
  public:
    static constexpr std::string_view kName = "obj_rak4";
    static constexpr int kCode = PIECE_RAK4;
    static constexpr bool kHasKerbs = true;
};

}  // namespace sr
