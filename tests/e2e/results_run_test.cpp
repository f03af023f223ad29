// The end of races as a player meets it, from a saved profile with the first rally car: a single
// race at Hard on a shipped track, finished second of four and paid 30 on the results; and the
// first cup, four races won, through its standings to the cup result, whose prize money, unlocks
// and best place end up in the profile. The player's car is driven by a finger held on the
// throttle at a part throttle its turns allow; the computer drivers that must end up behind it
// get a lower top speed. The first cup race is raced in full; in the three after it the player's
// car starts on its last lap, so that its first crossing of the line finishes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/rooms.hpp"
#include "game/save_files.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/menu_cups.hpp"
#include "menu/menu_layout.hpp"
#include "platform/ini_file.hpp"
#include "race/Race_controller.hpp"
#include "race/obj_car.hpp"
#include "support/headless_game.hpp"
#include "trackfile/Loadscreen.hpp"

namespace sr::test {
namespace {

// gas = 1 - (y - 320) / 140 with "Accelerate Up": 0.45 at y 397, a speed the first cup's turns
// and Mini Park's allow.
constexpr double THROTTLE_X = 700, THROTTLE_Y = 397;
constexpr double START_X = 400, START_Y = 420;  // the loading screen's "Start"
constexpr double RESULTS_NEXT_X = 652, RESULTS_NEXT_Y = 430;
constexpr double CUP_NEXT_X = 692, CUP_NEXT_Y = 430;
constexpr double SLOW = 0.1;  // the share of its top speed left to a driver that must lose
constexpr int RACE_STEPS = 6000;

class ResultsRun : public ::testing::Test {
  protected:
    void SetUp() override {
        hg.start();
        hg.run(2);
        // A saved profile: the first rally car bought, Hard.
        g().Carsowned[BILSORT_RALLY] = {0};
        g().Money = 0;
        g().Difficulty = DIFFICULTY_HARD;
        scr_ini_data_save(hg.game());
    }

    Globals& g() { return hg.g(); }
    Meny_controller* menu() { return hg.world().first<Meny_controller>(); }
    bool reach(int screen, int steps = 80) {
        return hg.run_until(
            [&] { return menu() && menu()->huvudmeny == screen && menu()->at_rest(); }, steps);
    }
    void tap(const MenuRect& r) { hg.tap(r.cx(), r.cy()); }
    void tap_row(int row) { tap(MENU_ROW_RECTS[static_cast<std::size_t>(row)]); }
    Race_controller* race() { return hg.world().first<Race_controller>(); }
    bool shows_exactly(const std::string& s) {
        const std::vector<std::string> t = hg.texts();
        return std::find(t.begin(), t.end(), s) != t.end();
    }

    // From the loading screen's "Start" to the race controller.
    void start_race() {
        ASSERT_TRUE(hg.run_until([&] { return hg.shows("Start"); }, 80));
        hg.tap(START_X, START_Y);
        ASSERT_TRUE(hg.run_until([&] { return race() != nullptr; }, 40));
    }
    obj_car* car_of_row(int row) { return race()->car_of(row); }
    // Every computer driver but the one of row `keep` gets a low top speed.
    void slow_all_but(int keep) {
        for (int row = 0; row < MAX_RACERS; ++row) {
            obj_car* c = car_of_row(row);
            if (c && c->Player == 0 && row != keep) c->topspeed *= SLOW;
        }
    }
    // The finger on the throttle until the player has finished.
    void drive_to_finish() {
        hg.press(THROTTLE_X, THROTTLE_Y);
        ASSERT_TRUE(hg.run_until([&] { return g().P1_Finished == 1; }, RACE_STEPS))
            << "the player never finished";
        hg.release();
    }
    // Waits for the results and their money, then taps Next.
    void results_then_next() {
        ASSERT_TRUE(hg.run_until([&] { return race()->stage == RACE_STAGE_RESULTS; }, 60));
        ASSERT_TRUE(hg.run_until([&] { return race()->race_money > 0; }, 30));
        ASSERT_TRUE(hg.run_until([&] { return race()->money_counter >= race()->race_money; }, 100));
        hg.run(1);
        hg.tap(RESULTS_NEXT_X, RESULTS_NEXT_Y);
    }

