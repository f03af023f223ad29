// Render targets and run-time pictures on the window's renderer: cut from targets and the world
// frame, written as PNG and read back, freed, and targets that get lost.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/image_ops.hpp"
#include "platform/sfml/sfml_renderer.hpp"
#include "window/window_support.hpp"

namespace sr {
namespace {

namespace fs = std::filesystem;
using test::near;
using test::Rgba;

class PicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The skip leaves r_ null, which is fine because the test body then does not run.
        if (!test::have_display()) GTEST_SKIP() << "no display";
        test::write_test_assets(dir_.path(), assets_);
        // The renderer gets no window and draws off-screen. It is made last, when the test assets
        // have been written and assets_ has been handed over to be filled.
        r_ = std::make_unique<SfmlRenderer>(nullptr, assets_);
    }

    // A target of w x h cleared to back, with a filled rectangle (bounds included).
    TargetId target_with_rect(int w, int h, Color back, double back_alpha, int x1, int y1, int x2,
                              int y2, Color fill) {
        const TargetId t = r_->target_create(w, h);
        r_->target_begin(t);
        r_->target_clear(back, back_alpha);
        // draw_rect() takes four colours; giving the same one four times makes a flat fill.
        const Color c[4] = {fill, fill, fill, fill};
        r_->draw_rect(x1, y1, x2, y2, c, 1, false);
        r_->target_end();
        return t;
    }

    // A file that cannot be loaded gives an empty Image, so a size check made before reading
    // pixels fails cleanly instead of the test dereferencing an empty result.
    Image load(const fs::path& file) {
        auto img = image_ops::load_png(file);
        return img ? *img : Image{};
    }

    // Members are destroyed in reverse order, so the renderer goes before the assets it was given,
    // and the scratch folder goes last.
    test::ScratchDir dir_{"window"};
    Assets assets_;
    std::unique_ptr<SfmlRenderer> r_;
};

TEST_F(PicturesTest, TargetPictureSavedAsPngLoadsBackWithTheSamePixels) {
    // Half-transparent background, opaque rectangle: both must survive the trip.
    const TargetId t =
        target_with_rect(30, 20, Color{10, 200, 30}, 0.5, 2, 3, 11, 12, Color{250, 100, 0});
    const SpriteId s = r_->sprite_from_target(t, 0, 0, 30, 20, false, false, 0, 0);
    ASSERT_GE(s, 0);
    const SpriteInfo* info = assets_.sprite_info(s);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->dynamic);
    EXPECT_EQ(info->width, 30);
    EXPECT_EQ(info->height, 20);
    // The box mask covers the picture (every pixel has some opacity).
    ASSERT_NE(info->mask(0), nullptr);
    // The mask's bounds are inclusive, so 30 by 20 pixels end at 29 and 19.
    EXPECT_EQ(info->mask(0)->right, 29);
    EXPECT_EQ(info->mask(0)->bottom, 19);

    const fs::path first = dir_.path() / "first.png";
    ASSERT_TRUE(r_->sprite_save(s, 0, first));
    const Image saved = load(first);
    ASSERT_EQ(saved.width, 30);
    ASSERT_EQ(saved.height, 20);
    // Half opacity is 127.5 of 255, stored as 127 or 128, hence the tolerance of 1. The colour
    // must come back undimmed by the opacity.
    EXPECT_TRUE(near(saved, 0, 0, {10, 200, 30, 128}, 1));
    EXPECT_TRUE(near(saved, 29, 19, {10, 200, 30, 128}, 1));
    // The rectangle's two extreme corners, both filled because its bounds are inclusive; (12, 12)
    // is the first column past it and shows the background again.
    EXPECT_TRUE(near(saved, 2, 3, {250, 100, 0, 255}, 0));
    EXPECT_TRUE(near(saved, 11, 12, {250, 100, 0, 255}, 0));
    EXPECT_TRUE(near(saved, 12, 12, {10, 200, 30, 128}, 1));

    // Loaded as a sprite (with a fractional origin) and saved again: the very same pixels.
    const SpriteId back = r_->sprite_load(first, 124.8, 75.2);
    ASSERT_GE(back, 0);
    EXPECT_DOUBLE_EQ(assets_.sprite_info(back)->xorig, 124.8);
    EXPECT_DOUBLE_EQ(assets_.sprite_info(back)->yorig, 75.2);
    const fs::path second = dir_.path() / "second.png";
    ASSERT_TRUE(r_->sprite_save(back, 0, second));
    // Compared exactly, where the first trip was allowed a deviation of 1: once in a PNG, the
    // pixels must not drift with another load and save.
    EXPECT_EQ(load(second).rgba, saved.rgba);

    // A cut of the target starts at the cut's corner.
    const SpriteId cut = r_->sprite_from_target(t, 2, 3, 5, 4, false, false, 0, 0);
    ASSERT_GE(cut, 0);
    EXPECT_EQ(assets_.sprite_info(cut)->width, 5);
    EXPECT_EQ(assets_.sprite_info(cut)->height, 4);
    ASSERT_TRUE(r_->sprite_save(cut, 0, dir_.path() / "cut.png"));
    // The cut's (0, 0) is the target's (2, 3), the rectangle's first pixel. Had the offset been
    // ignored, the half-transparent background would be here.
    EXPECT_TRUE(near(load(dir_.path() / "cut.png"), 0, 0, {250, 100, 0, 255}, 0));
}

