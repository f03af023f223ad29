#pragma once
// obj_turn4: a 45-degree turn of centre-line radius 224 px. Its origin is the arc centre.
#include "track/obj_bitar.hpp"

namespace sr {

class obj_turn4 : public TurnPiece<obj_turn4> {
  public:
    static constexpr std::string_view kName = "obj_turn4";
    static constexpr int kCode = PIECE_TURN4;
};

}  // namespace sr
