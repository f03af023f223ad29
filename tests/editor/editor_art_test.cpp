// The editor's pictures as the code names them: every sprite there with the frames and sizes
// the panel's rectangles and the code's frame choices need, the palette's scenery codes each
// with a picture, and a help text for every help picture.
#include <gtest/gtest.h>

#include "editor/editor_art.hpp"
#include "editor/help_pages.hpp"
#include "support/headless_game.hpp"

namespace sr::test {
namespace {

// Each row is looked up by name, first to a sprite id and then to its info, and compared exactly,
// so a sheet with a frame too many fails just as one with a frame too few. A picture that is
// redrawn at another size or origin needs its row changed with it.
TEST(EditorArt, EverySpriteStandsWithItsFramesAndSize) {
    struct Case {
        std::string_view name;
        // The origin is counted in pixels from the picture's top left corner and may lie outside
        // the picture. The side buttons use this: with height 48, an origin y of 84 puts one at 84
        // to 36 px above the point it is drawn at, and -36 puts the other at 36 to 84 px below, so
        // unrotated they mirror each other.
        int frames, w, h;
        double xorig, yorig;
    };
    // Where frames are chosen by a constant, the count comes from that constant: the highest frame
    // number plus one, since frames count from 0, or the size of the code list or page set. A new
    // icon code or help page therefore fails here until its sheet has the frame.
    const Case cases[] = {
        {SPR_EDITOR_BAR, 1, 800, 30, 0, 0},
        {SPR_EDITOR_BARBUTTON, 3, 60, 30, 0, 0},
        {SPR_EDITOR_TEST, 2, 80, 30, 0, 0},
        {SPR_EDITOR_TAB, 4, 98, 30, 0, 0},
        {SPR_EDITOR_TAB_ICON, 6, 40, 24, 20, 12},
        {SPR_EDITOR_MODE_TRACK, 2, 86, 45, 0, 0},
        {SPR_EDITOR_MODE_SCENERY, 2, 107, 45, 0, 0},
        {SPR_EDITOR_ZOOM, 2, 40, 40, 0, 0},
        {SPR_EDITOR_ZOOM_LABEL, 1, 80, 40, 0, 0},
        {SPR_EDITOR_REMOVE, 3, 44, 45, 0, 0},
        {SPR_EDITOR_TRAY, 1, 310, 40, 0, 0},
        {SPR_EDITOR_SLOT, 2, 40, 40, 0, 0},
        {SPR_EDITOR_PIECES, PIECE_ICON_FILLER_OFF + 1, 40, 40, 20, 20},
        {SPR_EDITOR_SCENERY, static_cast<int>(SCENERY_ICON_CODES.size()), 40, 40, 20, 20},
        {SPR_EDITOR_LANE_ARROW, 2, 40, 40, 0, 0},
        {SPR_EDITOR_LANE_BOX, 1, 40, 40, 0, 0},
        {SPR_EDITOR_KERBS, 4, 95, 30, 0, 0},
        {SPR_EDITOR_RAIL, 2, 40, 40, 0, 0},
        {SPR_EDITOR_PANEL_LEFT, 1, 80, 140, 0, 0},
        {SPR_EDITOR_PANEL_RIGHT, 1, 105, 150, 0, 0},
        {SPR_EDITOR_TOGGLE, 4, 40, 40, 0, 0},
        {SPR_EDITOR_ROTATE, 1, 105, 85, 0, 0},
        {SPR_EDITOR_ROTATE_SYMBOL, 1, 40, 40, 20, 20},
        {SPR_EDITOR_CLEAR, 1, 90, 40, 0, 0},
        {SPR_EDITOR_DELETE_SYMBOL, 1, 32, 32, 16, 16},
        {SPR_EDITOR_MINIMAP, 1, 250, 151, 0, 0},
        {SPR_EDITOR_VIEWMARK, 1, 50, 30, 0, 0},
        {SPR_EDITOR_HELP_BOX, 1, 506, 308, 0, 0},
        {SPR_EDITOR_HELP_BUTTON, 2, 106, 48, 0, 0},
        {SPR_HELP_IMAGES, HELP_PAGES, 320, 130, 160, 65},
        {SPR_EDITOR_NEXTP, 1, 52, 64, 2, 32},
        {SPR_EDITOR_NEXTL, 2, 48, 48, 0, 84},
        {SPR_EDITOR_NEXTR, 2, 48, 48, 0, -36},
        {SPR_EDGE, 1, 14, 14, 1.5, 1.5},
        {SPR_LANES_TITLE, 1, 336, 64, 165, 0},
        {SPR_LANES_GROUND, 4, 360, 130, 180, 65},
        {SPR_LANES_KERBS, 4, 360, 130, 180, 65},
        {SPR_LANES_RAILS, 4, 360, 130, 180, 65},
        {SPR_LANES_LANES, 4, 360, 130, 180, 65},
        {SPR_EDITOR_SETUP_PANEL, 1, 430, 236, 215, 40},
        {SPR_EDITOR_SETUP_LABEL, 4, 100, 30, 100, 15},
        {SPR_EDITOR_SETUP_CHOICE, SETUP_MARK + 1, 34, 34, 17, 17},
        {SPR_DONE, 1, 80, 50, 34, 25},
        {SPR_PUSHTOPLACE, 1, 200, 130, 100, 40},
        {SPR_HAND, 1, 44, 60, 17, 3},
        {SPR_EDITOR_STARTMARK, 2, 64, 64, 32, 32},
        {SPR_EDITOR_BALL, 1, 36, 36, 18, 18},
        {SPR_EDITOR_STARTARROW, 4, 56, 40, 28, 20},
    };
    const Assets& assets = shared_assets();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpriteInfo* s = assets.sprite_info(assets.sprite(c.name));
        // A missing sprite ends the whole test here, so the rows after it go unchecked, while a
        // wrong number below only marks its own row and the loop goes on.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->frames, c.frames);
        EXPECT_EQ(s->width, c.w);
        EXPECT_EQ(s->height, c.h);
        EXPECT_DOUBLE_EQ(s->xorig, c.xorig);
        EXPECT_DOUBLE_EQ(s->yorig, c.yorig);
    }
    // Done drawn 140 px right of and 75 below the centre covers its tap area, 106 to 186 px
    // right and 50 to 100 below.
    const SpriteInfo* done = assets.sprite_info(assets.sprite(SPR_DONE));
    // The origin lands on the drawing point, so the left edge is 140 - 34 = 106 and the right edge
    // 106 + 80 = 186. The pointer needs no null check, because the loop above has already asserted
    // this sprite's row.
    EXPECT_DOUBLE_EQ(140 - done->xorig, 106);
    EXPECT_DOUBLE_EQ(140 - done->xorig + done->width, 186);
    EXPECT_DOUBLE_EQ(75 - done->yorig, 50);
    EXPECT_DOUBLE_EQ(75 - done->yorig + done->height, 100);
}

TEST(EditorArt, EveryPaletteCodeHasItsPictureAndEveryPageItsText) {
    // The scenery codes of the three scenery palettes, both rows.
    const int palettes[] = {1,  2,  3,  4,  11, 12, 5,  6,  7,  8,  9,  10, 20, 21, 22,
                            23, 24, 25, 26, 27, 28, 30, 31, 32, 33, 34, 35, 36, 37, 38};
    for (int code : palettes) EXPECT_GE(scenery_icon_frame(code), 0) << code;
    // Codes just outside the runs, in the gaps 13 to 19 and 29 and past the end at 39, must give
    // -1 and not a neighbour's picture.
    for (int code : {0, -1, 13, 19, 29, 39}) EXPECT_EQ(scenery_icon_frame(code), -1) << code;
    // Both arguments count from 1, with six frames to each step of the first: (2, 6) gives 6 + 5 =
    // 11 and (3, 4) gives 12 + 3 = 15.
    EXPECT_EQ(piece_icon_frame(1, 1), 0);
    EXPECT_EQ(piece_icon_frame(2, 6), 11);
    EXPECT_EQ(piece_icon_frame(3, 4), 15);
    for (const HelpPage& p : HELP_PAGE_TEXTS) {
        SCOPED_TRACE(p.title);
        int lines = 0;
        // Blank lines count toward neither limit.
        for (std::string_view l : p.lines) lines += l.empty() ? 0 : 1;
        EXPECT_GE(lines, 2);
        EXPECT_LE(lines, HELP_LINES_MAX);
        EXPECT_FALSE(p.title.empty());
    }
}

}  // namespace
}  // namespace sr::test
