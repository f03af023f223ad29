#pragma once
// A whole game without a window for tests: a temporary storage folder (removed afterwards), a
// HeadlessSession with a fixed seed and the step clock, and helpers that run steps, tap, press
// keys, type and read what the screen shows. Header-only: every folder of tests/ is one program.
//
//   sr::test::HeadlessGame hg;      // not started yet: files can be put into storage first
//   hg.run(2);                      // starts the game, then runs two steps
//   hg.tap(400, 240);               // press in the next step, release in the one after
//   EXPECT_TRUE(hg.shows("Single player"));
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless_session.hpp"
#include "game/rooms.hpp"
#include "platform/assets.hpp"
#include "support/scratch_dir.hpp"

namespace sr::test {

// The asset catalogue, read once per test program; every game gets its own copy.
inline const Assets& shared_assets() {
    static const Assets assets = [] {
        Assets a;
        a.load(data_dir() / "assets");
        return a;
    }();
    return assets;
}

struct HeadlessGameOptions {
    std::uint64_t seed = 1;
    OsType os = OsType::Linux;
    bool debug = false;
    bool step_clock = true;
    bool record_world = true;
    std::string broadcast_target = "127.0.0.1";
    // Empty: a new temporary folder, removed with the game. Given: used and kept.
    std::filesystem::path storage;
};

class HeadlessGame {
  public:
    explicit HeadlessGame(const HeadlessGameOptions& o = {}) {
        if (o.storage.empty()) own_dir_.emplace("game");
        dir_ = own_dir_ ? own_dir_->path() : o.storage;
        HeadlessOptions ho;
        ho.storage_dir = dir_;
        ho.os = o.os;
        ho.debug = o.debug;
        ho.broadcast_target = o.broadcast_target;
        ho.step_clock = o.step_clock;
        ho.record_world = o.record_world;
        ho.seed = o.seed;
        session_ = std::make_unique<HeadlessSession>(ho, shared_assets());
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // ---- the parts ----
    HeadlessSession& session() { return *session_; }
    Game& game() { return session_->game(); }
    Globals& g() { return session_->game().g; }
    World& world() { return session_->game().world(); }
    HeadlessRenderer& renderer() { return session_->renderer(); }
    ScriptedInput& input() { return session_->input(); }
    HeadlessSystem& system() { return session_->system(); }
    Storage& storage() { return session_->game().storage(); }
    const std::filesystem::path& storage_dir() const { return dir_; }

    // ---- running ----
    // Game start (once); run() and the input helpers start the game when it has not started.
    void start() {
        if (!game().started()) game().start_game();
    }
    // Starts the game and goes to the play room, where tracks are laid and raced; true once the
    // game stands in it.
    bool start_in_play_room() {
        start();
        world().goto_room(ROOM_PLAY);
        run(1);
        return world().room().name == ROOM_PLAY;
    }
    // The step that ran last (0 right after game start).
    std::int64_t step_number() { return game().step_number(); }
    std::int64_t next_step() { return step_number() + 1; }
    void run(std::int64_t steps = 1) {
        start();
        for (std::int64_t i = 0; i < steps; ++i) game().step();
    }
    // Runs until the condition holds (checked after each step), at most max_steps; true when it
    // came to hold.
    bool run_until(const std::function<bool()>& done, std::int64_t max_steps = 300) {
        start();
        for (std::int64_t i = 0; i < max_steps; ++i) {
            game().step();
            if (done()) return true;
        }
        return false;
    }
    // Runs until a screen text holding the substring is drawn.
    bool run_until_shown(std::string_view text, std::int64_t max_steps = 300) {
        return run_until([&] { return shows(text); }, max_steps);
    }

    // ---- input, in screen space; each helper runs the steps it takes ----
    // Down in the next step, up in the one after (two steps run).
    void tap(double x, double y, int touch = 0) {
        start();
        input().tap(next_step(), x, y, touch);
        run(2);
    }
    // Down in the next step and held (one step run).
    void press(double x, double y, int touch = 0) {
        start();
        input().press(next_step(), touch, x, y);
        run(1);
    }
    void move(double x, double y, int touch = 0) {
        start();
        input().move(next_step(), touch, x, y);
        run(1);
    }
    void release(int touch = 0) {
        start();
        input().release(next_step(), touch);
        run(1);
    }
    // Held for `steps` steps, then released (steps + 1 steps run).
    void hold(double x, double y, std::int64_t steps, int touch = 0) {
        start();
        input().hold(next_step(), next_step() + steps - 1, x, y, touch);
        run(steps + 1);
    }
    // Pressed in the next step, released in the one after (two steps run).
    void key(Key k) {
        start();
        input().key_tap(next_step(), k);
        run(2);
    }
    void type(const std::string& text) {
        start();
        input().type(next_step(), text);
        run(1);
    }

    // ---- what the screen shows (the last frame) ----
    std::vector<DrawRecord> screen_texts() { return renderer().screen_texts(); }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const DrawRecord& r : renderer().screen_texts()) out.push_back(r.text);
        return out;
    }
    // The first screen text holding the substring.
    std::optional<DrawRecord> screen_text(std::string_view substring) {
        for (const DrawRecord& r : renderer().screen_texts())
            if (r.text.find(substring) != std::string::npos) return r;
        return std::nullopt;
    }
    bool shows(std::string_view substring) { return screen_text(substring).has_value(); }

    // The game's state as the runner dumps it.
    nlohmann::json dump() {
        nlohmann::json j = nlohmann::json::object();
        game().dump(j);
        return j;
    }

  private:
    std::optional<ScratchDir> own_dir_;  // declared first: removed after the session has ended
    std::filesystem::path dir_;
    std::unique_ptr<HeadlessSession> session_;
};

// A test fixture holding one headless game.
class HeadlessGameTest : public ::testing::Test {
  protected:
    HeadlessGame hg;
};

}  // namespace sr::test
