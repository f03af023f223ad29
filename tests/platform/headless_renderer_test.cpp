// The headless renderer: what a frame records, render targets in memory, run-time sprites and
// their PNG files, taking out the background; and a game's drawing read back through the stack.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <cmath>
#include <fstream>

#include "engine/instance.hpp"
#include "platform/headless/headless_renderer.hpp"
#include "platform/image_ops.hpp"
#include "support/headless_game.hpp"
#include "support/scratch_dir.hpp"

namespace sr::test {
namespace {

namespace fs = std::filesystem;

// Pixels run row by row from the top left, four bytes each in the order red, green, blue, alpha.
// The number of pixels is not checked against w * h, so the caller must list exactly that many for
// the size and the buffer to agree.
Image picture(int w, int h, std::initializer_list<std::array<std::uint8_t, 4>> pixels) {
    Image img;
    img.width = w;
    img.height = h;
    for (const auto& p : pixels) img.rgba.insert(img.rgba.end(), p.begin(), p.end());
    return img;
}

// Starts at byte 3 and steps by 4, so it picks the last byte of each RGBA pixel. The alpha of
// pixel (x, y) lands at y * width + x, which is how the smoothing test finds single pixels.
std::vector<std::uint8_t> alphas(const Image& img) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) out.push_back(img.rgba[i]);
    return out;
}

// A file that cannot be opened gives an empty vector, the same as an empty file. Tests that
// compare bytes therefore first assert that the save succeeded.
std::vector<std::uint8_t> read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Opening for output truncates, so earlier contents go. An empty vector still creates a file, of 0
// bytes, which the corrupt-PNG test uses for one of its cases.
void write_bytes(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A renderer over a small catalogue of its own: a two-frame sprite (red, then blue, 4 x 4 each),
// a font and a shader.
class HeadlessRendererTest : public ::testing::Test {
  protected:
    // The order matters: the sheet and the manifest must be on disk before load, and the ids can
    // only be looked up after it. blur.frag is named in the manifest but not created here, and
    // load is still expected to succeed.
    void SetUp() override {
        sf::Image sheet;
        // Eight pixels wide with frames=2 in the manifest makes two frames of 4 x 4: columns 0 to
        // 3 stay red for frame 0, and columns 4 to 7 are painted blue for frame 1.
        sheet.create(8, 4, sf::Color::Red);
        for (unsigned y = 0; y < 4; ++y)
            for (unsigned x = 4; x < 8; ++x) sheet.setPixel(x, y, sf::Color::Blue);
        ASSERT_TRUE(sheet.saveToFile((dir / "sheet.png").string()));
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the manifest before load opens it; a named stream would need an explicit close
        // first.
        std::ofstream(dir / "manifest.txt") << "sprite spr_two file=sheet.png frames=2 xorig=2\n"
                                               "font fnt_small file=@regular size=12\n"
                                               "shader sh_blur file=blur.frag\n";
        // The message is built only when load fails, and the check for an empty list keeps it from
        // indexing an error that was not reported.
        ASSERT_TRUE(assets.load(dir)) << (assets.errors().empty() ? "" : assets.errors()[0]);
        spr = assets.sprite("spr_two");
        font = assets.font("fnt_small");
        shader = assets.shader("sh_blur");
        r = std::make_unique<HeadlessRenderer>(assets);
    }
    // The renderer works on assets and hands its run-time sprites back to them when it goes, so it
    // must go first. Resetting a pointer that a test has already reset does nothing.
    void TearDown() override { r.reset(); }
    // Lists the out folder, sorted because a directory iterator gives its entries in no fixed
    // order. A test must create the folder before calling this, since iterating a missing one
    // throws.
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir / "out"))
            out.push_back(e.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }

    // Members are built in the order declared and destroyed in reverse. scratch must come before
    // dir, which is initialised from it, and assets before r, so that the catalogue outlives the
    // renderer.
    ScratchDir scratch{"renderer"};
    const fs::path dir = scratch.path();
    Assets assets;
    std::unique_ptr<HeadlessRenderer> r;
    // The ids start at -1 so that a lookup skipped by a failed SetUp does not leave a plausible
    // id. A recorded draw made without a shader also shows -1.
    SpriteId spr = -1;
    FontId font = -1;
    ShaderId shader = -1;
};

