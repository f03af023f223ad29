// The car's particle system, its particle types and the effects that go into it: rail sparks,
// tyre smoke and crash dust, and the sparkles of its obj_spark objects.
#include <algorithm>

#include "engine/real.hpp"
#include "engine/runtime.hpp"
#include "race/car_visuals.hpp"
#include "race/car_visuals_constants.hpp"
#include "race/obj_car.hpp"
#include "race/obj_spark.hpp"

namespace sr {

namespace {

// The looks of the car's particle types (sizes, speeds, directions and orientations as a range,
// a change per step and a wiggle; lives in steps).
PartType rail_spark_type(SpriteId picture) {
    PartType t;
    // Without the picture the sparks fall back to the built-in Spark shape, so the type can be
    // drawn either way.
    if (picture != NO_SPRITE)
        t.sprite = picture;
    else
        t.shape = PartShape::Spark;
    t.colors = 3;
    t.color[0] = C_WHITE;
    t.color[1] = C_YELLOW;
    t.color[2] = C_BLACK;
    t.life_min = 0;
    t.life_max = 15;
    // Wiggle aside, a spark that starts at size 1 is down to 0 after 10 steps, before the longest
    // life of 15 is over.
    t.size = {1, 1.5, -0.1, 0.5};
    t.speed = {0, 10, -1, 0.5};
    t.direction = {0, 360, 0, 2};
    t.orientation = {0, 360, 0, 20};
    return t;
}

// The puff vanishes by fading, not by shrinking: even the smallest, 0.4 - 15 * 0.02, still has
// size 0.1 at the longest life. The starting opacity of 1 holds only until scr_smoke_effect sets
// it from the speed.
PartType smoke_type(Color c) {
    PartType t;
    t.shape = PartShape::Smoke;
    t.color[0] = c;
    t.alphas = 2;
    t.alpha[0] = 1;
    t.alpha[1] = 0;
    t.life_min = 0;
    t.life_max = 15;
    t.size = {0.4, 0.5, -0.02, 0};
    return t;
}

PartType sparkle_type() {
    PartType t;
    t.shape = PartShape::Spark;
    t.color[0] = C_WHITE;
    t.life_min = 0;
    t.life_max = 30;
    t.size = {0.1, 0.3, -0.02, 0.1};
    t.speed = {0, 10, -1, 3};
    t.direction = {0, 360, 0, 5};
    t.orientation = {0, 360, 0, 0};
    return t;
}

PartTypeId new_type(Particles& parts, const PartType& look) {
    const PartTypeId id = parts.type_create();
    if (PartType* t = parts.type(id)) *t = look;
    return id;
}

// Clearing the id makes a second release harmless.
void free_type(Particles& parts, PartTypeId& t) {
    if (t != NO_PARTTYPE) parts.type_free(t);
    t = NO_PARTTYPE;
}

// The point CAR_EFFECT_BEHIND px from the car toward `heading`.
void from_car(const obj_car& car, double heading, double& px, double& py) {
    px = car.x + lengthdir_x(CAR_EFFECT_BEHIND, heading);
    py = car.y + lengthdir_y(CAR_EFFECT_BEHIND, heading);
}

}  // namespace

// Every effect that bursts particles calls this first, so the system and its five types come into
// being with the first one. A stored id is not enough: the system must also still exist, or
// everything is created again.
void car_particles_ensure(obj_car& car) {
    Particles& parts = car.rt().particles();
    if (car.bil_partsystem != NO_PARTSYSTEM && parts.system_exists(car.bil_partsystem)) return;
    car.bil_partsystem = parts.system_create(CAR_PARTSYSTEM_DEPTH);
    car.gnistor = new_type(parts, rail_spark_type(car.draw().sprite_id(SPARK_PARTICLE_SPRITE)));
    car.smoke = new_type(parts, smoke_type(C_GRAY));
    car.grass_smoke = new_type(parts, smoke_type(C_GREEN));
    car.sand_smoke = new_type(parts, smoke_type(C_GRAY));
    car.sparkles = new_type(parts, sparkle_type());
}

void car_particles_release(obj_car& car) {
    Particles& parts = car.rt().particles();
    if (car.bil_partsystem != NO_PARTSYSTEM) parts.system_free(car.bil_partsystem);
    car.bil_partsystem = NO_PARTSYSTEM;
    free_type(parts, car.gnistor);
    free_type(parts, car.smoke);
    free_type(parts, car.grass_smoke);
    free_type(parts, car.sand_smoke);
    free_type(parts, car.sparkles);
}

void scr_gnistor_effect(obj_car& car, int side) {
    car_particles_ensure(car);
    double px = 0, py = 0;
    // Adding 180 turns the heading to the rear, and `side` swings it toward one rear corner: 1 and
    // -1 give mirrored points.
    from_car(car, car.image_angle + 180 + RAIL_SPARK_CORNER * side, px, py);
    car.rt().particles().burst(car.bil_partsystem, car.gnistor, px, py, RAIL_SPARK_COUNT);
}

void scr_smoke_effect(obj_car& car, PartTypeId type) {
    car_particles_ensure(car);
    Particles& parts = car.rt().particles();
    if (PartType* t = parts.type(type)) {
        t->alphas = 2;
        // The faster the car, the denser the smoke: at half of SMOKE_ALPHA_SPEED it starts at 0.5,
        // from the full value on at 1. This rewrites the type itself, so it must come before the
        // burst.
        t->alpha[0] = std::min(1.0, car.hastighet / SMOKE_ALPHA_SPEED);
        t->alpha[1] = 0;
    }
    double px = 0, py = 0;
    from_car(car, car.image_angle + 180, px, py);
    parts.burst(car.bil_partsystem, type, px, py, 1);
}

void car_throw_spark(obj_car& car) {
    obj_spark::make(car);
}

void car_tyre_smoke(obj_car& car) {
    // Needed although scr_smoke_effect does the same: car.smoke is read for the call before that
    // function runs, so without this the first puff would carry an id from before the types were
    // created.
    car_particles_ensure(car);
    scr_smoke_effect(car, car.smoke);
}

void car_rail_sparks(obj_car& car, int side) {
    scr_gnistor_effect(car, side);
}

}  // namespace sr
