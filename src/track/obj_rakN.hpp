#pragma once
// obj_rakN: the filler straight that brings a lane back onto the 64-px build grid. It exists only
// on the headings 0, 90, 180 and 270 with a length of 1 to 63 px (`xlength` on 0 and 180,
// `ylength` on 90 and 270); its picture shows one frame per length. Laid by hand it is never
// probed, and it never has kerbs. A filler whose heading or length is outside that range builds
// no rows and shows nothing.
#include "track/obj_bitar.hpp"

namespace sr {

class obj_rakN : public Kind<obj_rakN, obj_bitar> {
  public:
    static constexpr std::string_view kName = "obj_rakN";

  protected:
    int piece_code() const override { return PIECE_RAKN; }
    bool takes_editor_kerbs() const override { return true; }  // taken, then dropped at set-up
    bool makes_probe() const override { return false; }
    void create_defaults() override;
    void build_rows() override;
};

}  // namespace sr
