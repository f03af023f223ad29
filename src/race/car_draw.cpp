// The car's drawing, with its brake lights, and what the motion blur reads from the cars.
#include <algorithm>
#include <cmath>

#include "engine/draw.hpp"
#include "engine/real.hpp"
#include "engine/runtime.hpp"
#include "race/Race_controller.hpp"
#include "race/car_visuals.hpp"
#include "race/car_visuals_constants.hpp"
#include "race/car_visuals_parts.hpp"
#include "race/obj_car.hpp"
#include "race/race_game.hpp"

namespace sr {

namespace {

// The brake-light overlay of the car's class picture; NO_SPRITE for none.
SpriteId brake_light(const obj_car& car) {
    const SpriteInfo* picture = car.rt().assets().sprite_info(car.sprite_index);
    if (!picture) return NO_SPRITE;
    for (const CarClassLooks& looks : CAR_CLASS_LOOKS)
        if (picture->name == looks.car)
            return looks.brake_light.empty() ? NO_SPRITE : car.draw().sprite_id(looks.brake_light);
    return NO_SPRITE;
}

// The opacity the car draws itself at: under the motion blur, the part of it that the blur's
// sharp copy on top does not give.
double drawn_alpha(const obj_car& car) {
    const RaceScope& gl = car.g();
    if (gl.blur_enabled != 1 || gl.P1_Finished != 0) return car.image_alpha;
    const obj_car* player = car.is_player() ? &car : players_car(car.game());
    const bool blurred = player && player->motion_blur_seen;
    if (!blurred) return car.image_alpha;
    if (!car.is_player()) return car.blurlevel + 1 - car.image_alpha;
    return car.image_alpha - gl.BlurSpeed;
}

}  // namespace

void car_draw(obj_car& car) {
    if (car.sprite_index == NO_SPRITE) return;
    Draw& d = car.draw();
    const double alpha = std::clamp(drawn_alpha(car), 0.0, 1.0);
    d.sprite_ext(car.sprite_index, car.image_index, car.x, car.y, car.image_xscale,
                 car.image_yscale, car.image_angle, car.image_blend, alpha);
    if (car.gasar != 0) return;
    const SpriteId light = brake_light(car);
    if (light != NO_SPRITE)
        d.sprite_ext(light, car.image_index, car.x, car.y, car.image_xscale, car.image_yscale,
                     car.image_angle, car.image_blend, alpha);
}

void car_blur_inputs(obj_car& car) {
    World& w = car.world();
    if (car.is_player()) {
        // The developer camera moves the view by itself: no motion blur while it exists.
        if (car.free_camera_seen)
            while (Instance* blur = w.first_named(SPEEDBLUR_KIND)) w.destroy(*blur);
        car.motion_blur_seen =
            car.g().blur_enabled == 1 && w.first_named(SPEEDBLUR_KIND) != nullptr;
    }
    if (free_camera_seen(car)) return;
    RaceScope& gl = car.g();
    if (gl.blur_enabled != 1 || gl.PAUSE != 0) return;
    const View& v = car.rt().view();
    if (car.is_player()) {
        gl.BlurSpeed = point_distance(gl.prev_xview, gl.prev_yview, v.x, v.y) / BLUR_SCALE;
        gl.BlurDir = point_direction(gl.prev_xview, gl.prev_yview, v.x, v.y);
    }
    const double dx = (v.x - gl.prev_xview) - (car.x - car.xprevious);
    const double dy = (v.y - gl.prev_yview) - (car.y - car.yprevious);
    car.blurlevel = std::clamp(std::hypot(dx, dy) / BLUR_SCALE, 0.0, 1.0);
}

}  // namespace sr
