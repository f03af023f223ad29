// The window's renderer draws a scene of every kind of element; each is looked for where it
// should be in the frame.
#include <gtest/gtest.h>

#include <SFML/Graphics/RenderWindow.hpp>
#include <memory>

#include "engine/draw.hpp"
#include "engine/particles.hpp"
#include "platform/font_metrics.hpp"
#include "platform/sfml/sfml_renderer.hpp"
#include "platform/sfml/sfml_window.hpp"
#include "window/window_support.hpp"

namespace sr {
namespace {

using test::near;
using test::Rgba;

constexpr Color kBack{10, 20, 40};
constexpr Rgba kBackPx{10, 20, 40};
constexpr Rgba kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0},
    kWhite{255, 255, 255}, kCyan{0, 255, 255}, kFuchsia{255, 0, 255};

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test::have_display()) GTEST_SKIP() << "no display";
        test::write_test_assets(dir_.path(), assets_);
        // Made only now: a window, even one not yet open, needs the display.
        window_ = std::make_unique<sf::RenderWindow>();
        open_window(*window_, false, false);
        r_ = std::make_unique<SfmlRenderer>(window_.get(), assets_);
    }
    void TearDown() override {
        r_.reset();
        if (window_) window_->close();
    }

    SpriteDraw sprite(std::string_view name, double x, double y) {
        SpriteDraw d;
        d.sprite = assets_.sprite(name);
        d.x = x;
        d.y = y;
        return d;
    }
    void rect(double x1, double y1, double x2, double y2, Color top, Color bottom,
              bool outline = false) {
        const Color c[4] = {top, top, bottom, bottom};
        r_->draw_rect(x1, y1, x2, y2, c, 1, outline);
    }

    test::ScratchDir dir_{"window"};
    Assets assets_;
    std::unique_ptr<sf::RenderWindow> window_;
    std::unique_ptr<SfmlRenderer> r_;
};

