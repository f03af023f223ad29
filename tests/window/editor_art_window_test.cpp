// The editor's pictures in the window, drawn by the real renderer where the editor puts them:
// the help overlay of each page with its text, and the tool panel in track and in scenery mode
// over the editor's ground. Saved under screenshots/editor_help_<page>.png and
// screenshots/editor_panel_<mode>.png for people to look at, and checked to show their art.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "editor/editor_art.hpp"
#include "editor/help_pages.hpp"
#include "engine/draw.hpp"
#include "engine/real.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "window/window_game.hpp"
#include "window/window_support.hpp"

namespace sr {
namespace {

// Stands in for the editor's drawing in screen space: the help overlay of one page, or the
// panel of one mode.
class test_editor_screen : public Kind<test_editor_screen> {
  public:
    static constexpr std::string_view kName = "test_editor_screen";
    int help_page = -1;  // -1: the panel or the set-up
    bool scenery = false;
    bool setup = false;

    // A help page wins over the set-up and the set-up over the panel, so scenery matters only
    // while help_page is -1 and setup is false.
    void on_draw_screen() override {
        Draw& d = draw();
        const SpriteId ground = d.sprite_id("bg_editor0");
        // Tiles of 256 px start at x 0, 256, 512 and 768 and at y 0 and 256, so eight of them
        // cover the 800 by 480 screen and run past its right and bottom edges. The ground comes
        // first because everything drawn later lies over it.
        for (double y = 0; y < 480; y += 256)
            for (double x = 0; x < 800; x += 256) d.sprite_part(ground, 0, 0, 0, 256, 256, x, y);
        if (help_page >= 0)
            draw_help(d);
        else if (setup)
            draw_setup(d);
        else
            draw_panel(d);
    }

  private:
    // The new-track panel with its preview (3 lanes, ground 0, kerb and rail colours 1), and the
    // start ball with its arrows beside it.
    void draw_setup(Draw& d) {
        // Scale, colour and alpha are fixed at their neutral values; the long form of the sprite
        // call is used for its angle, which the start arrows need.
        auto at = [&](std::string_view s, double f, double x, double y, double angle = 0) {
            d.sprite_ext(d.sprite_id(s), f, x, y, 1, 1, angle, C_WHITE, 1);
        };
        // The four preview layers after the title share one position and are stacked in this
        // order: ground, kerbs, rails, lanes. Lane frames count from 0, so frame 2 shows three
        // lanes.
        at(SPR_LANES_TITLE, 0, 400, 6);
        at(SPR_LANES_GROUND, 0, 400, 128);
        at(SPR_LANES_KERBS, 1, 400, 128);
        at(SPR_LANES_RAILS, 1, 400, 128);
        at(SPR_LANES_LANES, 2, 400, 128);
        at(SPR_EDITOR_SETUP_PANEL, 0, 400, 240);
        // The marked button of each row, top to bottom: lanes, ground, kerb colour, rail colour.
        // The values must match the frames of the preview above, or the panel would contradict its
        // picture.
        const int chosen[] = {2, 0, 1, 1};
        for (int r = 0; r < 4; ++r) {
            const double y = 240 + 50 * r;
            at(SPR_EDITOR_SETUP_LABEL, r, 302, y);
            for (int b = 0; b < 4; ++b) {
                at(SPR_EDITOR_SETUP_CHOICE, b, 325 + 50 * b, y);
                // The mark goes on after its button, at the same point, so it stays visible. In
                // row 0 it is button 2, at (425, 240).
                if (b == chosen[r]) at(SPR_EDITOR_SETUP_CHOICE, SETUP_MARK, 325 + 50 * b, y);
            }
        }
        at(SPR_DONE, 0, 540, 315);
        at(SPR_EDITOR_STARTMARK, 1, 80, 400);
        at(SPR_EDITOR_BALL, 0, 700, 380);
        // The arrows stand 60 px from the ball, a quarter turn apart and counter-clockwise. The
        // sine is subtracted because y grows downwards: a = 1 gives (700, 320), above the ball,
        // turned 90 degrees.
        for (int a = 0; a < 4; ++a)
            at(SPR_EDITOR_STARTARROW, a, 700 + 60 * std::cos(a * PI / 2),
               380 - 60 * std::sin(a * PI / 2), 90.0 * a);
        at(SPR_PUSHTOPLACE, 0, 110, 200);
        at(SPR_HAND, 0, 110, 240);
    }

