#pragma once
// obj_rak5: The five-unit straight (320 px).
#include "track/obj_bitar.hpp"

namespace sr {

class obj_rak5 : public StraightPiece<obj_rak5> {
  public:
    static constexpr std::string_view kName = "obj_rak5";
    static constexpr int kCode = PIECE_RAK5;
    static constexpr bool kHasKerbs = true;
};

}  // namespace sr
