#pragma once
// obj_switch1: the crossover, a 192-px straight on which a car can change from one slot of its
// lane to the other: besides its slot rows it has row 2 (left slot to right slot) and row 3
// (right to left).
#include "track/obj_bitar.hpp"

namespace sr {

class obj_switch1 : public Kind<obj_switch1, obj_bitar> {
  public:
    static constexpr std::string_view kName = "obj_switch1";

  protected:
    int piece_code() const override { return PIECE_SWITCH1; }
    bool has_kerbs() const override { return true; }
    void build_rows() override;
};

}  // namespace sr
