// The editor's track list as a player meets it, played by the built runner from scripts of
// taps: from an empty storage folder the main menu's "Track Editor" shows the example track, and
// "Load" carries it into the play room; with more tracks, one deleted from the list takes its
// three files with it and leaves the selection on the track above.
#include <gtest/gtest.h>

#include <filesystem>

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

    fs::path dir_;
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