TEST_F(PicturesTest, BackgroundRemovedAndEdgesSmoothed) {
    // Magenta background, a white 10 x 10 square from (5, 5).
    const TargetId t = target_with_rect(20, 20, C_FUCHSIA, 1, 5, 5, 14, 14, C_WHITE);
    // Each case gives the two switches and the opacity expected at four points: the picture's
    // corner (0, 0), the middle of the square's left edge (5, 10), the square's corner (5, 5) and
    // its inside (10, 10).
    struct Case {
        bool remove, smooth;
        int corner_a, square_edge_a, square_corner_a, inside_a;
    };
    // Smoothing averages the opacity over a pixel and its eight neighbours. At (5, 10) the column
    // x = 4 is empty, so 6 of 9 count and 255 * 6 / 9 = 170; at (5, 5) only 4 of 9 do, giving 113.
    // At (10, 10) all nine are opaque and it stays 255.
    const Case cases[] = {
        {false, false, 255, 255, 255, 255},
        {true, false, 0, 255, 255, 255},
        // An edge pixel keeps (1 + 5) / 9 of its opacity, a corner (1 + 3) / 9.
        {true, true, 0, 170, 113, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "remove " << c.remove << " smooth " << c.smooth);
        const SpriteId s = r_->sprite_from_target(t, 0, 0, 20, 20, c.remove, c.smooth, 0, 0);
        ASSERT_GE(s, 0);
        const fs::path file = dir_.path() / "minimap.png";
        ASSERT_TRUE(r_->sprite_save(s, 0, file));
        const Image img = load(file);
        EXPECT_EQ(test::pixel(img, 0, 0).a, c.corner_a);
        EXPECT_EQ(test::pixel(img, 5, 10).a, c.square_edge_a);
        EXPECT_EQ(test::pixel(img, 5, 5).a, c.square_corner_a);
        EXPECT_EQ(test::pixel(img, 10, 10).a, c.inside_a);
        r_->sprite_free(s);
    }
    // Loading a PNG does the same.
    ASSERT_TRUE(r_->sprite_save(r_->sprite_from_target(t, 0, 0, 20, 20, false, false, 0, 0), 0,
                                dir_.path() / "plain.png"));
    // The saved file still has its opaque magenta, so the removal and the smoothing are done by
    // this load; the results match the third case above.
    const SpriteId loaded = r_->sprite_load(dir_.path() / "plain.png", 0, 0, true, true);
    ASSERT_TRUE(r_->sprite_save(loaded, 0, dir_.path() / "again.png"));
    const Image again = load(dir_.path() / "again.png");
    EXPECT_EQ(test::pixel(again, 0, 0).a, 0);
    EXPECT_EQ(test::pixel(again, 5, 10).a, 170);
}

