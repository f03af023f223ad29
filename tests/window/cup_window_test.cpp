// The cup screens in the window, drawn by the real renderer: the cups screen with a cup to resume,
// the class lists with medals, and the cup race screen's two views. Each is saved under
// screenshots/cups_<screen>.png for people to look at and checked to show its rows and panels.
#include <gtest/gtest.h>

#include <string>

#include "game/cup_catalogue.hpp"
#include "menu/Meny_controller.hpp"
#include "platform/assets.hpp"
#include "platform/headless/headless_input.hpp"
#include "platform/sfml/sfml_platform.hpp"
#include "platform/sfml/sfml_renderer.hpp"
#include "race/grid.hpp"
#include "top/game.hpp"
#include "window/menu_shots.hpp"
#include "window/window_game.hpp"
#include "window/window_support.hpp"

namespace sr {
namespace {

class CupWindowTest : public test::MenuShotTest {
  protected:
    CupWindowTest() : test::MenuShotTest("cups") {}
};

TEST_F(CupWindowTest, CupsAndClassLists) {
    Globals& g = game_->g;
    g.Money = 2480;
    g.Cup_active = 1;
    g.Running_Cup.nr = 2;
    g.Running_Cup.tracknr = 3;
    g.Cup_difficulty = DIFFICULTY_HARD;
    g.unlocked_carcup = 1;
    const Image cups = shoot(MENU_CUPS, "cups");
    EXPECT_GT(lit(cups, 167, 70, 627, 430), 3000);

    g.unlocked_cup = {1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    g.bestplace_cup[0] = 1;
    g.bestdiff_cup[0] = DIFFICULTY_PRO;
    g.bestplace_cup[1] = 2;
    g.bestdiff_cup[1] = DIFFICULTY_HARD;
    g.bestplace_cup[2] = 3;
    g.bestdiff_cup[2] = DIFFICULTY_VERY_EASY;
    const Image rally = shoot(MENU_CUPS_RALLY, "rally");
    EXPECT_GT(lit(rally, 167, 70, 267, 330), 1000);  // the medals
    EXPECT_GT(lit(rally, 277, 70, 627, 430), 2000);
    shoot(MENU_CUPS_STOCK, "stock");
    g.unlocked_cup[8] = 1;
    shoot(MENU_CUPS_FORMULA, "formula");
}

TEST_F(CupWindowTest, CupRaceTrackInfoAndStandings) {
    Globals& g = game_->g;
    g.Money = 640;
    g.Carsowned[BILSORT_RALLY] = {3};
    g.Name = "Player";
    int images = 0;
    ASSERT_TRUE(scr_load_cup(*game_, 3, 0, images));  // "Dream Cup": eight cars
    g.Running_Cup.tracknr = 2;
    g.antal_varv = g.Running_Cup.laps[1];
    menu_->load_cup_images = images;
    scr_blanda_ai(*game_);
    const int points[MAX_RACERS] = {25, 22, 30, 12, 9, 18, 4, 2};
    const int standing[MAX_RACERS] = {1, 2, 0, 4, 5, 3, 6, 7};
    for (std::size_t b = 0; b < MAX_RACERS; ++b) {
        g.Cup_info[CUPINFO_POINTS][b] = points[b];
        g.Cup_info[CUPINFO_STANDINGS][b] = standing[b];
    }
    menu_->standnings = 0;
    const Image info = shoot(MENU_CUPRACE, "cuprace_track_info");
    EXPECT_GT(lit(info, 56, 100, 376, 376), 1500);  // races, laps and cars
    EXPECT_GT(lit(info, 406, 96, 730, 376), 3000);  // the picture and the prizes
    EXPECT_GT(lit(info, 85, 400, 714, 460), 3000);  // the two buttons
    menu_->standnings = 1;
    const Image standings = shoot(MENU_CUPRACE, "cuprace_standings");
    EXPECT_GT(lit(standings, 80, 100, 720, 391), 4000);
}

}  // namespace
}  // namespace sr
