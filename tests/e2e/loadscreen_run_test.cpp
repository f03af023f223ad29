// A track carried into the play room as a player's race start carries it: the built runner's
// --track on the example track, shipped tracks under both name forms in a game of its own, and a
// track that cannot be loaded, which sends the player back to the menu with a message.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/headless_session.hpp"
#include "game/rooms.hpp"
#include "platform/headless/headless_input.hpp"
#include "support/headless_game.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_files.hpp"
#include "trackfile/Loadscreen.hpp"

namespace sr::test {
namespace {

namespace fs = std::filesystem;

// A header or count line of a shipped track file (lines counted from 1), so the checks follow
// the track as it is laid.
int track_line(const fs::path& file, int n) {
    std::ifstream in(file);
    std::string line;
    for (int i = 0; i < n && std::getline(in, line); ++i) {
    }
    return std::stoi(line);
}
int bubble_line(int n) {
    return track_line(data_dir() / "copy" / "bubble.map", n);
}
using json = nlohmann::json;

const json* instance_of(const json& dump, std::string_view kind) {
    for (const json& inst : dump["instances"])
        if (inst["kind"] == kind) return &inst;
    return nullptr;
}

int count_of(const json& dump, std::string_view kind) {
    int n = 0;
    for (const json& inst : dump["instances"]) n += inst["kind"] == kind;
    return n;
}

class LoadscreenRun : public ::testing::Test {
  protected:
    int run(const std::vector<std::string>& args, std::string* err = nullptr) {
        std::string cmd = quoted(std::string(SLOTRACE_BINARY_DIR) + "/slotrace-run");
        for (const std::string& a : args) cmd += " " + quoted(a);
        cmd += " >/dev/null 2>" + quoted((dir / "stderr.txt").string());
        const int status = std::system(cmd.c_str());
        if (err) *err = slurp(dir / "stderr.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A script with dumps after the given steps, plus more lines.
    fs::path script(const std::vector<int>& dump_steps, const std::string& more = "") {
        std::string text = more;
        for (int s : dump_steps)
            text += std::to_string(s) + " dump " +
                    (dir / ("at" + std::to_string(s) + ".json")).string() + "\n";
        const fs::path p = dir / "script.txt";
        std::ofstream(p) << text;
        return p;
    }
    json dump_at(int step) {
        return json::parse(slurp(dir / ("at" + std::to_string(step) + ".json")), nullptr, false);
    }
    // The texts on the screen in each step, from the screen log (index 0 is step 1).
    std::vector<std::vector<std::string>> screens() {
        return screen_log_texts(dir / "screen.jsonl");
    }
    static bool has(const std::vector<std::string>& texts, std::string_view text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    ScratchDir scratch{"loadrun"};
    const fs::path dir = scratch.path();
};

// The runner opens the track after its first step: the play room comes at the end of step 2, so
// the loading screen's tenth step there is step 12; the tap on "Start" in step 14 ends it in
// step 24, the eleventh counting the tap's.
TEST_F(LoadscreenRun, TheRunnerCarriesATrackIntoThePlayRoomAndTheStartTapEndsTheLoading) {
    const fs::path s = script({2, 11, 12, 23, 24}, "14 tap 400 420\n");
    std::string err;
    ASSERT_EQ(run({"--storage", (dir / "storage").string(), "--track", "tracks\\bubble", "--script",
                   s.string(), "--screen-log", (dir / "screen.jsonl").string()},
                  &err),
              0)
        << err;

    const json at2 = dump_at(2);
    EXPECT_EQ(at2["room"], std::string(ROOM_PLAY));
    const json* ls = instance_of(at2, "Loadscreen");
    ASSERT_NE(ls, nullptr);
    EXPECT_EQ((*ls)["fields"]["race"], 1);
    EXPECT_EQ((*ls)["fields"]["vald"], "bubble");
    EXPECT_EQ((*ls)["persistent"], true);
    EXPECT_EQ(at2["globals"]["activepath"], "tracks\\");
    // As many racers as the example track has grid spots (its line 12).
    EXPECT_EQ(at2["globals"]["antal_racers"], std::min(8, bubble_line(12)));

    EXPECT_EQ(dump_at(11)["globals"]["lane_bitar"][0], 0);
    const json at12 = dump_at(12);
    EXPECT_EQ(at12["globals"]["lane_bitar"][0], bubble_line(14));  // lane 0's piece count
    EXPECT_EQ(at12["globals"]["loaded_map"], "bubble");
    EXPECT_EQ(count_of(at12, "obj_grid1"), 1);

    const auto texts = screens();
    ASSERT_GE(texts.size(), 24u);
    for (int step = 3; step <= 12; ++step) EXPECT_TRUE(has(texts[step - 1], "Loading")) << step;
    EXPECT_TRUE(has(texts[12], "Start"));  // step 13
    EXPECT_FALSE(has(texts[12], "Loading"));

    const json at23 = dump_at(23), at24 = dump_at(24);
    EXPECT_NE(instance_of(at23, "Loadscreen"), nullptr);
    EXPECT_EQ(instance_of(at24, "Loadscreen"), nullptr);
    EXPECT_EQ(at24["room"], std::string(ROOM_PLAY));
    EXPECT_EQ(count_of(at24, "obj_grid1"), 1);  // the track stands
}

TEST_F(LoadscreenRun, ATrackThatCannotBeLoadedSendsThePlayerBackToTheMenu) {
    const fs::path s = script({12});
    ASSERT_EQ(run({"--storage", (dir / "storage").string(), "--track", "tracks/nowhere", "--script",
                   s.string(), "--steps", "14", "--screen-log", (dir / "screen.jsonl").string()}),
              0);
    const json at12 = dump_at(12);
    EXPECT_EQ(at12["room"], std::string(ROOM_MENU));
    EXPECT_EQ(instance_of(at12, "Loadscreen"), nullptr);
    EXPECT_EQ(at12["globals"]["ReturnRoom"], MENU_SINGLEPLAYER);
    const auto texts = screens();
    ASSERT_GE(texts.size(), 13u);
    EXPECT_TRUE(has(texts[12], std::string(LOAD_REFUSED_TEXT)));
}

TEST_F(LoadscreenRun, TrackOptionsThatNameNoTrackAreRefused) {
    for (const char* bad : {"bubble", "copy\\bubble", "tracks\\", "tracks\\a\\b", "data/x"}) {
        std::string err;
        EXPECT_EQ(run({"--track", bad}, &err), 2) << bad;
        EXPECT_NE(err.find("--track"), std::string::npos) << err;
    }
}

// A shipped track opened under its display name and under its stored name reaches the same three
// files of `included`, in a game whose installed folders are a test folder.
TEST(LoadscreenShipped, BothNameFormsReachTheSameFiles) {
    const ScratchDir scratch("shipped");
    const fs::path& dir = scratch.path();
    fs::create_directories(dir / "included");
    fs::create_directories(dir / "copy");
    const fs::path example = data_dir() / "copy";
    for (const char* ending : {".map", ".png", "_map.png"})
        fs::copy_file(example / ("bubble" + std::string(ending)),
                      dir / "included" / ("soft_bends" + std::string(ending)));

    for (const char* name : {"Soft bends", "soft_bends"}) {
        SCOPED_TRACE(name);
        HeadlessOptions o;
        o.storage_dir = dir / "storage";
        o.data_dir = dir;
        o.seed = 1;
        o.step_clock = true;
        auto session = std::make_unique<HeadlessSession>(o, shared_assets());
        Game& game = session->game();
        game.start_game();
        game.step();
        game.g.filepath = game.g.activepath = "included\\";
        Loadscreen& ls = game.world().create<Loadscreen>(0, 0);
        ls.race = 1;
        ls.vald = name;
        game.world().goto_room(ROOM_PLAY);
        game.step();
        for (int k = 1; k <= 9; ++k) game.step();
        EXPECT_EQ(game.g.lane_bitar[0], 0);
        game.step();  // the tenth
        EXPECT_EQ(game.g.lane_bitar[0], bubble_line(14));
        EXPECT_EQ(game.g.loaded_map, name);
        const SpriteInfo* map = game.assets().sprite_info(game.g.ban_map);
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(map->dynamic);  // the file's picture, not the placeholder
        game.step();
        EXPECT_TRUE(session->renderer().find_text("Start").has_value());
        session->input().tap(game.step_number() + 1, 400, 420);
        for (int k = 0; k < 11; ++k) game.step();
        EXPECT_EQ(game.world().first<Loadscreen>(), nullptr);
        EXPECT_EQ(game.world().room().name, ROOM_PLAY);
        game.end();
    }
}

}  // namespace
}  // namespace sr::test