// Makes one draw of each of seven kinds, three in the world pass and four in the screen pass, then
// compares the records by index. Adding or moving a draw call shifts the indices in the checks
// further down.
TEST_F(HeadlessRendererTest, RecordsEachCallWithItsPassAndState) {
    // Four different colours, so that corners stored in the wrong order would show: the record is
    // checked to have blue at index 2.
    const Color corners[4] = {C_RED, C_GREEN, C_BLUE, C_YELLOW};
    r->begin_frame();
    r->begin_world(10, 20, 400, 240, rgb(1, 2, 3));
    SpriteDraw sd;
    sd.sprite = spr;
    sd.frame = 1;
    sd.x = 5;
    sd.y = 6;
    sd.xscale = 2;
    sd.angle = 90;
    sd.blend = C_AQUA;
    sd.alpha = 0.5;
    r->draw_sprite(sd);
    r->draw_tiled(spr, 0, 0, 4992, 3008, C_WHITE, 1);
    // Blend mode and shader are set around the rectangle alone. Its record must show Add and the
    // shader, while the text drawn after the resets must show Normal and -1, so each record keeps
    // the state at the time of its call.
    r->set_blend(BlendMode::Add);
    r->set_shader(shader, {{"strength", 1, {0.25f, 0}}});
    r->draw_rect(1, 2, 30, 40, corners, 0.75, true);
    r->reset_shader();
    r->set_blend(BlendMode::Normal);
    r->begin_screen();
    TextDraw td;
    td.font = font;
    // The line break matters for the search later on: find_text("World") has to find this text
    // although the word is only its second line.
    td.text = "Hello\r\nWorld";
    td.x = 400;
    td.y = 240;
    td.halign = HAlign::Center;
    td.valign = VAlign::Middle;
    td.color = C_YELLOW;
    td.alpha = 0.8;
    r->draw_text(td);
    r->draw_line(0, 0, 10, 10, 3, C_RED, 1);
    r->draw_point(7, 8, C_BLUE, 1);
    r->draw_circle(50, 60, 12, C_LIME, 0.5, false);
    EXPECT_TRUE(r->last_frame().empty()) << "a frame is readable once it has ended";
    r->end_frame();

    // This is a reference to the renderer's own list, not a copy. It is used only up to the next
    // begin_frame, after which the frame it describes is replaced.
    const auto& f = r->last_frame();
    ASSERT_EQ(f.size(), 7u);
    const DrawKind kinds[] = {DrawKind::Sprite, DrawKind::Tiled, DrawKind::Rect,  DrawKind::Text,
                              DrawKind::Line,   DrawKind::Point, DrawKind::Circle};
    const DrawPass passes[] = {DrawPass::World,  DrawPass::World,  DrawPass::World,
                               DrawPass::Screen, DrawPass::Screen, DrawPass::Screen,
                               DrawPass::Screen};
    for (std::size_t i = 0; i < f.size(); ++i) {
        EXPECT_EQ(f[i].kind, kinds[i]) << i;
        EXPECT_EQ(f[i].pass, passes[i]) << i;
    }
    EXPECT_EQ(f[0].sprite_name, "spr_two");
    EXPECT_EQ(f[0].frame, 1);
    EXPECT_EQ(f[0].xscale, 2);
    EXPECT_EQ(f[0].angle, 90);
    EXPECT_EQ(f[0].blend, C_AQUA);
    EXPECT_EQ(f[0].alpha, 0.5);
    EXPECT_EQ(f[1].width, 4992);
    EXPECT_EQ(f[2].blend_mode, BlendMode::Add);
    EXPECT_EQ(f[2].shader, shader);
    EXPECT_EQ(f[2].corners[2], C_BLUE);
    EXPECT_TRUE(f[2].outline);
    // The third argument of draw_rect comes back unchanged as x2: 30, not 1 + 30. Rectangles are
    // recorded by two corners rather than by a corner and a size.
    EXPECT_EQ(f[2].x2, 30);
    EXPECT_EQ(f[3].blend_mode, BlendMode::Normal);
    EXPECT_EQ(f[3].shader, -1);
    EXPECT_EQ(f[3].font_name, "fnt_small");
    EXPECT_EQ(f[3].halign, HAlign::Center);
    EXPECT_EQ(f[3].valign, VAlign::Middle);
    EXPECT_EQ(f[3].color, C_YELLOW);
    EXPECT_EQ(f[4].line_width, 3);
    EXPECT_EQ(f[6].radius, 12);
    EXPECT_EQ(r->world_background(), rgb(1, 2, 3));
    EXPECT_EQ(r->world_view().w, 400);

    ASSERT_EQ(r->screen_texts().size(), 1u);
    EXPECT_EQ(r->screen_texts()[0].x, 400);
    EXPECT_TRUE(r->find_text("World"));
    EXPECT_FALSE(r->find_text("Nowhere"));
    EXPECT_EQ(r->sprites_named("spr_two").size(), 1u);

    // The next frame replaces the last one.
    r->begin_frame();
    r->begin_world(0, 0, 800, 480, C_BLACK);
    r->begin_screen();
    r->end_frame();
    EXPECT_TRUE(r->last_frame().empty());
    // Frames are counted when they end, whatever they contain: the second one drew nothing and
    // still brings the count to 2.
    EXPECT_EQ(r->frames_completed(), 2);
}

