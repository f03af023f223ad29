// The two blurs on the headless renderer: the motion blur's copy of the frame into its square
// image, turned by BlurDir, the pass back over the view through shd_blur and the sharp cars on
// top; the gaussian blur's two passes beneath the screen layer; their images made once, made
// again after a loss, and freed with the blur.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/headless/headless_renderer.hpp"
#include "race/obj_blur.hpp"
#include "race/obj_car.hpp"
#include "race/obj_speedblur.hpp"
#include "race/race_field_fixture.hpp"

namespace sr::test {
namespace {

// The game's renderer, passed through: it keeps the shaders set with their uniforms and counts
// the images made, so a test can see what was asked of the platform.
class WatchingRenderer final : public Renderer {
  public:
    explicit WatchingRenderer(std::unique_ptr<Renderer> inner) : in_(std::move(inner)) {}
    struct ShaderSet {
        ShaderId shader = -1;
        std::vector<ShaderUniform> uniforms;
    };
    std::vector<ShaderSet> shaders;                       // of the last frame begun
    std::vector<std::pair<double, double>> targets_made;  // the sizes asked for

    // Images made of this size.
    int made(double w, double h) const {
        return static_cast<int>(
            std::count(targets_made.begin(), targets_made.end(), std::pair<double, double>(w, h)));
    }

    void begin_frame() override {
        shaders.clear();
        in_->begin_frame();
    }
    void begin_world(double vx, double vy, double vw, double vh, Color bg) override {
        in_->begin_world(vx, vy, vw, vh, bg);
    }
    void begin_screen() override { in_->begin_screen(); }
    void end_frame() override { in_->end_frame(); }
    void draw_sprite(const SpriteDraw& d) override { in_->draw_sprite(d); }
    void draw_tiled(SpriteId b, double l, double t, double w, double h, Color c,
                    double a) override {
        in_->draw_tiled(b, l, t, w, h, c, a);
    }
    void draw_text(const TextDraw& t) override { in_->draw_text(t); }
    void draw_rect(double x1, double y1, double x2, double y2, const Color c[4], double a,
                   bool o) override {
        in_->draw_rect(x1, y1, x2, y2, c, a, o);
    }
    void draw_line(double x1, double y1, double x2, double y2, double w, Color c,
                   double a) override {
        in_->draw_line(x1, y1, x2, y2, w, c, a);
    }
    void draw_point(double x, double y, Color c, double a) override { in_->draw_point(x, y, c, a); }
    void draw_circle(double x, double y, double r, Color c, double a, bool o) override {
        in_->draw_circle(x, y, r, c, a, o);
    }
    void set_blend(BlendMode m) override { in_->set_blend(m); }
    void set_shader(ShaderId s, const std::vector<ShaderUniform>& u) override {
        shaders.push_back({s, u});
        in_->set_shader(s, u);
    }
    void reset_shader() override { in_->reset_shader(); }
    double text_width(FontId f, std::string_view t) override { return in_->text_width(f, t); }
    double text_height(FontId f, std::string_view t) override { return in_->text_height(f, t); }
    TargetId target_create(double w, double h) override {
        targets_made.emplace_back(w, h);
        return in_->target_create(w, h);
    }
    bool target_exists(TargetId t) override { return in_->target_exists(t); }
    void target_free(TargetId t) override { in_->target_free(t); }
    int target_width(TargetId t) override { return in_->target_width(t); }
    int target_height(TargetId t) override { return in_->target_height(t); }
    void target_begin(TargetId t) override { in_->target_begin(t); }
    void target_end() override { in_->target_end(); }
    void target_clear(Color c, double a) override { in_->target_clear(c, a); }
    void draw_target(TargetId t, double x, double y, double xs, double ys, double an, Color c,
                     double a) override {
        in_->draw_target(t, x, y, xs, ys, an, c, a);
    }
    SpriteId sprite_from_target(TargetId t, int x, int y, int w, int h, bool rb, bool sm, double xo,
                                double yo) override {
        return in_->sprite_from_target(t, x, y, w, h, rb, sm, xo, yo);
    }
    void draw_world_frame(double x, double y, double xs, double ys, double an, Color c,
                          double a) override {
        in_->draw_world_frame(x, y, xs, ys, an, c, a);
    }
    SpriteId sprite_from_world_frame(int x, int y, int w, int h, double xo, double yo) override {
        return in_->sprite_from_world_frame(x, y, w, h, xo, yo);
    }
    Image world_frame() override { return in_->world_frame(); }
    SpriteId sprite_load(const std::filesystem::path& f, double xo, double yo, bool rb,
                         bool sm) override {
        return in_->sprite_load(f, xo, yo, rb, sm);
    }
    bool sprite_save(SpriteId s, int fr, const std::filesystem::path& f) override {
        return in_->sprite_save(s, fr, f);
    }
    SpriteId sprite_from_image(const Image& img, double xo, double yo) override {
        return in_->sprite_from_image(img, xo, yo);
    }
    void sprite_free(SpriteId s) override { in_->sprite_free(s); }

