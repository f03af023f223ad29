// The asset catalogue: the game's own assets/ folder loads whole, and the manifest format (grid
// frames, origins, mask kinds, background strips, file order, errors) reads as the art tools
// write it, checked on small fixture folders.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/fake_platform.hpp"
#include "platform/assets.hpp"
#include "support/scratch_dir.hpp"

namespace sr::test {
namespace {

namespace fs = std::filesystem;

// Puts each message on its own line so that a failed load prints its reasons in the assertion
// text; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// Built from a macro fixed at compile time, so the tests don't look for the folder in the
// directory they are started from.
const fs::path kShipped = fs::path(SLOTRACE_SOURCE_DIR) / "assets";

// Ids are dense, running from 0 to the count minus one, so each loop below walks a whole table
// without knowing any names.
TEST(ShippedAssets, LoadWholeAndEveryPictureHasFrames) {
    Assets a;
    ASSERT_TRUE(a.load(kShipped)) << joined(a.errors());
    EXPECT_TRUE(a.errors().empty()) << joined(a.errors());
    // Without this an empty catalogue would pass, since the loop body would not run. Fonts get the
    // same check; the sound and shader loops have none and accept zero entries.
    ASSERT_GT(a.sprite_count(), 0u);
    for (std::size_t id = 0; id < a.sprite_count(); ++id) {
        const SpriteInfo* s = a.sprite_info(static_cast<SpriteId>(id));
        // Fatal, unlike most checks in the loop, because the lines after it dereference s.
        ASSERT_NE(s, nullptr) << "sprite id " << id;
        SCOPED_TRACE(s->name);
        EXPECT_TRUE(fs::is_regular_file(s->file)) << s->file;
        EXPECT_GE(s->frames, 1);
        EXPECT_GE(s->cols, 1);
        EXPECT_GT(s->width, 0);
        EXPECT_GT(s->height, 0);
        const bool maskless = s->mask_kind == SpriteInfo::MaskKind::None;
        // Masks come one per frame or not at all: a precise or boxed picture of 4 frames has 4, a
        // maskless one 0.
        EXPECT_EQ(s->mask_count(), maskless ? 0 : s->frames);
        if (s->background) {
            // A strip of square cells side by side.
            EXPECT_GT(s->cell, 0);
            // The check above records a failure but lets the test go on, so this guard keeps a
            // zero cell from reaching the modulo. A strip 9 wide with cell 3 leaves 9 % 3 = 0.
            if (s->cell > 0) {
                EXPECT_EQ(s->height, s->cell);
                EXPECT_EQ(s->width % s->cell, 0);
            }
        }
        // A picture with a collision mask has something solid in every frame.
        for (int f = 0; f < s->mask_count(); ++f) EXPECT_FALSE(s->mask(f)->empty()) << f;
    }
    ASSERT_GT(a.font_count(), 0u);
    for (std::size_t id = 0; id < a.font_count(); ++id) {
        const FontInfo* f = a.font_info(static_cast<FontId>(id));
        SCOPED_TRACE(f->name);
        EXPECT_TRUE(fs::is_regular_file(f->file)) << f->file;
        EXPECT_GT(f->size, 0);
    }
    for (std::size_t id = 0; id < a.sound_count(); ++id)
        EXPECT_TRUE(fs::is_regular_file(a.sound_info(static_cast<SoundId>(id))->file))
            << a.sound_info(static_cast<SoundId>(id))->name;
    for (std::size_t id = 0; id < a.shader_count(); ++id)
        EXPECT_TRUE(fs::is_regular_file(a.shader_info(static_cast<ShaderId>(id))->file))
            << a.shader_info(static_cast<ShaderId>(id))->name;
}

TEST(ShippedAssets, FontsTheScreensName) {
    Assets a;
    ASSERT_TRUE(a.load(kShipped)) << joined(a.errors());
    // Font 0 is what text uses before a font is chosen: the plain body font.
    ASSERT_NE(a.font_info(0), nullptr);
    // Font ids follow the order in which the manifests are read, so a font line placed ahead of
    // this one in the shipped files would take id 0 and change the default text.
    EXPECT_EQ(a.font_info(0)->name, "fnt_sans");
    for (const char* name : {"fnt_sans", "fnt_arial", "fnt_sansmini", "fnt_font1", "fnt_sansbig"})
        EXPECT_NE(a.font(name), NO_ASSET) << name;
    // Bigger names are bigger type.
    EXPECT_LT(a.font_info(a.font("fnt_sansmini"))->size, a.font_info(a.font("fnt_sansbig"))->size);
    EXPECT_LT(a.font_info(a.font("fnt_sans"))->size, a.font_info(a.font("fnt_sansbig"))->size);
}

TEST(ShippedAssets, ParticleShapesAreWhiteCentredAndMaskless) {
    Assets a;
    ASSERT_TRUE(a.load(kShipped)) << joined(a.errors());
    for (const char* name :
         {"pt_pixel", "pt_disk", "pt_square", "pt_line", "pt_star", "pt_circle", "pt_ring",
          "pt_spark", "pt_flare", "pt_smoke", "pt_cloud", "pt_snow"}) {
        SCOPED_TRACE(name);
        const SpriteInfo* s = a.sprite_info(a.sprite(name));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->mask_kind, SpriteInfo::MaskKind::None);
        // Dividing by 2.0 keeps the half pixel: a shape 5 px wide needs its origin at 2.5, not 2.
        EXPECT_DOUBLE_EQ(s->xorig, s->width / 2.0);
        EXPECT_DOUBLE_EQ(s->yorig, s->height / 2.0);
        // Tinting multiplies the colour, so the visible pixels must be (nearly) white.
        sf::Image img;
        // The colours are read from the picture file itself, at the path the catalogue gives for
        // it.
        ASSERT_TRUE(img.loadFromFile(s->file.string()));
        int visible = 0, coloured = 0;
        for (unsigned y = 0; y < img.getSize().y; ++y)
            for (unsigned x = 0; x < img.getSize().x; ++x) {
                const sf::Color c = img.getPixel(x, y);
                // Nearly clear pixels are left out, as their colour hardly shows; an alpha of 31
                // is skipped and 32 is counted.
                if (c.a < 32) continue;
                ++visible;
                // The weakest channel decides: (255, 255, 190) counts as coloured, while an even
                // light grey of (210, 210, 210) passes.
                if (std::min({c.r, c.g, c.b}) < 200) ++coloured;
            }
        // A fully clear picture would have no coloured pixels either, so at least one visible
        // pixel is required.
        EXPECT_GT(visible, 0);
        EXPECT_EQ(coloured, 0);
    }
}

// ---- the format, on fixture folders ----

class Manifest : public ::testing::Test {
  protected:
    // Must stay declared before dir, which is initialised from its path; members are built in the
    // order of declaration.
    ScratchDir scratch{"assets"};
    const fs::path dir = scratch.path();
    // A picture from rows of '#' (opaque white) and '.' (clear).
    void picture(const std::string& file, const std::vector<std::string>& rows) {
        sf::Image img;
        // The first row sets the width, so rows must not be empty and no later row may be longer:
        // setPixel does not check its coordinates.
        img.create(static_cast<unsigned>(rows[0].size()), static_cast<unsigned>(rows.size()),
                   sf::Color::Transparent);
        for (std::size_t y = 0; y < rows.size(); ++y)
            for (std::size_t x = 0; x < rows[y].size(); ++x)
                if (rows[y][x] == '#')
                    img.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y),
                                 sf::Color::White);
        // File names may contain a subfolder, as in "manifests/10_late.txt" for the text helper
        // below, so the parent is made first.
        fs::create_directories((dir / file).parent_path());
        // A fatal failure in a helper returns from the helper only; the calling test is marked
        // failed but carries on.
        ASSERT_TRUE(img.saveToFile((dir / file).string()));
    }
    void text(const std::string& file, const std::string& body) {
        fs::create_directories((dir / file).parent_path());
        // Binary mode writes "\r\n" and "\n" exactly as given on every platform. An existing file
        // is replaced, and the temporary stream closes at the end of the statement, so a load
        // right after it sees the whole text.
        std::ofstream(dir / file, std::ios::binary) << body;
    }
    const SpriteInfo& sprite(const Assets& a, const char* name) {
        const SpriteInfo* s = a.sprite_info(a.sprite(name));
        EXPECT_NE(s, nullptr) << name;
        // Stands in for a sprite that was not found, so the caller's checks fail one by one
        // instead of dereferencing null. It is static because a reference to it is returned.
        static const SpriteInfo none;
        return s ? *s : none;
    }
};

