/*
 * Keeps time for voices without playing them, so one-shots end after as many steps as their sound
 * would last. A starting voice gets its sound's length, read from the WAV file's chunks and cached
 * per sound id. Each update then adds one step of time scaled by pitch, and the voice has ended
 * once that total reaches the length. Time here follows the updates, not a clock.
 */
#include "platform/headless/headless_audio.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>

#include "platform/assets.hpp"

namespace sr {
namespace {

// Assembles the value byte by byte, so the result doesn't depend on the host's byte order: 44 AC
// 00 00 gives 44100.
std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

HeadlessAudio::HeadlessAudio(const Assets& assets, int max_voices)
    : AudioModel(max_voices), assets_(assets) {}

double HeadlessAudio::wav_seconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return 0;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0);
    std::array<unsigned char, 12> riff{};
    if (size < 12 || !in.read(reinterpret_cast<char*>(riff.data()), 12)) return 0;
    if (std::string_view(reinterpret_cast<char*>(riff.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(riff.data()) + 8, 4) != "WAVE")
        return 0;
    // Walk the chunks: the byte rate from "fmt ", the amount of sound from "data" (no more than
    // the file holds, should it be cut short).
    std::uint32_t byte_rate = 0;
    std::streamoff data = -1;
    std::streamoff pos = 12;
    while (pos + 8 <= size) {
        std::array<unsigned char, 8> head{};
        in.seekg(pos);
        if (!in.read(reinterpret_cast<char*>(head.data()), 8)) break;
        const std::string_view id(reinterpret_cast<char*>(head.data()), 4);
        const std::streamoff length = le32(head.data() + 4);
        const std::streamoff body = pos + 8;
        if (id == "fmt " && length >= 16) {
            std::array<unsigned char, 16> fmt{};
            if (!in.read(reinterpret_cast<char*>(fmt.data()), 16)) break;
            byte_rate = le32(fmt.data() + 8);
        } else if (id == "data") {
            data = std::min(length, size - body);
        }
        // RIFF chunks are padded to an even size, so an odd length skips one more byte: a 5-byte
        // body at 20 puts the next header at 26.
        pos = body + length + (length & 1);
    }
    // A length of 0 makes a one-shot count as ended at its first check. Otherwise 88200 bytes at
    // 176400 per second give 0.5.
    if (byte_rate == 0 || data <= 0) return 0;
    return static_cast<double>(data) / byte_rate;
}

double HeadlessAudio::sound_seconds(SoundId sound) {
    const SoundInfo* info = assets_.sound_info(sound);
    if (!info) return 0;
    const auto i = static_cast<std::size_t>(sound);
    // -1 marks a length not read yet. A 0 from an unreadable file is kept, so that file isn't
    // opened again.
    if (lengths_.size() <= i) lengths_.resize(i + 1, -1);
    if (lengths_[i] < 0) lengths_[i] = wav_seconds(info->file);
    return lengths_[i];
}

bool HeadlessAudio::sound_known(SoundId sound) const {
    return assets_.sound_info(sound) != nullptr;
}

void HeadlessAudio::voice_started(const VoiceState& v) {
    timing_[v.id] = Timing{0, sound_seconds(v.sound)};
}

void HeadlessAudio::voice_stopped(const VoiceState& v) {
    timing_.erase(v.id);
}

void HeadlessAudio::voice_update(const VoiceState& v) {
    auto it = timing_.find(v.id);
    // Pitch speeds up the played time: at pitch 2 a sound ends in about half the steps.
    if (it != timing_.end()) it->second.played += voice_pitch(v) / STEPS_PER_SECOND;
}

// A voice with no timing entry counts as ended, so it can't linger.
bool HeadlessAudio::voice_ended(const VoiceState& v) const {
    auto it = timing_.find(v.id);
    // A little slack, so 15 steps of a half-second sound end it despite rounding.
    return it == timing_.end() || it->second.played >= it->second.length - 1e-9;
}

}  // namespace sr