// The same sprite is drawn three times: in the world pass, into a target while the world pass is
// open, and in the screen pass. With the switch off only the first is dropped, so two records
// remain.
TEST_F(HeadlessRendererTest, WorldRecordingCanBeSwitchedOff) {
    r->record_world = false;
    const TargetId t = r->target_create(16, 16);
    SpriteDraw sd;
    sd.sprite = spr;
    r->begin_frame();
    r->begin_world(0, 0, 800, 480, C_BLACK);
    r->draw_sprite(sd);
    r->target_begin(t);
    r->draw_sprite(sd);  // into a target during the world pass: still recorded
    r->target_end();
    r->begin_screen();
    r->draw_sprite(sd);
    r->end_frame();
    ASSERT_EQ(r->last_frame().size(), 2u);
    EXPECT_EQ(r->last_frame()[0].pass, DrawPass::Target);
    EXPECT_EQ(r->last_frame()[1].pass, DrawPass::Screen);
}

// Targets nest like a stack: beginning inner while outer is open sends drawing to inner, and
// ending it returns to outer. The sprite is thus recorded first for inner, then for outer, then
// with no pass at all.
TEST_F(HeadlessRendererTest, DrawingIntoTargetsBetweenFramesJoinsTheNextFrame) {
    const TargetId outer = r->target_create(32, 32), inner = r->target_create(8, 8);
    SpriteDraw sd;
    sd.sprite = spr;
    r->target_begin(outer);
    r->target_clear(C_RED, 1);
    r->target_begin(inner);
    r->target_clear(C_BLUE, 0.5);
    r->draw_sprite(sd);
    r->target_end();
    r->draw_sprite(sd);
    r->target_end();
    r->draw_sprite(sd);  // outside a frame and any target
    // Beginning the frame must keep what was drawn since the last one. The three sprite draws made
    // before it come first, and the draw of outer is the fourth record.
    r->begin_frame();
    r->begin_screen();
    r->draw_target(outer, 100, 50, 2, 2, 0, C_WHITE, 1);
    r->end_frame();

    const auto& f = r->last_frame();
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].pass_target, inner);
    EXPECT_EQ(f[1].pass_target, outer);
    EXPECT_EQ(f[2].pass, DrawPass::None);
    EXPECT_EQ(f[3].kind, DrawKind::Target);
    EXPECT_EQ(f[3].target, outer);
    EXPECT_EQ(f[3].pass, DrawPass::Screen);
    // Each clear went to the innermost target.
    EXPECT_EQ(r->target_clear_color(outer), C_RED);
    EXPECT_EQ(r->target_clear_color(inner), C_BLUE);
    EXPECT_EQ(r->target_clear_alpha(inner), 0.5);
    // The inner target was cleared to blue at alpha 0.5. As a byte that is 0.5 * 255 = 127.5,
    // which rounds up to 128.
    const std::uint8_t* px = r->target_image(inner)->at(3, 3);
    EXPECT_EQ(px[2], 255);
    EXPECT_EQ(px[3], 128);
}

