// The single race screens in the window, drawn by the real renderer: the single-player screen
// (with its refusal without a car), the track choice with a shipped track's picture, and the
// track choice with an empty list. Each is saved under screenshots/single_<screen>.png for people
// to look at and checked to show its buttons, rows and picture rather than an empty backdrop.
#include <gtest/gtest.h>

#include <string>

#include "game/message_box.hpp"
#include "menu/Meny_controller.hpp"
#include "platform/assets.hpp"
#include "platform/headless/headless_input.hpp"
#include "platform/sfml/sfml_platform.hpp"
#include "platform/sfml/sfml_renderer.hpp"
#include "top/game.hpp"
#include "window/menu_shots.hpp"
#include "window/window_game.hpp"
#include "window/window_support.hpp"

namespace sr {
namespace {

class SingleRaceWindowTest : public test::WindowTest {
  protected:
    // A game in the window; install is the folder of the shipped and example tracks (empty: the
    // game's own).
    void open(const std::filesystem::path& install = {}) {
        ASSERT_NO_FATAL_FAILURE(start_game(install));
        menu_ = game_->world().first<Meny_controller>();
        ASSERT_NE(menu_, nullptr);
    }

    Image shoot(int screen, const std::string& name, int steps = 4) {
        return test::shoot_menu(*game_, *renderer_, screen, "single_" + name, steps);
    }
    static int lit(const Image& img, int x0, int y0, int x1, int y1) {
        return test::lit(img, x0, y0, x1, y1);
    }
    // Pixels in the amber of the selected row's text.
    static int amber(const Image& img, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const test::Rgba p = test::pixel(img, x, y);
                if (p.r > 200 && p.g > 170 && p.b < 150) ++n;
            }
        return n;
    }
    // Pixels that are clearly coloured (not grey): the track picture's grass, sand or water.
    static int coloured(const Image& img, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const test::Rgba p = test::pixel(img, x, y);
                const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
                if (hi - lo > 50) ++n;
            }
        return n;
    }


    Meny_controller* menu_ = nullptr;
};

TEST_F(SingleRaceWindowTest, TheSinglePlayerScreen) {
    open();
    Globals& g = game_->g;
    g.Money = 340;
    g.Name = "Ayrton Senna da Silva";
    g.Difficulty = DIFFICULTY_VERY_EASY;
    const Image hub = shoot(MENU_SINGLEPLAYER, "hub");
    EXPECT_GT(lit(hub, 167, 70, 627, 330), 4000);  // the three big rows
    EXPECT_GT(lit(hub, 167, 370, 540, 410), 300);  // "Difficulty: Very Easy Money x1"
    EXPECT_GT(lit(hub, 250, 420, 660, 460), 400);  // the name

    g.Difficulty = DIFFICULTY_MEDIUM;
    g.Name = "Player";
    shoot(MENU_SINGLEPLAYER, "hub_medium");

    // "Single Race" without a car.
    show_mymessage(*game_, "You need to buy a car");
    const Image refused = shoot(MENU_SINGLEPLAYER, "hub_need_a_car");
    EXPECT_GT(lit(refused, 255, 180, 545, 300), 500);
    close_mymessage(*game_);
}

TEST_F(SingleRaceWindowTest, TheTrackChoice) {
    open();
    Globals& g = game_->g;
    g.list = 5;  // a shipped track with its picture in the middle row
    g.antal_racers = 4;
    g.antal_varv = 10;
    menu_->load = 0;
    const Image choice = shoot(MENU_TRACKSELECT, "trackselect");
    ASSERT_GT(menu_->antal_maps, 0);
    EXPECT_GT(lit(choice, 16, 86, 384, 282), 800);          // the list's names
    EXPECT_GT(coloured(choice, 445, 44, 761, 254), 20000);  // the track's picture
    EXPECT_GT(lit(choice, 413, 280, 793, 370), 1500);       // laps and opponents
    EXPECT_GT(lit(choice, 405, 400, 714, 460), 1500);       // "Race"

    g.list = 1;  // the first entry: the rows above it stay empty, the up arrow is dimmed
    menu_->lista_om = 1;
    shoot(MENU_TRACKSELECT, "trackselect_first");
}

TEST_F(SingleRaceWindowTest, TheTrackChoiceWithoutTracks) {
    const test::ScratchDir empty_install{"window"};
    open(empty_install.path());
    menu_->load = 0;
    const Image none = shoot(MENU_TRACKSELECT, "trackselect_no_tracks");
    EXPECT_EQ(menu_->antal_maps, 0);
    EXPECT_GT(amber(none, 150, 170, 310, 200), 100);  // "No Tracks", the selected row
    EXPECT_GT(lit(none, 445, 44, 761, 254), 300);     // the placeholders
}

}  // namespace
}  // namespace sr
