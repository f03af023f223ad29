// A cup as a player runs it, from an empty storage folder: the first car bought in the shop, the
// difficulty set, the first cup chosen from the single-player screen through the class list and
// the car choice, every race of the cup driven from the cup race screen with a steady half
// throttle through its results and standings back to the next race, and the cup result with its
// prize, which the profile keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/cup_catalogue.hpp"
#include "game/rooms.hpp"
#include "game/save_files.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/menu_cups.hpp"
#include "menu/menu_layout.hpp"
#include "platform/ini_file.hpp"
#include "race/Race_controller.hpp"
#include "support/headless_game.hpp"
#include "trackfile/Loadscreen.hpp"

namespace sr::test {
namespace {

// The throttle finger on the right half: gas 0.45 with "Accelerate Up", a speed the turns of the
// first cup's tracks allow.
constexpr double THROTTLE_X = 700, THROTTLE_Y = 397;
constexpr double START_X = 400, START_Y = 420;        // the loading screen's "Start" bar
constexpr MenuRect RESULTS_NEXT{550, 400, 754, 460};  // results and standings
constexpr MenuRect CUP_RESULT_NEXT{590, 400, 794, 460};
constexpr MenuRect SP_DIFFICULTY{167, 370, 540, 410};
constexpr int RACE_STEPS = 9000;  // far more than three laps take

class CupRun : public HeadlessGameTest {
  protected:
    Globals& g() { return hg.g(); }
    Meny_controller* menu() { return hg.world().first<Meny_controller>(); }
    Race_controller* race() { return hg.world().first<Race_controller>(); }
    bool in_menu_at(int screen) {
        Meny_controller* m = menu();
        return m && m->huvudmeny == screen && m->at_rest();
    }
    bool reach(int screen, int steps = 60) {
        return hg.run_until([&] { return in_menu_at(screen); }, steps);
    }
    bool reach_stage(int stage, int steps = 200) {
        return hg.run_until([&] { return race() && race()->stage == stage; }, steps);
    }
    void tap(const MenuRect& r) { hg.tap(r.cx(), r.cy()); }
    void tap_row(int row) { tap(MENU_ROW_RECTS[static_cast<std::size_t>(row)]); }

    // From the cup race screen: "Race", the loading screen's "Start", and the throttle held
    // until the player has finished.
    void drive_race(int nr) {
        ASSERT_TRUE(in_menu_at(MENU_CUPRACE));
        ASSERT_EQ(g().Running_Cup.tracknr, nr);
        const std::string track = g().Running_Cup.track[static_cast<std::size_t>(nr - 1)];
        tap(CUPRACE_RACE);
        ASSERT_TRUE(hg.run_until(
            [&] { return hg.world().room().name == ROOM_PLAY && hg.shows("Start"); }, 60));
        const Loadscreen* load = hg.world().first<Loadscreen>();
        ASSERT_NE(load, nullptr);
        EXPECT_EQ(load->vald, track);
        EXPECT_EQ(g().activepath, "included\\");
        hg.tap(START_X, START_Y);
        ASSERT_TRUE(hg.run_until([&] { return race() != nullptr; }));
        EXPECT_EQ(race()->nr_cars, g().Running_Cup.racers);
        EXPECT_EQ(g().antal_varv, g().Running_Cup.laps[static_cast<std::size_t>(nr - 1)]);
        hg.press(THROTTLE_X, THROTTLE_Y);
        ASSERT_TRUE(hg.run_until([&] { return g().P1_Finished == 1; }, RACE_STEPS))
            << "the player never finished on " << track;
        hg.release();
    }