TEST_F(Manifest, GridFramesAndOrigin) {
    // Three 4 x 3 frames in two columns: frames 0 and 1 on the top row, frame 2 below frame 0.
    picture("grid.png", {"....#..#",  //
                         ".#......",  //
                         ".......#",  //
                         "........",  //
                         "..#.....",  //
                         "........"});
    // The picture is 8 x 6; two columns and the two rows that three frames need make cells of 4 x
    // 3. The fourth cell, at (4, 3), belongs to no frame.
    text("manifest.txt", "sprite grid file=grid.png frames=3 cols=2 xorig=1.5 yorig=2\n");
    Assets a;
    ASSERT_TRUE(a.load(dir)) << joined(a.errors());
    const SpriteInfo& s = sprite(a, "grid");
    EXPECT_EQ(s.width, 4);
    EXPECT_EQ(s.height, 3);
    EXPECT_EQ(s.frames, 3);
    EXPECT_EQ(s.cols, 2);
    EXPECT_EQ(s.frame_x(1), 4);
    EXPECT_EQ(s.frame_y(1), 0);
    // Frame 2 lies in column 2 % 2 = 0 and row 2 / 2 = 1, hence x = 0 and y = 1 * 3.
    EXPECT_EQ(s.frame_x(2), 0);
    EXPECT_EQ(s.frame_y(2), 3);
    EXPECT_DOUBLE_EQ(s.xorig, 1.5);
    EXPECT_DOUBLE_EQ(s.yorig, 2);
    // Fatal because the loop below dereferences the mask of each of the three frames.
    ASSERT_EQ(s.mask_count(), 3);
    struct Box {
        int l, t, r, b;
    };
    // Edges are inclusive and counted from the frame's own corner. Frame 2's only pixel is at (2,
    // 4) in the picture; its cell starts at (0, 3), so the box is (2, 1) to (2, 1).
    const Box boxes[] = {{1, 1, 1, 1}, {0, 0, 3, 2}, {2, 1, 2, 1}};
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        const Mask& m = *s.mask(f);
        EXPECT_EQ(m.left, boxes[f].l);
        EXPECT_EQ(m.top, boxes[f].t);
        EXPECT_EQ(m.right, boxes[f].r);
        EXPECT_EQ(m.bottom, boxes[f].b);
    }
    // Frame 1 is two corner pixels: precise, so its middle is clear.
    EXPECT_TRUE(s.mask(1)->at(3, 2));
    EXPECT_FALSE(s.mask(1)->at(1, 1));
}

