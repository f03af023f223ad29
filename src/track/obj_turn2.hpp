#pragma once
// obj_turn2: a 45-degree turn of centre-line radius 96 px. Its origin is the arc centre.
#include "track/obj_bitar.hpp"

namespace sr {

class obj_turn2 : public TurnPiece<obj_turn2> {
  public:
    static constexpr std::string_view kName = "obj_turn2";
    static constexpr int kCode = PIECE_TURN2;
};

}  // namespace sr
