#pragma once
// obj_kamera: the camera point of the player's car. Made when a lane change on a switch piece
// makes the look-ahead point jump, at the old look-ahead point; it glides (by the runtime's free
// motion) to the new one a little faster than the car, the view following it, and is removed
// once it has caught up. It is not drawn.
#include "race/race_instance.hpp"

namespace sr {

class obj_kamera : public Kind<obj_kamera, RaceInstance> {
  public:
    static constexpr std::string_view kName = "obj_kamera";

    void on_create() override { visible = false; }
};

}  // namespace sr
