#pragma once
// obj_rak2: The two-unit straight (128 px).
#include "track/obj_bitar.hpp"

namespace sr {

class obj_rak2 : public StraightPiece<obj_rak2> {
  public:
    static constexpr std::string_view kName = "obj_rak2";
    static constexpr int kCode = PIECE_RAK2;
    static constexpr bool kHasKerbs = true;
};

}  // namespace sr
