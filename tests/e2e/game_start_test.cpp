// Game start as a player meets it: launches of the built runner on one storage folder (the
// settings file and its launch counter, the example track, no profile or cup file until
// something saves), the back-button hint on Android, the starting values of the shared state,
// and what happens on every entry into the menu room.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "game/obj_message.hpp"
#include "game/rooms.hpp"
#include "game/save_files.hpp"
#include "platform/ini_file.hpp"
#include "support/headless_game.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_files.hpp"
#include "top/Gamestart.hpp"

namespace sr::test {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using ::testing::ElementsAre;

// Parent folders are made first, since opening a file for writing does not create them. An
// existing file is replaced, and binary mode keeps "\n" as one byte, so later byte-for-byte
// comparisons hold. The stream is a temporary that closes at the end of the statement, so the text
// is on disk when the game next reads it.
void put(const fs::path& p, std::string_view text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The [Settings] keys of a settings file in file order, with their text.
std::vector<std::pair<std::string, std::string>> settings_lines(const fs::path& p) {
    std::vector<std::pair<std::string, std::string>> out;
    std::istringstream in(slurp(p));
    // The section keeps its brackets and goes in front of each key, so "Sound = 1" under
    // "[Settings]" comes out as {"[Settings]Sound", "1"}. Keys before the first header get no
    // prefix.
    std::string line, section;
    while (std::getline(in, line)) {
        // getline cuts at "\n" only; with CRLF line ends the "\r" would stay on the header or the
        // value and spoil the comparison.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') {
            section = line;
        } else if (const auto eq = line.find('='); eq != std::string::npos) {
            auto trim = [](std::string s) {
                while (!s.empty() && s.back() == ' ') s.pop_back();
                while (!s.empty() && s.front() == ' ') s.erase(0, 1);
                return s;
            };
            // The split is at the first "=", so a value may hold further ones. Lines with neither
            // a leading "[" nor an "=" are skipped.
            out.emplace_back(section + trim(line.substr(0, eq)), trim(line.substr(eq + 1)));
        }
    }
    return out;
}

// Launches of the built runner on one storage folder, as a player starts the game again and
// again.
class Launches : public ::testing::Test {
  protected:
    // The folder stays the same for all launches of one test, so what one launch writes the next
    // one finds; each test gets a fresh one.
    fs::path storage() const { return dir / "storage"; }
    // Runs the game for a few steps; returns its dump.
    json launch(const std::string& os = "linux") {
        // Each launch writes over the same dump file. The returned json is a parsed copy, so a
        // caller may keep the result of an earlier launch.
        const fs::path dump = dir / "dump.json";
        std::string cmd = quoted(std::string(SLOTRACE_BINARY_DIR) + "/slotrace-run");
        for (const std::string& a :
             {std::string("--storage"), storage().string(), std::string("--steps"),
              std::string("3"), std::string("--os"), os, std::string("--dump"), dump.string()})
            cmd += " " + quoted(a);
        // The runner's stdout is dropped, but its stderr is kept so that the check below can print
        // it when the launch fails.
        cmd += " >/dev/null 2>" + quoted((dir / "stderr.txt").string());
        const int status = std::system(cmd.c_str());
        // WEXITSTATUS means something only after a normal exit, hence WIFEXITED first. This is an
        // EXPECT because the ASSERT macros return without a value and cannot stand in a function
        // that returns json.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << slurp(dir / "stderr.txt");
        // With exceptions switched off, a missing or broken dump gives a discarded json value here
        // instead of a throw, so the failed launch is reported first with its stderr.
        return json::parse(slurp(dump), nullptr, false);
    }
    fs::path data(const char* f) const { return storage() / "data" / f; }
    fs::path tracks(const char* f) const { return storage() / "tracks" / f; }
    static bool has_box(const json& dump) {
        for (const json& i : dump["instances"])
            if (i["kind"] == "obj_message") return true;
        return false;
    }
    // Must stay above `dir`: members are initialised in the order they are declared, and `dir`
    // takes its path from this one.
    ScratchDir scratch{"launch"};
    const fs::path dir = scratch.path();
};

TEST_F(Launches, TheFirstWritesTheSettingsAndCopiesTheExampleTrack) {
    const json d = launch();
    using P = std::pair<std::string, std::string>;
    // ElementsAre fixes the order and the full set of keys, so a new setting or a changed writing
    // order fails here. RateMe is already 1 because this launch has counted itself, which agrees
    // with Show_Rate below.
    EXPECT_THAT(settings_lines(data("settings.ini")),
                ElementsAre(P{"[Settings]Graphics", "1"}, P{"[Settings]Sound", "1"},
                            P{"[Settings]Controls", "1"}, P{"[Settings]Blur", "1"},
                            P{"[Settings]InvControls", "1"}, P{"[Settings]RateMe", "1"},
                            P{"[Settings]AccelSize", "0"}));
    for (const char* f : {"bubble.map", "bubble.png", "bubble_map.png"}) {
        SCOPED_TRACE(f);
        ASSERT_TRUE(fs::is_regular_file(tracks(f)));
        EXPECT_EQ(slurp(tracks(f)), slurp(data_dir() / "copy" / f));
    }
    EXPECT_FALSE(fs::exists(data("savedata.ini")));
    EXPECT_FALSE(fs::exists(data("cupdata.ini")));
    EXPECT_EQ(d["globals"]["Show_Rate"], 1);
    EXPECT_EQ(d["globals"]["PAUSE"], 0);
    EXPECT_FALSE(has_box(d));  // a desktop shows no hint
}

TEST_F(Launches, EachLaunchCountsUntilTheCounterIsSwitchedOff) {
    launch();
    launch();
    {
        // The block closes this process's view of the storage before the next launch uses the same
        // file.
        Storage s(storage(), data_dir());
        EXPECT_EQ(IniFile(s, SETTINGS_FILE).read_real("Settings", "RateMe", 0), 2);
    }
    // The third launch on this folder, so the counter goes from 2 to 3. No hint comes although the
    // earlier launches ran as Linux: the count in the folder decides, not whether Android was seen
    // before.
    const json second_on_android = launch("android");
    EXPECT_EQ(second_on_android["globals"]["Show_Rate"], 3);
    EXPECT_FALSE(has_box(second_on_android));

    {
        Storage s(storage(), data_dir());
        IniFile f(s, SETTINGS_FILE);
        f.write_real("Settings", "RateMe", -1);
    }
    // Two launches, so that a counter which goes on from -1 would show up as 0 or 1 in one of
    // them.
    for (int i = 0; i < 2; ++i) {
        const json d = launch("android");
        EXPECT_EQ(d["globals"]["Show_Rate"], -1);
        EXPECT_FALSE(has_box(d));
    }
    Storage s(storage(), data_dir());
    EXPECT_EQ(IniFile(s, SETTINGS_FILE).read_real("Settings", "RateMe", 0), -1);
    // Five launches have run by now, and none of them has made a profile or cup file.
    EXPECT_FALSE(fs::exists(data("savedata.ini")));
    EXPECT_FALSE(fs::exists(data("cupdata.ini")));
}

TEST_F(Launches, TheFirstOnAndroidShowsTheBackButtonHint) {
    const json d = launch("android");
    EXPECT_TRUE(has_box(d));
    // The open box holds the game paused, which is what the menu looks at to ignore taps.
    EXPECT_EQ(d["globals"]["PAUSE"], 1);
    EXPECT_EQ(d["globals"]["popup_type"], POPUP_TYPE_MESSAGE);
    EXPECT_EQ(d["globals"]["popup_string"],
              "Remember!\r\nUse the phones back button\r\nto go back in menus and exit the "
              "game.\r\nAll androids have one(at least a virtual)");
}

// One file is missing, one has other text and one is replaced by bytes that are no picture. Only
// the first is copied again: a file that exists is left alone whatever it holds, so a player's
// edits survive a launch.
TEST_F(Launches, OnlyTheMissingFilesOfTheExampleTrackComeBack) {
    launch();
    fs::remove(tracks("bubble.png"));
    put(tracks("bubble.map"), "my own bubble\n");
    fs::remove(tracks("bubble_map.png"));
    put(tracks("bubble_map.png"), "edited");
    launch();
    EXPECT_EQ(slurp(tracks("bubble.png")), slurp(data_dir() / "copy" / "bubble.png"));
    EXPECT_EQ(slurp(tracks("bubble.map")), "my own bubble\n");
    EXPECT_EQ(slurp(tracks("bubble_map.png")), "edited");
}

// Stands in for the menu controller until the menus exist: it notes what it found when it was
// made, and polls the input as the menus do.
class Meny_controller : public Kind<Meny_controller, TopInstance> {
  public:
    static constexpr std::string_view kName = "Meny_controller";
    // These start at values the tests never expect, so an on_create that did not run cannot pass
    // for one that did.
    int money_at_creation = -1;
    int pause_at_creation = -1;
    int owned_price_at_creation = 0;
    int taps_while_paused = 0, taps = 0, backs = 0;
    void on_create() override {
        money_at_creation = g().Money;
        pause_at_creation = g().PAUSE;
        owned_price_at_creation = g().R_Car[3].price;
    }
    // Taps arrive here even while a box is open, so the menu itself has to look at PAUSE. The two
    // counters tell which taps it would have ignored.
    void on_touch_pressed(TouchEvent&) override { (g().PAUSE ? taps_while_paused : taps)++; }
    // Adds one for each step in which the input still reports a back press; a press that the box
    // has used up adds nothing.
    void on_step() override { backs += rt().input().back_pressed(); }
};

class GameStart : public ::testing::Test {
  protected:
    // The kind has to be registered before the game starts, as the game makes the menu on its
    // first step. `options` is static, so it can be called while `hg` is still being built.
    explicit GameStart(OsType os = OsType::Linux) : hg(options(os)) {
        hg.world().kinds().add<Meny_controller>();
    }
    static HeadlessGameOptions options(OsType os) {
        HeadlessGameOptions o;
        o.os = os;
        return o;
    }
    // Looked up afresh at each call, so it gives null while no menu stands and no pointer is kept
    // across a change of room.
    Meny_controller* menu() { return hg.world().first<Meny_controller>(); }
    Globals& g() { return hg.g(); }
    HeadlessGame hg;
};

TEST_F(GameStart, GivesTheSharedStateItsStartingValues) {
    hg.start();
    // Taken straight after start() with no step run: the profile is read only in the first step,
    // so these are the bare starting values.
    const json d = hg.dump()["globals"];
    EXPECT_EQ(d["x_size"], 800);
    EXPECT_EQ(d["y_size"], 480);
    EXPECT_EQ(d["filepath"], "included\\");
    EXPECT_EQ(d["workingpath"], "");
    EXPECT_EQ(d["selected_track"], "A3ring");
    EXPECT_EQ(d["ReturnRoom"], MENU_MAIN);
    EXPECT_EQ(d["Money"], 100);
    EXPECT_EQ(d["Name"], "Player");
    EXPECT_EQ(d["Difficulty"], 2);
    EXPECT_EQ(d["Cup_difficulty"], 2);
    EXPECT_EQ(d["Carsowned"], json::parse("[[-1],[-1],[-1]]"));
    std::vector<int> cars(48, 0);
    for (int i = 0; i < 7; ++i) cars[static_cast<std::size_t>(i)] = 1;
    EXPECT_EQ(d["unlocked_car"], json(cars));
    EXPECT_EQ(d["unlocked_cup"], json::parse("[1,0,0,0,0,0,0,0,0,0,0,0]"));
    EXPECT_EQ(d["bestplace_cup"], json(std::vector<int>(12, 8)));
    EXPECT_EQ(d["bestdiff_cup"], json(std::vector<int>(12, 5)));
    EXPECT_EQ(d["antal_racers"], 8);
    EXPECT_EQ(d["antal_varv"], 3);
    EXPECT_EQ(d["gridspots"], 4);
    EXPECT_EQ(d["grids"], 0);
    EXPECT_EQ(d["shop_bil_sort2"], "spr_car");
    EXPECT_EQ(d["list"], 1);
    EXPECT_EQ(d["Running_Cup"],
              json::parse(R"(["Green Field","Bunny-ring","MiniPark","Dungen",0,1,0,0,3,3,3,3])"));
    EXPECT_EQ(d["Price_list"], json::parse("[[100,70,50],[9,8,7],[1],[1]]"));
    EXPECT_EQ(d["Cup_info"], json::parse("[[0,1,2,3,4,5,6,7],[0,0,0,0,0,0,0,0],"
                                         "[0,1,2,3,4,5,6,7],[0,1,2,3,4,5,6,7]]"));
    EXPECT_EQ(d["c_text"], json::parse("[38,38,38]"));
    EXPECT_EQ(d["c_bla"], json::parse("[53,108,177]"));
    EXPECT_EQ(d["c_mrkbla"], json::parse("[7,24,45]"));
    EXPECT_EQ(d["c_mitbla"], json::parse("[32,69,116]"));
    EXPECT_EQ(d["OBJ_POSX"], json::parse("[0]"));
    EXPECT_EQ(d["OBJ_NR"], 0);
    EXPECT_EQ(d["Networktype"], NETWORKTYPE_OFFLINE);
    EXPECT_EQ(d["NetDifficulty"], 2);
    EXPECT_EQ(d["broadcast_server"], -1);
    EXPECT_EQ(d["serverlist"], json::array());
    EXPECT_FALSE(hg.game().input().double_tap_is_right);

    // The 16 first names are all different; row n of the driver table carries name n.
    std::set<std::string> names;
    for (const json& n : d["C_name"]) names.insert(n.get<std::string>());
    EXPECT_EQ(names.size(), 16u);
    for (int n = 0; n < MAX_RACERS; ++n) {
        SCOPED_TRACE(n);
        // Cars and numbers count from 0 but grid places from 1: row 2 has car 2 and grid place 3.
        // Row 0 alone has 0 in the AI column.
        const CarRow& row = g().Car[static_cast<std::size_t>(n)];
        EXPECT_EQ(row.name, g().C_name[static_cast<std::size_t>(n)]);
        EXPECT_EQ(row.get(CAR_COL_CAR), n);
        EXPECT_EQ(row.get(CAR_COL_GRID), n + 1);
        EXPECT_EQ(row.get(CAR_COL_AI), n == 0 ? 0 : 1);
        EXPECT_EQ(row.get(CAR_COL_NR), n);
        EXPECT_EQ(row.get(CAR_COL_TYPE), SEAT_EMPTY);
        EXPECT_EQ(row.get(CAR_COL_READY), 1);
        EXPECT_EQ(row.get(CAR_COL_HAVETRACK), 1);
        EXPECT_EQ(row.get(CAR_COL_AINAME), 0);
        EXPECT_EQ(row.get(CAR_COL_AICAR), 0);
        EXPECT_EQ(row.get(CAR_COL_SOCKET), SOCKET_NONE);
    }
    // The shipped start track's pictures, or the placeholders where a file is missing.
    const auto shipped = data_dir() / "included";
    const SpriteInfo* bild = hg.game().assets().sprite_info(g().ban_bild.get());
    const SpriteInfo* map = hg.game().assets().sprite_info(g().ban_map.get());
    ASSERT_NE(bild, nullptr);
    ASSERT_NE(map, nullptr);
    // Checked against the file's presence, so the test holds with or without the shipped pictures.
    // The file names are lower case while selected_track is "A3ring", which matters on a
    // case-sensitive file system.
    EXPECT_EQ(bild->dynamic, std::filesystem::exists(shipped / "a3ring.png"));
    EXPECT_EQ(map->dynamic, std::filesystem::exists(shipped / "a3ring_map.png"));
    if (!bild->dynamic) {
        EXPECT_EQ(bild->name, "NO_PICTURE_SPRITE");
    }
    if (!map->dynamic) {
        EXPECT_EQ(map->name, "NO_MINIMAP_SPRITE");
    }
}

TEST_F(GameStart, OneStepLaterMakesTheMenuThenReadsTheProfile) {
    // Written before start() so that the first step finds a profile whose values differ from the
    // starting ones.
    put(hg.storage_dir() / "data" / "savedata.ini", "[Player]\nMoney=777\n[CarsOwned]\nrally0=3\n");
    hg.start();
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(g().Money, 100);
    hg.run(1);
    ASSERT_NE(menu(), nullptr);
    // Menu creation and profile reading happen in the same step. The menu noted 100 while Money is
    // 777 afterwards, so it was made first; code in its on_create sees starting values, not the
    // player's.
    EXPECT_EQ(menu()->money_at_creation, 100);
    EXPECT_EQ(menu()->owned_price_at_creation, 100);
    EXPECT_EQ(g().Money, 777);
    // "rally0=3" names row 3 of R_Car, whose price goes from 100 to the owned mark.
    EXPECT_EQ(g().R_Car[3].price, CARSPEC_OWNED);  // the tables were there to be marked
    hg.run(3);
    // Further steps in the same room make no second menu.
    EXPECT_EQ(hg.world().count<Meny_controller>(), 1u);
}

TEST_F(GameStart, RemovesTheTemporaryFilesOfSavesCutOffInTheLastRun) {
    const fs::path data = hg.storage_dir() / "data", tracks = hg.storage_dir() / "tracks";
    // A temporary name, as these cases show it, has a leading dot, then ".tmp-" with eight
    // lower-case hex digits, and may end in a further extension such as ".png".
    const std::vector<fs::path> stale = {data / ".savedata.ini.tmp-0123abcd",
                                         tracks / ".mine.map.tmp-89abcdef",
                                         tracks / ".mine.png.tmp-00ff00ff.png"};
    for (const fs::path& p : stale) put(p, "[Player]\nMoney=1\n");
    // A player's own files of names alike, and a folder of the temporary naming rule.
    const std::vector<fs::path> kept = {tracks / "mine.tmp-0123abcd.map", tracks / ".hidden.map",
                                        tracks / ".mine.map.tmp-0123ABCD",
                                        tracks / "mine.map.tmp-0123abcd", data / ".x.tmp-0123abc"};
    // Each kept name misses the rule in one point: no leading dot, no ".tmp-" part, upper-case
    // digits, or seven digits instead of eight. The folder made below fits the rule but is not a
    // file.
    for (const fs::path& p : kept) put(p, "mine\n");
    fs::create_directories(tracks / ".dir.tmp-0123abcd");
    hg.start();
    for (const fs::path& p : stale) EXPECT_FALSE(fs::exists(p)) << p;
    for (const fs::path& p : kept) EXPECT_EQ(slurp(p), "mine\n") << p;
    EXPECT_TRUE(fs::is_directory(tracks / ".dir.tmp-0123abcd"));
}

TEST_F(GameStart, EveryReturnToTheMenuMakesANewMenuAndReadsTheProfileAgain) {
    // No start() is needed before this: run() brings the game up itself, and the menu stands after
    // its first step.
    hg.run(2);
    const std::string settings = slurp(hg.storage_dir() / "data" / "settings.ini");
    // Differs from the starting value 3, so a second initialisation on the way back would be seen.
    g().antal_varv = 7;
    g().Carsowned[BILSORT_RALLY] = {3};
    g().R_Car[3].price = CARSPEC_OWNED;
    // The order matters. The whole profile is saved first and Money alone is then changed in the
    // file; the other way round, the save would write the 100 in memory over the 250. As memory
    // still holds 100, the 250 below can only come from reading the file again.
    scr_ini_data_save(hg.game());
    IniFile(hg.storage(), SAVEDATA_FILE).write_real("Player", "Money", 250);

    hg.world().goto_room(ROOM_PLAY);
    hg.run(1);
    EXPECT_EQ(menu(), nullptr);
    hg.world().goto_room(ROOM_MENU);
    hg.run(1);  // the room is entered at the end of this step
    EXPECT_EQ(menu(), nullptr);
    hg.run(1);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(g().Money, 250);
    EXPECT_EQ(g().antal_varv, 7);  // nothing was given its starting value again
    EXPECT_EQ(g().R_Car[3].price, CARSPEC_OWNED);
    EXPECT_EQ(g().Show_Rate, 1);
    // The same bytes as before the trip: a return to the menu does not count as a launch, so
    // RateMe stays at 1.
    EXPECT_EQ(slurp(hg.storage_dir() / "data" / "settings.ini"), settings);
    // Entering the menu room again must not add a second instance of the one that starts the game.
    EXPECT_EQ(hg.world().count<Gamestart>(), 1u);
}

class GameStartOnAndroid : public GameStart {
  protected:
    // The system is passed up to the base because the game is built there with its options and
    // would otherwise start as Linux.
    GameStartOnAndroid() : GameStart(OsType::Android) {}
};

TEST_F(GameStartOnAndroid, TheHintWaitsForOkBeforeTheMenuTakesTaps) {
    hg.run(1);
    ASSERT_NE(menu(), nullptr);
    ASSERT_NE(hg.world().first<obj_message>(), nullptr);
    // The pause was already on when the menu was made, so there is no moment at which the menu
    // could take a tap under the hint.
    EXPECT_EQ(menu()->pause_at_creation, 1);
    hg.run(1);
    EXPECT_TRUE(hg.shows("Remember!"));
    // Beside the button: the box stays open, and the menu sees the tap as a paused one.
    hg.tap(200, 100);
    EXPECT_EQ(menu()->taps_while_paused, 1);
    EXPECT_NE(hg.world().first<obj_message>(), nullptr);
    // On "Ok". The tap that closes the box still reaches the menu with PAUSE set, so one tap
    // cannot both close the hint and press something beneath it. Only the next tap, at the same
    // point, counts as a real one.
    hg.tap(400, 280);
    EXPECT_EQ(hg.world().first<obj_message>(), nullptr);
    EXPECT_EQ(menu()->taps_while_paused, 2);
    EXPECT_EQ(menu()->taps, 0);
    hg.tap(400, 280);
    EXPECT_EQ(menu()->taps, 1);
}

TEST_F(GameStartOnAndroid, BackClosesTheHintWithoutReachingTheMenu) {
    hg.run(2);
    // The box uses up this press: it closes and lifts the pause, the menu's poll sees nothing and
    // the game is not asked to end. The second press finds no box and gets through to the menu.
    hg.key(Key::Backspace);
    EXPECT_EQ(hg.world().first<obj_message>(), nullptr);
    EXPECT_EQ(g().PAUSE, 0);
    EXPECT_EQ(menu()->backs, 0);
    EXPECT_FALSE(hg.system().end_requested());
    hg.key(Key::Backspace);
    EXPECT_EQ(menu()->backs, 1);
}

// Game start with shipped data of the test's own: the start track's pictures and an example
// track with a file missing.
TEST(GameStartWithShippedData, LoadsTheStartTrackPicturesAndCopiesWhatExists) {
    const ScratchDir scratch("shipped");
    const fs::path& root = scratch.path();
    const fs::path shipped = root / "shipped";
    fs::create_directories(shipped / "included");
    // The example track's pictures serve as the start track's, so the test does not depend on
    // whether the real a3ring files are there.
    fs::copy_file(data_dir() / "copy" / "bubble.png", shipped / "included" / "a3ring.png");
    fs::copy_file(data_dir() / "copy" / "bubble_map.png", shipped / "included" / "a3ring_map.png");
    put(shipped / "copy" / "bubble.map", "1\n");
    // Copying takes the bytes as they are, so text under a picture's name must arrive too.
    // bubble.png is left out on purpose.
    put(shipped / "copy" / "bubble_map.png", "not a picture");
    {
        HeadlessOptions o;
        o.storage_dir = root / "storage";
        o.data_dir = shipped;
        o.seed = 3;
        HeadlessSession s(o, shared_assets());
        s.game().start_game();
        const Globals& g = s.game().g;
        const SpriteInfo* bild = s.assets().sprite_info(g.ban_bild.get());
        const SpriteInfo* map = s.assets().sprite_info(g.ban_map.get());
        // Stops here on a null, since the lines below read through both pointers.
        ASSERT_TRUE(bild && map);
        EXPECT_TRUE(bild->dynamic);
        EXPECT_EQ(bild->width, 480);
        // The origin is half the width of 480, so the picture is centred across.
        EXPECT_EQ(bild->xorig, 240);
        EXPECT_EQ(bild->yorig, 160);
        EXPECT_TRUE(map->dynamic);
        // The minimap's origin keeps its fraction; rounding it to whole pixels would fail here.
        EXPECT_EQ(map->xorig, 124.8);
        EXPECT_EQ(map->yorig, 75.2);
        EXPECT_TRUE(fs::exists(root / "storage" / "tracks" / "bubble.map"));
        EXPECT_TRUE(fs::exists(root / "storage" / "tracks" / "bubble_map.png"));
        // A file absent from the shipped data is passed over without stopping the copying of the
        // other two.
        EXPECT_FALSE(fs::exists(root / "storage" / "tracks" / "bubble.png"));
    }
}

}  // namespace
}  // namespace sr::test
