#pragma once
// Audio without a sound device: the shared model, and voices that keep time by the game's steps.
// A one-shot voice ends once update() has been called for its sound's length (read from its WAV
// header) at 30 steps a second, faster or slower with its pitch. A sound whose file cannot be
// read lasts no time.
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "platform/audio_model.hpp"

namespace sr {

class Assets;

class HeadlessAudio final : public AudioModel {
  public:
    static constexpr double STEPS_PER_SECOND = 30;

    explicit HeadlessAudio(const Assets& assets, int max_voices = MAX_VOICES);

    // Seconds of sound in a WAV file from its header; 0 when it cannot be read.
    static double wav_seconds(const std::filesystem::path& file);
    // The length of a sound of the catalogue (read once).
    double sound_seconds(SoundId sound);

  protected:
    bool sound_known(SoundId sound) const override;
    void voice_started(const VoiceState& v) override;
    void voice_stopped(const VoiceState& v) override;
    void voice_update(const VoiceState& v) override;
    bool voice_ended(const VoiceState& v) const override;

  private:
    struct Timing {
        double played = 0, length = 0;  // seconds
    };
    const Assets& assets_;
    std::vector<double> lengths_;  // by sound id, < 0 until read
    std::unordered_map<VoiceId, Timing> timing_;
};

}  // namespace sr
