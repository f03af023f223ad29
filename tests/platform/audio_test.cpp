// Audio: the shared distance model, pan, emitters, voice stealing and sound lengths on the
// headless backend; the SFML backend on OpenAL Soft's null driver; and the sound that really
// comes out, written to a WAV by OpenAL Soft's wave driver in child processes of this program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/assets.hpp"
#include "platform/headless/headless_audio.hpp"
#include "platform/sfml/sfml_audio.hpp"
#include "support/scratch_dir.hpp"
#include "support/spawn_self.hpp"
#include "support/wav_file.hpp"

namespace sr {
namespace {

namespace fs = std::filesystem;
using test::read_wav;
using test::ScratchDir;
using test::Wav;

void put16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>((v >> 8) & 0xff);
}
void put32(std::string& s, std::uint32_t v) {
    put16(s, v & 0xffff);
    put16(s, v >> 16);
}

// A 16-bit WAV of a sine. declared_bytes overrides the data size in the header.
std::string wav_bytes(double seconds, unsigned rate = 22050, unsigned channels = 1,
                      std::int64_t declared_bytes = -1) {
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::string data;
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto v = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440.0 * i / rate));
        for (unsigned c = 0; c < channels; ++c) put16(data, static_cast<std::uint16_t>(v));
    }
    const std::uint32_t size =
        static_cast<std::uint32_t>(declared_bytes >= 0 ? declared_bytes : std::ssize(data));
    std::string w = "RIFF";
    put32(w, 36 + size);
    w += "WAVEfmt ";
    put32(w, 16);
    put16(w, 1);
    put16(w, channels);
    put32(w, rate);
    put32(w, rate * channels * 2);
    put16(w, channels * 2);
    put16(w, 16);
    w += "data";
    put32(w, size);
    return w + data;
}

