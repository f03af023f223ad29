#pragma once
// obj_turn1: the hairpin, a half circle of centre-line radius 32 px that reverses the heading and
// ends one lane spacing to its side. Its rows follow its rotation angle, which becomes its `grad`
// at set-up. It stands a guard rail but takes no kerbs.
#include "track/obj_bitar.hpp"

namespace sr {

class obj_turn1 : public Kind<obj_turn1, obj_bitar> {
  public:
    static constexpr std::string_view kName = "obj_turn1";

  protected:
    int piece_code() const override { return PIECE_TURN1; }
    bool has_rail() const override { return true; }
    bool has_mask_picture() const override { return true; }
    void build_rows() override;
};

}  // namespace sr
