// A race in the window: eight cars on the grid of a shipped four-lane track, the start lights
// counting, the head-up display and the minimap, drawn by the real renderer; every car of the
// grid stays in sight. The screenshots land in screenshots/race*.png.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "game/rooms.hpp"
#include "platform/assets.hpp"
#include "platform/sfml/sfml_platform.hpp"
#include "platform/sfml/sfml_renderer.hpp"
#include "race/Race_controller.hpp"
#include "race/grid.hpp"
#include "race/obj_car.hpp"
#include "race/race_hud.hpp"
#include "top/game.hpp"
#include "trackfile/track_file.hpp"
#include "window/window_game.hpp"
#include "window/window_support.hpp"

namespace sr {
namespace {

// A shipped four-lane track: eight cars fill the first two rows of its grid.
constexpr const char* kTrack = "ring_speedway";

class RaceWindowTest : public test::WindowTest {
  protected:
    void SetUp() override {
        test::WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(open_window());
    }
};

test::Rgba mean_around(const Image& img, int cx, int cy, int r) {
    int sr = 0, sg = 0, sb = 0, n = 0;
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x) {
            if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
            const test::Rgba p = test::pixel(img, x, y);
            sr += p.r, sg += p.g, sb += p.b, ++n;
        }
    return n ? test::Rgba{sr / n, sg / n, sb / n, 255} : test::Rgba{};
}

// A car in sight: at least two of three points along its body (the track starts heading right)
// look unlike the asphalt in the middle of its lane beside them, both seen through whatever is
// drawn over them.
bool car_in_sight(const Image& frame, const View& view, const obj_car& car) {
    const int lane_side = car.spar == SPAR_LEFT ? 1 : -1;  // towards the lane's centre line
    const int sy = static_cast<int>(view.to_screen_y(car.y));
    const int ay = static_cast<int>(view.to_screen_y(car.y + lane_side * 16.5));
    int seen = 0;
    for (const double along : {-12.0, 0.0, 12.0}) {
        const int sx = static_cast<int>(view.to_screen_x(car.x + along));
        const test::Rgba body = mean_around(frame, sx, sy, 2);
        const test::Rgba asphalt = mean_around(frame, sx, ay, 1);
        const int diff = std::abs(body.r - asphalt.r) + std::abs(body.g - asphalt.g) +
                         std::abs(body.b - asphalt.b);
        seen += diff > 40;
    }
    return seen >= 2;
}

class GridWindowTest : public RaceWindowTest {
  protected:
    // Eight cars on the grid with the player on grid position `player_grid`, run until three
    // lamps are lit; the frame is saved under screenshots/<shot>.
    Image count_on_grid(Game& game, int player_grid, const std::string& shot) {
        game.fixed_seed = 7;  // the same field of cars every run
        game.start_game();
        game.world().goto_room(ROOM_PLAY);
        game.step();
        EXPECT_EQ(game.world().room().name, ROOM_PLAY);
        Globals& g = game.g;
        g.graphic_level = GRAPHICS_HIGH;
        g.sound_on = 0;
        g.blur_enabled = 0;
        EXPECT_TRUE(scr_read_track(game, INCLUDED_FOLDER, kTrack));
        EXPECT_EQ(g.nr_of_lanes, MAX_LANES);
        game.step();  // the pieces build their rows

        g.Car[0].car = 4;
        scr_blanda_ai(game);
        g.antal_racers = MAX_RACERS;
        scr_reverse_grid(game);                     // the player starts last ...
        for (int row = 1; row < MAX_RACERS; ++row)  // ... or where the test puts it
            if (g.Car[row].grid == player_grid) std::swap(g.Car[row].grid, g.Car[0].grid);
        rc_ = &game.world().create<Race_controller>(0, 0);
        EXPECT_EQ(rc_->nr_cars, 8);
        // Down, cover cleared, three lamps lit.
        while (rc_->lampa < 3) game.step();
        EXPECT_EQ(g.GO, 0);
        Image frame = renderer_->frame_image();
        test::save_screenshot(frame, shot);
        return frame;
    }
    Race_controller* rc_ = nullptr;
};

TEST_F(GridWindowTest, EightCarsOnTheGridWithTheLightsTheDisplayAndTheMinimap) {
    Game game(*platform_, assets_);
    const Image frame = count_on_grid(game, MAX_RACERS, "race.png");
    ASSERT_EQ(frame.width, 800);
    ASSERT_EQ(frame.height, 480);

    // Every car stands in its slot, in sight, and looks like a car: the lights stand between the
    // grid's rows.
    const View& view = game.view();
    for (int row = 0; row < MAX_RACERS; ++row) {
        const obj_car* car = rc_->car_of(row);
        ASSERT_NE(car, nullptr) << row;
        const int sx = static_cast<int>(view.to_screen_x(car->x));
        const int sy = static_cast<int>(view.to_screen_y(car->y));
        ASSERT_TRUE(sx > 0 && sx < 800 && sy > 0 && sy < 480) << row;
        EXPECT_TRUE(car_in_sight(frame, view, *car)) << "row " << row;
    }

    // The lights: three red lamps lit at the top of their column at x 400.
    int red = 0;
    for (int y = 40; y < 160; ++y)
        for (int x = 380; x < 420; ++x) {
            const test::Rgba c = test::pixel(frame, x, y);
            red += c.r > 180 && c.g < 90 && c.b < 90;
        }
    EXPECT_GT(red, 120);
    // The display: white text on the panels at the top left and the bottom left.
    EXPECT_GT(test::bright_pixels(frame, 44, 10, 230, 100, 200), 50);
    EXPECT_GT(test::bright_pixels(frame, 44, 442, 140, 466, 200), 10);
    // The minimap in the top-right corner: the track drawn light over the dark backdrop, and the
    // cars' dots on it.
    EXPECT_GT(test::bright_pixels(frame, 560, 4, 796, 146, 150), 100);
    game.end();
}

TEST_F(GridWindowTest, ACarUnderTheClockPanelShowsThroughIt) {
    // The player on the line in the last lane: the second row then stands further left, and its
    // car in the top lane under the clock panel.
    Game game(*platform_, assets_);
    const Image frame = count_on_grid(game, MAX_LANES, "race_grid_player_in_front.png");
    const View& view = game.view();
    int under_panel = 0;
    for (int row = 0; row < MAX_RACERS; ++row) {
        const obj_car* car = rc_->car_of(row);
        ASSERT_NE(car, nullptr) << row;
        EXPECT_TRUE(car_in_sight(frame, view, *car)) << "row " << row;
        under_panel += view.to_screen_x(car->x) < 240 && view.to_screen_y(car->y) < 110;
    }
    EXPECT_EQ(under_panel, 1);
    game.end();
}

TEST_F(RaceWindowTest, AOneLapRaceStillShowsLapOneOfOneAfterTheFinish) {
    // Four cars on a one-lane shipped track, one lap, the player's finger holding a steady part
    // throttle from the start (the defaults: faster further up, a small control).
    new_game(7);
    Game& game = *game_;
    game.world().goto_room(ROOM_PLAY);
    game.step();
    Globals& g = game.g;
    g.graphic_level = GRAPHICS_HIGH;
    g.sound_on = 0;
    g.blur_enabled = 0;
    ASSERT_TRUE(scr_read_track(game, INCLUDED_FOLDER, "mini_park"));
    game.step();
    g.Car[0].car = 2;
    scr_blanda_ai(game);
    g.antal_racers = 4;
    g.antal_varv = 1;
    scr_reverse_grid(game);
    auto& rc = game.world().create<Race_controller>(0, 0);
    input_->hold(game.step_number() + 1, game.step_number() + 3000, 700, 397);
    for (int i = 0; i < 3000 && g.P1_Finished == 0; ++i) game.step();
    ASSERT_EQ(g.P1_Finished, 1) << "the player never finished";
    for (int i = 0; i < 6; ++i) game.step();
    test::save_screenshot(renderer_->frame_image(), "race_one_lap_finish.png");
    // Over the line the car counts a second lap; the display, still up, says lap 1 of 1.
    ASSERT_EQ(rc.stage, RACE_STAGE_RACING);
    EXPECT_EQ(rc.player_car()->lap, 2);
    EXPECT_EQ(hud_lap_shown(rc), 1);
    EXPECT_EQ(hud_laps_total(rc), "/1");
    game.end();
}

}  // namespace
}  // namespace sr
