// The two blurs drawn by the real renderer and its shaders. The motion blur: the same race run
// twice with the same seed and the same throttle, once with "Motion blur" on and once off, and
// the two frames of the same step compared: the blurred one has lost detail along the view's
// motion much more than across it, and the player's car looks the same in both. The gaussian
// blur: a frame of the grid before and after the blur is made, and again after the images were
// lost. The screenshots land in screenshots/blur_motion.png, blur_motion_off.png,
// blur_gaussian.png and blur_gaussian_off.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "game/rooms.hpp"
#include "platform/assets.hpp"
#include "platform/headless/headless_input.hpp"
#include "platform/sfml/sfml_platform.hpp"
#include "platform/sfml/sfml_renderer.hpp"
#include "race/Race_controller.hpp"
#include "race/grid.hpp"
#include "race/obj_blur.hpp"
#include "race/obj_car.hpp"
#include "race/obj_speedblur.hpp"
#include "top/game.hpp"
#include "trackfile/track_file.hpp"
#include "window/window_game.hpp"
#include "window/window_support.hpp"

namespace sr {
namespace {

constexpr const char* kTrack = "ring_speedway";
constexpr std::uint64_t kSeed = 11;

// Where the frame is measured: the world, away from the head-up display, the minimap, the
// control hints and the throttle bar (drawn sharp in screen space).
struct Area {
    int x0 = 120, y0 = 160, x1 = 720, y1 = 430;
};

double lum(const Image& img, int x, int y) {
    return test::luminance(img, x, y);
}

// Mean brightness change between pixels `dist` px apart in direction (dx, dy).
double detail(const Image& img, const Area& a, double dx, double dy, double dist = 3) {
    const int ox = static_cast<int>(std::lround(dx * dist)),
              oy = static_cast<int>(std::lround(dy * dist));
    double sum = 0;
    int n = 0;
    for (int y = a.y0; y <= a.y1; ++y)
        for (int x = a.x0; x <= a.x1; ++x) {
            if (x + ox < 0 || y + oy < 0 || x + ox >= img.width || y + oy >= img.height) continue;
            sum += std::abs(lum(img, x + ox, y + oy) - lum(img, x, y));
            ++n;
        }
    return n ? sum / n : 0;
}

// Mean brightness difference of two frames over a box.
double difference(const Image& a, const Image& b, int cx, int cy, int r) {
    double sum = 0;
    int n = 0;
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x) {
            if (x < 0 || y < 0 || x >= a.width || y >= a.height) continue;
            sum += std::abs(lum(a, x, y) - lum(b, x, y));
            ++n;
        }
    return n ? sum / n : 0;
}

double mean_lum(const Image& img, const Area& a) {
    double sum = 0;
    int n = 0;
    for (int y = a.y0; y <= a.y1; ++y)
        for (int x = a.x0; x <= a.x1; ++x, ++n) sum += lum(img, x, y);
    return n ? sum / n : 0;
}

double jumps(const Image& img, const Area& a, double step) {
    return test::hard_edges(img, a.x0, a.y0, a.x1, a.y1, step);
}

class BlurWindowTest : public test::WindowTest {
  protected:
    void SetUp() override {
        test::WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(open_window());
        if (!SfmlRenderer::shaders_available()) GTEST_SKIP() << "no shaders here";
    }

    // A new game on the grid of the shipped track, four cars; the throttle comes from a script.
    Race_controller& race(bool blur) {
        new_game(kSeed);
        game_->world().goto_room(ROOM_PLAY);
        game_->step();
        Globals& g = game_->g;
        g.graphic_level = GRAPHICS_HIGH;
        g.sound_on = 0;
        g.blur_enabled = blur ? 1 : 0;
        EXPECT_TRUE(scr_read_track(*game_, INCLUDED_FOLDER, kTrack));
        game_->step();
        g.Car[0].car = 2;
        scr_blanda_ai(*game_);
        g.antal_racers = 4;
        return game_->world().create<Race_controller>(0, 0);
    }