TEST_F(SceneTest, EveryElementLandsWhereItIsDrawn) {
    Draw draw(*r_, assets_);
    Particles particles;
    const PartSystemId sys = particles.system_create();
    const PartTypeId type = particles.type_create();
    particles.type(type)->shape = PartShape::Disk;
    particles.type(type)->color[0] = C_YELLOW;
    particles.burst(sys, type, 650, 150, 20);

    const TargetId target = r_->target_create(64, 48);
    ASSERT_TRUE(r_->target_exists(target));
    EXPECT_EQ(r_->target_width(target), 64);
    EXPECT_EQ(r_->target_height(target), 48);

    r_->begin_frame();
    // The target is drawn before the world pass, as the game's draw handlers do.
    r_->target_begin(target);
    r_->target_clear(C_LIME, 1);
    rect(8, 8, 23, 23, C_BLUE, C_BLUE);
    r_->target_end();

    // The view shows the world from (-100, -50) at full size.
    r_->begin_world(-100, -50, 800, 480, kBack);
    r_->draw_tiled(assets_.sprite("bg_check"), -100, -50, 800, 64, C_WHITE, 1);
    r_->draw_sprite(sprite("spr_red", 0, 100));  // x -20..19, y 90..109
    SpriteDraw turned = sprite("spr_red", 100, 100);
    turned.angle = 90;  // counter-clockwise: now 20 wide and 40 tall
    r_->draw_sprite(turned);
    SpriteDraw mirrored = sprite("spr_halves", 200, 100);
    mirrored.xscale = -1;  // x 180..199, the green half on the left
    r_->draw_sprite(mirrored);
    SpriteDraw frame1 = sprite("spr_frames", 300, 100);
    frame1.frame = 1;
    r_->draw_sprite(frame1);
    r_->draw_sprite(sprite("spr_frames", 320, 100));
    SpriteDraw tinted = sprite("spr_white", 408, 108);
    tinted.blend = C_BLUE;
    tinted.alpha = 0.5;
    r_->draw_sprite(tinted);
    SpriteDraw stretched = sprite("spr_white", 450, 90);  // the origin does not move it
    stretched.stretch_w = 60;
    stretched.stretch_h = 30;
    r_->draw_sprite(stretched);
    SpriteDraw part = sprite("spr_halves", 520, 90);
    part.part = true;
    part.left = 5;
    part.top = 0;
    part.width = 10;
    part.height = 10;
    part.xscale = 2;  // x 520..539: red 520..529, green 530..539
    r_->draw_sprite(part);
    particles.draw(sys, draw);
    r_->draw_target(target, 0, 330, 1, 1, 0, C_WHITE, 1);

    // Shaders, on a sprite and on a target.
    std::vector<ShaderUniform> invert = {{"amount", 1, {1, 0}}};
    r_->set_shader(assets_.shader("test_invert"), invert);
    r_->draw_sprite(sprite("spr_red", 0, 250));
    r_->draw_target(target, 100, 330, 1, 1, 0, C_WHITE, 1);
    r_->reset_shader();
    r_->draw_sprite(sprite("spr_red", 100, 250));
    r_->set_shader(assets_.shader("test_uniforms"),
                   {{"tint", 2, {0.25f, 0.75f}}, {"level", 1, {0.5f, 0}}});
    r_->draw_sprite(sprite("spr_white", 200, 250));
    r_->reset_shader();

    // Blending: blue added onto red.
    r_->draw_sprite(sprite("spr_red", 300, 250));
    r_->set_blend(BlendMode::Add);
    SpriteDraw added = sprite("spr_white", 300, 250);
    added.blend = C_BLUE;
    r_->draw_sprite(added);
    r_->set_blend(BlendMode::Normal);

    // Shapes.
    rect(400, 230, 439, 269, C_RED, C_BLUE);            // gradient, bounds included
    rect(500, 230, 539, 269, C_WHITE, C_WHITE, true);   // outline
    r_->draw_line(580, 250, 660, 250, 4, C_YELLOW, 1);  // 4 px wide
    r_->draw_circle(620, 310, 10, C_WHITE, 1, false);   // filled
    r_->draw_point(690, 300, C_WHITE, 1);

    // The screen layer: a panel with a centred word and a block of two lines in its corner.
    r_->begin_screen();
    rect(0, 400, 799, 479, C_DKGRAY, C_DKGRAY);
    const FontId font = assets_.font("fnt_test");
    TextDraw word;
    word.font = font;
    word.text = "Slot";
    word.x = 400;
    word.y = 410;
    word.halign = HAlign::Center;
    r_->draw_text(word);
    TextDraw block;
    block.font = font;
    block.text = "AB\r\nCDEF";
    block.x = 790;
    block.y = 475;
    block.halign = HAlign::Right;
    block.valign = VAlign::Bottom;
    r_->draw_text(block);
    r_->end_frame();

    const Image frame = r_->frame_image();
    const Image world = r_->world_frame();
    test::save_screenshot(frame, "scene.png");
    ASSERT_EQ(frame.width, 800);
    ASSERT_EQ(frame.height, 480);
    ASSERT_EQ(world.width, 800);
    ASSERT_EQ(world.height, 480);

    // World coordinates (wx, wy) are frame pixels (wx + 100, wy + 50).
    auto at = [&](int wx, int wy, Rgba want) { return near(world, wx + 100, wy + 50, want); };
    EXPECT_TRUE(at(690, 300, kWhite));  // the point
    EXPECT_TRUE(at(691, 300, kBackPx));
    EXPECT_TRUE(at(690, 301, kBackPx));
    // Tiles repeat every 32 px from the tiled rectangle's corner, and stop at its bottom.
    EXPECT_TRUE(at(-92, -40, {200, 0, 200}));
    EXPECT_TRUE(at(-76, -40, {0, 200, 200}));
    EXPECT_TRUE(at(-60, -40, {200, 0, 200}));
    EXPECT_TRUE(at(690, 10, {0, 200, 200}));
    EXPECT_TRUE(at(-92, 20, kBackPx));
    // A sprite around its origin; turned, it stands upright.
    EXPECT_TRUE(at(-19, 91, kRed));
    EXPECT_TRUE(at(19, 108, kRed));
    EXPECT_TRUE(at(-21, 100, kBackPx));
    EXPECT_TRUE(at(100, 81, kRed));
    EXPECT_TRUE(at(95, 118, kRed));
    EXPECT_TRUE(at(85, 100, kBackPx));
    EXPECT_TRUE(at(100, 78, kBackPx));
    // Mirrored, frames, blend colour with alpha, stretched, part.
    EXPECT_TRUE(at(183, 105, kGreen));
    EXPECT_TRUE(at(197, 105, kRed));
    EXPECT_TRUE(at(201, 105, kBackPx));
    EXPECT_TRUE(at(305, 105, kYellow));
    EXPECT_TRUE(at(325, 105, kBlue));
    EXPECT_TRUE(at(400, 108, {5, 10, 148}));
    EXPECT_TRUE(at(451, 91, kWhite));
    EXPECT_TRUE(at(508, 118, kWhite));
    EXPECT_TRUE(at(511, 100, kBackPx));
    EXPECT_TRUE(at(521, 95, kRed));
    EXPECT_TRUE(at(538, 95, kGreen));
    EXPECT_TRUE(at(541, 95, kBackPx));
    // Particles: yellow disks at their point.
    EXPECT_TRUE(at(650, 150, kYellow));
    EXPECT_TRUE(at(650, 175, kBackPx));
    // The target with its rectangle, then through the inverting shader.
    EXPECT_TRUE(at(1, 331, kGreen));
    EXPECT_TRUE(at(16, 346, kBlue));
    EXPECT_TRUE(at(63, 377, kGreen));  // its last pixel
    EXPECT_TRUE(at(80, 350, kBackPx));
    EXPECT_TRUE(at(20, 379, kBackPx));
    // Shaders on the target and on sprites: inverted red, plain red after the reset, uniforms of
    // both sizes.
    if (SfmlRenderer::shaders_available()) {
        EXPECT_TRUE(at(101, 331, kFuchsia));
        EXPECT_TRUE(at(116, 346, kYellow));
        EXPECT_TRUE(at(0, 250, kCyan));
        EXPECT_TRUE(at(200, 250, {64, 191, 128}));
    }
    EXPECT_TRUE(at(100, 250, kRed));
    EXPECT_TRUE(at(300, 250, kFuchsia));
    // The gradient runs from red at the top row to blue at the bottom row, both included.
    EXPECT_TRUE(near(world, 520, 280, {250, 0, 5}, 8));
    EXPECT_TRUE(near(world, 520, 319, {5, 0, 250}, 8));
    EXPECT_TRUE(near(world, 520, 300, {128, 0, 128}, 12));
    EXPECT_TRUE(at(440, 250, kBackPx));
    // The outline has one-pixel edges on its bounds and nothing inside.
    EXPECT_TRUE(at(500, 250, kWhite));
    EXPECT_TRUE(at(539, 250, kWhite));
    EXPECT_TRUE(at(520, 230, kWhite));
    EXPECT_TRUE(at(520, 269, kWhite));
    EXPECT_TRUE(at(520, 250, kBackPx));
    EXPECT_TRUE(at(540, 250, kBackPx));
    // The wide line, the circle.
    EXPECT_TRUE(at(620, 249, kYellow));
    EXPECT_TRUE(at(620, 251, kYellow));
    EXPECT_TRUE(at(620, 256, kBackPx));
    EXPECT_TRUE(at(620, 310, kWhite));
    EXPECT_TRUE(at(627, 310, kWhite));
    EXPECT_TRUE(at(620, 323, kBackPx));

    // The screen layer is in the frame but not in the world frame.
    EXPECT_TRUE(near(frame, 5, 405, {64, 64, 64}));
    EXPECT_TRUE(near(world, 5, 405, kBackPx));
    EXPECT_TRUE(near(frame, 101, 141, kRed));  // the world under the layer

    // Text: the centred word lies in its measured box, on both sides of the centre.
    FontMetrics metrics(assets_);
    const double w = metrics.width(font, "Slot");
    const double h = metrics.height(font, "Slot");
    EXPECT_DOUBLE_EQ(r_->text_width(font, "Slot"), w);
    EXPECT_DOUBLE_EQ(r_->text_height(font, "Slot"), h);
    const int l = static_cast<int>(400 - w / 2), rr = static_cast<int>(400 + w / 2);
    const int top = 410, bottom = static_cast<int>(410 + h);
    EXPECT_GT(test::bright_pixels(frame, l - 2, top, 399, bottom), 20);
    EXPECT_GT(test::bright_pixels(frame, 401, top, rr + 2, bottom), 20);
    EXPECT_EQ(test::bright_pixels(frame, 0, 400, l - 3, 450), 0);
    EXPECT_EQ(test::bright_pixels(frame, rr + 3, 400, 600, 450), 0);
    // The block: bottom right, its last line ending at x = 790 and resting on y = 475, its first
    // line above, ending at the same x.
    const double spacing = metrics.line_spacing(font);
    const double wab = metrics.width(font, "AB"), wcdef = metrics.width(font, "CDEF");
    const int line1 = static_cast<int>(475 - 2 * spacing), line2 = static_cast<int>(475 - spacing);
    EXPECT_GT(test::bright_pixels(frame, static_cast<int>(790 - wab) - 2, line1, 792, line2 - 1),
              20);
    EXPECT_EQ(test::bright_pixels(frame, 600, line1, static_cast<int>(790 - wab) - 3, line2 - 1),
              0);
    EXPECT_GT(test::bright_pixels(frame, static_cast<int>(790 - wcdef) - 2, line2, 792, 476), 20);
    EXPECT_EQ(test::bright_pixels(frame, 793, 400, 799, 479), 0);
    EXPECT_EQ(test::bright_pixels(frame, 600, 400, 799, line1 - 2), 0);
}