// Sizes go to the nearest whole number, so 10.4 x 7.6 becomes 10 x 8, and 0.4 becomes 0 and is
// refused. Negative, NaN, infinite and very large sides are refused too, each giving NO_TARGET
// instead of a target.
TEST_F(HeadlessRendererTest, TargetSizesAreRoundedAndBadOnesRefused) {
    struct Case {
        double w, h;
        int want_w, want_h;  // 0: no target
    } cases[] = {
        {10.4, 7.6, 10, 8}, {480, 320, 480, 320}, {0.4, 5, 0, 0},    {-3, 5, 0, 0},
        {NAN, 5, 0, 0},     {5, INFINITY, 0, 0},  {100000, 5, 0, 0},
    };
    for (const Case& c : cases) {
        const TargetId t = r->target_create(c.w, c.h);
        if (c.want_w == 0) {
            EXPECT_EQ(t, NO_TARGET) << c.w << " x " << c.h;
            continue;
        }
        ASSERT_TRUE(r->target_exists(t));
        EXPECT_EQ(r->target_width(t), c.want_w);
        EXPECT_EQ(r->target_height(t), c.want_h);
        // Four bytes a pixel, so 10 x 8 needs 320. The cast on the first factor makes the whole
        // product a size_t rather than an int.
        EXPECT_EQ(r->target_image(t)->rgba.size(), std::size_t(c.want_w) * c.want_h * 4);
    }
}

TEST_F(HeadlessRendererTest, FreedAndLostTargetsAreGone) {
    const TargetId a = r->target_create(10, 10), b = r->target_create(10, 10);
    r->target_free(a);
    EXPECT_FALSE(r->target_exists(a));
    // Asking for the size of a target that is gone gives 0, so callers can query an old id without
    // checking first that it exists.
    EXPECT_EQ(r->target_width(a), 0);
    EXPECT_TRUE(r->target_exists(b));

    r->lose_targets();
    EXPECT_FALSE(r->target_exists(b));
    // Drawing into a lost target is harmless, and nothing can be cut from it.
    r->target_begin(b);
    r->target_clear(C_RED, 1);
    r->target_end();
    EXPECT_EQ(r->sprite_from_target(b, 0, 0, 5, 5, false, false, 0, 0), NO_ASSET);
    const TargetId c = r->target_create(4, 4);
    EXPECT_NE(c, b) << "ids are not reused";
}

TEST_F(HeadlessRendererTest, SpriteFromTargetCopiesTheClippedRectangle) {
    const TargetId t = r->target_create(20, 10);
    r->target_begin(t);
    r->target_clear(rgb(200, 100, 50), 1);
    r->target_end();
    // The rectangle starts at (15, 5) in a 20 x 10 target, so of the 10 x 10 asked for only 20 -
    // 15 = 5 columns and 10 - 5 = 5 rows exist. The origin (2, 3) is kept as given, not adjusted
    // for the clipping.
    const SpriteId s = r->sprite_from_target(t, 15, 5, 10, 10, false, false, 2, 3);
    const SpriteInfo* info = assets.sprite_info(s);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->dynamic);
    EXPECT_EQ(info->width, 5);
    EXPECT_EQ(info->height, 5);
    EXPECT_EQ(info->frames, 1);
    EXPECT_EQ(info->xorig, 2);
    EXPECT_EQ(info->yorig, 3);
    ASSERT_NE(info->mask(0), nullptr);
    EXPECT_TRUE(info->mask(0)->box);
    // Mask bounds are inclusive: a solid sprite 5 pixels wide runs from 0 to 4.
    EXPECT_EQ(info->mask(0)->right, 4);
    EXPECT_EQ(r->sprite_pixels(s)->at(4, 4)[0], 200);

    // The whole target is its background colour: taking it out leaves nothing solid.
    const SpriteId clear = r->sprite_from_target(t, 0, 0, 20, 10, true, true, 0, 0);
    ASSERT_NE(clear, NO_ASSET);
    for (std::uint8_t a : alphas(*r->sprite_pixels(clear))) ASSERT_EQ(a, 0);
    EXPECT_TRUE(assets.sprite_info(clear)->mask(0)->empty());

    // Column 30 lies wholly outside the 20 wide target. Nothing is left after clipping, so no
    // sprite is made, not even an empty one.
    EXPECT_EQ(r->sprite_from_target(t, 30, 0, 5, 5, false, false, 0, 0), NO_ASSET);
}