    // Runs to the lights' GO, then with full throttle until `steps` steps after it.
    void drive(int steps) {
        Globals& g = game_->g;
        for (int i = 0; i < 600 && g.GO == 0; ++i) game_->step();
        ASSERT_EQ(g.GO, 1);
        const std::int64_t from = game_->step_number() + 1;
        input_->key_hold(from, from + steps, Key::Up);
        for (int i = 0; i < steps; ++i) game_->step();
    }
};

TEST_F(BlurWindowTest, TheMotionBlurSmearsAlongTheViewsMotionAndLeavesThePlayersCarSharp) {
    constexpr int kDriven = 45;
    struct Shot {
        Image frame;
        double car_x = 0, car_y = 0;  // the player's car on the screen
        double dir = 0, speed = 0;    // BlurDir, BlurSpeed
    };
    auto shoot = [&](bool blur) {
        Race_controller& rc = race(blur);
        drive(kDriven);
        Shot s;
        s.frame = renderer_->frame_image();
        const obj_car* me = rc.player_car();
        EXPECT_NE(me, nullptr);
        if (me) {
            s.car_x = game_->view().to_screen_x(me->x);
            s.car_y = game_->view().to_screen_y(me->y);
        }
        s.dir = game_->g.BlurDir;
        s.speed = game_->g.BlurSpeed;
        EXPECT_EQ(game_->world().count<obj_speedblur>(), blur ? 1u : 0u);
        return s;
    };
    const Shot on = shoot(true);
    // Lost images are made again in the next frame: the same race goes on blurred.
    renderer_->lose_targets();
    game_->step();
    const Image after_loss = renderer_->frame_image();
    const Shot off = shoot(false);
    test::save_screenshot(on.frame, "blur_motion.png");
    test::save_screenshot(off.frame, "blur_motion_off.png");

    // The same race: the car stands at the same place in both frames.
    ASSERT_NEAR(on.car_x, off.car_x, 1e-6);
    ASSERT_NEAR(on.car_y, off.car_y, 1e-6);
    ASSERT_GT(on.speed, 0.3) << "the view must move fast enough for a clear smear";

    // Along the motion (BlurDir, counter-clockwise, y down) and across it.
    const double a = on.dir * std::numbers::pi / 180;
    const double ux = std::cos(a), uy = -std::sin(a);
    const Area area;
    const double along = detail(on.frame, area, ux, uy) / detail(off.frame, area, ux, uy);
    const double across = detail(on.frame, area, -uy, ux) / detail(off.frame, area, -uy, ux);
    EXPECT_LT(along, 0.75) << "detail along the motion is smeared away";
    EXPECT_LT(along, 0.8 * across) << "more along the motion than across it";
    EXPECT_NEAR(mean_lum(on.frame, area), mean_lum(off.frame, area), 8) << "not darker, not blank";

    // The player's car is drawn sharp over the smear; its surroundings are not.
    const int cx = static_cast<int>(on.car_x), cy = static_cast<int>(on.car_y);
    EXPECT_LT(difference(on.frame, off.frame, cx, cy, 4), 6) << "the car";
    EXPECT_GT(difference(on.frame, off.frame, cx, cy, 60),
              2 * difference(on.frame, off.frame, cx, cy, 4) + 1)
        << "the track around it";

    const double along_after = detail(after_loss, area, ux, uy) / detail(on.frame, area, ux, uy);
    EXPECT_NEAR(along_after, 1, 0.35) << "still blurred after the loss";
}

TEST_F(BlurWindowTest, TheGaussianBlurSoftensTheWholeFrameSmoothly) {
    Race_controller& rc = race(false);
    while (rc.lampa < 2) game_->step();
    const Image sharp = renderer_->frame_image();
    game_->world().create<obj_blur>(0, 0);
    game_->step();
    const Image blurred = renderer_->frame_image();
    test::save_screenshot(sharp, "blur_gaussian_off.png");
    test::save_screenshot(blurred, "blur_gaussian.png");

    const Area area;
    for (const auto& [dx, dy] : {std::pair{1.0, 0.0}, std::pair{0.0, 1.0}}) {
        SCOPED_TRACE(dx == 1 ? "along x" : "along y");
        EXPECT_LT(detail(blurred, area, dx, dy, 1), 0.35 * detail(sharp, area, dx, dy, 1));
    }
    EXPECT_NEAR(mean_lum(blurred, area), mean_lum(sharp, area), 6) << "not darker, not blank";
    // Soft: next to no hard steps between neighbours, where the sharp frame has many.
    EXPECT_GT(jumps(sharp, area, 12), 0.02);
    EXPECT_LT(jumps(blurred, area, 12), 0.002);
    // The head-up display lies over the blur, sharp.
    EXPECT_GT(test::bright_pixels(blurred, 44, 10, 230, 100, 200), 50);

    // Made again after a loss, at the size of its creation.
    renderer_->lose_targets();
    game_->step();
    const Image again = renderer_->frame_image();
    EXPECT_LT(jumps(again, area, 12), 0.002);
    EXPECT_LT(difference(again, blurred, 400, 300, 100), 3);
}

}  // namespace
}  // namespace sr