    // help_page picks both the text and the picture's frame, so it must lie in 0 to HELP_PAGES -
    // 1; nothing here checks the upper end.
    void draw_help(Draw& d) {
        const HelpPage& page = HELP_PAGE_TEXTS[static_cast<std::size_t>(help_page)];
        // Half-transparent black dims the ground. Colour and alpha stay set until reset_pen, which
        // therefore comes before the box and the text.
        d.color = C_BLACK;
        d.alpha = 0.5;
        d.rect(0, 0, 800, 480);
        d.reset_pen();
        d.sprite(d.sprite_id(SPR_EDITOR_HELP_BOX), 0, 150, 90);
        d.set_font("fnt_sans");
        d.valign = VAlign::Middle;
        // The title is drawn before halign becomes Center, so x 190 is not its middle, while the
        // later texts are centred on x 400.
        d.text(190, 106, page.title);
        d.sprite(d.sprite_id(SPR_HELP_IMAGES), help_page, 400, 190);
        d.set_font("fnt_small");
        d.halign = HAlign::Center;
        // Lines are 17 px apart from y 268; a fifth line would stand at y 336.
        for (std::size_t i = 0; i < page.lines.size(); ++i)
            d.text(400, 268 + 17 * static_cast<double>(i), page.lines[i]);
        d.set_font("fnt_sans");
        // Pages count from 0 but are shown from 1, so page 0 reads "1/7". The 7 is written out and
        // has to be kept equal to HELP_PAGES.
        d.text(400, 365, std::to_string(help_page + 1) + "/7");
        d.sprite(d.sprite_id(SPR_EDITOR_HELP_BUTTON), 0, 170, 345);
        d.sprite(d.sprite_id(SPR_EDITOR_HELP_BUTTON), 1, 530, 345);
        d.reset_pen();
    }

