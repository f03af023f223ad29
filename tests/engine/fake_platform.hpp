/*
 * Sets up a Runtime on stub services so a test can drive it step by step and check the outcome.
 * FakeRuntime builds the stubs, gives them to a Platform that owns them, and keeps plain pointers
 * to the renderer and the input for the test to use. A test scripts input by step number, calls
 * start and step on rt itself, then looks at the world, the renderer's log or the system's flags.
 * Storage and Net are not stubbed here: one works in the scratch folder, the other broadcasts to
 * loopback.
 */
#pragma once
// A bare platform for the runtime's own tests: nothing is drawn or heard, input comes from a
// queue the test fills, files live in a temporary folder.
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/runtime.hpp"
#include "support/scratch_dir.hpp"

namespace sr::test {

class NullRenderer : public Renderer {
public:
    std::vector<std::string> calls;  // "world", "screen", "sprite", "text" ... in order
    void begin_frame() override {}
    void begin_world(double, double, double, double, Color) override { calls.push_back("world"); }
    void begin_screen() override { calls.push_back("screen"); }
    void end_frame() override {}
    void draw_sprite(const SpriteDraw&) override { calls.push_back("sprite"); }
    // Tiled sprites, rectangles, lines, points and circles leave no entry in calls, so an empty
    // log does not prove that none of them were drawn.
    void draw_tiled(SpriteId, double, double, double, double, Color, double) override {}
    // The drawn string follows the colon, so "Go" is logged as "text:Go" and a test can check the
    // wording.
    void draw_text(const TextDraw& t) override { calls.push_back("text:" + t.text); }
    void draw_rect(double, double, double, double, const Color*, double, bool) override {}
    void draw_line(double, double, double, double, double, Color, double) override {}
    void draw_point(double, double, Color, double) override {}
    void draw_circle(double, double, double, Color, double, bool) override {}
    void set_blend(BlendMode) override {}
    void set_shader(ShaderId, const std::vector<ShaderUniform>&) override {}
    void reset_shader() override {}
    // Fixed metrics keep layouts the same on every machine: 8 per byte, so "abc" is 24 wide and an
    // empty string 0. A multi-byte UTF-8 character counts once for each of its bytes.
    double text_width(FontId, std::string_view t) override { return 8.0 * t.size(); }
    double text_height(FontId, std::string_view) override { return 16; }
    // Creation yields NO_TARGET and target_exists agrees, so callers get one consistent answer:
    // there is no target.
    TargetId target_create(double, double) override { return NO_TARGET; }
    bool target_exists(TargetId) override { return false; }
    void target_free(TargetId) override {}
    int target_width(TargetId) override { return 0; }
    int target_height(TargetId) override { return 0; }
    void target_begin(TargetId) override {}
    void target_end() override {}
    void target_clear(Color, double) override {}
    void draw_target(TargetId, double, double, double, double, double, Color, double) override {}
    SpriteId sprite_from_target(TargetId, int, int, int, int, bool, bool, double,
                                double) override {
        return -1;
    }
    SpriteId sprite_from_world_frame(int, int, int, int, double, double) override { return -1; }
    void draw_world_frame(double, double, double, double, double, Color, double) override {}
    Image world_frame() override { return {}; }
    SpriteId sprite_load(const std::filesystem::path&, double, double, bool, bool) override {
        return -1;
    }
    bool sprite_save(SpriteId, int, const std::filesystem::path&) override { return false; }
    SpriteId sprite_from_image(const Image&, double, double) override { return -1; }
    void sprite_free(SpriteId) override {}
};

// No voice or emitter ever comes into being: play and emitter_create return the "none" ids, and
// the queries answer as for silence.
class NullAudio : public Audio {
public:
    VoiceId play(SoundId, int, bool) override { return NO_VOICE; }
    void stop(VoiceId) override {}
    void stop_sound(SoundId) override {}
    void stop_all() override {}
    bool playing(VoiceId) const override { return false; }
    bool sound_playing(SoundId) const override { return false; }
    void set_master_gain(double) override {}
    EmitterId emitter_create() override { return NO_EMITTER; }
    void emitter_free(EmitterId) override {}
    bool emitter_exists(EmitterId) const override { return false; }
    void emitter_position(EmitterId, double, double, double) override {}
    void emitter_velocity(EmitterId, double, double, double) override {}
    void emitter_gain(EmitterId, double) override {}
    void emitter_pitch(EmitterId, double) override {}
    void emitter_falloff(EmitterId, double, double, double) override {}
    VoiceId emitter_play(EmitterId, SoundId, bool, int) override { return NO_VOICE; }
    void listener_position(double, double, double) override {}
    void listener_velocity(double, double, double) override {}
    void listener_orientation(double, double, double, double, double, double) override {}
    double emitter_heard_gain(EmitterId) const override { return 0; }
    double emitter_pitch_of(EmitterId) const override { return 1; }
    void update() override {}
};

class QueueInput : public InputSource {
public:
    std::map<std::int64_t, RawInput> at;  // raw input by step; holds carry over
    // A step without an entry repeats the last touches but carries no keys or right button, so
    // those last one step unless scripted again. With a press at step 1 and a release at 3, step 2
    // still reports the touch held.
    RawInput poll(std::int64_t step) override {
        auto it = at.find(step);
        RawInput r;
        r.touches = held_;
        if (it != at.end()) {
            r = it->second;
            held_ = r.touches;
        }
        return r;
    }
    void press(std::int64_t step, int t, double x, double y) {
        auto& r = slot(step);
        r.touches[t] = {true, x, y};
    }
    // Only the held flag changes; the position stays the one copied from the earlier entry, so the
    // touch ends where it was last put.
    void release(std::int64_t step, int t) {
        auto& r = slot(step);
        r.touches[t].held = false;
    }
    void key(std::int64_t step, Key k, bool pressed) { slot(step).keys.push_back({k, pressed}); }

private:
    // Finds or creates the entry for a step. The reference stays valid while later entries are
    // added, as std::map does not move its elements.
    RawInput& slot(std::int64_t step) {
        auto it = at.find(step);
        if (it != at.end()) return it->second;
        // A new entry starts from the holds of the latest earlier entry.
        RawInput r;
        // The map runs in ascending step order, so the last match is the nearest earlier step.
        // Touches are copied once, at creation: script in step order, because a press added at
        // step 1 does not reach an entry already made for step 5.
        for (auto& [s, raw] : at)
            if (s < step) r.touches = raw.touches;
        return at[step] = r;
    }
    std::array<RawInput::Touch, TOUCH_POINTS> held_{};
};

class NullSystem : public System {
public:
    OsType os() const override { return OsType::Linux; }
    bool debug_mode() const override { return false; }
    // Ending the program only raises a flag, so the test process lives on and can read it through
    // end_requested.
    void end_program() override { ended = true; }
    bool end_requested() const override { return ended; }
    void set_fullscreen(bool on) override { full = on; }
    bool fullscreen() const override { return full; }
    void open_url(const std::string&) override {}
    // This clock stands still: code that waits for millis to advance would wait for ever.
    std::int64_t millis() const override { return 0; }
    bool ended = false, full = false;
};

// A runtime on the bare platform.
struct FakeRuntime {
    ScratchDir scratch{"engine"};  // declared first: removed after the runtime has gone
    const std::filesystem::path dir = scratch.path();
    Assets assets;
    Platform platform;
    NullRenderer* renderer;
    QueueInput* input;
    // Declared last, so it is destroyed first, while the platform and the assets still exist.
    std::unique_ptr<Runtime> rt;

