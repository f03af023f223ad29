// A single race as a player plays it, from an empty storage folder: the single-player screen,
// the first car bought in the car shop, the car choice, a shipped track chosen in the track list
// with fewer laps and opponents, "Race", the loading screen's "Start", the race held on a part
// throttle by a finger on the right half of the screen to the finish, the results' "Next", and
// back on the single-player screen with the race money in the profile.
#include <gtest/gtest.h>

#include "game/save_files.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/menu_layout.hpp"
#include "race/Race_controller.hpp"
#include "race/obj_car.hpp"
#include "support/headless_game.hpp"
#include "trackfile/Loadscreen.hpp"

namespace sr::test {
namespace {

// "Mini Park", a shipped track of the first cup: one lane of tight turns, eight grid spots.
constexpr const char* TRACK = "mini_park";
constexpr const char* TRACK_SHOWN = "Mini Park";
// gas = 1 - (y - 320) / 140 with "Accelerate Up": 0.45 at y 397, a speed its turns allow.
constexpr double THROTTLE_X = 700, THROTTLE_Y = 397;
// The results' "Next".
constexpr double RESULTS_NEXT_X = 652, RESULTS_NEXT_Y = 430;

class SingleRaceRun : public ::testing::Test {
  protected:
    Meny_controller* menu() { return hg.world().first<Meny_controller>(); }
    bool settle(int max_steps = 40) {
        return hg.run_until([&] { return menu() && menu()->at_rest(); }, max_steps);
    }
    void tap_and_settle(double x, double y) {
        hg.tap(x, y);
        settle();
    }
    bool shows_exactly(const std::string& s) {
        const std::vector<std::string> t = hg.texts();
        return std::find(t.begin(), t.end(), s) != t.end();
    }
    // The number drawn in the middle of a counter box of the track choice.
    std::string counter(double x) {
        for (const DrawRecord& r : hg.screen_texts())
            if (std::abs(r.x - x) < 1 && std::abs(r.y - 340) < 1) return r.text;
        return "";
    }

    HeadlessGame hg;
};

TEST_F(SingleRaceRun, TheFirstCarThenARaceOnAShippedTrackToTheFinishAndBackOnTheHub) {
    ASSERT_TRUE(settle(30));
    ASSERT_EQ(menu()->huvudmeny, MENU_MAIN);

    // Main menu -> single player. Without a car the single race is refused.
    tap_and_settle(400, 100);
    ASSERT_EQ(menu()->huvudmeny, MENU_SINGLEPLAYER);
    EXPECT_TRUE(shows_exactly("Single Race"));
    EXPECT_TRUE(shows_exactly("Medium"));
    EXPECT_TRUE(shows_exactly("Player"));
    hg.tap(400, 200);
    EXPECT_TRUE(hg.shows("You need to buy a car"));
    hg.key(Key::Backspace);  // closes the box
    hg.run(2);
    EXPECT_EQ(menu()->huvudmeny, MENU_SINGLEPLAYER);

    // The car shop: the first rally car for the starting money; back to the hub.
    tap_and_settle(400, 300);
    ASSERT_EQ(menu()->huvudmeny, MENU_SHOP);
    hg.tap(SHOP_BUY.cx(), SHOP_BUY.cy());
    EXPECT_TRUE(shows_exactly("Sold"));
    EXPECT_EQ(hg.g().Money, 0);
    hg.key(Key::Backspace);
    settle();
    ASSERT_EQ(menu()->huvudmeny, MENU_SINGLEPLAYER);

    // Single race -> the car choice -> "Next" -> the track choice.
    tap_and_settle(400, 200);
    ASSERT_EQ(menu()->huvudmeny, MENU_CARSELECT);
    tap_and_settle(CARSELECT_NEXT.cx(), CARSELECT_NEXT.cy());
    ASSERT_EQ(menu()->huvudmeny, MENU_TRACKSELECT);
    EXPECT_TRUE(shows_exactly("Race"));

    // Down the list to the track; its display name is the selected row's.
    for (int i = 0; i < 40 && menu()->list_array[2] != TRACK; ++i) hg.tap(200, 306);
    hg.run(1);
    ASSERT_EQ(menu()->list_array[2], TRACK);
    EXPECT_EQ(hg.g().filepath, "included\\");
    EXPECT_EQ(hg.g().grids, 8);
    EXPECT_TRUE(shows_exactly(TRACK_SHOWN));
    // One lap and three opponents.
    for (int i = 0; i < 10 && hg.g().antal_varv > 1; ++i) hg.tap(433, 340);
    for (int i = 0; i < 10 && hg.g().antal_racers > 4; ++i) hg.tap(633, 340);
    EXPECT_EQ(counter(503), "1");
    EXPECT_EQ(counter(703), "3 / 7");

    // "Race": the fade, then the loading screen in the play room, and its "Start".
    hg.tap(560, 430);
    ASSERT_TRUE(hg.run_until([&] { return hg.world().first<Loadscreen>() != nullptr; }, 20));
    EXPECT_EQ(hg.world().first<Loadscreen>()->vald, TRACK);
    ASSERT_TRUE(hg.run_until_shown("Start", 60));
    hg.tap(400, 420);
    ASSERT_TRUE(hg.run_until([&] { return hg.world().first<Race_controller>() != nullptr; }, 60));
    EXPECT_EQ(hg.world().count<obj_car>(), 4u);

    // The finger on the right half, held until the player has finished the lap.
    const obj_car* mine = nullptr;
    for (const obj_car& c : hg.world().each<obj_car>())
        if (c.Player == 1) mine = &c;
    ASSERT_NE(mine, nullptr);
    hg.press(THROTTLE_X, THROTTLE_Y);
    ASSERT_TRUE(hg.run_until([&] { return hg.g().P1_Finished == 1; }, 3000))
        << "the player never finished";
    hg.release();
    EXPECT_EQ(mine->lap, 2);
    EXPECT_EQ(mine->finish, 1);
    EXPECT_EQ(hg.g().End, 1);

    // The results with their money and "Next".
    Race_controller* race = hg.world().first<Race_controller>();
    ASSERT_NE(race, nullptr);
    ASSERT_TRUE(hg.run_until([&] { return race->stage == RACE_STAGE_RESULTS; }, 120))
        << "no results after the finish (stage " << race->stage << ")";
    EXPECT_GE(hg.g().P1_Finish_pos, 1);
    EXPECT_LE(hg.g().P1_Finish_pos, 4);
    ASSERT_TRUE(hg.run_until([&] { return race->race_money > 0; }, 60));
    const int won = static_cast<int>(race->race_money);
    EXPECT_EQ(hg.g().Money, won);
    hg.run(30);
    hg.tap(RESULTS_NEXT_X, RESULTS_NEXT_Y);

    // Back in the menu on the single-player screen, the money kept in the profile.
    ASSERT_TRUE(hg.run_until(
        [&] { return menu() && menu()->huvudmeny == MENU_SINGLEPLAYER && menu()->at_rest(); },
        120));
    EXPECT_TRUE(shows_exactly("Single Race"));
    EXPECT_TRUE(shows_exactly(std::to_string(won)));  // the money box
    EXPECT_EQ(hg.g().filepath, "included\\");
    hg.g().Money = 0;
    scr_ini_data_load(hg.game());
    EXPECT_EQ(hg.g().Money, won);
}

}  // namespace
}  // namespace sr::test