TEST_F(PicturesTest, MissingOrBrokenPngsGiveNoSprite) {
    const fs::path d = dir_.path();
    ASSERT_TRUE(image_ops::save_png(test::make_image(8, 8,
                                                     [](int, int) {
                                                         return Rgba{1, 2, 3};
                                                     }),
                                    d / "good.png"));
    std::ifstream in(d / "good.png", std::ios::binary);
    // The extra parentheses round the first iterator keep this from being parsed as the
    // declaration of a function.
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The temporary stream is closed at the end of its statement, so the bytes are on disk before
    // the path is returned and loaded.
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(d / name, std::ios::binary) << bytes;
        return d / name;
    };
    std::string huge = good;
    // A PNG starts with an 8-byte signature, then the header chunk's length and type, so the width
    // is at bytes 16 to 19, highest byte first. The header's checksum is left as it was and no
    // longer matches either.
    huge[16] = 0x7f;  // a width of two thousand million pixels
    std::string garbled = good;
    // Signature and header chunk take 8 + 25 = 33 bytes. They stay intact, so the file still
    // announces an 8 x 8 picture and is broken only after that.
    for (std::size_t i = 33; i < garbled.size(); ++i) garbled[i] = static_cast<char>(i * 7);
    fs::create_directories(d / "folder.png");

    // The files are broken at different depths: none there, no bytes, no signature, cut off seven
    // bytes after the header, a wrong size, spoiled data, a wrong signature, and a folder with a
    // picture's name.
    const fs::path files[] = {
        d / "missing.png",
        write("empty.png", ""),
        write("text.png", "not a picture at all, just some words in a file"),
        write("truncated.png", good.substr(0, 40)),
        write("huge.png", huge),
        write("garbled.png", garbled),
        write("bitmap.png", "BM" + good.substr(2)),
        d / "folder.png",
    };
    // Taken before the loads, so that a failed one which still added a sprite to the catalogue
    // would be noticed.
    const std::size_t before = assets_.sprite_count();
    for (const fs::path& f : files) EXPECT_EQ(r_->sprite_load(f, 0, 0), -1) << f.filename();
    EXPECT_EQ(assets_.sprite_count(), before);
    // The intact file loads, so the refusals above come from the damage and not from a loader that
    // refuses everything.
    EXPECT_GE(r_->sprite_load(d / "good.png", 0, 0), 0);
}

TEST_F(PicturesTest, FailedSaveLeavesThePreviousFile) {
    const fs::path file = dir_.path() / "track.png";
    const SpriteId red = assets_.sprite("spr_red");
    ASSERT_TRUE(r_->sprite_save(red, 0, file));  // a catalogue sprite saves too
    // The size after the good save, compared again once the four refused saves below have been
    // tried on or around this file.
    const auto size = fs::file_size(file);
    EXPECT_FALSE(r_->sprite_save(12345, 0, file));          // no such sprite
    EXPECT_FALSE(r_->sprite_save(red, 0, dir_.path()));     // a folder, not a file
    EXPECT_FALSE(r_->sprite_save(red, 0, file / "x.png"));  // below a file
    EXPECT_FALSE(r_->sprite_save(red, 0, dir_.path() / "nowhere" / "x.png"));
    EXPECT_EQ(fs::file_size(file), size);
    EXPECT_TRUE(near(load(file), 0, 0, {255, 0, 0, 255}, 0));
    // No temporary files are left beside it.
    for (const auto& e : fs::directory_iterator(dir_.path()))
        EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
}

