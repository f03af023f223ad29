#pragma once
// obj_switch3: the two-sided junction, a 192-px straight of a middle lane from which a car can
// leave for either neighbouring lane (rows 4 and 5) and on which cars arrive from both (rows 2
// and 3).
#include "track/obj_bitar.hpp"

namespace sr {

class obj_switch3 : public Kind<obj_switch3, obj_bitar> {
  public:
    static constexpr std::string_view kName = "obj_switch3";

  protected:
    int piece_code() const override { return PIECE_SWITCH3; }
    bool has_kerbs() const override { return true; }
    void build_rows() override;
};

}  // namespace sr