// A view smaller than the frame magnifies the world; a background tiles only what it shows.
TEST_F(SceneTest, ViewScalesTheWorldIntoTheFrame) {
    r_->begin_frame();
    r_->begin_world(1000, 2000, 400, 240, kBack);  // twice the size
    r_->draw_tiled(assets_.sprite("bg_check"), 0, 0, 100000, 100000, C_WHITE, 1);
    r_->draw_sprite(sprite("spr_red", 1100, 2100));  // x 1080..1119, y 2090..2109
    // A picture that is not a background tiles one copy at a time, cut at the rectangle's edge.
    r_->draw_tiled(assets_.sprite("spr_halves"), 1000, 2200, 95, 20, C_WHITE, 1);
    r_->end_frame();
    const Image world = r_->world_frame();
    // World x 1000 is a tile's left edge (1000 = 31 * 32 + 8: 8 px into a magenta half).
    EXPECT_TRUE(near(world, 2, 2, {200, 0, 200}));
    EXPECT_TRUE(near(world, 2 * 10, 2, {0, 200, 200}));
    EXPECT_TRUE(near(world, 2 * 81, 2 * 91, kRed));
    EXPECT_TRUE(near(world, 2 * 118, 2 * 108, kRed));
    EXPECT_TRUE(near(world, 2 * 125 + 1, 2 * 100, {200, 0, 200}));
    auto at = [&](int wx, int wy) {
        return test::pixel(world, (wx - 1000) * 2 + 1, (wy - 2000) * 2 + 1);
    };
    auto same = [](test::Rgba a, test::Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    EXPECT_TRUE(same(at(1005, 2205), kRed));
    EXPECT_TRUE(same(at(1015, 2205), kGreen));
    EXPECT_TRUE(same(at(1025, 2215), kRed));
    EXPECT_TRUE(same(at(1093, 2215), kGreen));
    EXPECT_TRUE(same(at(1097, 2205), {200, 0, 200}));  // past the cut: the ground
    EXPECT_TRUE(same(at(1005, 2225), {200, 0, 200}));
}

// A frame opaque up to its edges, turned and enlarged: drawn with soft edges its outline fades
// over a pixel or two, as the inside of a picture is smoothed; drawn as it is, the quad's edge cuts
// it off hard, in steps.
TEST_F(SceneTest, SoftEdgesFadeATurnedPictureOutWhereItsFrameEnds) {
    auto half_lit_along_edges = [&](bool soft) {
        r_->begin_frame();
        r_->begin_world(0, 0, 800, 480, Color{0, 0, 0});
        SpriteDraw d = sprite("spr_white", 200, 200);
        d.xscale = d.yscale = 6;  // 96 px square
        d.angle = 30;
        d.soft_edges = soft;
        r_->draw_sprite(d);
        r_->end_frame();
        const Image world = r_->world_frame();
        int half = 0;
        for (int y = 100; y < 300; ++y)
            for (int x = 100; x < 300; ++x) {
                const int v = test::pixel(world, x, y).g;
                half += v > 40 && v < 215;
            }
        return half;
    };
    const int hard = half_lit_along_edges(false), soft = half_lit_along_edges(true);
    EXPECT_GT(soft, 2 * hard + 200) << "hard " << hard << ", soft " << soft;
}

// Subtracting darkens by the colour drawn; max brightens towards it.
TEST_F(SceneTest, SubtractAndMaxBlending) {
    r_->begin_frame();
    r_->begin_world(0, 0, 800, 480, Color{200, 200, 200});
    r_->set_blend(BlendMode::Subtract);
    SpriteDraw sub = sprite("spr_white", 100, 100);
    sub.blend = Color{255, 0, 0};
    r_->draw_sprite(sub);
    r_->set_blend(BlendMode::Max);
    SpriteDraw max = sprite("spr_white", 200, 100);
    max.blend = Color{255, 0, 0};
    r_->draw_sprite(max);
    r_->end_frame();
    const Image world = r_->world_frame();
    EXPECT_TRUE(near(world, 100, 100, {0, 200, 200}));
    EXPECT_TRUE(near(world, 200, 100, {255, 200, 200}));
}

// The blurs start from the world as drawn so far: into a target, or back into the world itself.
TEST_F(SceneTest, WorldFrameDrawnLikeAPicture) {
    const TargetId t = r_->target_create(800, 480);
    r_->begin_frame();
    r_->begin_world(0, 0, 800, 480, kBack);
    r_->draw_sprite(sprite("spr_red", 20, 10));  // top-left corner at (0, 0)
    // Half size, into the world at (400, 240): the red corner appears there too.
    r_->draw_world_frame(400, 240, 0.5, 0.5, 0, C_WHITE, 1);
    r_->begin_screen();
    r_->target_begin(t);
    r_->draw_world_frame(0, 0, 1, 1, 0, C_WHITE, 1);
    r_->target_end();
    // Turned by 90 degrees about its corner: the world's top-left now points down the left.
    r_->set_shader(assets_.shader("test_invert"), {{"amount", 1, {1, 0}}});
    r_->draw_target(t, 0, 480, 1, 1, 90, C_WHITE, 1);
    r_->reset_shader();
    r_->end_frame();

    const Image world = r_->world_frame();
    EXPECT_TRUE(near(world, 5, 5, kRed));
    EXPECT_TRUE(near(world, 405, 244, kRed));
    EXPECT_TRUE(near(world, 425, 244, kBackPx));
    const Image frame = r_->frame_image();
    // World (x, y) lands at screen (y, 480 - x) when turned; the world itself was at (0, 0).
    if (SfmlRenderer::shaders_available()) {
        EXPECT_TRUE(near(frame, 5, 470, kCyan));
        EXPECT_TRUE(near(frame, 5, 445, kCyan));
        EXPECT_TRUE(near(frame, 15, 425, {245, 235, 215}));
    }
}

}  // namespace
}  // namespace sr
