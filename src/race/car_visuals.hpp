#pragma once
// What a slot car shows and sounds: its shadow, the look-ahead camera and zoom of the player's
// car, the positional engine sound, sparks and smoke in the car's own particle system, the start
// marker, the culling of distant scenery at the highest graphics level, the car's drawing and the
// values the motion blur reads.
#include <cstdint>

#include "engine/field_list.hpp"
#include "engine/particles.hpp"
#include "platform/audio.hpp"
#include "platform/color.hpp"

namespace sr {

class obj_car;
using Handle = std::uint64_t;

// The visuals' fields on the car (obj_car derives from this).
struct CarVisuals {
    double skugg_height = 5;  // shadow offset on both axes (5 for spr_car/spr_nascar, 3 spr_f1)
    Handle skugga = 0;        // its shadow, an obj_bilskugga made one step after creation
    int motor_ljud = 0;       // 1 once the engine sound plays
    EmitterId sound_bil = NO_EMITTER;  // the positional emitter (NO_EMITTER once released)
    VoiceId car_sound = NO_VOICE;      // the looping engine sound on it
    int camera_created = 0;            // 1 once a camera point was made on the current piece
    int zoomen = 0;                    // zoom count 0..25
    int update = 0;                    // steps until the next scenery culling
    double blurlevel = 1;              // the car's blur term, 0..1
    PartSystemId bil_partsystem = NO_PARTSYSTEM;  // the car's own particle system
    PartTypeId gnistor = NO_PARTTYPE;             // rail sparks
    PartTypeId smoke = NO_PARTTYPE;               // tyre smoke, dust over obj_mark3
    PartTypeId grass_smoke = NO_PARTTYPE;         // dust over obj_mark1
    PartTypeId sand_smoke = NO_PARTTYPE;          // dust over obj_mark2
    PartTypeId sparkles = NO_PARTTYPE;            // the sparkles of the car's obj_spark objects
    Color sand_farg = rgb(168, 140, 83);
    Color gras2_farg = rgb(115, 115, 12);
    // What the player's car found in its step (looked up once a step by name, for every car):
    // the developer free camera, and the motion blur.
    bool free_camera_seen = false;
    bool motion_blur_seen = false;

    SR_FIELDS(skugg_height, skugga, motor_ljud, sound_bil, car_sound, camera_created, zoomen,
              update, blurlevel, bil_partsystem, gnistor, smoke, grass_smoke, sand_smoke, sparkles,
              sand_farg, gras2_farg)
};

// One step after creation: the car's particle system and types (made at the latest here; the
// effects make them when asked earlier), the engine sound, the shadow, the start marker, BlurDir.
void car_visuals_setup(obj_car& car);
// Step 9 of the car's order of work: shadow, camera, engine sound, zoom and scenery culling.
void car_visuals_step(obj_car& car);
// Step 11: the motion blur's inputs.
void car_blur_inputs(obj_car& car);
// The car's drawing in the world.
void car_draw(obj_car& car);
// On the car's removal: shadow, particles, sparks, scenery activated again, engine sound.
void car_visuals_release(obj_car& car);
// Stops the engine and frees its emitter, once: a second call (the race controller at the end
// of a cup, then the car's removal) does nothing, nor does a call for a car that never had one.
void car_sound_release(obj_car& car);

// The car's particle system and types: made when first needed, released with the car.
void car_particles_ensure(obj_car& car);
void car_particles_release(obj_car& car);

// Effects the car's motion asks for.
void car_throw_spark(obj_car& car);            // an obj_spark following the car
void car_tyre_smoke(obj_car& car);             // scr_smoke_effect(smoke)
void car_rail_sparks(obj_car& car, int side);  // scr_gnistor_effect(side)
// 2 rail sparks 24 px behind the car at the rear corner of `side` (+1 or -1).
void scr_gnistor_effect(obj_car& car, int side);
// 1 particle of `type` 24 px straight behind the car, fading from min(1, hastighet / 15) to 0.
void scr_smoke_effect(obj_car& car, PartTypeId type);

}  // namespace sr
