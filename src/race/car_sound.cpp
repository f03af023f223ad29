// The car's engine: a looping sound on a positional emitter that follows the car, louder and
// higher the faster the car runs in its slot, silent off the track. The listener stands at the
// centre of the view, which the player's car leads.
#include <algorithm>

#include "engine/runtime.hpp"
#include "race/car_visuals.hpp"
#include "race/car_visuals_constants.hpp"
#include "race/car_visuals_parts.hpp"
#include "race/obj_car.hpp"
#include "race/race_game.hpp"

namespace sr {

namespace {

bool has_emitter(obj_car& car) {
    return car.motor_ljud == 1 && car.sound_bil != NO_EMITTER &&
           car.rt().audio().emitter_exists(car.sound_bil);
}

void listener_at_view(obj_car& car) {
    const View& v = car.rt().view();
    car.rt().audio().listener_position(v.x + v.w / 2, v.y + v.h / 2, 0);
}

// Where the emitter is, how it moves, and how loud and high it sounds for the car's speed.
void place_and_tune(obj_car& car) {
    Audio& audio = car.rt().audio();
    audio.emitter_position(car.sound_bil, car.x, car.y, 0);
    audio.emitter_velocity(car.sound_bil, car.x - car.xprevious, car.y - car.yprevious, 0);
    if (car.crash == CRASH_ON_TRACK) {
        audio.emitter_gain(car.sound_bil, std::clamp(car.hastighet / ENGINE_GAIN_SPEED, 0.0, 1.0));
        audio.emitter_pitch(car.sound_bil, ENGINE_PITCH_BASE + car.hastighet / ENGINE_PITCH_SPEED);
    } else {
        audio.emitter_gain(car.sound_bil, 0);
        audio.emitter_pitch(car.sound_bil, ENGINE_PITCH_OFF);
    }
}

}  // namespace

void car_sound_setup(obj_car& car) {
    if (car.g().sound_on != 1 || car.sound_bil != NO_EMITTER) return;
    Audio& audio = car.rt().audio();
    car.motor_ljud = 1;
    car.sound_bil = audio.emitter_create();
    audio.emitter_falloff(car.sound_bil, ENGINE_REFERENCE, ENGINE_MAXIMUM, ENGINE_FALLOFF);
    // It starts at the gain and pitch of the car's speed, so nothing is heard of a car standing
    // on the grid even while a paused race holds back the first update.
    place_and_tune(car);
    if (car.is_player()) {
        audio.listener_orientation(0, 0, 1000, 0, -1, 0);
        listener_at_view(car);
    }
    const SoundId engine =
        car.rt().assets().sound(car.is_player() ? ENGINE_SOUND_PLAYER : ENGINE_SOUND_OTHER);
    car.car_sound = audio.emitter_play(car.sound_bil, engine, true, ENGINE_SOUND_PRIORITY);
}

void car_sound_step(obj_car& car) {
    const RaceScope& gl = car.g();
    if (gl.sound_on != 1) return;
    // The message box silences this device's own car; in a network race the others go on.
    const bool held = gl.PAUSE != 0 && (gl.Networkplay == 0 || car.is_player());
    if (held) return;
    if (has_emitter(car)) place_and_tune(car);
    if (car.is_player()) listener_at_view(car);
}

void car_sound_release(obj_car& car) {
    if (car.sound_bil == NO_EMITTER) return;
    Audio& audio = car.rt().audio();
    if (car.car_sound != NO_VOICE) audio.stop(car.car_sound);
    audio.emitter_free(car.sound_bil);
    car.sound_bil = NO_EMITTER;
    car.car_sound = NO_VOICE;
    car.motor_ljud = 0;
}

}  // namespace sr