  private:
    std::unique_ptr<Renderer> in_;
};

// The uniform of that name, if the shader was given one.
std::optional<ShaderUniform> uniform(const WatchingRenderer::ShaderSet& s, std::string_view n) {
    for (const ShaderUniform& u : s.uniforms)
        if (u.name == n) return u;
    return std::nullopt;
}

constexpr double kTol = 1e-6;

// A race of three cars on a field laid in code, the renderer watched. The headless renderer is
// reached through `hr` from here on (the game's own handle to it now leads to the watcher).
class BlurTest : public RaceFieldTest {
  protected:
    void SetUp() override {
        RaceFieldTest::SetUp();
        hr = &hg.renderer();
        auto& slot = hg.session().platform().renderer;
        auto watching = std::make_unique<WatchingRenderer>(std::move(slot));
        watch = watching.get();
        slot = std::move(watching);
        lay_lanes(2, 3);
        single_race(3);
    }

    // Starts the race with the motion blur on and freezes the car's own blur inputs and camera
    // (as an open message box does), so the test sets the view and the blur's inputs itself.
    Race_controller& frozen_blurred_race() {
        g().blur_enabled = 1;
        Race_controller& rc = start_race();
        g().PAUSE = 1;
        hg.run(2);
        return rc;
    }

    // Index of the first record of the last frame that fits, or -1.
    template <class F>
    int find(F&& fits, int from = 0) const {
        const auto& f = hr->last_frame();
        for (int i = std::max(from, 0); i < static_cast<int>(f.size()); ++i)
            if (fits(f[static_cast<std::size_t>(i)])) return i;
        return -1;
    }
    const DrawRecord& rec(int i) const { return hr->last_frame().at(static_cast<std::size_t>(i)); }

    ShaderId shader(std::string_view name) { return hg.game().assets().shader(name); }