TEST_F(PicturesTest, FreedSpritesLeaveTheCatalogueAndTheirSlotsComeBackFresh) {
    const SpriteId catalogue = assets_.sprite("spr_red");
    // Freeing applies to pictures made at run time; for a catalogue sprite it does nothing, and
    // its info must still be there.
    r_->sprite_free(catalogue);
    EXPECT_NE(assets_.sprite_info(catalogue), nullptr);

    const SpriteId blue = r_->sprite_from_image(test::make_image(4, 4,
                                                                 [](int, int) {
                                                                     return Rgba{0, 0, 255};
                                                                 }),
                                                2, 2);
    ASSERT_GE(blue, 0);
    r_->sprite_free(blue);
    EXPECT_EQ(assets_.sprite_info(blue), nullptr);
    r_->sprite_free(blue);  // twice is harmless

    // A new picture in the freed slot shows its own pixels, not the old ones.
    const SpriteId green = r_->sprite_from_image(test::make_image(6, 6,
                                                                  [](int, int) {
                                                                      return Rgba{0, 255, 0};
                                                                  }),
                                                 0, 0);
    ASSERT_GE(green, 0);
    ASSERT_TRUE(r_->sprite_save(green, 0, dir_.path() / "green.png"));
    const Image img = load(dir_.path() / "green.png");
    // The new picture differs from the freed one in size and colour, so either a stale size or
    // stale pixels would show. Whether it gets the same id is not checked.
    EXPECT_EQ(img.width, 6);
    EXPECT_TRUE(near(img, 3, 3, {0, 255, 0, 255}, 0));

    // An empty picture has no pixels to make a sprite from and is refused with -1, as a failed
    // load is.
    EXPECT_EQ(r_->sprite_from_image(Image{}, 0, 0), -1);
}

TEST_F(PicturesTest, WorldFrameCutsLeaveTheScreenLayerOut) {
    r_->begin_frame();
    r_->begin_world(0, 0, 800, 480, Color{0, 0, 90});
    SpriteDraw d;
    // A sprite is placed by its origin, here (20, 10), which is why that is added to the wanted
    // corner. The sprite covers 40 by 20 pixels, so in the cut (39, 19) is its last pixel and (40,
    // 20) lies outside it.
    d.sprite = assets_.sprite("spr_red");
    d.x = 160 + 20;
    d.y = 80 + 10;  // its top-left corner at (160, 80)
    r_->draw_sprite(d);
    // From here on drawing goes to the screen layer. The order matters: the same white rectangle
    // drawn before this call would belong to the world and end up in the cut.
    r_->begin_screen();
    const Color white[4] = {C_WHITE, C_WHITE, C_WHITE, C_WHITE};
    r_->draw_rect(0, 0, 799, 479, white, 1, false);  // covers everything
    r_->end_frame();

    // A 480 x 320 cut centred in the 800 x 480 frame: (800 - 480) / 2 = 160 and (480 - 320) / 2 =
    // 80.
    const SpriteId pic = r_->sprite_from_world_frame(160, 80, 480, 320, 0, 0);
    ASSERT_GE(pic, 0);
    EXPECT_EQ(assets_.sprite_info(pic)->width, 480);
    EXPECT_EQ(assets_.sprite_info(pic)->height, 320);
    ASSERT_TRUE(r_->sprite_save(pic, 0, dir_.path() / "preview.png"));
    const Image img = load(dir_.path() / "preview.png");
    EXPECT_TRUE(near(img, 0, 0, {255, 0, 0}));
    EXPECT_TRUE(near(img, 39, 19, {255, 0, 0}));
    EXPECT_TRUE(near(img, 40, 20, {0, 0, 90}));
    // The full frame is white, which shows that the covering rectangle was really drawn and that
    // the cut left it out.
    EXPECT_TRUE(near(r_->frame_image(), 400, 240, {255, 255, 255}));
}

