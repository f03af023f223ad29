#pragma once
// obj_par: the placement probe. A piece laid by hand in the editor makes one at its set-up: a
// shape-only copy of the piece at the piece's origin. In the collision phase of that step it
// notes any other piece it overlaps; one step later (its first timer) it notes whether its box
// reaches outside the build area. The piece then reads the verdict (its second timer, which runs
// after every first timer of the step) and destroys the probe.
#include "engine/field_list.hpp"
#include "track/track_instance.hpp"

namespace sr {

class obj_bitar;

class obj_par : public Kind<obj_par, TrackInstance> {
  public:
    static constexpr std::string_view kName = "obj_par";

    int tabort = 0;            // 1 once a test has rejected the placement
    Handle piece = NO_HANDLE;  // the piece it probes

    // Takes the shape of the piece (its collision shape, pose and, where the kind calls for it,
    // frame) and remembers the piece.
    void copy_shape(const obj_bitar& p);
    // The build-area test on the probe's box as it stands now; true when it reaches outside.
    bool outside_build_area() const;

    void on_create() override;
    void on_timer(int n) override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(tabort, piece)

  private:
    // Overlap with a piece of the track (collision phase).
    void touches_piece(const obj_bitar& other);
};

}  // namespace sr
