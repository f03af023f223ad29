/*
 * Puts a short-lived spark on a car and throws two bursts of sparkles out behind it. make() links
 * the spark to the car by handle and fires the first burst; one timer fires the second and another
 * removes the spark, while on_step copies the car's position and angle.
 */
#include "race/obj_spark.hpp"

#include <nlohmann/json.hpp>

#include "engine/real.hpp"
#include "engine/runtime.hpp"
#include "race/car_visuals.hpp"
#include "race/car_visuals_constants.hpp"
#include "race/obj_car.hpp"

namespace sr {

namespace {

constexpr int SPARK_TIMER_AGAIN = 0;  // one step after creation: more sparkles, a new frame
constexpr int SPARK_TIMER_GONE = 1;   // two steps after creation: removed

}  // namespace

obj_spark& obj_spark::make(obj_car& car) {
    obj_spark& s = car.world().create<obj_spark>(car.x, car.y);
    s.parent = car.id();
    s.image_angle = car.image_angle;
    s.depth = car.depth - 1;
    // Has to follow the assignments above: sparkles() returns early without a valid parent and
    // aims by image_angle.
    s.sparkles();
    return s;
}

void obj_spark::on_create() {
    sprite_index = draw().sprite_id(SPARK_SPRITE);
    image_speed = 0;
    image_alpha = SPARK_ALPHA;
    image_index = static_cast<double>(rt().random().whole(SPARK_FRAMES - 1));
    set_timer(SPARK_TIMER_AGAIN, 1);
    set_timer(SPARK_TIMER_GONE, 2);
}

void obj_spark::sparkles() {
    obj_car* car = world().get<obj_car>(parent);
    if (!car) return;
    // The burst reads the car's particle system and sparkle type, so this comes first.
    car_particles_ensure(*car);
    const double behind = image_angle + 180;
    rt().particles().burst(car->bil_partsystem, car->sparkles,
                           x + lengthdir_x(CAR_EFFECT_BEHIND, behind),
                           y + lengthdir_y(CAR_EFFECT_BEHIND, behind), SPARK_SPARKLES);
}

void obj_spark::on_timer(int n) {
    if (n == SPARK_TIMER_AGAIN) {
        sparkles();
        image_index = static_cast<double>(rt().random().whole(SPARK_FRAMES - 1));
    } else if (n == SPARK_TIMER_GONE) {
        world().destroy(*this);
    }
}

void obj_spark::on_step() {
    const obj_car* car = world().get<obj_car>(parent);
    // With its car gone the spark stays where it was until the second timer removes it.
    if (!car) return;
    x = car->x;
    y = car->y;
    image_angle = car->image_angle;
}

void obj_spark::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
