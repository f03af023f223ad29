#pragma once
// obj_meny_kuber: a cube drifting from right to left across every menu screen, turning slowly;
// about one in 21 shows the second frame and turns faster. Slow cubes are small, those of speed 5
// or more full size.
#include "engine/field_list.hpp"
#include "menu/menu_instance.hpp"

namespace sr {

class obj_meny_kuber : public Kind<obj_meny_kuber, MenuInstance> {
  public:
    static constexpr std::string_view kName = "obj_meny_kuber";

    double rot_speed = 0;  // degrees a step

    void on_create() override;
    void on_step() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(rot_speed)
};

// The picture scale of a drifting decoration of a speed: 1 / (6 - speed), at most full size.
double meny_decoration_scale(double speed);
// Whether a drifting decoration has left the screen on the left (its x below minus its width).
bool meny_decoration_gone(const Instance& self);

}  // namespace sr
