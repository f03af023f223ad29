// The track editor in the window: the new-track panel, the start marker and then the ball with its
// arrows, a half-built four-lane track with the tool panel in track mode and in scenery mode, and
// the seven help pages, each drawn by the real renderer and saved under screenshots/editor_*.png
// for people to look at.
#include <gtest/gtest.h>

#include "editor/Track_maker.hpp"
#include "editor/editor_constants.hpp"
#include "editor/tool_panel.hpp"
#include "game/rooms.hpp"
#include "platform/image.hpp"
#include "top/game.hpp"
#include "trackfile/Loadscreen.hpp"
#include "trackfile/track_file.hpp"
#include "window/window_game.hpp"
#include "window/window_support.hpp"

namespace sr::test {
namespace {

class EditorWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(start_game());
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) game_->step();
    }
    void tap(double x, double y) {
        input_->tap(game_->step_number() + 1, x, y);
        steps(3);
    }
    // "New" of the editor's track list.
    void open_new_track() {
        game_->g.activepath = std::string(TRACKS_FOLDER);
        game_->world().create<Loadscreen>(0, 0);
        game_->world().goto_room(ROOM_PLAY);
        steps(2);
    }
    Image shoot(const std::string& name) {
        steps(2);
        Image frame = renderer_->frame_image();
        save_screenshot(frame, "editor_" + name + ".png");
        return frame;
    }
    Track_maker& tm() { return *game_->world().first<Track_maker>(); }
    void lay(const std::vector<int>& codes, const std::string& side = "r") {
        game_->g.lr = side;
        for (int code : codes) {
            tm().issue(code);
            steps(3);
        }
    }
};

TEST_F(EditorWindowTest, TheNewTrackPanel) {
    open_new_track();
    tap(475, 240);  // four lanes
    tap(425, 290);  // ground 2
    tap(375, 340);  // kerb colour 1
    const Image frame = shoot("setup");
    // The panel's buttons and the preview stand out over the ground.
    EXPECT_GT(bright_pixels(frame, 300, 225, 500, 400, 150), 300);
    EXPECT_GT(hard_edges(frame, 270, 60, 530, 200, 40), 0.01);
}

TEST_F(EditorWindowTest, TheStartMarkerThenTheBallWithItsArrows) {
    open_new_track();
    tap(540, 315);  // Done
    steps(5);
    tap(400, 250);  // the marker on the grid point nearest the tap, at (400, 272) on the screen
    const Image marker = shoot("start_marker");
    EXPECT_GT(bright_pixels(marker, 368, 240, 432, 304, 150), 100);
    tap(400, 272);  // the ball and its four arrows
    const Image ball = shoot("start_ball");
    for (const auto& [x, y] : {std::pair{528, 272}, {400, 144}, {272, 272}, {400, 400}})
        EXPECT_GT(hard_edges(ball, x - 28, y - 28, x + 28, y + 28, 40), 0.01) << x << "," << y;
}

TEST_F(EditorWindowTest, AHalfBuiltFourLaneTrackWithThePanelInBothModes) {
    open_new_track();
    tap(475, 240);  // four lanes
    tap(540, 315);  // Done
    steps(5);
    tap(200, 150);  // the start marker
    tap(200, 150);  // the ball
    tap(328, 150);  // heading 0
    steps(3);
    ASSERT_EQ(tm().TM_Start, 1);
    const int turns[] = {PIECE_TURN5, PIECE_TURN4, PIECE_TURN3, PIECE_TURN2};
    for (int lane = 0; lane < 4; ++lane) {
        game_->g.lane = lane;
        tm().scr_switchlane();
        game_->g.kerbs = lane == 0 ? KERBS_ONE_SIDE : lane == 3 ? KERBS_OTHER_SIDE : KERBS_NONE;
        game_->g.rail = lane == 0 ? 1 : 0;
        lay({lane < 2 ? PIECE_SWITCH2 : PIECE_SWITCH1}, lane == 1 ? "l" : "r");
        lay({PIECE_RAK2, turns[lane], turns[lane], PIECE_RAK1, turns[lane]});
    }
    tap(655, 465);  // tab 2 of the palette
    const Image track = shoot("track");
    EXPECT_GT(bright_pixels(track, 490, 410, 800, 450, 150), 200);  // the palette
    EXPECT_GT(hard_edges(track, 200, 100, 700, 400, 40), 0.01);     // the track

    tap(140, 20);   // scenery mode
    tap(520, 430);  // a tree
    for (double x : {250.0, 330.0, 410.0}) tap(x, 330);
    tap(555, 465);  // tab 1
    tap(520, 390);  // a board
    tap(740, 200);  // turned 45 degrees
    tap(600, 120);
    tap(750, 290);  // clear: a tap selects
    tap(330, 330);
    const Image scenery = shoot("scenery");
    EXPECT_GT(bright_pixels(scenery, 695, 165, 800, 315, 150), 100);  // the right panel
}

TEST_F(EditorWindowTest, TheSevenHelpPages) {
    open_new_track();
    tap(540, 315);
    steps(5);
    tap(400, 250);  // the marker at world (2496, 1536), on the screen at (400, 272)
    tap(400, 272);
    tap(528, 272);
    steps(3);
    tap(30, 465);  // help
    for (int page = 0; page < HELP_PAGES; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(tm().help_page, page);
        const Image help = shoot("help_" + std::to_string(page + 1));
        EXPECT_GT(bright_pixels(help, 240, 125, 560, 255, 120), 500);  // the picture
        EXPECT_GT(bright_pixels(help, 200, 260, 600, 340), 300);       // the text
        EXPECT_GT(bright_pixels(help, 170, 345, 630, 385), 150);       // the buttons
        tap(580, 365);                                                 // the next page
    }
}

}  // namespace
}  // namespace sr::test
