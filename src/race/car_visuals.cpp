// The car's visuals over its life: the set-up one step after creation, the step's shadow,
// camera, sound, zoom and culling work, and the release of everything on its removal.
#include "race/car_visuals.hpp"

#include "engine/runtime.hpp"
#include "race/car_crash.hpp"
#include "race/car_visuals_constants.hpp"
#include "race/car_visuals_parts.hpp"
#include "race/obj_bilskugga.hpp"
#include "race/obj_car.hpp"
#include "race/obj_carblink.hpp"
#include "race/obj_kamera.hpp"
#include "race/obj_spark.hpp"
#include "race/race_game.hpp"
#include "track/obj_natur_parent.hpp"
#include "track/obj_skugga.hpp"

namespace sr {

namespace {

// Shadows lie just behind their car.
constexpr double SHADOW_DEPTH_BEHIND = 0.5;

void make_shadow(obj_car& car) {
    // A shadow that still exists is kept, so a repeated call cannot leave a second one behind.
    if (car.world().exists(car.skugga)) return;
    auto& s = car.world().create<obj_bilskugga>(car.x + car.skugg_height, car.y + car.skugg_height);
    s.sprite_index = car.sprite_index;
    s.image_index = car.image_index;
    s.image_angle = car.image_angle;
    s.image_alpha = car.crash == CRASH_RETURNING ? SHADOW_ALPHA_GHOST : SHADOW_ALPHA;
    // The depth is set only here, as are the sprite and frame; shadow_step does not refresh them.
    s.depth = car.depth + SHADOW_DEPTH_BEHIND;
    car.skugga = s.id();
}

// The start marker of the class picture the car wears (none for a picture of no class).
void make_start_marker(obj_car& car) {
    // The class is recognised by the sprite's name; with no sprite info every entry is skipped and
    // no marker is made.
    const SpriteInfo* picture = car.rt().assets().sprite_info(car.sprite_index);
    for (const CarClassLooks& looks : CAR_CLASS_LOOKS) {
        if (!picture || picture->name != looks.car) continue;
        auto& m = car.world().create<obj_carblink>(car.x, car.y);
        m.direction = car.image_angle;
        m.sprite_index = car.draw().sprite_id(looks.blink);
        return;
    }
}

// Keeps the shadow on its car by writing the place outright each step, shifted by skugg_height on
// both axes: a car at (100, 200) with height 5 has its shadow at (105, 205). A shadow that is
// already gone is skipped, not made again.
void shadow_step(obj_car& car) {
    auto* s = car.world().get<obj_bilskugga>(car.skugga);
    if (!s) return;
    s->image_angle = car.image_angle;
    s->x = car.x + car.skugg_height;
    s->y = car.y + car.skugg_height;
    s->speed = car.speed;
    s->direction = car.direction;
    s->image_alpha = car.crash == CRASH_RETURNING ? SHADOW_ALPHA_GHOST : SHADOW_ALPHA;
}

}  // namespace

// Meant to run once per car: the sound and the shadow guard themselves against a second call, but
// the start marker would be made again.
void car_visuals_setup(obj_car& car) {
    car_particles_ensure(car);
    car_sound_setup(car);
    make_shadow(car);
    if (car.is_player() && !editor_open(car.game())) make_start_marker(car);
    car.g().BlurDir = car.image_angle;
}

void car_visuals_step(obj_car& car) {
    // Refreshed before the other parts run, so a reader later in this step gets the current
    // answer; cars other than the player's skip the search by name.
    if (car.is_player()) car.free_camera_seen = free_camera_exists(car.game());
    // A frozen car's shadow keeps its last place and look, while the parts below are still called
    // and decide for themselves.
    if (car.not_frozen()) shadow_step(car);
    car_camera_step(car);
    car_sound_step(car);
    car_zoom_step(car);
    car_culling_step(car);
}

void car_visuals_release(obj_car& car) {
    World& w = car.world();
    if (car.skugga != NO_HANDLE) w.destroy(car.skugga);
    // Clearing the handle makes a second release skip the shadow.
    car.skugga = NO_HANDLE;
    // This covers every obj_spark in the world, whichever car it follows.
    for (obj_spark& s : w.each<obj_spark>()) w.destroy(s);
    if (car.is_player())
        for (obj_kamera& k : w.each<obj_kamera>()) w.destroy(k);
    car_particles_release(car);
    // Scenery may be inactive from culling, and once this car is gone its step can no longer wake
    // it.
    w.activate_kind<obj_natur_parent>();
    w.activate_kind<obj_skugga>();
    car_sound_release(car);
}

}  // namespace sr