    // The results with their money, then the standings with the cup's points so far.
    void results_and_standings(int nr) {
        ASSERT_TRUE(reach_stage(RACE_STAGE_RESULTS));
        ASSERT_TRUE(hg.run_until([&] { return race()->fader2 >= 1; }, 40));
        hg.run(1);
        EXPECT_TRUE(hg.shows("Results"));
        EXPECT_GT(race()->race_money, 0);
        tap(RESULTS_NEXT);
        ASSERT_TRUE(reach_stage(RACE_STAGE_STANDINGS));
        hg.run(25);
        EXPECT_TRUE(hg.shows("Standings"));
        int points = 0;
        for (int b = 0; b < g().antal_racers; ++b)
            points += g().Cup_info[CUPINFO_POINTS][static_cast<std::size_t>(b)];
        EXPECT_EQ(points, nr * (15 + 12 + 10 + 8));  // four cars: every place is given each race
        tap(RESULTS_NEXT);
        EXPECT_EQ(g().Cup_active, 1);
    }
};

TEST_F(CupRun, TheFirstCupFromTheMenuToItsPrize) {
    // Main menu -> "Single Player" -> "Car Shop": the first rally car for the starting money.
    ASSERT_TRUE(reach(MENU_MAIN, 30));
    tap_row(0);
    ASSERT_TRUE(reach(MENU_SINGLEPLAYER));
    tap_row(2);
    ASSERT_TRUE(reach(MENU_SHOP));
    tap(SHOP_BUY);
    ASSERT_EQ(g().Carsowned[BILSORT_RALLY], std::vector<int>{0});
    hg.key(Key::Backspace);
    ASSERT_TRUE(reach(MENU_SINGLEPLAYER));
    // Medium -> Hard -> Pro -> Very Easy.
    for (int i = 0; i < 3; ++i) tap(SP_DIFFICULTY);
    ASSERT_EQ(g().Difficulty, DIFFICULTY_VERY_EASY);

    // "Cup" -> "Rally Car" -> "Beginners" -> the car choice's "Next".
    tap_row(0);
    ASSERT_TRUE(reach(MENU_CUPS));
    EXPECT_TRUE(hg.shows("Resume Cup"));
    tap_row(1);
    ASSERT_TRUE(reach(MENU_CUPS_RALLY));
    EXPECT_TRUE(hg.shows("Beginners"));
    tap_row(0);
    ASSERT_TRUE(reach(MENU_CARSELECT));
    tap(CARSELECT_NEXT);
    ASSERT_TRUE(reach(MENU_CUPRACE));
    EXPECT_EQ(g().Running_Cup.nr, 1);
    EXPECT_EQ(g().cup_nr, CUPNR_RALLY);
    EXPECT_EQ(g().antal_racers, 4);
    EXPECT_EQ(g().Cup_difficulty, DIFFICULTY_VERY_EASY);
    for (const char* t : {"Beginners", "Green Field", "Soft bends", "Mini Park", "Dungen"})
        EXPECT_TRUE(hg.shows(t)) << t;

    // Races 1 to 3 come back to the cup race screen at the next race; the cup file holds it.
    for (int nr = 1; nr <= 3; ++nr) {
        SCOPED_TRACE("race " + std::to_string(nr));
        drive_race(nr);
        results_and_standings(nr);
        ASSERT_TRUE(reach(MENU_CUPRACE, 120));
        EXPECT_EQ(g().Running_Cup.tracknr, nr + 1);
        EXPECT_EQ(g().Cup_active, 1);
        EXPECT_EQ(g().antal_varv, 3);
        IniFile cupfile(hg.storage(), CUPDATA_FILE);
        EXPECT_EQ(cupfile.read_real("Cup", "TrackNr", 0), nr + 1);
        EXPECT_EQ(cupfile.read_real("Cup", "Active", 0), 1);
    }

    // Race 4 ends in the cup result.
    SCOPED_TRACE("race 4");
    drive_race(4);
    results_and_standings(4);
    const int money_before = g().Money;
    ASSERT_TRUE(reach_stage(RACE_STAGE_CUP_RESULT_DONE, 900));
    hg.run(1);
    // At "Very Easy" the steady throttle wins every race of the first cup.
    const int standing = g().Cup_info[CUPINFO_STANDINGS][0] + 1;
    ASSERT_EQ(standing, 1);
    EXPECT_EQ(race()->cup_finish, 1);
    for (const char* t : {"Cup Result", "1st", "First Place Price", "150", "Green Cup Unlocked"})
        EXPECT_TRUE(hg.shows(t)) << t;
    const auto texts = hg.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Rally Car Unlocked"), 3);
    EXPECT_EQ(g().Money, money_before + 150);
    for (int model : {7, 8, 9})
        EXPECT_EQ(g().unlocked_car[CAR_UNLOCK_INDEX(BILSORT_RALLY, model)], 1);
    EXPECT_EQ(g().unlocked_cup[1], 1);
    tap(CUP_RESULT_NEXT);
    ASSERT_TRUE(reach(MENU_SINGLEPLAYER, 120));
    EXPECT_EQ(g().Cup_active, 0);
    EXPECT_EQ(g().cup_nr, CUPNR_NONE);
    EXPECT_EQ(g().bestplace_cup[0], 1);
    EXPECT_EQ(g().bestdiff_cup[0], DIFFICULTY_VERY_EASY);

    // The profile and the cup file keep the end of the cup.
    IniFile profile(hg.storage(), SAVEDATA_FILE);
    EXPECT_EQ(profile.read_real("Placings", "cup0", 0), 1);
    EXPECT_EQ(profile.read_real("Difficulty", "cup0", 0), DIFFICULTY_VERY_EASY);
    EXPECT_EQ(profile.read_real("Unlocks", "cup1", 0), 1);
    EXPECT_EQ(profile.read_real("Unlocks", "car9", 0), 1);
    EXPECT_EQ(profile.read_real("Player", "Money", 0), g().Money);
    IniFile cupfile(hg.storage(), CUPDATA_FILE);
    EXPECT_EQ(cupfile.read_real("Cup", "Active", -1), 0);

    // The cups screen then offers no cup to resume; the rally list shows the gold medal of
    // "Beginners" and opens "Green Cup".
    tap_row(0);
    ASSERT_TRUE(reach(MENU_CUPS));
    EXPECT_FALSE(scr_cup_resumable(hg.game()));
    tap_row(1);
    ASSERT_TRUE(reach(MENU_CUPS_RALLY));
    EXPECT_TRUE(hg.shows("1st"));
    tap_row(1);
    ASSERT_TRUE(reach(MENU_CARSELECT));
    EXPECT_EQ(g().Running_Cup.nr, 2);
}

}  // namespace
}  // namespace sr::test
