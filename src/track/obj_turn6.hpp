#pragma once
// obj_turn6: a 45-degree turn of centre-line radius 352 px. Its origin is the arc centre.
#include "track/obj_bitar.hpp"

namespace sr {

class obj_turn6 : public TurnPiece<obj_turn6> {
  public:
    static constexpr std::string_view kName = "obj_turn6";
    static constexpr int kCode = PIECE_TURN6;
};

}  // namespace sr
