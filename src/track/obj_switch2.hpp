#pragma once
// obj_switch2: the one-sided junction, a 192-px straight from which a car can leave for the
// neighbouring lane on its side `way` ("r": rows 2 and 4; "l": rows 3 and 5). Its picture is
// mirrored for side "l" (y scale -1). Laid by hand on the first or the last lane it turns toward
// the only neighbour there.
#include "track/obj_bitar.hpp"

namespace sr {

class obj_switch2 : public Kind<obj_switch2, obj_bitar> {
  public:
    static constexpr std::string_view kName = "obj_switch2";

  protected:
    int piece_code() const override { return PIECE_SWITCH2; }
    bool has_kerbs() const override { return true; }
    void create_defaults() override;
    void build_rows() override;

  private:
    // The lane this piece is listed in (the editor's current lane when it is listed nowhere).
    int own_lane() const;
};

}  // namespace sr