void write_file(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// A catalogue of just the given sounds (name, file bytes) in dir.
Assets sound_assets(const fs::path& dir,
                    const std::vector<std::pair<std::string, std::string>>& sounds) {
    fs::create_directories(dir / "manifests");
    std::ofstream m(dir / "manifests" / "10_sounds.txt");
    for (const auto& [name, bytes] : sounds) {
        write_file(dir / (name + ".wav"), bytes);
        m << "sound " << name << " file=" << name << ".wav\n";
    }
    m.close();
    Assets a;
    EXPECT_TRUE(a.load(dir));
    return a;
}

// The game's own sounds alone: their manifest and the folder of WAVs.
Assets shipped_sounds(const fs::path& dir) {
    const fs::path src = fs::path(SLOTRACE_SOURCE_DIR) / "assets";
    fs::create_directories(dir / "manifests");
    fs::copy_file(src / "manifests" / "10_sounds.txt", dir / "manifests" / "10_sounds.txt");
    fs::create_directory_symlink(src / "sounds", dir / "sounds");
    Assets a;
    EXPECT_TRUE(a.load(dir));
    return a;
}

// ---- the distance model ----

struct DistanceCase {
    const char* what;
    double reference, maximum, factor;  // reference < 0: the emitter's falloff is never set
    double dx, dy, dz;                  // emitter - listener
    double gain, master;
    double heard;
};

TEST(AudioModel, HeardGainFollowsTheClampedDistanceModel) {
    const DistanceCase cases[] = {
        {"inside the reference distance", 600, 800, 1, 300, 0, 0, 1, 1, 1},
        {"at the reference distance", 600, 800, 1, 0, 600, 0, 1, 1, 1},
        {"between reference and maximum", 600, 800, 1, 700, 0, 0, 1, 1, 600.0 / 700},
        {"at the maximum", 600, 800, 1, 0, -800, 0, 1, 1, 0.75},
        {"beyond the maximum, clamped", 600, 800, 1, 5000, 2000, 0, 1, 1, 0.75},
        {"distance in three axes", 600, 800, 1, 300, 400, 500, 1, 1, 600 / std::sqrt(500000.0)},
        {"falloff factor 0", 600, 800, 0, 700, 0, 0, 1, 1, 1},
        {"falloff factor 2", 600, 800, 2, 700, 0, 0, 1, 1, 0.75},
        {"falloff factor 0.5", 100, 1000, 0.5, 300, 0, 0, 1, 1, 0.5},
        {"emitter and master gains", 600, 800, 1, 700, 0, 0, 0.5, 0.4, 0.2 * 600 / 700},
        {"gain 0 is silent", 600, 800, 1, 0, 0, 0, 0, 1, 0},
        {"maximum below reference: no falloff", 600, 100, 1, 700, 0, 0, 1, 1, 1},
        {"no falloff set", -1, 0, 0, 5000, 0, 0, 0.8, 1, 0.8},
    };
    Assets none;
    for (const DistanceCase& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessAudio audio(none);
        audio.set_master_gain(c.master);
        audio.listener_position(100, 200, 10);
        const EmitterId e = audio.emitter_create();
        audio.emitter_position(e, 100 + c.dx, 200 + c.dy, 10 + c.dz);
        audio.emitter_gain(e, c.gain);
        if (c.reference >= 0) audio.emitter_falloff(e, c.reference, c.maximum, c.factor);
        EXPECT_NEAR(audio.emitter_heard_gain(e), c.heard, 1e-12);
    }
}

TEST(AudioModel, VoicesTakeTheirEmittersGainPitchAndSide) {
    ScratchDir dir("audio");
    Assets assets = sound_assets(dir.path(), {{"loop", wav_bytes(0.1)}});
    HeadlessAudio audio(assets);
    const SoundId loop = assets.sound("loop");
    // The game's camera: looking into the screen with up the screen's -y, so +x is the right.
    audio.listener_orientation(0, 0, 1000, 0, -1, 0);
    audio.listener_position(400, 240, 0);
    audio.set_master_gain(0.5);
    const EmitterId e = audio.emitter_create();
    audio.emitter_falloff(e, 600, 800, 1);
    audio.emitter_gain(e, 0.8);
    audio.emitter_pitch(e, 1.3);
    const VoiceId v = audio.emitter_play(e, loop, true, 1);
    const VoiceId plain = audio.play(loop, 0, true);
    ASSERT_NE(v, NO_VOICE);
    ASSERT_NE(plain, NO_VOICE);

    // Panned in proportion up to PAN_DISTANCE to the side, then no further.
    struct Side {
        double x, share;
    };
    for (const Side s :
         {Side{400, 0}, Side{600, 0.5}, Side{200, -0.5}, Side{2000, 1}, Side{-3000, -1}}) {
        audio.emitter_position(e, s.x, 100, 0);
        EXPECT_NEAR(audio.voice_pan(*audio.voice(v)), s.share * AudioModel::PAN_WIDTH, 1e-12)
            << s.x;
        EXPECT_DOUBLE_EQ(audio.voice_gain(*audio.voice(v)), audio.emitter_heard_gain(e));
    }
    EXPECT_DOUBLE_EQ(audio.voice_pitch(*audio.voice(v)), 1.3);
    EXPECT_DOUBLE_EQ(audio.emitter_pitch_of(e), 1.3);
    // Not tied to a place: the master gain, pitch 1, in the middle.
    EXPECT_DOUBLE_EQ(audio.voice_gain(*audio.voice(plain)), 0.5);
    EXPECT_DOUBLE_EQ(audio.voice_pitch(*audio.voice(plain)), 1);
    EXPECT_DOUBLE_EQ(audio.voice_pan(*audio.voice(plain)), 0);

    // Turned round (up the screen's +y) the sides swap.
    audio.listener_orientation(0, 0, 1000, 0, 1, 0);
    audio.emitter_position(e, 600, 240, 0);
    EXPECT_NEAR(audio.voice_pan(*audio.voice(v)), -0.5 * AudioModel::PAN_WIDTH, 1e-12);
    // A pitch of 0 would stand still: it is raised to the least a sound can have.
    audio.emitter_pitch(e, 0);
    EXPECT_DOUBLE_EQ(audio.voice_pitch(*audio.voice(v)), AudioModel::MIN_PITCH);
}

// ---- emitters and voices ----

TEST(AudioModel, FreeingAnEmitterStopsItsSoundAndTwiceIsHarmless) {
    ScratchDir dir("audio");
    Assets assets = sound_assets(dir.path(), {{"motor", wav_bytes(0.2)}});
    HeadlessAudio audio(assets);
    const SoundId motor = assets.sound("motor");
    const EmitterId a = audio.emitter_create();
    const VoiceId va = audio.emitter_play(a, motor, true, 1);
    const VoiceId plain = audio.play(motor, 1, true);
    ASSERT_TRUE(audio.playing(va));

    audio.emitter_free(a);
    EXPECT_FALSE(audio.emitter_exists(a));
    EXPECT_FALSE(audio.playing(va));
    EXPECT_TRUE(audio.playing(plain));  // only the emitter's own voices stop

    // Freed again, and after a new emitter came: the new one is untouched.
    const EmitterId b = audio.emitter_create();
    EXPECT_NE(a, b);
    const VoiceId vb = audio.emitter_play(b, motor, true, 1);
    audio.emitter_free(a);
    audio.emitter_free(NO_EMITTER);
    audio.emitter_free(12345);
    EXPECT_TRUE(audio.emitter_exists(b));
    EXPECT_TRUE(audio.playing(vb));

    // A freed emitter takes no settings and plays nothing.
    audio.emitter_gain(a, 1);
    audio.emitter_position(a, 1, 2, 3);
    EXPECT_EQ(audio.emitter_play(a, motor, true, 1), NO_VOICE);
    EXPECT_EQ(audio.emitter_heard_gain(a), 0);
    EXPECT_EQ(audio.play(NO_ASSET, 1, false), NO_VOICE);
    EXPECT_EQ(audio.play(motor + 7, 1, false), NO_VOICE);
}

TEST(AudioModel, WhenVoicesRunOutTheLowestPriorityGivesWay) {
    ScratchDir dir("audio");
    Assets assets = sound_assets(dir.path(), {{"a", wav_bytes(0.2)}, {"b", wav_bytes(0.2)}});
    HeadlessAudio audio(assets, 3);
    const SoundId a = assets.sound("a"), b = assets.sound("b");
    const VoiceId v1 = audio.play(a, 1, true);
    const VoiceId v2 = audio.play(b, 1, true);
    const VoiceId v3 = audio.play(a, 1, true);

    EXPECT_EQ(audio.play(b, 0, true), NO_VOICE) << "a lower priority does not play";
    EXPECT_TRUE(audio.playing(v1) && audio.playing(v2) && audio.playing(v3));

    const VoiceId v4 = audio.play(b, 1, true);  // equal: the oldest gives way
    EXPECT_FALSE(audio.playing(v1));
    const VoiceId v5 = audio.play(a, 5, true);  // the oldest of the lowest
    EXPECT_FALSE(audio.playing(v2));
    const VoiceId v6 = audio.play(a, 2, true);
    EXPECT_FALSE(audio.playing(v3));
    EXPECT_TRUE(audio.playing(v4) && audio.playing(v5) && audio.playing(v6));
    EXPECT_EQ(audio.voices().size(), 3u);

    audio.stop_sound(a);
    EXPECT_FALSE(audio.sound_playing(a));
    EXPECT_TRUE(audio.playing(v4));
    audio.stop_all();
    EXPECT_FALSE(audio.sound_playing(b));
    EXPECT_TRUE(audio.voices().empty());
}

// ---- how long sounds last on the headless backend ----

struct LengthCase {
    const char* what;
    std::string bytes;
    double pitch;  // 0: played without an emitter
    int steps;     // updates until it has ended
};

TEST(HeadlessAudio, OneShotsEndAfterTheirLengthInSteps) {
    const LengthCase cases[] = {
        {"half a second", wav_bytes(0.5), 0, 15},
        {"stereo at 44100 Hz", wav_bytes(0.2, 44100, 2), 0, 6},
        {"twice as fast", wav_bytes(0.5), 2, 8},
        {"slower", wav_bytes(0.5), 0.5, 30},
        {"data cut short of its header", wav_bytes(0.2, 22050, 1, 1000000), 0, 6},
        {"not a WAV", "this is no sound at all", 0, 1},
        {"empty file", "", 0, 1},
        {"header cut inside its chunks", wav_bytes(0.5).substr(0, 30), 0, 1},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir("audio");
        Assets assets = sound_assets(dir.path(), {{"s", c.bytes}});
        HeadlessAudio audio(assets);
        VoiceId v;
        if (c.pitch > 0) {
            const EmitterId e = audio.emitter_create();
            audio.emitter_pitch(e, c.pitch);
            v = audio.emitter_play(e, assets.sound("s"), false, 1);
        } else {
            v = audio.play(assets.sound("s"), 1, false);
        }
        ASSERT_NE(v, NO_VOICE);
        for (int i = 1; i < c.steps; ++i) audio.update();
        EXPECT_TRUE(audio.playing(v)) << "still playing after " << c.steps - 1;
        audio.update();
        EXPECT_FALSE(audio.playing(v)) << "ended after " << c.steps;
    }
}

TEST(HeadlessAudio, LoopsPlayUntilStopped) {
    ScratchDir dir("audio");
    Assets assets = sound_assets(dir.path(), {{"s", wav_bytes(0.1)}, {"bad", "nope"}});
    HeadlessAudio audio(assets);
    const VoiceId loop = audio.play(assets.sound("s"), 1, true);
    const VoiceId silent_loop = audio.play(assets.sound("bad"), 1, true);
    for (int i = 0; i < 100; ++i) audio.update();
    EXPECT_TRUE(audio.playing(loop));
    EXPECT_TRUE(audio.playing(silent_loop));
    audio.stop(loop);
    audio.stop(loop);
    EXPECT_FALSE(audio.playing(loop));
    EXPECT_TRUE(audio.sound_playing(assets.sound("bad")));
}

// ---- the game's own sounds ----

TEST(GameSounds, AreMonoSixteenBitAndTheEngineLoopsWrapSmoothly) {
    ScratchDir dir("audio");
    Assets assets = shipped_sounds(dir.path());
    for (const char* name : {"snd_motor", "snd_motor_other", "snd_type"}) {
        SCOPED_TRACE(name);
        const SoundId id = assets.sound(name);
        ASSERT_NE(id, NO_ASSET);
        const Wav w = read_wav(assets.sound_info(id)->file);
        EXPECT_EQ(w.channels, 1u);
        EXPECT_GT(w.frames(), 100u);
        EXPECT_GT(HeadlessAudio::wav_seconds(assets.sound_info(id)->file), 0.01);
    }
    for (const char* name : {"snd_motor", "snd_motor_other"}) {
        SCOPED_TRACE(name);
        const Wav w = read_wav(assets.sound_info(assets.sound(name))->file);
        const std::vector<double>& s = w.samples;
        ASSERT_GE(s.size(), w.rate / 2);
        EXPECT_EQ(s.front(), 0) << "starts on a zero crossing";
        // Across the loop point the wave bends no more sharply than anywhere inside it.
        double bend = 0;
        for (std::size_t i = 1; i + 1 < s.size(); ++i)
            bend = std::max(bend, std::abs(s[i + 1] - 2 * s[i] + s[i - 1]));
        const std::size_t n = s.size();
        EXPECT_LE(std::abs(s[1] - 2 * s[0] + s[n - 1]), bend);
        EXPECT_LE(std::abs(s[0] - 2 * s[n - 1] + s[n - 2]), bend);
        double peak = 0;
        for (double x : s) peak = std::max(peak, std::abs(x));
        EXPECT_GT(peak, 0.2);
        EXPECT_LT(peak, 0.9) << "headroom for several cars";
    }
}

// ---- the SFML backend ----

TEST(SfmlAudio, RunsOnTheNullDriverLikeTheModel) {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    ScratchDir dir("audio");
    Assets assets = sound_assets(
        dir.path(), {{"tick", wav_bytes(0.05)}, {"loop", wav_bytes(0.2)}, {"bad", "not a sound"}});
    SfmlAudio sfml(assets);
    HeadlessAudio headless(assets);
    struct Setup {
        EmitterId e;
        VoiceId loop, tick;
    };
    auto set_up = [&](AudioModel& a) {
        a.listener_orientation(0, 0, 1000, 0, -1, 0);
        a.listener_position(400, 240, 0);
        const EmitterId e = a.emitter_create();
        a.emitter_falloff(e, 600, 800, 1);
        a.emitter_position(e, 1200, 240, 0);
        a.emitter_gain(e, 0.9);
        a.emitter_pitch(e, 1.2);
        return Setup{e, a.emitter_play(e, assets.sound("loop"), true, 1),
                     a.play(assets.sound("tick"), 0, false)};
    };
    const Setup s = set_up(sfml), h = set_up(headless);
    ASSERT_NE(s.loop, NO_VOICE);
    ASSERT_NE(s.tick, NO_VOICE);
    EXPECT_DOUBLE_EQ(sfml.emitter_heard_gain(s.e), 0.9 * 0.75);
    EXPECT_DOUBLE_EQ(sfml.emitter_heard_gain(s.e), headless.emitter_heard_gain(h.e));
    EXPECT_DOUBLE_EQ(sfml.voice_pan(*sfml.voice(s.loop)),
                     headless.voice_pan(*headless.voice(h.loop)));
    const VoiceId tick = s.tick, loop = s.loop;

    // The click ends by itself in real time; the loop goes on.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (sfml.playing(tick) && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        sfml.update();
    }
    EXPECT_FALSE(sfml.playing(tick));
    EXPECT_TRUE(sfml.playing(loop));

    // An unreadable sound plays silently: a one-shot is over at the next update.
    const VoiceId bad = sfml.play(assets.sound("bad"), 1, false);
    EXPECT_TRUE(sfml.playing(bad));
    sfml.update();
    EXPECT_FALSE(sfml.playing(bad));
    sfml.emitter_free(s.e);
    sfml.emitter_free(s.e);
    EXPECT_FALSE(sfml.playing(loop));
}

