#pragma once
// obj_bilskugga: a car's shadow, made by the car one step after its creation: the car's picture,
// frame and angle drawn black at opacity 0.5 (0.3 while the car glides back to its slot), offset
// by the car's skugg_height on both axes, just behind the car. The car moves it every step and
// gives it its own free motion, so it flies along with a crashed car; the message box holds that
// motion as it holds the car's.
#include "game/message_held.hpp"
#include "race/race_instance.hpp"

namespace sr {

class obj_bilskugga : public Kind<obj_bilskugga, RaceInstance>, public MessageHeld {
  public:
    static constexpr std::string_view kName = "obj_bilskugga";

    void on_create() override;
};

}  // namespace sr
