// The new-track set-up as a player goes through it: the panel's choices and Done, the tap hint,
// the start marker held in the start area, the ball and its arrows, and the start grid laid one
// step after the arrow's tap.
#include <gtest/gtest.h>

#include "editor/editor_fixture.hpp"
#include "editor/new_track_layout.hpp"
#include "editor/obj_ball.hpp"
#include "editor/obj_forboll.hpp"
#include "editor/obj_lanes.hpp"
#include "editor/obj_pushtoplace.hpp"
#include "engine/real.hpp"

namespace sr::test {
namespace {

constexpr double CX = 400, CY = 240;  // the panel's centre on the screen

class SetupTest : public EditorTest {
  protected:
    void tap_choice(int row, int choice) {
        tap(CX + SETUP_BUTTON_DX[static_cast<std::size_t>(choice)],
            CY + SETUP_ROW_DY[static_cast<std::size_t>(row)]);
    }
    void tap_done() { tap(CX + SETUP_DONE_DX, CY + SETUP_DONE_DY); }
    // Done, then the hint's wait.
    void done_and_wait() {
        tap_done();
        hg.run(PUSHTOPLACE_ENABLE_STEPS);
    }
    obj_forboll* marker() { return world().first<obj_forboll>(); }
};

TEST_F(SetupTest, NewTrackOpensThePanelAndDoneStartsTheEditorWithTheDefaults) {
    open_editor();
    ASSERT_NE(world().first<obj_lanes>(), nullptr);
    EXPECT_EQ(world().first<Loadscreen>(), nullptr);  // gone in the room's first step
    EXPECT_FALSE(has_editor());
    tap_done();
    EXPECT_EQ(world().first<obj_lanes>(), nullptr);
    ASSERT_TRUE(has_editor());
    EXPECT_NE(world().first<obj_pushtoplace>(), nullptr);
    EXPECT_EQ(g().nr_of_lanes, 1);
    EXPECT_EQ(g().ground, 0);
    EXPECT_EQ(g().kerb_colour, 0);
    EXPECT_EQ(g().rail_colour, 0);
    EXPECT_EQ(world().ground(), "bg_editor0");
    EXPECT_EQ(tm().TM_Start, 0);
    EXPECT_EQ(g().Editor, 1);
}

TEST_F(SetupTest, EachButtonSetsItsRowAndAPointBetweenButtonsNothing) {
    open_editor();
    struct Case {
        int row, choice;
        int TrackGlobals::*value;
        int expect;
    };
    const Case cases[] = {
        {0, 3, &TrackGlobals::nr_of_lanes, 4}, {0, 1, &TrackGlobals::nr_of_lanes, 2},
        {1, 2, &TrackGlobals::ground, 2},      {2, 3, &TrackGlobals::kerb_colour, 3},
        {3, 1, &TrackGlobals::rail_colour, 1}, {3, 0, &TrackGlobals::rail_colour, 0},
    };
    for (const Case& c : cases) {
        tap_choice(c.row, c.choice);
        EXPECT_EQ(static_cast<TrackGlobals&>(g()).*c.value, c.expect)
            << "row " << c.row << " choice " << c.choice;
    }
    // The hit areas are 30 px across, bounds included; 50 px left of the centre lies between
    // the second and the third button of a row.
    tap(CX - 25 + 15, CY + 50);  // ground 1 at its right edge
    EXPECT_EQ(g().ground, 1);
    tap(CX - 25 + 16, CY + 50);
    tap(CX - 50, CY + 50);
    EXPECT_EQ(g().ground, 1);
    tap_done();
    EXPECT_EQ(world().ground(), "bg_editor1");
}

TEST_F(SetupTest, TheHintWaitsFiveStepsThenPutsTheMarkerOnTheGrid) {
    open_editor();
    tap_done();  // the hint is made in the first of these two steps
    tap(300, 200);
    EXPECT_EQ(marker(), nullptr);
    EXPECT_NE(world().first<obj_pushtoplace>(), nullptr);
    hg.run(3);
    tap_world(700, 1000);
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(world().first<obj_pushtoplace>(), nullptr);
    EXPECT_EQ(marker()->x, 704);
    EXPECT_EQ(marker()->y, 1024);
}

TEST_F(SetupTest, TheMarkerStaysInTheStartArea) {
    open_editor();
    done_and_wait();
    game().view().x = 0;
    game().view().y = 0;
    tap(40, 30);  // near the room's top-left corner
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(marker()->x, START_AREA_X);
    EXPECT_EQ(marker()->y, START_AREA_Y);
    // A tap elsewhere moves it; near the bottom right it is held too.
    game().view().x = PLAY_ROOM_WIDTH - 800;
    game().view().y = PLAY_ROOM_HEIGHT - 480;
    tap(790, 470);
    EXPECT_EQ(marker()->x, PLAY_ROOM_WIDTH - START_AREA_X);
    EXPECT_EQ(marker()->y, PLAY_ROOM_HEIGHT - START_AREA_Y);
    game().view().x = 1000;
    game().view().y = 800;
    tap(335, 250);  // world (1335, 1050): the grid point (1344, 1024)
    EXPECT_EQ(marker()->x, 1344);
    EXPECT_EQ(marker()->y, 1024);
}

TEST_F(SetupTest, TheArrowTapHandsOverAndTheGridFollowsOneStepLater) {
    open_editor();
    tap_choice(0, 3);  // four lanes
    done_and_wait();
    game().view().x = 1000;
    game().view().y = 800;
    tap(335, 250);
    tap_world(1344, 1024);  // on the marker: the ball and its arrows
    const auto* ball = world().first<obj_ball>();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(g().dir, 0);
    ASSERT_EQ(world().count<obj_arrow>(), 4u);
    for (const obj_arrow& a : world().each<obj_arrow>()) {
        EXPECT_NEAR(a.x, 1344 + lengthdir_x(ARROW_DISTANCE, a.pildir), 1e-9);
        EXPECT_NEAR(a.y, 1024 + lengthdir_y(ARROW_DISTANCE, a.pildir), 1e-9);
    }
    g().lr = "l";  // the grid pieces take the side of this moment
    // The upward arrow: pressed in the next step, the grid in the step after.
    hg.input().press(hg.next_step(), 0, 344, 224 - ARROW_DISTANCE);
    hg.run(1);
    EXPECT_EQ(world().first<obj_ball>(), nullptr);
    EXPECT_EQ(world().count<obj_arrow>(), 0u);
    EXPECT_EQ(tm().TM_Start, 1);
    EXPECT_EQ(g().dir, 90);
    EXPECT_EQ(tm().firstx, 1344);
    EXPECT_EQ(piece(0, 0), nullptr);
    hg.release();
    for (int lane = 0; lane < 4; ++lane) {
        const obj_bitar* p = piece(lane, 0);
        ASSERT_NE(p, nullptr) << lane;
        EXPECT_EQ(p->x, 1344 + 64 * lane);  // lane k + 1 to the right of heading 90
        EXPECT_EQ(p->y, 1024);
        EXPECT_EQ(p->index, PIECE_GRID1);
        EXPECT_EQ(p->way, "l");
        EXPECT_EQ(count(lane), 1);
        EXPECT_EQ(g().lane_bitar[static_cast<std::size_t>(lane)], 0);
    }
    ASSERT_NE(cursor(), nullptr);
    EXPECT_EQ(cursor()->x, 1344);
    EXPECT_EQ(cursor()->heading, 90);
    EXPECT_EQ(game().view().follow, cursor()->id());
}

}  // namespace
}  // namespace sr::test