    HeadlessGame hg;
};

TEST_F(ResultsRun, SecondOfFourAtHardIsPaidThirtyAndSeesTheResults) {
    ASSERT_TRUE(reach(MENU_MAIN));
    tap_row(0);
    ASSERT_TRUE(reach(MENU_SINGLEPLAYER));
    EXPECT_TRUE(shows_exactly("Hard"));
    tap_row(1);  // "Single Race"
    ASSERT_TRUE(reach(MENU_CARSELECT));
    tap(CARSELECT_NEXT);
    ASSERT_TRUE(reach(MENU_TRACKSELECT));
    // Mini Park, one lap, three opponents.
    for (int i = 0; i < 40 && menu()->list_array[2] != "mini_park"; ++i) hg.tap(200, 306);
    hg.run(1);
    ASSERT_EQ(menu()->list_array[2], "mini_park");
    while (g().antal_varv > 1) hg.tap(433, 340);
    for (int i = 0; i < 10 && g().antal_racers > 4; ++i) hg.tap(633, 340);
    ASSERT_EQ(g().antal_racers, 4);
    hg.tap(560, 430);  // "Race"
    start_race();
    ASSERT_EQ(race()->nr_cars, 4);
    EXPECT_EQ(race()->this_difficulty, DIFFICULTY_HARD);
    // The driver of row 1 races at its best; rows 2 and 3 must end up behind the player.
    slow_all_but(1);
    drive_to_finish();

    EXPECT_EQ(g().P1_Finish_pos, 2);
    EXPECT_EQ(race()->finish_pos[0], 1);
    EXPECT_EQ(race()->finish_pos[1], 0);
    ASSERT_TRUE(hg.run_until([&] { return race()->stage == RACE_STAGE_RESULTS; }, 60));
    ASSERT_TRUE(hg.run_until([&] { return race()->money_counter >= 30; }, 100));
    EXPECT_EQ(race()->race_money, 30);
    EXPECT_EQ(g().Money, 30);
    for (const char* t : {"Results", "1st", "2nd", "3rd", "4th", "+12", "+30", "Next"})
        EXPECT_TRUE(shows_exactly(t)) << t;
    EXPECT_TRUE(shows_exactly(g().Name));
    hg.run(1);
    hg.tap(RESULTS_NEXT_X, RESULTS_NEXT_Y);

    ASSERT_TRUE(reach(MENU_SINGLEPLAYER, 120));
    EXPECT_TRUE(shows_exactly("30"));  // the money box
    IniFile profile(hg.storage(), SAVEDATA_FILE);
    EXPECT_EQ(profile.read_real("Player", "Money", -1), 30);
}

TEST_F(ResultsRun, TheFirstCupWonEndsWithItsPrizeUnlocksAndBestPlaceInTheProfile) {
    ASSERT_TRUE(reach(MENU_MAIN));
    tap_row(0);
    ASSERT_TRUE(reach(MENU_SINGLEPLAYER));
    tap_row(0);  // "Cup"
    ASSERT_TRUE(reach(MENU_CUPS));
    tap_row(1);  // "Rally Car"
    ASSERT_TRUE(reach(MENU_CUPS_RALLY));
    tap_row(0);  // "Beginners"
    ASSERT_TRUE(reach(MENU_CARSELECT));
    tap(CARSELECT_NEXT);
    ASSERT_TRUE(reach(MENU_CUPRACE));

    int money = 0;
    for (int race_nr = 1; race_nr <= CUP_RACES; ++race_nr) {
        SCOPED_TRACE("race " + std::to_string(race_nr));
        ASSERT_EQ(g().Running_Cup.tracknr, race_nr);
        tap(CUPRACE_RACE);
        start_race();
        slow_all_but(-1);
        if (race_nr > 1) {
            // The player starts behind the line on its last lap: one crossing finishes it.
            obj_car* me = race()->player_car();
            ASSERT_NE(me, nullptr);
            ASSERT_EQ(me->lap, 0);
            me->lap = g().antal_varv;
        }
        drive_to_finish();
        EXPECT_EQ(g().P1_Finish_pos, 1);
        results_then_next();
        money += 40;  // 1st of 4 at Hard
        EXPECT_EQ(g().Money, money);
        // The standings, then on.
        ASSERT_TRUE(hg.run_until([&] { return race()->stage == RACE_STAGE_STANDINGS; }, 40));
        hg.run(20);
        EXPECT_TRUE(shows_exactly("Standings"));
        EXPECT_TRUE(shows_exactly(std::to_string(15 * race_nr)));
        hg.tap(RESULTS_NEXT_X, RESULTS_NEXT_Y);
        if (race_nr < CUP_RACES) {
            ASSERT_TRUE(reach(MENU_CUPRACE, 120));
            EXPECT_EQ(IniFile(hg.storage(), CUPDATA_FILE).read_real("Cup", "TrackNr", -1),
                      race_nr + 1);
        }
    }

    // The cup result: the heading, the prize counting up to 150, three cars and the next cup.
    ASSERT_TRUE(hg.run_until([&] { return race()->stage == RACE_STAGE_CUP_RESULT; }, 40));
    ASSERT_TRUE(hg.run_until([&] { return race()->stage == RACE_STAGE_CUP_RESULT_DONE; }, 1500));
    for (const char* t :
         {"Cup Result", "1st", "First Place Price", "150", "Green Cup Unlocked", "Next"})
        EXPECT_TRUE(shows_exactly(t)) << t;
    const std::vector<std::string> texts = hg.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Rally Car Unlocked"), 3);
    EXPECT_EQ(g().Money, money + 150);
    hg.tap(CUP_NEXT_X, CUP_NEXT_Y);
    ASSERT_TRUE(reach(MENU_SINGLEPLAYER, 120));

    IniFile profile(hg.storage(), SAVEDATA_FILE);
    EXPECT_EQ(profile.read_real("Player", "Money", -1), money + 150);
    for (const char* car : {"car7", "car8", "car9"})
        EXPECT_EQ(profile.read_real("Unlocks", car, -1), 1) << car;
    EXPECT_EQ(profile.read_real("Unlocks", "car10", -1), 0);
    EXPECT_EQ(profile.read_real("Unlocks", "cup1", -1), 1);
    EXPECT_EQ(profile.read_real("Placings", "cup0", -1), 1);
    EXPECT_EQ(profile.read_real("Difficulty", "cup0", -1), DIFFICULTY_HARD);
    IniFile cup(hg.storage(), CUPDATA_FILE);
    EXPECT_EQ(cup.read_real("Cup", "Active", -1), 0);
}

}  // namespace
}  // namespace sr::test
