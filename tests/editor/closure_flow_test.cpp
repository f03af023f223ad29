// The closure check as the editor runs it after each command: the message by lane count and last
// piece, shown once and only for a circuit that stands, and `course_done` agreeing with it.
#include <gtest/gtest.h>

#include "editor/editor_fixture.hpp"

namespace sr::test {
namespace {

constexpr const char* kDone = "Circuit is done!";
constexpr const char* kOnlyFour =
    "Circuit is done!\r\nBut only 4 cars can race on this track.\r\nPlease use a grid piece as "
    "the last piece\r\nto add extra starting spots";

class ClosureFlowTest : public EditorTest {
  protected:
    // Runs `steps` steps and notes in which of them the message box showed the closure message,
    // and whether `course_done` ever disagreed with it.
    struct Watch {
        int messages = 0;
        int first_step = -1;
        bool disagreed = false;
    };
    Watch watch(int steps) {
        Watch w;
        for (int i = 0; i < steps; ++i) {
            hg.run(1);
            const bool shown = g().PAUSE == 1 && g().popup_string.rfind(kDone, 0) == 0;
            if (shown) {
                if (w.first_step < 0) w.first_step = i;
                ++w.messages;
                close_message();  // the player reads it and taps "Ok"
            }
            if (shown && tm().course_done != 1) w.disagreed = true;
        }
        return w;
    }
};

TEST_F(ClosureFlowTest, MessageByLaneCountAndLastPiece) {
    struct Case {
        int lanes;
        const char* lane0;
        const char* lane1;
        int last;  // laid by hand on lane 0 to close it
        const char* message;
    };
    const Case cases[] = {
        {1, "rak4 4*turn2 3*rak4 4*turn2", "", PIECE_GRID2, kDone},
        {1, "rak4 4*turn2 3*rak4 4*turn2", "", PIECE_RAK4, kOnlyFour},
        {2, "rak4 4*turn3 3*rak4 4*turn3", "rak4 4*turn2 3*rak4 4*turn2 rak4", PIECE_RAK4, kDone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        start_track(c.lanes);
        if (c.lanes > 1) {
            tap_control(PanelControl::LaneDown);
            prelay(c.lane1);
            tap_control(PanelControl::LaneUp);
        }
        prelay(c.lane0);
        EXPECT_EQ(tm().course_done, 0);
        command(c.last);
        // Laid in one step; the check waits for the piece's verdict two steps on.
        const Watch w = watch(5);
        EXPECT_EQ(w.messages, 1);
        EXPECT_EQ(w.first_step, 1);
        EXPECT_FALSE(w.disagreed);
        EXPECT_EQ(tm().course_done, 1);
    }
}

TEST_F(ClosureFlowTest, AClosingPieceItsProbeTakesBackIsNeverDone) {
    start_track(1);
    prelay("rak4 4*turn2 3*rak4 4*turn2");
    // Something lies where the last piece goes.
    const obj_bitar& start = *piece(0, 0);
    stray("obj_rak1", start.x - 256 - 64, start.y);
    command(PIECE_GRID2);
    const Handle last = g().bi_at(0, count(0) - 1);
    const Watch w = watch(6);
    EXPECT_FALSE(world().exists(last));
    EXPECT_EQ(w.messages, 0);
    EXPECT_EQ(tm().course_done, 0);
}

TEST_F(ClosureFlowTest, ChangingAClosedCircuitOpensItAndClosingItAgainTellsAgain) {
    start_track(1);
    prelay("rak4 4*turn2 3*rak4 4*turn2");
    command(PIECE_GRID2);
    EXPECT_EQ(watch(4).messages, 1);
    tap_control(PanelControl::Remove);
    EXPECT_EQ(tm().course_done, 0);  // at once: the test drive is off until the check
    const Watch open = watch(3);
    EXPECT_EQ(open.messages, 0);
    EXPECT_EQ(tm().course_done, 0);
    command(PIECE_GRID2);
    EXPECT_EQ(watch(4).messages, 1);
    EXPECT_EQ(tm().course_done, 1);
}

TEST_F(ClosureFlowTest, AJunctionWithoutAPartnerKeepsTheCircuitOpen) {
    start_track(2);
    tap_control(PanelControl::LaneDown);
    prelay("rak3 rak1 4*turn2 3*rak4 4*turn2 grid2");
    tap_control(PanelControl::LaneUp);
    prelay("switch2:r rak1 4*turn3 3*rak4 4*turn3");
    command(PIECE_GRID2);
    const Watch w = watch(5);
    EXPECT_EQ(w.messages, 0);
    EXPECT_EQ(tm().course_done, 0);
}

}  // namespace
}  // namespace sr::test