    void draw_panel(Draw& d) {
        auto at = [&](std::string_view s, double f, double x, double y) {
            d.sprite(d.sprite_id(s), f, x, y);
        };
        at(SPR_EDITOR_MINIMAP, 0, 800 - 249.6, 0);
        // Frame 1 marks the active mode and frame 0 the other, so one of the two buttons is lit at
        // a time.
        at(SPR_EDITOR_MODE_TRACK, scenery ? 0 : 1, 0, 0);
        at(SPR_EDITOR_MODE_SCENERY, scenery ? 1 : 0, 86, 0);
        at(SPR_EDITOR_ZOOM, ZOOM_WIDER, 320, 0);
        at(SPR_EDITOR_ZOOM_LABEL, 0, 360, 0);
        at(SPR_EDITOR_ZOOM, ZOOM_CLOSER, 440, 0);
        at(SPR_EDITOR_BAR, 0, 0, 450);
        // The buttons are 92 and then 90 px apart, so their positions are listed rather than
        // computed.
        for (int b = 0; b < 3; ++b)
            at(SPR_EDITOR_BARBUTTON, b, b == 0 ? 0 : b == 1 ? 92 : 182, 450);
        at(SPR_EDITOR_TEST, 1, 262, 450);
        // One value both highlights the tab and selects the track pieces in the tray, which keeps
        // the two in agreement.
        const int tmenu = 2;
        for (int t = 1; t <= 3; ++t) {
            at(SPR_EDITOR_TAB, t == tmenu ? TAB_CHOSEN : t, 406 + 100 * t, 450);
            // Icon frames 0 to 2 belong to track mode and 3 to 5 to scenery mode; tab 2 in scenery
            // mode shows frame 4, at x 655.
            at(SPR_EDITOR_TAB_ICON, (t - 1) + (scenery ? 3 : 0), 455 + 100 * t, 465);
        }
        at(SPR_EDITOR_REMOVE, scenery ? REMOVE_DELETE_TOOL : REMOVE_PIECE, 378, 435);
        // Track mode has one row of six slots at y 410. Scenery mode adds a row of three above it,
        // at y 370.
        for (int row = 0; row < (scenery ? 2 : 1); ++row) {
            const double y = row == 0 ? 410 : 370;
            at(SPR_EDITOR_TRAY, 0, 490, y);
            for (int k = 1; k <= (row == 0 ? 6 : 3); ++k) {
                at(SPR_EDITOR_SLOT, 0, 450 + 50 * k, y);
                // Scenery numbers run on from the lower row to the upper: 20 to 25, then 26 to 28.
                // Each icon is placed 20 px right of and below its slot's position.
                if (scenery)
                    at(SPR_EDITOR_SCENERY, scenery_icon_frame(row == 0 ? 19 + k : 25 + k),
                       470 + 50 * k, y + 20);
                else
                    at(SPR_EDITOR_PIECES, piece_icon_frame(tmenu, k), 470 + 50 * k, y + 20);
            }
        }
        // The side tools depend on the mode. In scenery mode each side's panel is drawn before the
        // tools that lie on it.
        if (scenery) {
            at(SPR_EDITOR_PANEL_LEFT, 0, 0, 170);
            at(SPR_EDITOR_TOGGLE, SNAP_ON, 20, 200);
            at(SPR_EDITOR_TOGGLE, ONTOP_OFF, 20, 265);
            at(SPR_EDITOR_PANEL_RIGHT, 0, 695, 165);
            at(SPR_EDITOR_ROTATE, 0, 695, 165);
            at(SPR_EDITOR_ROTATE_SYMBOL, 0, 747, 231);
            at(SPR_EDITOR_CLEAR, 0, 710, 275);
        } else {
            at(SPR_EDITOR_LANE_ARROW, 0, 70, 180);
            at(SPR_EDITOR_LANE_BOX, 0, 70, 220);
            at(SPR_EDITOR_LANE_ARROW, 1, 70, 260);
            at(SPR_EDITOR_KERBS, 3, 705, 240);
            at(SPR_EDITOR_RAIL, 1, 750, 370);
        }
    }
};

class EditorArtWindowTest : public test::WindowTest {
  protected:
    // Takes the frame while s is still in the world, then destroys it, so s must not be used after
    // the call.
    Image shoot(test_editor_screen& s, const std::string& name) {
        for (int i = 0; i < 2; ++i) game_->step();
        Image frame = renderer_->frame_image();
        test::save_screenshot(frame, name + ".png");
        // Without this the screen would go on drawing in the frames of the following cases.
        game_->world().destroy(s);
        return frame;
    }
};

TEST_F(EditorArtWindowTest, TheHelpPagesAndThePanel) {
    ASSERT_NO_FATAL_FAILURE(start_game());
    for (int page = 0; page < HELP_PAGES; ++page) {
        SCOPED_TRACE(page);
        auto& s = game_->world().create<test_editor_screen>(0, 0);
        // The page is set before the first step; with the default of -1 the object would draw the
        // panel instead.
        s.help_page = page;
        const Image img = shoot(s, "editor_help_" + std::to_string(page + 1));
        // The box is centred on (400, 190), where draw_help puts the picture.
        EXPECT_GT(test::bright_pixels(img, 240, 125, 560, 255, 120), 500);  // the picture
        EXPECT_GT(test::bright_pixels(img, 200, 260, 600, 340), 300);       // the text
        EXPECT_GT(test::bright_pixels(img, 170, 345, 630, 385), 200);       // the buttons
    }
    {
        auto& s = game_->world().create<test_editor_screen>(0, 0);
        s.setup = true;
        const Image img = shoot(s, "editor_setup");
        // The box takes in the rows of buttons from y 240 to 390 and leaves out the point where
        // the preview is placed, at y 128.
        EXPECT_GT(test::bright_pixels(img, 185, 200, 615, 420, 120), 2000);  // the panel
    }
    for (bool scenery : {false, true}) {
        auto& s = game_->world().create<test_editor_screen>(0, 0);
        s.scenery = scenery;
        const Image img = shoot(s, std::string("editor_panel_") + (scenery ? "scenery" : "track"));
        // The bar and the zoom buttons are drawn in both modes, so the same two checks serve each
        // pass.
        EXPECT_GT(test::bright_pixels(img, 0, 450, 800, 480, 120), 800);  // the bottom bar
        EXPECT_GT(test::bright_pixels(img, 320, 0, 480, 40, 120), 200);   // zoom
    }
}

}  // namespace
}  // namespace sr