TEST_F(Manifest, OneRowByDefaultAndBackgroundStrips) {
    picture("row.png", {"#..#..#..#..", "............", "............"});
    picture("strip.png", {"#.....#..", ".........", "........#"});
    // With no cols given, the four frames share one row, so the 12 px picture gives frames 3 px
    // wide.
    text("manifest.txt",
         "sprite row file=row.png frames=4\n"
         "background strip file=strip.png cell=3\n");
    Assets a;
    ASSERT_TRUE(a.load(dir)) << joined(a.errors());
    const SpriteInfo& row = sprite(a, "row");
    EXPECT_EQ(row.cols, 4);
    EXPECT_EQ(row.width, 3);
    EXPECT_EQ(row.height, 3);
    EXPECT_EQ(row.frame_x(3), 9);
    EXPECT_FALSE(row.background);
    const SpriteInfo& strip = sprite(a, "strip");
    EXPECT_TRUE(strip.background);
    EXPECT_EQ(strip.cell, 3);
    // Cells are not frames: this strip holds 9 / 3 = 3 cells and still counts as a single frame.
    EXPECT_EQ(strip.frames, 1);
    EXPECT_EQ(strip.width, 9);  // the whole strip; cell c is the square at x = 3 c
    EXPECT_EQ(strip.height, 3);
    EXPECT_EQ(strip.mask_kind, SpriteInfo::MaskKind::None);
    EXPECT_EQ(strip.mask_count(), 0);
}

