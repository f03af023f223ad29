// The menus as a player meets them, from an empty storage folder: the main menu, the options
// changed and still set at the next launch (played by the built runner from a script), the car
// shop where the first car is bought with the starting money, the profile reset, and the name
// typed on the on-screen keyboard and kept after a restart.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/keyboard_keys.hpp"
#include "game/obj_key.hpp"
#include "game/obj_keyboard.hpp"
#include "game/save_files.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/menu_layout.hpp"
#include "menu/name_entry.hpp"
#include "support/headless_game.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_files.hpp"

namespace sr::test {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// One storage folder that outlives the launches of a test.
class MenuRun : public ::testing::Test {
  protected:
    fs::path storage() const { return dir_ / "storage"; }

    // A launch of the runner with a script; the dump after its last step, and the texts its
    // screen showed in every step.
    struct Launch {
        json dump;
        std::vector<std::vector<std::string>> texts;  // by step
        bool shown(std::size_t step, const std::string& s, bool whole = true) const {
            if (step == 0 || step > texts.size()) return false;
            for (const std::string& t : texts[step - 1])
                if (whole ? t == s : t.find(s) != std::string::npos) return true;
            return false;
        }
    };
    Launch run_script(const std::string& script, int steps) {
        const fs::path sc = dir_ / "script.txt", dump = dir_ / "dump.json",
                       log = dir_ / "screen.jsonl";
        std::ofstream(sc) << script;
        std::string cmd = quoted(std::string(SLOTRACE_BINARY_DIR) + "/slotrace-run");
        for (const std::string& a :
             {std::string("--storage"), storage().string(), std::string("--script"), sc.string(),
              std::string("--steps"), std::to_string(steps), std::string("--dump"), dump.string(),
              std::string("--screen-log"), log.string()})
            cmd += " " + quoted(a);
        cmd += " >/dev/null 2>" + quoted((dir_ / "stderr.txt").string());
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << slurp(dir_ / "stderr.txt");
        Launch out;
        out.dump = json::parse(slurp(dump), nullptr, false);
        out.texts = screen_log_texts(log);
        return out;
    }

    // A launch in this test's process, on the same storage folder.
    std::unique_ptr<HeadlessGame> launch(OsType os = OsType::Linux) {
        HeadlessGameOptions o;
        o.storage = storage();
        o.os = os;
        auto hg = std::make_unique<HeadlessGame>(o);
        EXPECT_TRUE(hg->run_until(
            [&] {
                Meny_controller* m = hg->world().first<Meny_controller>();
                return m && m->at_rest();
            },
            30));
        return hg;
    }
    static Meny_controller& menu(HeadlessGame& hg) { return *hg.world().first<Meny_controller>(); }
    static bool settle(HeadlessGame& hg) {
        return hg.run_until([&] { return menu(hg).at_rest(); }, 40);
    }
    static void tap_row(HeadlessGame& hg, int row) {
        hg.tap(400, MENU_ROW_RECTS[static_cast<std::size_t>(row)].cy());
        settle(hg);
    }