    HeadlessRenderer* hr = nullptr;
    WatchingRenderer* watch = nullptr;
};

TEST_F(BlurTest, TheShadersAreInTheCatalogue) {
    for (std::string_view n : {SHD_BLUR, SHD_GAUSSIAN_HORIZONTAL, SHD_GAUSSIAN_VERTICAL})
        EXPECT_GE(shader(n), 0) << n;
}

// The frame goes into the image turned by -BlurDir about its centre, centred at (550, 550), and
// comes back turned by +BlurDir about the image's centre, centred on the view's centre. The
// expected top-left corners are worked out by hand for each turn.
TEST_F(BlurTest, TheMotionBlurTurnsTheFrameIntoItsImageAndBackOverTheView) {
    struct Case {
        double dir, view_w, view_h;
        double frame_x, frame_y;  // the frame's top-left corner in the image
        double back_dx, back_dy;  // the image's top-left corner from the view's centre
    };
    const Case cases[] = {
        {0, 800, 480, 150, 310, -550, -550},
        {90, 800, 480, 790, 150, -550, 550},  // the frame stands upright in the image
        {180, 800, 480, 950, 790, 550, 550},  // upside down
        {0, 920, 552, 90, 274, -550, -550},   // a widened view fills more of the image
        {270, 920, 552, 274, 1010, 550, -550},
    };
    frozen_blurred_race();
    obj_speedblur* blur = world().first<obj_speedblur>();
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(hr->target_width(blur->image.id()), 1100);
    EXPECT_EQ(hr->target_height(blur->image.id()), 1100);
    View& v = hg.game().view();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "BlurDir " << c.dir << ", view " << c.view_w);
        v.x = 1200, v.y = 300, v.w = c.view_w, v.h = c.view_h;
        g().BlurDir = c.dir;
        g().BlurSpeed = 0.25;
        hg.run(1);

        const int frame = find([&](const DrawRecord& r) { return r.kind == DrawKind::WorldFrame; });
        ASSERT_GE(frame, 0);
        const DrawRecord& f = rec(frame);
        EXPECT_EQ(f.pass, DrawPass::Target);
        EXPECT_EQ(f.pass_target, blur->image.id());
        EXPECT_EQ(f.shader, -1);
        EXPECT_NEAR(f.x, c.frame_x, kTol);
        EXPECT_NEAR(f.y, c.frame_y, kTol);
        EXPECT_NEAR(f.xscale, c.view_w / 800, kTol);
        EXPECT_NEAR(f.yscale, c.view_h / 480, kTol);
        EXPECT_NEAR(f.angle, -c.dir, kTol);

        const int back = find([](const DrawRecord& r) { return r.kind == DrawKind::Target; });
        ASSERT_GT(back, frame);
        const DrawRecord& b = rec(back);
        EXPECT_EQ(b.pass, DrawPass::World);
        EXPECT_EQ(b.target, blur->image.id());
        EXPECT_EQ(b.shader, shader(SHD_BLUR));
        EXPECT_NEAR(b.x, v.x + c.view_w / 2 + c.back_dx, kTol);
        EXPECT_NEAR(b.y, v.y + c.view_h / 2 + c.back_dy, kTol);
        EXPECT_NEAR(b.xscale, 1, kTol);
        EXPECT_NEAR(b.angle, c.dir, kTol);

        ASSERT_EQ(watch->shaders.size(), 1u);
        EXPECT_EQ(watch->shaders[0].shader, shader(SHD_BLUR));
        const auto res = uniform(watch->shaders[0], "resolution");
        const auto alpha = uniform(watch->shaders[0], "alpha");
        ASSERT_TRUE(res && alpha);
        EXPECT_EQ(res->size, 2);
        EXPECT_FLOAT_EQ(res->value[0], 1100);
        EXPECT_FLOAT_EQ(res->value[1], 1100);
        EXPECT_EQ(alpha->size, 1);
        EXPECT_FLOAT_EQ(alpha->value[0], 0.25f);
    }
}