TEST_F(Manifest, MaskKinds) {
    // An L: the pixel at (2, 0) lies inside its bounding box but is clear.
    picture("ell.png", {"#..", "#..", "###"});
    // All five sprites use the same picture, so any difference between their masks comes from the
    // options alone.
    text("manifest.txt",
         "sprite precise file=ell.png mask=precise\n"
         "sprite plain file=ell.png\n"
         "sprite boxed file=ell.png mask=box\n"
         "sprite ghost file=ell.png mask=none\n"
         "sprite fixed file=ell.png bbox=1,0,2,1\n");
    Assets a;
    ASSERT_TRUE(a.load(dir)) << joined(a.errors());
    struct Case {
        const char* name;
        SpriteInfo::MaskKind kind;
        bool has_mask, clear_corner_solid, solid_pixel_solid;
    };
    using K = SpriteInfo::MaskKind;
    // The last two columns are the expected mask values at (2, 0), clear in the picture, and (0,
    // 2), solid in it. For "fixed" they swap: its box covers x 1 to 2 and y 0 to 1, so it takes in
    // the first and leaves out the second.
    const Case cases[] = {
        {"precise", K::Precise, true, false, true},
        {"plain", K::Precise, true, false, true},  // precise is the default
        {"boxed", K::Box, true, true, true},
        {"ghost", K::None, false, false, false},
        {"fixed", K::Precise, true, true, false},  // the box (1,0)-(2,1) replaces the picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpriteInfo& s = sprite(a, c.name);
        EXPECT_EQ(s.mask_kind, c.kind);
        ASSERT_EQ(s.mask(0) != nullptr, c.has_mask);
        // "ghost" has no mask to look into, so its row ends here.
        if (!c.has_mask) continue;
        EXPECT_EQ(s.mask(0)->at(2, 0), c.clear_corner_solid);
        EXPECT_EQ(s.mask(0)->at(0, 2), c.solid_pixel_solid);
    }
    const Mask& boxed = *sprite(a, "boxed").mask(0);
    EXPECT_EQ(boxed.left, 0);
    EXPECT_EQ(boxed.top, 0);
    // The right and bottom edges name the last column and row, so a 3 px picture ends at 2.
    EXPECT_EQ(boxed.right, 2);
    EXPECT_EQ(boxed.bottom, 2);
}

TEST_F(Manifest, FilesReadInNameOrderLaterLinesReplace) {
    // The two pictures differ in width, 1 and 2 px, so the width of "shared" tells which line won.
    picture("a.png", {"#"});
    picture("b.png", {"##"});
    // manifest.txt first, then manifests/*.txt sorted by name whatever the creation order.
    text("manifests/10_late.txt",
         "sprite shared file=b.png  # replaces the earlier one\n"
         "font fnt_other file=@bold size=30\n");
    // This file ends its lines with "\r\n" and the other with "\n"; both must read alike.
    text("manifests/00_early.txt",
         "# comments and blank lines are skipped\r\n"
         "\r\n"
         "sprite shared file=a.png\r\n"
         "font fnt_first file=@regular size=12\r\n");
    // Its line lacks a file, which would be reported as an error if read, so the successful load
    // shows that it was passed over.
    text("manifests/notes.md", "sprite broken\n");  // not a manifest: ignored
    // A manifest with no entries is valid, unlike a folder with no manifest at all.
    text("manifest.txt", "# header only\n");
    Assets a;
    ASSERT_TRUE(a.load(dir)) << joined(a.errors());
    // The second "shared" line takes over the existing entry instead of adding another.
    EXPECT_EQ(a.sprite_count(), 1u);
    EXPECT_EQ(sprite(a, "shared").width, 2);
    ASSERT_EQ(a.font_count(), 2u);
    // First by name, though 10_late.txt was written earlier.
    EXPECT_EQ(a.font_info(0)->name, "fnt_first");
    EXPECT_EQ(a.font_info(0)->file, fs::path(SLOTRACE_FONT_REGULAR));
    EXPECT_EQ(a.font_info(0)->size, 12);
    EXPECT_EQ(a.font_info(a.font("fnt_other"))->file, fs::path(SLOTRACE_FONT_BOLD));
}

TEST_F(Manifest, BadLinesAreReportedAndTheRestLoads) {
    picture("p.png", {"##", "##"});
    // Each line breaks one rule: a missing or absent file, an unknown mask or kind, an unusable
    // number, a short bbox, a loose word.
    const char* bad[] = {
        "sprite nofile frames=2",
        "sprite s file=p.png mask=round",
        "sprite s file=p.png frames=0",
        "sprite s file=p.png frames=two",
        "sprite s file=p.png frames=3",  // frames wider than the picture
        "sprite s file=missing.png",
        "sprite s file=p.png bbox=1,2",
        "sprite s file=p.png xorig=left",
        "sprite s file=p.png stray",
        "music m file=p.ogg",
        "font f file=@regular size=big",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        text("manifest.txt", std::string("sprite good file=p.png\n") + line + "\n");
        Assets a;
        // False means that something was reported, not that the catalogue is empty.
        EXPECT_FALSE(a.load(dir));
        // Exactly one error per bad line, and fatal because the first message is read next.
        ASSERT_EQ(a.errors().size(), 1u);
        EXPECT_NE(a.errors()[0].find("line 2"), std::string::npos) << a.errors()[0];
        EXPECT_NE(a.sprite(std::string_view("good")), NO_ASSET);
    }
}

TEST_F(Manifest, NoManifestIsAnError) {
    Assets a;
    EXPECT_FALSE(a.load(dir));
    EXPECT_FALSE(a.errors().empty());
}

}  // namespace
}  // namespace sr::test