    FakeRuntime() {
        // The plain pointer is taken before the move, since the unique_ptr is empty afterwards.
        auto r = std::make_unique<NullRenderer>();
        renderer = r.get();
        platform.renderer = std::move(r);
        platform.audio = std::make_unique<NullAudio>();
        auto in = std::make_unique<QueueInput>();
        input = in.get();
        platform.input = std::move(in);
        platform.system = std::make_unique<NullSystem>();
        platform.storage = std::make_unique<Storage>(dir, dir);
        platform.net = std::make_unique<Net>();
        platform.net->set_broadcast_target("127.0.0.1");
        rt = std::make_unique<Runtime>(platform, assets);
    }
    World& world() { return rt->world(); }
    // A one-frame sprite from a picture of '#' (solid) and '.' (clear) rows; several pictures of
    // the same size make several frames.
    SpriteId sprite(const std::string& name, const std::vector<std::vector<std::string>>& frames,
                    double xorig, double yorig, bool box = false) {
        SpriteInfo info;
        info.name = name;
        // Size comes from the first picture alone, so there must be at least one picture with one
        // row, and no later picture may be smaller or the loop below reads past its end.
        info.height = static_cast<int>(frames[0].size());
        info.width = static_cast<int>(frames[0][0].size());
        info.frames = static_cast<int>(frames.size());
        info.cols = info.frames;
        info.xorig = xorig;
        info.yorig = yorig;
        info.mask_kind = box ? SpriteInfo::MaskKind::Box : SpriteInfo::MaskKind::Precise;
        const int pw = info.width * info.frames, ph = info.height;
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(pw) * ph * 4, 0);
        // The frames lie side by side in one strip, and only alpha is written. For two 4 x 2
        // frames the strip is 8 wide; frame 1, x 2, y 1 is pixel 8 + 4 + 2 = 14, whose alpha is
        // byte 59.
        for (int f = 0; f < info.frames; ++f)
            for (int y = 0; y < ph; ++y)
                for (int x = 0; x < info.width; ++x)
                    if (frames[f][y][x] == '#')
                        rgba[(static_cast<std::size_t>(y) * pw + f * info.width + x) * 4 + 3] = 255;
        // The masks must be built before info is moved into the assets.
        Assets::build_masks(info, rgba.data(), pw, ph);
        return assets.add_dynamic(std::move(info));
    }
};

}  // namespace sr::test