// Each car draws itself before the frame is copied and gets a sharp copy after the pass: the
// player's at (BlurSpeed + 0.2) x 2, every other car at its opacity minus its blurlevel, with the
// brake lights at the same opacity while it does not accelerate.
TEST_F(BlurTest, TheCarsAreDrawnSharpOverThePass) {
    struct Case {
        double blur_speed, other_blurlevel;
        double player_alpha, other_alpha;
    };
    const Case cases[] = {
        {0, 0, 0.4, 1},  // a standing view: the player's copy at 0.4
        {0.1, 0.25, 0.6, 0.75},
        {0.6, 1, 1, 0},  // clamped
    };
    Race_controller& rc = frozen_blurred_race();
    obj_car& me = car_of(rc, 0);
    obj_car& other = car_of(rc, 1);
    obj_car& third = car_of(rc, 2);
    ASSERT_EQ(me.Player, 1);
    ASSERT_EQ(other.Player, 0);
    const std::string car_name = hg.game().assets().sprite_info(me.sprite_index)->name;
    ASSERT_EQ(car_name, "spr_car");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "BlurSpeed " << c.blur_speed);
        g().BlurSpeed = c.blur_speed;
        other.blurlevel = c.other_blurlevel;
        me.gasar = 0;
        other.gasar = 1;
        third.gasar = 1;
        hg.run(1);
        auto at = [&](const obj_car& car) {
            return [&car](const DrawRecord& r) {
                return r.kind == DrawKind::Sprite && r.sprite == car.sprite_index &&
                       std::abs(r.x - car.x) < kTol && std::abs(r.y - car.y) < kTol;
            };
        };
        const int frame = find([](const DrawRecord& r) { return r.kind == DrawKind::WorldFrame; });
        const int pass = find([](const DrawRecord& r) { return r.kind == DrawKind::Target; });
        ASSERT_GE(frame, 0);
        const int my_own = find(at(me));
        const int my_copy = find(at(me), pass + 1);
        const int other_copy = find(at(other), pass + 1);
        ASSERT_GE(my_own, 0);
        EXPECT_LT(my_own, frame) << "the car is in the frame that is blurred";
        ASSERT_GT(my_copy, pass);
        ASSERT_GT(other_copy, pass);
        EXPECT_EQ(rec(my_copy).shader, -1);
        EXPECT_NEAR(rec(my_copy).alpha, c.player_alpha, kTol);
        EXPECT_NEAR(rec(my_copy).angle, me.image_angle, kTol);
        EXPECT_EQ(rec(my_copy).frame, static_cast<int>(me.image_index));
        EXPECT_NEAR(rec(other_copy).alpha, c.other_alpha, kTol);
        // The brake lights follow the braking car's copy, not the accelerating one's.
        const int light =
            find([](const DrawRecord& r) { return r.sprite_name == "spr_car_light"; }, pass + 1);
        ASSERT_GT(light, my_copy);
        EXPECT_NEAR(rec(light).alpha, c.player_alpha, kTol);
        EXPECT_EQ(
            find([](const DrawRecord& r) { return r.sprite_name == "spr_car_light"; }, light + 1),
            -1);
    }
}

TEST_F(BlurTest, WithTheOptionOffThereIsNoMotionBlur) {
    g().blur_enabled = 0;
    start_race();
    hg.run(3);
    EXPECT_EQ(world().count<obj_speedblur>(), 0u);
    EXPECT_EQ(find([](const DrawRecord& r) { return r.kind == DrawKind::WorldFrame; }), -1);
    EXPECT_EQ(watch->made(1100, 1100), 0);
}

// One image at creation, none per frame; a new one in the first frame after a loss; freed when
// the blur is removed or the room ends.
TEST_F(BlurTest, TheMotionBlurMakesItsImageOnceAndAgainOnlyAfterALoss) {
    frozen_blurred_race();
    obj_speedblur* blur = world().first<obj_speedblur>();
    ASSERT_NE(blur, nullptr);
    const TargetId first = blur->image.id();
    hg.run(10);
    EXPECT_EQ(watch->made(1100, 1100), 1);
    EXPECT_EQ(blur->image.id(), first);
    EXPECT_EQ(hr->target_count(), 1u);

    hr->lose_targets();
    hg.run(1);
    EXPECT_EQ(watch->made(1100, 1100), 2);
    const TargetId again = blur->image.id();
    EXPECT_TRUE(hr->target_exists(again));
    EXPECT_EQ(hr->target_width(again), 1100);
    const int frame = find([](const DrawRecord& r) { return r.kind == DrawKind::WorldFrame; });
    ASSERT_GE(frame, 0);
    EXPECT_EQ(rec(frame).pass_target, again) << "the frame of the loss is blurred already";
    hg.run(10);
    EXPECT_EQ(watch->made(1100, 1100), 2);

    world().destroy(*blur);
    EXPECT_EQ(hr->target_count(), 0u);

    // A blur that is still there goes with the room.
    world().create<obj_speedblur>(0, 0);
    ASSERT_EQ(hr->target_count(), 1u);
    world().goto_room(ROOM_PLAY);
    hg.run(1);
    EXPECT_EQ(world().count<obj_speedblur>(), 0u);
    EXPECT_EQ(hr->target_count(), 0u);
}