// The child's half of the wave test: plays the engine loop for a second of steps into
// <dir>/out.wav, at the gain given.
constexpr const char* WAVE_CHILD_ENV = "SLOTRACE_AUDIO_WAVE_CHILD";

void play_engine_into_wave(const fs::path& dir, double gain) {
    const fs::path conf = dir / "alsoft.conf";
    std::ofstream(conf) << "[general]\nsample-type = int16\nchannels = stereo\n"
                        << "[wave]\nfile = " << (dir / "out.wav").string() << "\n";
    ::setenv("ALSOFT_DRIVERS", "wave", 1);
    ::setenv("ALSOFT_CONF", conf.c_str(), 1);
    ScratchDir assets_dir("audio-assets");
    Assets assets = shipped_sounds(assets_dir.path());
    {
        SfmlAudio audio(assets);
        // As in a race: the listener faces into the screen; the car is to its right, within
        // the reference distance, so it is heard at its full gain from the right.
        audio.listener_orientation(0, 0, 1000, 0, -1, 0);
        audio.listener_position(400, 240, 0);
        const EmitterId e = audio.emitter_create();
        audio.emitter_falloff(e, 600, 800, 1);
        audio.emitter_position(e, 800, 240, 0);
        audio.emitter_gain(e, gain);
        audio.emitter_pitch(e, 1.1);
        ASSERT_NE(audio.emitter_play(e, assets.sound("snd_motor"), true, 1), NO_VOICE);
        for (int step = 0; step < 30; ++step) {
            audio.update();
            std::this_thread::sleep_for(std::chrono::milliseconds(33));
        }
    }  // the device closes here and the driver finishes the file
}