    ScratchDir scratch{"menurun"};
    const fs::path dir_ = scratch.path();
};

TEST_F(MenuRun, TheOptionsChangedStaySetAtTheNextLaunch) {
    // Main menu -> "Options" -> "Graphics": High -> Low, blur off; back; "Sound" off; then the
    // options screen is left with the back key.
    const Launch first = run_script(
        "20 tap 400 400\n"  // Options
        "50 tap 400 200\n"  // Graphics
        "80 tap 400 100\n"  // Graphics High -> Low
        "85 tap 400 200\n"  // Motion blur On -> Off
        "90 key backspace tap\n"
        "120 tap 400 300\n"  // Sound On -> Off
        "125 key backspace tap\n",
        160);
    EXPECT_TRUE(first.shown(15, "Single Player"));
    EXPECT_TRUE(first.shown(45, "Controls"));
    EXPECT_TRUE(first.shown(84, "Graphics Low"));
    EXPECT_TRUE(first.shown(88, "Motion blur Off"));
    EXPECT_TRUE(first.shown(123, "Sound Off"));
    EXPECT_TRUE(first.shown(160, "Options"));  // back on the main menu
    const json& g1 = first.dump["globals"];
    EXPECT_EQ(g1["graphic_level"], GRAPHICS_LOW);
    EXPECT_EQ(g1["blur_enabled"], 0);
    EXPECT_EQ(g1["sound_on"], 0);

    const Launch second = run_script("20 tap 400 400\n50 tap 400 200\n", 80);
    const json& g2 = second.dump["globals"];
    EXPECT_EQ(g2["graphic_level"], GRAPHICS_LOW);
    EXPECT_EQ(g2["blur_enabled"], 0);
    EXPECT_EQ(g2["sound_on"], 0);
    EXPECT_EQ(g2["Show_Rate"], 2);
    EXPECT_TRUE(second.shown(45, "Sound Off"));
    EXPECT_TRUE(second.shown(80, "Graphics Low"));
    EXPECT_TRUE(second.shown(80, "Motion blur Off"));
}

// Played by the runner from scripts of taps alone, three launches on one storage folder: the
// first car bought and the name typed on the on-screen keyboard, both still there at the next
// launch, where the profile is reset; the launch after that has the starting profile again.
TEST_F(MenuRun, ACarBoughtAndANameTypedByTapsOutlastARestartUntilTheReset) {
    // The menu's keyboard fills the lower half of the 800 x 480 view: key centres are the
    // layout's design positions plus 240 down.
    const Launch first = run_script(
        "20 tap 400 100\n"          // Single Player
        "45 tap 400 300\n"          // Car Shop
        "70 tap 560 400\n"          // Buy
        "75 key backspace tap\n"    // back to the single-player screen
        "100 tap 440 440\n"         // the name row: the panel rises, then the keyboard opens
        "120 hold 725 388 30\n"     // delete held: "Player" goes
        "160 tap 70 388\n"          // shift
        "165 tap 634 328\n"         // K
        "170 tap 88 328\n"          // a
        "175 tap 284 268\n"         // r
        "180 tap 596 268\n"         // i
        "185 tap 556 388\n"         // n
        "190 tap 400 448\n"         // space
        "195 tap 70 388\n"          // shift
        "200 tap 478 388\n"         // B
        "210 tap 700 448\n"         // Enter
        "220 key backspace tap\n",  // to the main menu: the profile is written
        260);
    EXPECT_TRUE(first.shown(72, "Sold"));
    EXPECT_TRUE(first.shown(118, "Player"));
    EXPECT_FALSE(first.shown(155, "Player"));
    EXPECT_TRUE(first.shown(205, "Karin B"));
    EXPECT_TRUE(first.shown(215, "Karin B"));  // the name row once the keyboard has gone
    EXPECT_TRUE(first.shown(260, "Single Player"));
    EXPECT_EQ(first.dump["globals"]["Money"], 0);
    EXPECT_EQ(first.dump["globals"]["Name"], "Karin B");

    const Launch second = run_script(
        "20 tap 400 100\n"        // Single Player: the name kept
        "45 tap 400 300\n"        // Car Shop: the car kept
        "75 key backspace tap\n"  // single player
        "100 key backspace tap\n"
        "130 tap 400 400\n"   // Options
        "160 tap 400 400\n"   // Reset Profile
        "170 tap 310 280\n",  // Yes
        200);
    EXPECT_TRUE(second.shown(40, "Karin B"));
    EXPECT_TRUE(second.shown(70, "Sold"));
    EXPECT_TRUE(second.shown(165, "Reset Profile?", false));
    EXPECT_EQ(second.dump["globals"]["Money"], 100);
    EXPECT_EQ(second.dump["globals"]["Name"], "Player");

    const Launch third = run_script("20 tap 400 100\n45 tap 400 300\n", 70);
    EXPECT_TRUE(third.shown(40, "Player"));
    EXPECT_TRUE(third.shown(70, "100"));
    EXPECT_FALSE(third.shown(70, "Sold"));
    EXPECT_EQ(third.dump["globals"]["Carsowned"][BILSORT_RALLY][0], CARSOWNED_NONE);
}

TEST_F(MenuRun, TheFirstCarIsBoughtWithTheStartingMoneyAndStaysBought) {
    {
        auto hg = launch();
        EXPECT_TRUE(hg->shows("100"));  // the money box
        // The single-player screen's "Car Shop" asks for the shop this way.
        hg->g().cup_nr = CUPNR_NONE;
        menu(*hg).forward(MENU_SHOP);
        settle(*hg);
        EXPECT_TRUE(hg->shows("Rally Car"));
        EXPECT_TRUE(hg->shows("Price:"));
        hg->tap(SHOP_BUY.cx(), SHOP_BUY.cy());
        EXPECT_TRUE(hg->shows("Sold"));
        EXPECT_EQ(hg->g().Money, 0);
        EXPECT_FALSE(hg->storage().exists(SAVEDATA_FILE));
        // The next car costs 100 too: not enough money left, and the shop says nothing.
        hg->tap(CAR_ARROW_RIGHT.cx(), CAR_ARROW_RIGHT.cy());
        hg->run(10);
        hg->tap(SHOP_BUY.cx(), SHOP_BUY.cy());
        EXPECT_TRUE(hg->shows("100"));
        EXPECT_EQ(hg->g().PAUSE, 0);
        hg->key(Key::Backspace);  // the profile is written at the end of the slide
        settle(*hg);
        EXPECT_EQ(menu(*hg).huvudmeny, MENU_SINGLEPLAYER);
        EXPECT_TRUE(hg->storage().exists(SAVEDATA_FILE));
    }
    auto hg = launch();
    EXPECT_EQ(hg->g().Money, 0);
    EXPECT_EQ(hg->g().Carsowned[BILSORT_RALLY], std::vector<int>{0});
    menu(*hg).forward(MENU_SHOP);
    settle(*hg);
    EXPECT_TRUE(hg->shows("Sold"));
    // The car choice offers the car bought.
    menu(*hg).forward(MENU_CARSELECT);
    settle(*hg);
    EXPECT_TRUE(hg->shows("Next"));
    EXPECT_EQ(hg->renderer().sprites_named("spr_menu_arrow").size(), 0u);  // one car, one class
}

TEST_F(MenuRun, TheProfileResetGivesBackTheStartingProfile) {
    {
        auto hg = launch();
        menu(*hg).forward(MENU_SHOP);
        settle(*hg);
        hg->tap(SHOP_BUY.cx(), SHOP_BUY.cy());
        hg->key(Key::Backspace);
        settle(*hg);
        hg->key(Key::Backspace);  // the single-player screen leads to the main menu
        settle(*hg);
        ASSERT_EQ(menu(*hg).huvudmeny, MENU_MAIN);
        tap_row(*hg, 3);       // Options
        hg->g().sound_on = 0;  // an option, which the reset keeps
        scr_ini_options_save(hg->game());
        tap_row(*hg, 3);  // Reset Profile
        ASSERT_TRUE(hg->shows("Reset Profile?"));
        hg->tap(310, 280);  // Yes
        EXPECT_EQ(hg->g().Money, 100);
        EXPECT_EQ(hg->g().Carsowned[BILSORT_RALLY][0], CARSOWNED_NONE);
        EXPECT_TRUE(hg->shows("Sound Off"));
    }
    auto hg = launch();
    EXPECT_EQ(hg->g().Money, 100);
    EXPECT_EQ(hg->g().Name, "Player");
    EXPECT_EQ(hg->g().Carsowned[BILSORT_RALLY][0], CARSOWNED_NONE);
    EXPECT_EQ(hg->g().sound_on, 0);
    menu(*hg).forward(MENU_SHOP);
    settle(*hg);
    EXPECT_TRUE(hg->shows("100"));
    EXPECT_FALSE(hg->shows("Sold"));
}

// Where a key of the on-screen keyboard is on the screen.
std::pair<double, double> key_at(HeadlessGame& hg, std::string_view letter) {
    for (const obj_key& k : hg.world().each<obj_key>())
        if (k.letter == letter) return {k.x, k.y};
    const obj_key_parent* k =
        letter == "shift"   ? hg.world().first<obj_capslock>()
        : letter == "enter" ? static_cast<const obj_key_parent*>(hg.world().first<obj_newline>())
        : letter == "space" ? hg.world().first<obj_space>()
                            : nullptr;
    return k ? std::pair{k->x, k->y} : std::pair{-1.0, -1.0};
}

TEST_F(MenuRun, TheNameTypedOnTheKeyboardIsKeptAfterARestart) {
    {
        auto hg = launch();
        // Main menu -> "Single Player"; its name row starts the entry.
        tap_row(*hg, 0);
        ASSERT_EQ(menu(*hg).huvudmeny, MENU_SINGLEPLAYER);
        hg->tap(440, 440);
        ASSERT_TRUE(hg->run_until([&] { return hg->world().first<obj_keyboard>(); }, 20));
        hg->run(1);
        EXPECT_TRUE(hg->shows("Player"));
        for (int i = 0; i < 6; ++i) hg->key(Key::Backspace);  // the real keyboard's Backspace
        for (std::string_view k : {"shift", "k", "a", "r", "i", "n", "space", "shift", "b"}) {
            const auto [x, y] = key_at(*hg, k);
            hg->tap(x, y);
        }
        EXPECT_TRUE(hg->shows("Karin B"));
        const auto [x, y] = key_at(*hg, "enter");
        hg->tap(x, y);
        EXPECT_EQ(hg->g().Name, "Karin B");
        EXPECT_EQ(hg->world().first<obj_keyboard>(), nullptr);
        hg->key(Key::Backspace);  // leaving the screen writes the profile
        settle(*hg);
    }
    auto hg = launch();
    EXPECT_EQ(hg->g().Name, "Karin B");
}

TEST_F(MenuRun, ANameIsStoredAndShownAsTypedWhateverItHolds) {
    const std::string name =
        " Ove \"Turbo\" O'Neil; [#1] = \\fast\\ / \u00C5sa \u00FC\u00F1\u00EF \u20AC100 "
        "and a name far longer than any name box ";
    {
        auto hg = launch();
        menu(*hg).forward(MENU_SINGLEPLAYER);
        settle(*hg);
        start_name_entry(menu(*hg));
        ASSERT_TRUE(hg->run_until([&] { return hg->world().first<obj_keyboard>(); }, 20));
        hg->game().input().text().clear();
        hg->type(name);
        EXPECT_TRUE(hg->shows(name));  // the whole text, shrunk to fit its box
        hg->key(Key::Enter);
        EXPECT_EQ(hg->g().Name, name);
        hg->key(Key::Backspace);
        settle(*hg);
    }
    auto hg = launch();
    EXPECT_EQ(hg->g().Name, name);
    // Only the game's own files were written.
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(storage()))
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), storage()).string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"data/savedata.ini", "data/settings.ini",
                                               "tracks/bubble.map", "tracks/bubble.png",
                                               "tracks/bubble_map.png"}));
}

}  // namespace
}  // namespace sr::test