// The gaussian blur takes the view's size at its creation, draws the frame stretched over its
// image through the horizontal pass and the image back over the screen through the vertical one,
// before anything else of the screen layer (the result panels lie on top).
TEST_F(BlurTest, TheGaussianBlurLiesBeneathTheScreenLayerInTwoPasses) {
    start_race();
    hg.run(2);
    View& v = hg.game().view();
    v.w = 920, v.h = 552;
    obj_blur& blur = world().create<obj_blur>(0, 0);
    EXPECT_DOUBLE_EQ(blur.resolution_w, 920);
    EXPECT_DOUBLE_EQ(blur.resolution_h, 552);
    v.w = 860, v.h = 516;  // the view's later size does not matter
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "made at creation" : "made again after a loss");
        if (round == 1) hr->lose_targets();
        const int made = watch->made(920, 552);
        hg.run(3);
        EXPECT_EQ(watch->made(920, 552), made + round);
        const TargetId t = blur.image.id();
        ASSERT_TRUE(hr->target_exists(t));
        EXPECT_EQ(hr->target_width(t), 920);
        EXPECT_EQ(hr->target_height(t), 552);

        const int frame = find([](const DrawRecord& r) { return r.kind == DrawKind::WorldFrame; });
        ASSERT_GE(frame, 0);
        EXPECT_EQ(rec(frame).pass_target, t);
        EXPECT_EQ(rec(frame).shader, shader(SHD_GAUSSIAN_HORIZONTAL));
        EXPECT_NEAR(rec(frame).x, 0, kTol);
        EXPECT_NEAR(rec(frame).y, 0, kTol);
        EXPECT_NEAR(rec(frame).xscale, 920.0 / 800, kTol);
        EXPECT_NEAR(rec(frame).yscale, 552.0 / 480, kTol);
        const int back = find([](const DrawRecord& r) { return r.kind == DrawKind::Target; });
        ASSERT_GT(back, frame);
        EXPECT_EQ(rec(back).pass, DrawPass::Screen);
        EXPECT_EQ(rec(back).shader, shader(SHD_GAUSSIAN_VERTICAL));
        EXPECT_NEAR(rec(back).x, 0, kTol);
        EXPECT_NEAR(rec(back).xscale, 800.0 / 920, kTol);
        EXPECT_NEAR(rec(back).yscale, 480.0 / 552, kTol);
        const int screen = find([](const DrawRecord& r) { return r.pass == DrawPass::Screen; });
        EXPECT_EQ(screen, back) << "nothing of the screen layer lies beneath the blur";
        EXPECT_GT(find([](const DrawRecord& r) { return r.pass == DrawPass::Screen; }, back + 1),
                  back)
            << "the race's own screen layer is drawn over it";

        ASSERT_EQ(watch->shaders.size(), 2u);
        for (const auto& s : watch->shaders) {
            const auto res = uniform(s, "resolution");
            ASSERT_TRUE(res);
            EXPECT_FLOAT_EQ(res->value[0], 920);
            EXPECT_FLOAT_EQ(res->value[1], 552);
        }
    }
    world().destroy(blur);
    EXPECT_EQ(hr->target_count(), 0u);
}

}  // namespace
}  // namespace sr::test
