#pragma once
// obj_turn3: a 45-degree turn of centre-line radius 160 px. Its origin is the arc centre.
#include "track/obj_bitar.hpp"

namespace sr {

class obj_turn3 : public TurnPiece<obj_turn3> {
  public:
    static constexpr std::string_view kName = "obj_turn3";
    static constexpr int kCode = PIECE_TURN3;
};

}  // namespace sr
