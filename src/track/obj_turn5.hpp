#pragma once
// obj_turn5: a 45-degree turn of centre-line radius 288 px. Its origin is the arc centre.
#include "track/obj_bitar.hpp"

namespace sr {

class obj_turn5 : public TurnPiece<obj_turn5> {
  public:
    static constexpr std::string_view kName = "obj_turn5";
    static constexpr int kCode = PIECE_TURN5;
};

}  // namespace sr
