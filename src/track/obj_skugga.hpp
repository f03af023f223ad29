#pragma once
// obj_skugga: the shadow of a tall scenery object: its picture, frame and rotation drawn black at
// half opacity, offset by the object's height to the right and down, one layer beneath it. It has
// no behaviour; its object destroys it.
#include "track/track_instance.hpp"

namespace sr {

class obj_skugga : public Kind<obj_skugga, TrackInstance> {
  public:
    static constexpr std::string_view kName = "obj_skugga";
};

}  // namespace sr
