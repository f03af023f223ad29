#pragma once
// obj_spark: a spark that follows a car for two steps: the spark picture (a random frame of
// eight) at the car's position and angle, opacity 0.6, with 5 sparkles into the car's particle
// system behind the car when it is made and 5 more one step later. Made by a car accelerating
// hard and by the spark kick of a crash.
#include "engine/field_list.hpp"
#include "race/race_instance.hpp"

namespace sr {

class obj_car;

inline constexpr int SPARK_SPARKLES = 5;  // sparkles at creation and again one step later
inline constexpr int SPARK_FRAMES = 8;
inline constexpr double SPARK_ALPHA = 0.6;

class obj_spark : public Kind<obj_spark, RaceInstance> {
  public:
    static constexpr std::string_view kName = "obj_spark";

    Handle parent = NO_HANDLE;  // the car it follows

    // A spark on the car: parent, position and angle set, and the first sparkles out.
    static obj_spark& make(obj_car& car);

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(parent)

  private:
    void sparkles();
};

}  // namespace sr
