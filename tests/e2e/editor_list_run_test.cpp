// The editor's track list as a player meets it, played by the built runner from scripts of
// taps: from an empty storage folder the main menu's "Track Editor" shows the example track, and
// "Load" carries it into the editor with its pieces and cursor, and the quit question leads back
// to the list; "New" leads through the new-track set-up to the start grid and a few pieces; with
// more tracks, one deleted from the list takes its three files with it and leaves the selection
// on the track above.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/headless_game.hpp"
#include "support/runner_launch.hpp"

namespace sr::test {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

class EditorListRun : public ::testing::Test {
  protected:
    EditorListRun() : dir_(make_temp_dir("editorlist")) {}
    ~EditorListRun() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path storage() const { return dir_ / "storage"; }
    fs::path track_file(const std::string& name) const { return storage() / "tracks" / name; }
    RunnerLaunch run(const std::string& script, int steps) {
        return run_runner(dir_, storage(), script, steps);
    }
    static const json* instance(const json& dump, const std::string& kind) {
        for (const json& i : dump["instances"])
            if (i["kind"] == kind) return &i;
        return nullptr;
    }

    fs::path dump_file(const std::string& name) const { return dir_ / (name + ".json"); }
    json dump(const std::string& name) const {
        return json::parse(slurp(dump_file(name)), nullptr, false);
    }
    static int count_of(const json& dump, const std::string& kind) {
        int n = 0;
        for (const json& i : dump["instances"]) n += i["kind"] == kind;
        return n;
    }

    fs::path dir_;
};

// A script of taps from a first step on, each `gap` steps after the one before.
class Taps {
  public:
    explicit Taps(int step) : step_(step) {}
    Taps& tap(double x, double y, int gap = 3) { return line("tap " + num(x) + " " + num(y), gap); }
    Taps& line(const std::string& command, int gap = 1) {
        text_ << step_ << " " << command << "\n";
        step_ += gap;
        return *this;
    }
    Taps& wait(int steps) {
        step_ += steps;
        return *this;
    }
    int step() const { return step_; }
    std::string text() const { return text_.str(); }

  private:
    static std::string num(double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    int step_;
    std::ostringstream text_;
};

TEST_F(EditorListRun, FromAnEmptyFolderTheListShowsTheExampleTrackAndLoadsIt) {
    const RunnerLaunch r =
        run("20 tap 400 300\n"  // "Track Editor"
            "59 dump " +
                (dir_ / "list.json").string() +
                "\n"
                "60 tap 650 400\n",  // "Load"
            61);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.shown(55, "bubble"));
    EXPECT_TRUE(r.shown(55, "Track is Complete"));
    EXPECT_TRUE(r.shown(55, "4 Cars Max"));
    EXPECT_FALSE(r.ever_shown("No Tracks"));
    const json list = json::parse(slurp(dir_ / "list.json"), nullptr, false);
    const json* menu = instance(list, "Meny_controller");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ((*menu)["fields"]["huvudmeny"], MENU_EDITOR_TRACKS);
    EXPECT_EQ((*menu)["fields"]["map_array"][0], json::array({"bubble"}));
    EXPECT_EQ((*menu)["fields"]["notracks"], 0);

