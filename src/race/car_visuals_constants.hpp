#pragma once
// Names and figures of what a slot car shows and sounds.
#include <string_view>

namespace sr {

// ---- engine sound ----
inline constexpr std::string_view ENGINE_SOUND_PLAYER = "snd_motor";       // the player's car
inline constexpr std::string_view ENGINE_SOUND_OTHER = "snd_motor_other";  // every other car
inline constexpr int ENGINE_SOUND_PRIORITY = 1;
inline constexpr double ENGINE_REFERENCE = 600;   // emitter falloff: reference distance,
inline constexpr double ENGINE_MAXIMUM = 800;     // maximum distance
inline constexpr double ENGINE_FALLOFF = 1;       // and factor
inline constexpr double ENGINE_GAIN_SPEED = 20;   // gain = hastighet / 20 (0..1)
inline constexpr double ENGINE_PITCH_BASE = 0.8;  // pitch = 0.8 + hastighet / 50
inline constexpr double ENGINE_PITCH_SPEED = 50;
inline constexpr double ENGINE_PITCH_OFF = 1;  // off the track: gain 0, pitch 1

// ---- camera and zoom ----
inline constexpr std::string_view FREE_CAMERA_KIND = "persistents";  // the developer camera
inline constexpr double CAMERA_AHEAD = 200;       // the view looks 200 points ahead
inline constexpr double CAMERA_POINT_PACE = 1.1;  // the camera point glides at 1.1 x hastighet
inline constexpr double CAMERA_POINT_FLIGHT = 3;  // ... or a third of the flight speed
inline constexpr double VIEW_BASE_W = 800, VIEW_BASE_H = 480;
inline constexpr double ZOOM_STEP_W = 5, ZOOM_STEP_H = 3;  // per zoom count
inline constexpr int ZOOM_MAX = 25;

// ---- culling of scenery at graphics High ----
inline constexpr int CULL_EVERY = 10;         // steps between two cullings
inline constexpr double CULL_MARGIN_X = 220;  // the view widened by 220 px left and right
inline constexpr double CULL_MARGIN_Y = 200;  // and by 200 px at the top and the bottom

// ---- motion blur inputs ----
inline constexpr double BLUR_SCALE = 30;  // BlurSpeed and blurlevel: px moved / 30

// ---- the car's particle system and effects ----
inline constexpr double CAR_PARTSYSTEM_DEPTH = -3;  // in front of the race's (-1)
inline constexpr double CAR_EFFECT_BEHIND = 24;     // effects come out 24 px behind the car
inline constexpr double RAIL_SPARK_CORNER = 30;     // rear corner: 180 + 30 x side
inline constexpr int RAIL_SPARK_COUNT = 2;
inline constexpr double SMOKE_ALPHA_SPEED = 15;  // smoke starts at min(1, hastighet / 15)
inline constexpr std::string_view SPARK_PARTICLE_SPRITE = "spr_race_spark_particle";
inline constexpr std::string_view SPARK_SPRITE = "spr_race_spark";  // obj_spark's picture

// ---- pictures of the car classes ----
inline constexpr std::string_view CAR_SPRITE_RALLY = "spr_car";
inline constexpr std::string_view CAR_SPRITE_STOCK = "spr_nascar";
inline constexpr std::string_view CAR_SPRITE_FORMULA = "spr_f1";

// The brake-light overlay and the start marker of each class picture.
struct CarClassLooks {
    std::string_view car;
    std::string_view brake_light;  // "" when the class has none
    std::string_view blink;
};
inline constexpr CarClassLooks CAR_CLASS_LOOKS[] = {
    {CAR_SPRITE_RALLY, "spr_car_light", "spr_car_blink"},
    {CAR_SPRITE_STOCK, "spr_car_light2", "spr_nascar_blink"},
    {CAR_SPRITE_FORMULA, "", "spr_f1_blink"},
};

}  // namespace sr
