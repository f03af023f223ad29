// The result screens drawn by the real renderer: a race on a shipped track ends with the player
// second of four, and the results panel lies sharp over the gaussian-blurred race; then the
// standings of a cup race and the cup result with its cards. The frames land in
// screenshots/results.png, results_race.png, results_standings.png and results_cup.png for
// people to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/cup_catalogue.hpp"
#include "game/rooms.hpp"
#include "platform/assets.hpp"
#include "platform/headless/headless_input.hpp"
#include "platform/sfml/sfml_platform.hpp"
#include "platform/sfml/sfml_renderer.hpp"
#include "race/Race_controller.hpp"
#include "race/cup_result.hpp"
#include "race/grid.hpp"
#include "race/obj_blur.hpp"
#include "race/obj_car.hpp"
#include "race/race_rewards.hpp"
#include "top/game.hpp"
#include "trackfile/track_file.hpp"
#include "window/window_game.hpp"
#include "window/window_support.hpp"

namespace sr {
namespace {

constexpr const char* kTrack = "ring_speedway";

class ResultsWindowTest : public test::WindowTest {
  protected:
    void SetUp() override {
        test::WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(open_window());
        if (!SfmlRenderer::shaders_available()) GTEST_SKIP() << "no shaders here";
        new_game(5);
        game_->world().goto_room(ROOM_PLAY);
        game_->step();
        Globals& g = game_->g;
        g.sound_on = 0;
        g.blur_enabled = 0;
        ASSERT_TRUE(scr_read_track(*game_, INCLUDED_FOLDER, kTrack));
        game_->step();
    }

    // Four cars on the grid; the lights run until the cars have driven off a little.
    Race_controller& race(bool cup) {
        Globals& g = game_->g;
        g.Car[0].car = 2;
        scr_blanda_ai(*game_);
        if (cup) {
            int images = 0;
            EXPECT_TRUE(scr_load_cup(*game_, 1, 0, images));
            g.Running_Cup.tracknr = CUP_RACES;
        }
        g.antal_racers = 4;
        g.Difficulty = DIFFICULTY_HARD;
        Race_controller& rc = game_->world().create<Race_controller>(0, 0);
        for (int i = 0; i < 600 && g.GO == 0; ++i) game_->step();
        for (int i = 0; i < 40; ++i) game_->step();
        return rc;
    }
    // The race is decided: the player second; then the stages run to the results, paid.
    void finish_second(Race_controller& rc) {
        Globals& g = game_->g;
        rc.finish_pos = {1, 0, 2, 3, -1, -1, -1, -1};
        g.P1_Finish_pos = 2;
        g.P1_Finished = 1;
        g.End = 1;
        for (int i = 0; i < 200 && !(rc.stage == RACE_STAGE_RESULTS && rc.race_money > 0); ++i)
            game_->step();
        ASSERT_EQ(rc.stage, RACE_STAGE_RESULTS);
        for (int i = 0; i < 40; ++i) game_->step();
    }
};

TEST_F(ResultsWindowTest, TheResultsLieSharpOverTheBlurredRace) {
    Race_controller& rc = race(false);
    const Image racing = renderer_->frame_image();
    test::save_screenshot(racing, "results_race.png");
    finish_second(rc);
    ASSERT_EQ(game_->world().count<obj_blur>(), 1u);
    EXPECT_EQ(rc.race_money, 30);
    const Image results = renderer_->frame_image();
    test::save_screenshot(results, "results.png");

    // Below the rows, left of Next: the race, blurred soft where it had hard edges.
    EXPECT_GT(test::hard_edges(racing, 20, 395, 520, 470, 12), 0.01);
    EXPECT_LT(test::hard_edges(results, 20, 395, 520, 470, 12), 0.002);
    // The title, the four rows and Next are there, with bright text on them.
    EXPECT_GT(test::bright_pixels(results, 240, 20, 560, 60, 200), 150);  // "Results"
    for (int n = 0; n < 4; ++n) {
        const int y = 96 + 38 * n;
        EXPECT_GT(test::bright_pixels(results, 74, y - 10, 130, y + 10, 200), 20) << "place " << n;
        EXPECT_GT(test::bright_pixels(results, 200, y - 10, 500, y + 10, 200), 30) << "name " << n;
    }
    EXPECT_GT(test::bright_pixels(results, 600, 415, 700, 445, 200), 60);  // "Next"
    // The player's money field is green.
    int green = 0;
    for (int y = 125; y < 142; ++y)
        for (int x = 640; x < 740; ++x) {
            const test::Rgba p = test::pixel(results, x, y);
            green += p.g > p.r + 30 && p.g > p.b + 30;
        }
    EXPECT_GT(green, 200);
}

TEST_F(ResultsWindowTest, TheStandingsAndTheCupResult) {
    Race_controller& rc = race(true);
    finish_second(rc);
    game_->g.Cup_info[CUPINFO_LASTFINISH] = {1, 0, 2, 3, 4, 5, 6, 7};
    scr_cup_points(game_->g, 4);
    rc.fader = 0;
    rc.stage = RACE_STAGE_RESULTS_OUT;
    for (int i = 0; i < 60; ++i) game_->step();
    ASSERT_EQ(rc.stage, RACE_STAGE_STANDINGS);
    const Image standings = renderer_->frame_image();
    test::save_screenshot(standings, "results_standings.png");
    EXPECT_GT(test::bright_pixels(standings, 240, 20, 560, 60, 200), 150);  // "Standings"

    // Won on points: the cup result with every card of the first cup.
    game_->g.Cup_info[CUPINFO_STANDINGS] = {0, 1, 2, 3, 4, 5, 6, 7};
    game_->g.Cup_info[CUPINFO_POINTS] = {60, 40, 30, 20, 0, 0, 0, 0};
    if (obj_blur* blur = game_->world().first<obj_blur>()) game_->world().destroy(*blur);
    scr_cup_end(rc);
    for (int i = 0; i < 1500 && rc.stage != RACE_STAGE_CUP_RESULT_DONE; ++i) game_->step();
    ASSERT_EQ(rc.stage, RACE_STAGE_CUP_RESULT_DONE);
    for (int i = 0; i < 30; ++i) game_->step();
    const Image cup = renderer_->frame_image();
    test::save_screenshot(cup, "results_cup.png");
    // Six cards down the left: each label bar carries white text.
    for (int slot = 0; slot < 6; ++slot) {
        const int y = 50 + 70 * slot;
        EXPECT_GT(test::bright_pixels(cup, 236, y - 10, 520, y + 10, 200), 40) << "card " << slot;
    }
    EXPECT_GT(test::bright_pixels(cup, 640, 415, 740, 445, 200), 60);  // "Next"
}

}  // namespace
}  // namespace sr