TEST_F(PicturesTest, LostTargetsAreGoneAndDrawingIntoThemIsHarmless) {
    EXPECT_FALSE(r_->target_exists(NO_TARGET));
    EXPECT_FALSE(r_->target_exists(7));                    // never made
    // Cutting off the fractions instead would give a height of 1099.
    const TargetId a = r_->target_create(1100.4, 1099.6);  // sizes are rounded
    ASSERT_TRUE(r_->target_exists(a));
    EXPECT_EQ(r_->target_width(a), 1100);
    EXPECT_EQ(r_->target_height(a), 1100);
    const TargetId b = r_->target_create(10, 10);
    r_->target_free(b);
    EXPECT_FALSE(r_->target_exists(b));
    EXPECT_TRUE(r_->target_exists(a));

    r_->lose_targets();
    EXPECT_FALSE(r_->target_exists(a));
    // A lost target reports size 0 and gives no sprite, so callers can tell without asking
    // target_exists() first.
    EXPECT_EQ(r_->target_width(a), 0);
    EXPECT_EQ(r_->sprite_from_target(a, 0, 0, 10, 10, false, false, 0, 0), -1);

    // Drawing into a lost target draws nowhere, and the frame goes on as before after its end.
    r_->begin_frame();
    r_->begin_world(0, 0, 800, 480, Color{0, 0, 90});
    // Beginning a lost target must still turn drawing away from the frame. Otherwise the white
    // clear and rectangle below would cover the world, and (5, 5) would no longer be dark blue.
    r_->target_begin(a);
    const Color white[4] = {C_WHITE, C_WHITE, C_WHITE, C_WHITE};
    r_->target_clear(C_WHITE, 1);
    r_->draw_rect(0, 0, 799, 479, white, 1, false);
    r_->target_end();
    r_->draw_target(a, 0, 0, 1, 1, 0, C_WHITE, 1);
    // Drawn after target_end(), so it must land in the world again; the white at (15, 15) proves
    // that the frame was taken up where it was left.
    r_->draw_rect(10, 10, 19, 19, white, 1, false);
    r_->end_frame();
    const Image world = r_->world_frame();
    EXPECT_TRUE(near(world, 5, 5, {0, 0, 90}));
    EXPECT_TRUE(near(world, 15, 15, {255, 255, 255}));
    r_->target_free(a);  // harmless

    // Made again, a target is new and works.
    const TargetId again = r_->target_create(1100, 1100);
    EXPECT_TRUE(r_->target_exists(again));
    // The new target must not take over the lost one's id, or code still holding the old id would
    // draw into a target that is not its own.
    EXPECT_NE(again, a);
}

TEST_F(PicturesTest, TargetsNest) {
    const TargetId outer = r_->target_create(20, 20);
    const TargetId inner = r_->target_create(4, 4);
    r_->target_begin(outer);
    r_->target_clear(C_BLUE, 1);
    // Begun while the outer target is still open, so the renderer has to remember the outer one
    // and return to it at the matching target_end().
    r_->target_begin(inner);
    r_->target_clear(C_YELLOW, 1);
    r_->target_end();
    r_->draw_target(inner, 8, 8, 1, 1, 0, C_WHITE, 1);  // back in the outer target
    r_->target_end();
    const SpriteId s = r_->sprite_from_target(outer, 0, 0, 20, 20, false, false, 0, 0);
    ASSERT_TRUE(r_->sprite_save(s, 0, dir_.path() / "nested.png"));
    const Image img = load(dir_.path() / "nested.png");
    // The 4 x 4 inner target drawn at (8, 8) covers 8 to 11 both ways: (9, 9) is yellow and (12,
    // 12), just past it, is blue. If the first target_end() had left the outer target too, the
    // yellow would be missing.
    EXPECT_TRUE(near(img, 0, 0, {0, 0, 255}, 0));
    EXPECT_TRUE(near(img, 9, 9, {255, 255, 0}, 0));
    EXPECT_TRUE(near(img, 12, 12, {0, 0, 255}, 0));
}

}  // namespace
}  // namespace sr
