#pragma once
// Audio through SFML (OpenAL Soft). Each sound's buffer is loaded from the catalogue once, on its
// first play; each voice is one sf::Sound. The distance model is the shared one, applied as the
// sound's volume, so OpenAL does no attenuation of its own: every sound sits relative to the
// listener at a unit distance, turned a little to the side of its emitter for a gentle stereo pan.
// SFML's own listener is left alone, so games in one process do not share one.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio_model.hpp"

namespace sf {
class Sound;
class SoundBuffer;
}  // namespace sf

namespace sr {

class Assets;

class SfmlAudio final : public AudioModel {
  public:
    explicit SfmlAudio(const Assets& assets, int max_voices = MAX_VOICES);
    ~SfmlAudio() override;
    SfmlAudio(const SfmlAudio&) = delete;
    SfmlAudio& operator=(const SfmlAudio&) = delete;

  protected:
    bool sound_known(SoundId sound) const override;
    void voice_started(const VoiceState& v) override;
    void voice_stopped(const VoiceState& v) override;
    void voice_update(const VoiceState& v) override;
    bool voice_ended(const VoiceState& v) const override;

  private:
    // nullptr when the sound's file cannot be read (its voices are silent).
    const sf::SoundBuffer* buffer(SoundId sound);
    void apply(const VoiceState& v, sf::Sound& s) const;

    const Assets& assets_;
    // Buffers before sounds: the sounds go first.
    std::vector<std::unique_ptr<sf::SoundBuffer>> buffers_;  // by sound id
    std::vector<bool> tried_;                                // by sound id
    std::unordered_map<VoiceId, std::unique_ptr<sf::Sound>> sounds_;
};

}  // namespace sr
