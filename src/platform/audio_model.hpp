#pragma once
// The state both audio backends share: voices, emitters, the listener and the master gain, the
// voice cap with priority stealing and the clamped distance model. A backend derives from it and
// only makes (or pretends to make) the sound of each voice through the hooks below, so gains,
// pitches and pans read the same with and without a sound device.
#include <map>
#include <vector>

#include "platform/audio.hpp"

namespace sr {

struct EmitterState {
    double x = 0, y = 0, z = 0;
    double vx = 0, vy = 0, vz = 0;
    double gain = 1, pitch = 1;
    // No falloff until set: with reference = maximum every distance is heard at full gain.
    double reference = 1, maximum = 1, factor = 1;
};

struct ListenerState {
    double x = 0, y = 0, z = 0;
    double vx = 0, vy = 0, vz = 0;
    double lookx = 0, looky = 0, lookz = -1;
    double upx = 0, upy = 1, upz = 0;
};

struct VoiceState {
    VoiceId id = NO_VOICE;
    SoundId sound = -1;
    EmitterId emitter = NO_EMITTER;  // NO_EMITTER: not tied to a place
    int priority = 0;
    bool loop = false;
};

class AudioModel : public Audio {
  public:
    static constexpr int MAX_VOICES = 32;
    // Pitches below this are raised to it (a sound cannot stand still).
    static constexpr double MIN_PITCH = 0.01;
    // Pan: an emitter PAN_DISTANCE or more to the side of the listener is panned fully, to
    // PAN_WIDTH, the sideways place of its sound on a unit circle in front of the listener
    // (through OpenAL Soft's stereo about 5 dB louder on its own side).
    static constexpr double PAN_DISTANCE = 400;
    static constexpr double PAN_WIDTH = 0.25;

    explicit AudioModel(int max_voices = MAX_VOICES);

    VoiceId play(SoundId sound, int priority, bool loop) final;
    void stop(VoiceId v) final;
    void stop_sound(SoundId sound) final;
    void stop_all() final;
    bool playing(VoiceId v) const final;
    bool sound_playing(SoundId sound) const final;
    void set_master_gain(double gain) final;

    EmitterId emitter_create() final;
    void emitter_free(EmitterId e) final;
    bool emitter_exists(EmitterId e) const final;
    void emitter_position(EmitterId e, double x, double y, double z) final;
    void emitter_velocity(EmitterId e, double vx, double vy, double vz) final;
    void emitter_gain(EmitterId e, double gain) final;
    void emitter_pitch(EmitterId e, double pitch) final;
    void emitter_falloff(EmitterId e, double reference, double maximum, double factor) final;
    VoiceId emitter_play(EmitterId e, SoundId sound, bool loop, int priority) final;

    void listener_position(double x, double y, double z) final;
    void listener_velocity(double vx, double vy, double vz) final;
    void listener_orientation(double lookx, double looky, double lookz, double upx, double upy,
                              double upz) final;

    // 0 for an unknown emitter.
    double emitter_heard_gain(EmitterId e) const final;
    // 1 for an unknown emitter.
    double emitter_pitch_of(EmitterId e) const final;

    // Applies gains, pitches and pans to every voice and drops the one-shots that have ended.
    void update() final;

    // The distance model alone: the factor (0..1 for factor >= 0) an emitter's gain is heard at
    // from distance d. No attenuation when reference <= 0 or maximum < reference.
    static double distance_gain(double d, double reference, double maximum, double factor);

    // What tests and backends read.
    int max_voices() const { return max_voices_; }
    double master_gain() const { return master_gain_; }
    const std::vector<VoiceState>& voices() const { return voices_; }  // oldest first
    const VoiceState* voice(VoiceId v) const;
    const EmitterState* emitter(EmitterId e) const;
    const std::map<EmitterId, EmitterState>& emitters() const { return emitters_; }  // by id
    const ListenerState& listener() const { return listener_; }
    // A voice's gain (master gain, and its emitter's heard gain), pitch (at least MIN_PITCH) and
    // pan (-PAN_WIDTH left .. PAN_WIDTH right as the listener faces; 0 without an emitter).
    double voice_gain(const VoiceState& v) const;
    double voice_pitch(const VoiceState& v) const;
    double voice_pan(const VoiceState& v) const;

  protected:
    // The backend's side of a voice. voice_started comes after the voice is in voices(),
    // voice_stopped before it leaves.
    virtual bool sound_known(SoundId sound) const = 0;
    virtual void voice_started(const VoiceState& v) = 0;
    virtual void voice_stopped(const VoiceState& v) = 0;
    // Once per update for every voice: apply its gain, pitch and pan, or advance its time.
    virtual void voice_update(const VoiceState& v) = 0;
    // A voice that does not loop and has reached its end.
    virtual bool voice_ended(const VoiceState& v) const = 0;

  private:
    VoiceId start(SoundId sound, EmitterId emitter, int priority, bool loop);
    template <class Pred>
    void stop_if(Pred pred);  // used only in audio_model.cpp
    EmitterState* emitter_mut(EmitterId e);

    int max_voices_;
    double master_gain_ = 1;
    std::vector<VoiceState> voices_;
    std::map<EmitterId, EmitterState> emitters_;
    ListenerState listener_;
    VoiceId next_voice_ = 1;
    EmitterId next_emitter_ = 0;  // never reused, so a stale id frees nothing new
};

}  // namespace sr
