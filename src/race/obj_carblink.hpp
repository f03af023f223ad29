#pragma once
// obj_carblink: the start marker of the player's car, made one step after the car outside the
// editor. It stays where it was made, turned to the car's heading, and pulses four times (eleven
// steps up, eleven down) before it removes itself, about as long as the start lights take.
#include "engine/field_list.hpp"
#include "race/race_instance.hpp"

namespace sr {

inline constexpr double CARBLINK_FADE = 0.1;          // alfa change per step
inline constexpr int CARBLINK_HALF_PULSES = 8;        // removed once `step` passes 7
inline constexpr double CARBLINK_ALPHA_OFFSET = 0.2;  // drawn at alfa - 0.2

class obj_carblink : public Kind<obj_carblink, RaceInstance> {
  public:
    static constexpr std::string_view kName = "obj_carblink";

    double alfa = 0;  // opacity term
    int step = 0;     // half pulses done: even fades in, odd fades out

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(alfa, step)
};

}  // namespace sr
