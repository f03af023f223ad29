#pragma once
// Audio: sounds by name (ids from the Assets catalogue), one-shot or looping, and positional
// emitters heard by one listener. Gain falls off with a clamped distance model:
//   d = clamp(distance, reference, maximum)
//   gain = emitter gain * master gain * reference / (reference + falloff * (d - reference))
// A new emitter has no falloff until emitter_falloff sets one. Sounds are panned a little by the
// emitter's side of the listener; velocities are kept but bend no pitch.
// Without a sound device everything still runs (OpenAL Soft's null driver); the headless backend
// keeps the same state without playing anything, so tests can read gains and pitches.
#include <cstdint>

namespace sr {

using SoundId = int;
using EmitterId = int;
using VoiceId = std::int64_t;  // one playing sound
inline constexpr EmitterId NO_EMITTER = -1;
inline constexpr VoiceId NO_VOICE = -1;

class Audio {
  public:
    virtual ~Audio() = default;

    // Plays a sound not tied to a place. Higher priority wins when voices run out: the voice of
    // the lowest priority (the oldest of equals) gives way to one of at least its priority, else
    // the new sound does not play. NO_VOICE when it does not play or the sound is unknown.
    virtual VoiceId play(SoundId sound, int priority, bool loop) = 0;
    virtual void stop(VoiceId v) = 0;
    virtual void stop_sound(SoundId sound) = 0;  // every voice of this sound
    virtual void stop_all() = 0;
    virtual bool playing(VoiceId v) const = 0;
    virtual bool sound_playing(SoundId sound) const = 0;
    virtual void set_master_gain(double gain) = 0;

    virtual EmitterId emitter_create() = 0;
    // Frees an emitter and stops what it plays; freeing a freed or unknown emitter is harmless.
    virtual void emitter_free(EmitterId e) = 0;
    virtual bool emitter_exists(EmitterId e) const = 0;
    virtual void emitter_position(EmitterId e, double x, double y, double z) = 0;
    virtual void emitter_velocity(EmitterId e, double vx, double vy, double vz) = 0;
    virtual void emitter_gain(EmitterId e, double gain) = 0;
    virtual void emitter_pitch(EmitterId e, double pitch) = 0;
    virtual void emitter_falloff(EmitterId e, double reference, double maximum, double factor) = 0;
    virtual VoiceId emitter_play(EmitterId e, SoundId sound, bool loop, int priority) = 0;

    virtual void listener_position(double x, double y, double z) = 0;
    virtual void listener_velocity(double vx, double vy, double vz) = 0;
    virtual void listener_orientation(double lookx, double looky, double lookz, double upx,
                                      double upy, double upz) = 0;

    // The gain an emitter's voices are heard at now (emitter gain, master gain and distance).
    virtual double emitter_heard_gain(EmitterId e) const = 0;
    virtual double emitter_pitch_of(EmitterId e) const = 0;

    // Called once per step by the runtime (applies changes, drops finished voices).
    virtual void update() = 0;
};

}  // namespace sr