pid_t spawn_child(const fs::path& dir, double gain) {
    return test::spawn_self(std::string(WAVE_CHILD_ENV) + "=" + dir.string() + "|" +
                                std::to_string(gain),
                            dir / "child.log");
}

std::string read_text(const fs::path& p) {
    std::ifstream in(p);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SfmlAudio, EngineLoopIsHeardThroughTheWaveDriverAndGainZeroIsSilent) {
    if (const char* child = std::getenv(WAVE_CHILD_ENV)) {
        const std::string arg = child;
        const auto bar = arg.rfind('|');
        ASSERT_NE(bar, std::string::npos);
        play_engine_into_wave(arg.substr(0, bar), std::stod(arg.substr(bar + 1)));
        return;
    }
    // OpenAL opens its driver once per process: each case runs in a fresh copy of this program.
    ScratchDir loud("audio-loud"), quiet("audio-quiet");
    const pid_t loud_pid = spawn_child(loud.path(), 1);
    const pid_t quiet_pid = spawn_child(quiet.path(), 0);
    ASSERT_GT(loud_pid, 0);
    ASSERT_GT(quiet_pid, 0);
    for (const auto& [pid, dir] : {std::pair{loud_pid, &loud}, std::pair{quiet_pid, &quiet}}) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << read_text(dir->path() / "child.log");
    }

    const Wav heard = read_wav(loud.path() / "out.wav");
    const Wav silent = read_wav(quiet.path() / "out.wav");
    ASSERT_GT(heard.rate, 0u);
    ASSERT_GT(silent.rate, 0u);
    // About a second went through the driver.
    EXPECT_GT(heard.frames(), heard.rate / 2);
    EXPECT_GT(silent.frames(), silent.rate / 2);
    ASSERT_EQ(heard.channels, 2u);
    double energy[2] = {0, 0}, peak = 0, quiet_peak = 0;
    for (std::size_t i = 0; i < heard.samples.size(); ++i) {
        const double x = heard.samples[i];
        energy[i % 2] += x * x;
        peak = std::max(peak, std::abs(x));
    }
    for (double x : silent.samples) quiet_peak = std::max(quiet_peak, std::abs(x));
    const double rms =
        std::sqrt((energy[0] + energy[1]) / static_cast<double>(heard.samples.size()));
    EXPECT_GT(peak, 0.1);
    EXPECT_GT(rms, 0.02);
    // Panned to the right, gently: the left still hears it.
    EXPECT_GT(energy[1], 1.5 * energy[0]);
    EXPECT_GT(energy[0], 0.15 * energy[1]);
    EXPECT_LT(quiet_peak, 1.0 / 16384);
}

}  // namespace
}  // namespace sr
