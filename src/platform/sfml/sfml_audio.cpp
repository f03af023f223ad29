/*
 * Gives each voice the model starts its own sf::Sound, stored by voice id, and passes the model's
 * gain, pitch and pan on to it. Buffers load on demand and stay until destruction, because a sound
 * refers to its buffer without owning it. A voice without a buffer gets no entry in the map, so it
 * is silent and reports itself ended.
 */
#include "platform/sfml/sfml_audio.hpp"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <algorithm>
#include <cmath>

#include "platform/assets.hpp"

namespace sr {

SfmlAudio::SfmlAudio(const Assets& assets, int max_voices)
    : AudioModel(max_voices), assets_(assets) {}

SfmlAudio::~SfmlAudio() {
    // Every sound before any buffer; once the last of them is gone SFML closes the device.
    sounds_.clear();
    buffers_.clear();
}

bool SfmlAudio::sound_known(SoundId sound) const {
    return assets_.sound_info(sound) != nullptr;
}

const sf::SoundBuffer* SfmlAudio::buffer(SoundId sound) {
    const SoundInfo* info = assets_.sound_info(sound);
    if (!info) return nullptr;
    const auto i = static_cast<std::size_t>(sound);
    if (buffers_.size() <= i) {
        buffers_.resize(i + 1);
        tried_.resize(i + 1, false);
    }
    if (!tried_[i]) {
        // Marked before the load, so a file that fails is read once and later plays get the stored
        // null.
        tried_[i] = true;
        auto b = std::make_unique<sf::SoundBuffer>();
        if (b->loadFromFile(info->file.string())) buffers_[i] = std::move(b);
    }
    return buffers_[i].get();
}

void SfmlAudio::apply(const VoiceState& v, sf::Sound& s) const {
    s.setVolume(static_cast<float>(100 * std::clamp(voice_gain(v), 0.0, 1.0)));
    s.setPitch(static_cast<float>(voice_pitch(v)));
    // On the unit circle in front of the listener: x is the pan, OpenAL does the rest.
    const double pan = voice_pan(v);
    // A pan of 0.6 gives (0.6, 0, -0.8), at distance 1. The pan must stay within -1..1, or the
    // root is not a number.
    s.setPosition(static_cast<float>(pan), 0.f, static_cast<float>(-std::sqrt(1 - pan * pan)));
}

void SfmlAudio::voice_started(const VoiceState& v) {
    const sf::SoundBuffer* b = buffer(v.sound);
    if (!b) return;
    auto s = std::make_unique<sf::Sound>(*b);
    s->setLoop(v.loop);
    s->setRelativeToListener(true);
    s->setMinDistance(1.f);
    s->setAttenuation(0.f);
    // Set before play, so the first samples already have the voice's volume, pitch and place.
    apply(v, *s);
    s->play();
    sounds_[v.id] = std::move(s);
}

void SfmlAudio::voice_stopped(const VoiceState& v) {
    auto it = sounds_.find(v.id);
    if (it == sounds_.end()) return;
    it->second->stop();
    sounds_.erase(it);
}

void SfmlAudio::voice_update(const VoiceState& v) {
    auto it = sounds_.find(v.id);
    if (it != sounds_.end()) apply(v, *it->second);
}

bool SfmlAudio::voice_ended(const VoiceState& v) const {
    auto it = sounds_.find(v.id);
    return it == sounds_.end() || it->second->getStatus() == sf::SoundSource::Stopped;
}

}  // namespace sr