    // "Load": the play room in the step after the tap, the loading screen without the race flag.
    EXPECT_EQ(r.dump["room"], "Screen");
    const json* load = instance(r.dump, "Loadscreen");
    ASSERT_NE(load, nullptr);
    EXPECT_EQ((*load)["fields"]["race"], 0);
    EXPECT_EQ((*load)["fields"]["vald"], "bubble");
    EXPECT_EQ(r.dump["globals"]["activepath"], "tracks\\");
    EXPECT_EQ(r.dump["globals"]["Car"][0][CAR_COL_CAR], CAR_MODEL_NEUTRAL);  // ready to test-drive
}

TEST_F(EditorListRun, TheExampleTrackIsEditedFromTheListAndTheQuitQuestionLeadsBack) {
    Taps t(20);
    t.tap(400, 300, 40);  // "Track Editor"
    t.tap(650, 400, 20);  // "Load": the editor reads the track in its tenth step in the room
    t.line("dump " + dump_file("loaded").string());
    t.line("key escape tap", 3);
    const int asked = t.step();
    t.line("dump " + dump_file("question").string());
    t.tap(310, 280, 40);  // "Yes"
    const int back = t.step();
    const RunnerLaunch r = run(t.text(), back);
    ASSERT_TRUE(r.ok);

    const json loaded = dump("loaded");
    EXPECT_EQ(loaded["room"], "Screen");
    const json* tm = instance(loaded, "Track_maker");
    ASSERT_NE(tm, nullptr);
    EXPECT_EQ((*tm)["fields"]["TM_Start"], 1);
    EXPECT_EQ(loaded["globals"]["loaded_map"], "bubble");
    const int pieces = loaded["globals"]["lane_bitar"][0];
    EXPECT_GT(pieces, 4);
    EXPECT_EQ((*tm)["fields"]["nr"][0], pieces);
    const json* cursor = instance(loaded, "obj_nextp");
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ((*cursor)["x"], loaded["globals"]["this_x"]);
    EXPECT_EQ((*cursor)["y"], loaded["globals"]["this_y"]);
    EXPECT_EQ(loaded["view"]["follow"], (*cursor)["id"]);

    const json question = dump("question");
    EXPECT_EQ(question["globals"]["popup_id"], POPUP_QUIT_EDITOR);
    EXPECT_TRUE(r.shown(asked, "Return to Menu?", false));

    // Back in the menus, on the editor's list with the example track.
    EXPECT_EQ(r.dump["room"], "Menyrum");
    EXPECT_EQ(instance(r.dump, "Track_maker"), nullptr);
    const json* menu = instance(r.dump, "Meny_controller");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ((*menu)["fields"]["huvudmeny"], MENU_EDITOR_TRACKS);
    EXPECT_EQ(r.dump["globals"]["Editor"], 0);
    EXPECT_TRUE(r.shown(back, "bubble"));
    EXPECT_TRUE(r.shown(back, "Load"));
}

TEST_F(EditorListRun, NewLeadsThroughTheSetUpToTheStartGridAndAFewPieces) {
    Taps t(20);
    t.tap(400, 300, 40);  // "Track Editor"
    t.tap(404, 400, 6);   // "New": the new-track panel
    t.line("dump " + dump_file("setup").string());
    // Two lanes, ground 1, kerb colour 2, rail colour 3, then Done.
    t.tap(375, 240).tap(375, 290).tap(425, 340).tap(475, 390).tap(540, 315).wait(5);
    t.tap(272, 208).tap(272, 208);  // the start marker, then the ball with its arrows
    t.tap(400, 208, 5);             // the arrow to the right: the start grid
    t.tap(570, 430).tap(670, 430);  // straights 2 and 4
    t.tap(655, 465).tap(570, 430);  // the turns' tab, the 96-px turn
    t.wait(3);
    const RunnerLaunch r = run(t.text(), t.step());
    ASSERT_TRUE(r.ok);

    const json setup = dump("setup");
    EXPECT_EQ(setup["room"], "Screen");
    EXPECT_NE(instance(setup, "obj_lanes"), nullptr);
    EXPECT_EQ(instance(setup, "Track_maker"), nullptr);

    const json& g = r.dump["globals"];
    EXPECT_EQ(g["nr_of_lanes"], 2);
    EXPECT_EQ(g["ground"], 1);
    EXPECT_EQ(g["kerb_colour"], 2);
    EXPECT_EQ(g["rail_colour"], 3);
    const json* tm = instance(r.dump, "Track_maker");
    ASSERT_NE(tm, nullptr);
    EXPECT_EQ((*tm)["fields"]["TM_Start"], 1);
    EXPECT_EQ((*tm)["fields"]["nr"][0], 4);  // the grid piece and three more
    EXPECT_EQ((*tm)["fields"]["nr"][1], 1);
    EXPECT_EQ(count_of(r.dump, "obj_grid1"), 2);
    EXPECT_EQ(count_of(r.dump, "obj_rak2"), 1);
    EXPECT_EQ(count_of(r.dump, "obj_rak4"), 1);
    EXPECT_EQ(count_of(r.dump, "obj_turn2"), 1);
    EXPECT_EQ(count_of(r.dump, "obj_nextp"), 1);
    EXPECT_EQ(count_of(r.dump, "Viewer"), 1);
}

TEST_F(EditorListRun, ATrackDeletedFromTheListTakesItsThreeFiles) {
    // Two more tracks of the player's beside the example track (copies of shipped ones).
    for (const char* name : {"alpine", "zigzag"})
        for (const char* ending : {".map", ".png", "_map.png"})
            write_file(track_file(std::string(name) + ending),
                       slurp(data_dir() / "included" / (std::string("a3ring") + ending)));
    const RunnerLaunch r =
        run("20 tap 400 300\n"   // "Track Editor": alpine, bubble, zigzag
            "50 tap 200 306\n"   // down
            "53 tap 200 306\n"   // down: zigzag, the last
            "56 tap 150 400\n"   // "Delete"
            "60 tap 310 280\n"   // "Yes"
            "66 tap 200 306\n",  // down: stays on the last
            72);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.shown(58, "Do you want to Delete\r\nzigzag?"));
    for (const char* ending : {".map", ".png", "_map.png"}) {
        EXPECT_FALSE(fs::exists(track_file(std::string("zigzag") + ending))) << ending;
        EXPECT_TRUE(fs::exists(track_file(std::string("alpine") + ending))) << ending;
        EXPECT_TRUE(fs::exists(track_file(std::string("bubble") + ending))) << ending;
    }
    const json* menu = instance(r.dump, "Meny_controller");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ((*menu)["fields"]["map_array"][0], json::array({"alpine", "bubble"}));
    EXPECT_EQ((*menu)["fields"]["list_array"][2], "bubble");  // the track above the deleted one
    EXPECT_EQ(r.dump["globals"]["list"], 2);
    EXPECT_EQ(r.dump["globals"]["popup_id"], POPUP_NONE);
    EXPECT_TRUE(r.shown(70, "bubble"));
    EXPECT_FALSE(r.shown(70, "zigzag"));
    EXPECT_FALSE(r.ever_shown("No Tracks"));
}

}  // namespace
}  // namespace sr::test