TEST_F(HeadlessRendererTest, WorldFrameIsTheBackgroundColour) {
    r->begin_frame();
    r->begin_world(0, 0, 800, 480, rgb(60, 110, 50));
    r->end_frame();
    const Image frame = r->world_frame();
    ASSERT_EQ(frame.width, 800);
    ASSERT_EQ(frame.height, 480);
    // The last pixel of an 800 x 480 frame, at (799, 479), shows that the fill reaches the far
    // corner.
    const std::uint8_t* px = frame.at(799, 479);
    EXPECT_EQ(px[0], 60);
    EXPECT_EQ(px[1], 110);
    EXPECT_EQ(px[3], 255);
    // Clipped like a cut from a target: starting at column 790 of 800, only 10 of the 20 columns
    // asked for remain.
    const SpriteId s = r->sprite_from_world_frame(790, 470, 20, 20, 0, 0);
    ASSERT_NE(s, NO_ASSET);
    EXPECT_EQ(assets.sprite_info(s)->width, 10);
}

TEST_F(HeadlessRendererTest, PngRoundTripKeepsEveryPixel) {
    // The folder has to exist already, since saving does not create one; the failed-save test
    // relies on this too.
    fs::create_directories(dir / "out");
    // The pixels mix full, partial, very low and zero alpha with different colours. Comparing all
    // the bytes after loading shows that colour is kept exactly even where a pixel is nearly
    // transparent.
    const Image img = picture(3, 2,
                              {{255, 0, 0, 255},
                               {0, 255, 0, 128},
                               {0, 0, 255, 1},
                               {10, 20, 30, 255},
                               {0, 0, 0, 0},
                               {250, 240, 230, 200}});
    const SpriteId s = r->sprite_from_image(img, 1, 1);
    ASSERT_NE(s, NO_ASSET);
    const fs::path file = dir / "out" / "pic.png";
    ASSERT_TRUE(r->sprite_save(s, 0, file));
    EXPECT_EQ(files(), std::vector<std::string>{"pic.png"}) << "no temporary file is left";

    // The origin given on loading need not be whole, and 1.5 is kept as it is. The sprite takes
    // its name from the file name without the folder.
    const SpriteId back = r->sprite_load(file, 1.5, 0.5);
    ASSERT_NE(back, NO_ASSET);
    EXPECT_EQ(r->sprite_pixels(back)->rgba, img.rgba);
    EXPECT_EQ(assets.sprite_info(back)->name, "pic.png");
    EXPECT_EQ(assets.sprite_info(back)->xorig, 1.5);

    // A frame of a catalogue sprite, saved over the earlier file.
    ASSERT_TRUE(r->sprite_save(spr, 1, file));
    // Loading the same path again must read the new contents: the result is 4 wide like the
    // catalogue frame, not 3 like the first picture. Its first pixel is blue, so frame 1 was saved
    // and not frame 0.
    const SpriteId blue = r->sprite_load(file, 0, 0);
    ASSERT_NE(blue, NO_ASSET);
    EXPECT_EQ(assets.sprite_info(blue)->width, 4);
    const std::uint8_t* px = r->sprite_pixels(blue)->at(0, 0);
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(px[2], 255);
    EXPECT_EQ(files(), std::vector<std::string>{"pic.png"});
}

TEST_F(HeadlessRendererTest, FailedSaveLeavesThePreviousFile) {
    fs::create_directories(dir / "out");
    const fs::path file = dir / "out" / "pic.png";
    const SpriteId s = r->sprite_from_image(picture(1, 1, {{1, 2, 3, 255}}), 0, 0);
    ASSERT_TRUE(r->sprite_save(s, 0, file));
    const auto before = read_bytes(file);

    // This picture has other pixels than the saved one, so if the save of the freed sprite wrote
    // anything, the comparison with the earlier bytes would catch it.
    const SpriteId gone = r->sprite_from_image(picture(1, 1, {{9, 9, 9, 255}}), 0, 0);
    r->sprite_free(gone);
    EXPECT_FALSE(r->sprite_save(gone, 0, file));
    // The sprite has two frames, numbered 0 and 1, so 2 is the first number past the end.
    EXPECT_FALSE(r->sprite_save(spr, 2, file)) << "no such frame";
    EXPECT_FALSE(r->sprite_save(s, 0, dir / "missing" / "pic.png"));
    EXPECT_EQ(read_bytes(file), before);
    EXPECT_EQ(files(), std::vector<std::string>{"pic.png"});
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST_F(HeadlessRendererTest, MissingOrCorruptPngLeavesThePlaceholder) {
    const Image placeholder_pixels = picture(2, 1, {{1, 2, 3, 255}, {4, 5, 6, 255}});
    const SpriteId placeholder = r->sprite_from_image(placeholder_pixels, 0, 0);
    const fs::path good = dir / "good.png";
    ASSERT_TRUE(r->sprite_save(placeholder, 0, good));
    const auto png = read_bytes(good);

    std::vector<std::uint8_t> huge = png;  // the header claims 100000 x 100000
    // A PNG header stores the width in bytes 16 to 19 and the height in 20 to 23, high byte first;
    // 0x000186A0 is 100000. At four bytes a pixel that would need 40 GB, so the size has to be
    // refused and not just allocated.
    huge[16] = 0;
    huge[17] = 0x01;
    huge[18] = 0x86;
    huge[19] = 0xA0;
    huge[20] = 0;
    huge[21] = 0x01;
    huge[22] = 0x86;
    huge[23] = 0xA0;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty.png", {}},
        {"text.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}},
        {"cut.png", std::vector<std::uint8_t>(png.begin(), png.begin() + png.size() / 2)},
        {"huge.png", huge},
    };
    for (const Case& c : cases) write_bytes(dir / c.name, c.bytes);
    // A folder with a picture's name: the path exists, but there is no file to read.
    fs::create_directories(dir / "folder.png");

    // Taken after the placeholder was made, so the later comparison shows that no failed load left
    // an entry in the catalogue.
    const std::size_t sprites = assets.sprite_count();
    std::vector<fs::path> bad = {dir / "missing.png", dir / "folder.png"};
    for (const Case& c : cases) bad.push_back(dir / c.name);
    for (const fs::path& p : bad) {
        EXPECT_EQ(r->sprite_load(p, 0, 0), NO_ASSET) << p.filename();
        // The same files again with background removal and smoothing on, because those steps must
        // also cope with a picture that did not load.
        EXPECT_EQ(r->sprite_load(p, 0, 0, true, true), NO_ASSET) << p.filename();
    }
    EXPECT_EQ(assets.sprite_count(), sprites);
    ASSERT_NE(assets.sprite_info(placeholder), nullptr);
    EXPECT_EQ(r->sprite_pixels(placeholder)->rgba, placeholder_pixels.rgba);
}

TEST_F(HeadlessRendererTest, RemoveBackAndSmoothOnLoad) {
    // A 5 x 5 picture: a white 3 x 3 block on a background colour, and one pixel of the
    // background's colour at half alpha, which is not the same RGBA and stays.
    const std::array<std::uint8_t, 4> B{10, 20, 30, 255}, W{255, 255, 255, 255}, H{10, 20, 30, 128};
    const Image img = picture(5, 5, {B, B, B, B, H,  //
                                     B, W, W, W, B,  //
                                     B, W, W, W, B,  //
                                     B, W, W, W, B,  //
                                     B, B, B, B, B});
    const fs::path file = dir / "shape.png";
    ASSERT_TRUE(r->sprite_save(r->sprite_from_image(img, 0, 0), 0, file));

    const SpriteId plain = r->sprite_load(file, 0, 0, true, false);
    const std::vector<std::uint8_t> want_plain = {0, 0,   0,   0,   128,  //
                                                  0, 255, 255, 255, 0,    //
                                                  0, 255, 255, 255, 0,    //
                                                  0, 255, 255, 255, 0,    //
                                                  0, 0,   0,   0,   0};
    EXPECT_EQ(alphas(*r->sprite_pixels(plain)), want_plain);
    // The white block covers columns and rows 1 to 3. Top 0 and right 4 come from the
    // half-transparent pixel in the top right corner, which stays and counts as solid.
    const Mask* m = assets.sprite_info(plain)->mask(0);
    EXPECT_EQ(m->left, 1);
    EXPECT_EQ(m->top, 0);
    EXPECT_EQ(m->right, 4);

    // Smoothing keeps (1 + visible neighbours) / 9 of a pixel's alpha next to removed ones.
    const SpriteId soft = r->sprite_load(file, 0, 0, true, true);
    const auto a = alphas(*r->sprite_pixels(soft));
    // The division is done in whole numbers: 255 * 4 / 9 is 1020 / 9, which gives 113. The pixel
    // itself is the 1 in the formula, added to its 3 visible neighbours.
    EXPECT_EQ(a[1 * 5 + 1], 255 * 4 / 9);  // a corner of the block: 3 visible neighbours
    EXPECT_EQ(a[1 * 5 + 2], 255 * 6 / 9);  // an edge: 5
    EXPECT_EQ(a[2 * 5 + 2], 255);          // the middle: none removed around it
    // The picture's corner: the five neighbours outside count as visible, and one white one.
    EXPECT_EQ(a[0 * 5 + 4], 128 * 7 / 9);
    EXPECT_EQ(a[0], 0);

    // Without remove_back, smooth has no edge to soften.
    EXPECT_EQ(alphas(*r->sprite_pixels(r->sprite_load(file, 0, 0, false, true))), alphas(img));
}

TEST_F(HeadlessRendererTest, OnlyRunTimeSpritesAreFreed) {
    // Freeing a sprite of the catalogue does nothing, so other users of the id keep a valid
    // sprite.
    r->sprite_free(spr);
    EXPECT_NE(assets.sprite_info(spr), nullptr);
    const SpriteId a = r->sprite_from_image(picture(1, 1, {{1, 1, 1, 255}}), 0, 0);
    const SpriteId b = r->sprite_from_image(picture(1, 1, {{2, 2, 2, 255}}), 0, 0);
    r->sprite_free(a);
    EXPECT_EQ(assets.sprite_info(a), nullptr);
    EXPECT_EQ(r->sprite_pixels(a), nullptr);
    r.reset();  // a renderer hands back the sprites it made
    EXPECT_EQ(assets.sprite_info(b), nullptr);
    EXPECT_NE(assets.sprite_info(spr), nullptr);
}

TEST(ImageOps, CropClipsAndRefusesEmptyRectangles) {
    // A 4 x 3 source. In the second case, (-2, -1) with size 4 x 3, two columns and one row fall
    // outside, leaving 2 x 2. In the last case x + w would exceed the largest int, so clipping
    // must not depend on that sum.
    const Image img = image_ops::filled(4, 3, C_RED, 1);
    struct Case {
        int x, y, w, h, want_w, want_h;
    } cases[] = {{0, 0, 4, 3, 4, 3},
                 {-2, -1, 4, 3, 2, 2},
                 {3, 2, 5, 5, 1, 1},
                 {4, 0, 1, 1, 0, 0},
                 {0, 0, 0, 3, 0, 0},
                 {0, 0, -1, 3, 0, 0},
                 {2147483600, 0, 1000, 1, 0, 0}};
    for (const Case& c : cases) {
        const Image out = image_ops::crop(img, c.x, c.y, c.w, c.h);
        EXPECT_EQ(out.width, c.want_w) << c.x << "," << c.y << " " << c.w << "x" << c.h;
        EXPECT_EQ(out.height, c.want_h) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
    EXPECT_TRUE(image_ops::filled(0, 5, C_RED, 1).empty());
    EXPECT_TRUE(image_ops::filled(image_ops::MAX_SIDE + 1, 5, C_RED, 1).empty());
}

// ---- through the whole stack: a game's drawing and input on the headless platform ----

class Label : public Kind<Label> {
  public:
    static constexpr std::string_view kName = "test_Label";
    // The test changes this between steps, and the next frame must show the new text and no longer
    // the old one.
    std::string text = "Lap 1/3";
    // The handlers append one line for each event, so the order in which input arrives can be
    // checked along with its contents.
    std::vector<std::string> seen;
    // Draws at the instance's own position, in the world pass. on_draw_screen uses fixed screen
    // coordinates instead, and the test checks that the two kinds of text are kept apart.
    void on_draw() override {
        draw().color = C_YELLOW;
        draw().text(x, y, "on the track");
    }
    void on_draw_screen() override {
        draw().halign = HAlign::Center;
        draw().text(400, 20, text);
    }
    void on_touch_pressed(TouchEvent& e) override {
        seen.push_back("press " + std::to_string(e.touch) + " " + std::to_string(int(e.x)) + "," +
                       std::to_string(int(e.y)));
    }
    void on_touch_released(TouchEvent& e) override {
        seen.push_back("release " + std::to_string(e.touch));
    }
    void on_key_pressed(KeyPress& k) override {
        seen.push_back("key " + std::string(key_name(k.key)));
    }
};

TEST_F(HeadlessGameTest, AKindsDrawingAndInputGoThroughTheStack) {
    hg.start();
    EXPECT_EQ(hg.world().room().name, "Menyrum");
    Label& label = hg.world().create<Label>(30, 40);
    // One step has to run before anything is shown, since the label's draw handlers are called as
    // part of a frame.
    hg.run(1);
    const auto shown = hg.screen_text("Lap");
    ASSERT_TRUE(shown) << "screen texts: " << ::testing::PrintToString(hg.texts());
    EXPECT_EQ(shown->text, "Lap 1/3");
    EXPECT_EQ(shown->x, 400);
    EXPECT_EQ(shown->y, 20);
    EXPECT_EQ(shown->halign, HAlign::Center);
    const auto world = hg.renderer().find_text("on the track");
    ASSERT_TRUE(world);
    EXPECT_EQ(world->pass, DrawPass::World);
    EXPECT_EQ(world->color, C_YELLOW);
    EXPECT_FALSE(hg.shows("on the track")) << "world texts are not screen texts";

    label.text = "Lap 2/3";
    hg.run(1);
    EXPECT_TRUE(hg.shows("Lap 2/3"));
    EXPECT_FALSE(hg.shows("Lap 1/3"));

    // A tap is a press and a release of touch 0, so it leaves two lines in seen. The next press
    // uses touch 1 to show that the number given is the one passed to the handlers.
    hg.tap(123, 45);
    hg.press(600, 300, 1);
    hg.release(1);
    hg.key(Key::Space);
    EXPECT_EQ(label.seen, (std::vector<std::string>{"press 0 123,45", "release 0",
                                                    "press 1 600,300", "release 1", "key space"}));
}

TEST(HeadlessSession, StepClockAndBroadcastTarget) {
    HeadlessGameOptions o;
    o.broadcast_target = "127.0.0.1";
    HeadlessGame hg(o);
    hg.run(30);
    // Thirty steps take exactly 1000 ms, so the clock follows the steps and not real time. A
    // running sum of rounded 33 ms steps would give 990.
    EXPECT_EQ(hg.system().millis(), 1000);
    EXPECT_EQ(hg.game().net().broadcast_target(), "127.0.0.1");
    // The options above set only the broadcast target; the fixed seed of 1 is there without
    // asking, which keeps random choices the same from run to run.
    EXPECT_EQ(hg.game().fixed_seed, std::optional<std::uint64_t>(1));
}

}  // namespace
}  // namespace sr::test
