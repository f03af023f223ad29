// The command box in use: every piece kind laid through the controller in the eight headings and
// both sides, removal down to the start piece, the placement probe taking a piece back two steps
// after it was laid, and the cases where the box meets a tap, a lane switch or a second piece in
// the steps between.
#include <gtest/gtest.h>

#include "editor/editor_fixture.hpp"
#include "editor/placement.hpp"
#include "track/obj_par.hpp"

namespace sr::test {
namespace {

using CommandsTest = EditorTest;

constexpr int kAllCodes[] = {PIECE_RAK1,    PIECE_RAK2,    PIECE_RAK3,  PIECE_RAK4,
                             PIECE_RAK5,    PIECE_TURN1,   PIECE_TURN2, PIECE_TURN3,
                             PIECE_TURN4,   PIECE_TURN5,   PIECE_TURN6, PIECE_SWITCH1,
                             PIECE_SWITCH2, PIECE_SWITCH3, PIECE_GRID1, PIECE_GRID2};

TEST_F(CommandsTest, EveryKindIsLaidAtTheOpenEndInEveryHeadingAndSide) {
    start_track(1, 2496, 1472, 0);
    g().Loading = 1;  // no probes: every case is laid at the same open end
    for (int h = 0; h < 8; ++h)
        for (const char* side : {"r", "l"})
            for (int code : kAllCodes) {
                SCOPED_TRACE(testing::Message()
                             << "code " << code << " heading " << 45 * h << " side " << side);
                const double px = 2496 + 0.5, py = 1472 - 0.25;
                g().this_x = px;
                g().this_y = py;
                g().dir = 45 * h;
                g().lr = side;
                const PiecePlacement want = piece_placement(code, side, 45 * h, px, py);
                command(code);
                const obj_bitar* p = piece(0, 1);
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(p->index, code);
                EXPECT_DOUBLE_EQ(p->x, want.x);
                EXPECT_DOUBLE_EQ(p->y, want.y);
                EXPECT_EQ(p->image_angle, want.image_angle);
                EXPECT_EQ(p->image_xscale, want.image_xscale);
                EXPECT_EQ(p->image_yscale, want.image_yscale);
                EXPECT_EQ(p->way, side);
                EXPECT_EQ(p->t_dir, want.t_dir);
                if (code != PIECE_TURN1) {
                    EXPECT_EQ(p->grad, 45 * h);
                }
                if (code == PIECE_SWITCH2 || code == PIECE_SWITCH3) {
                    EXPECT_EQ(p->nbr, 1);
                }
                EXPECT_EQ(count(0), 2);
                EXPECT_EQ(g().lane_bitar[0], 2);
                EXPECT_DOUBLE_EQ(g().this_x, want.x + want.temp_x);
                EXPECT_DOUBLE_EQ(g().this_y, want.y + want.temp_y);
                EXPECT_EQ(g().dir, want.t_dir);
                EXPECT_DOUBLE_EQ(tm().temp_x, want.temp_x);
                EXPECT_DOUBLE_EQ(cursor()->x, g().this_x);
                EXPECT_EQ(cursor()->heading, want.t_dir);
                command(NEXT_PIECE_REMOVE);
                ASSERT_EQ(count(0), 1);
            }
    g().Loading = 0;
}

TEST_F(CommandsTest, FillerIsNotLaidOnADiagonal) {
    start_track(1);
    g().this_x = 1600.5;
    g().dir = 45;
    g().xrest = 20;
    tap_control(PanelControl::Tab1);
    tap_slot(6);
    command(PIECE_RAKN);
    EXPECT_EQ(count(0), 1);
    EXPECT_EQ(g().this_x, 1600.5);
    EXPECT_EQ(g().dir, 45);
}

TEST_F(CommandsTest, RemovalTakesThePiecesBackDownToTheStartPiece) {
    start_track(1);
    lay(PIECE_RAK2);
    lay(PIECE_TURN2);
    ASSERT_EQ(count(0), 3);
    const Handle turn = g().bi_at(0, 2);
    tap_control(PanelControl::Remove);
    EXPECT_FALSE(world().exists(turn));
    EXPECT_EQ(g().bi_at(0, 2), NO_HANDLE);
    EXPECT_EQ(count(0), 2);
    EXPECT_EQ(g().lane_bitar[0], 2);
    EXPECT_EQ(g().this_x, START_X + 128);
    EXPECT_EQ(g().dir, 0);
    EXPECT_EQ(g().gridspots, 4);
    // Down to the start piece, which stays, and a removal more changes nothing but the count.
    for (int i = 0; i < 3; ++i) command(NEXT_PIECE_REMOVE);
    EXPECT_EQ(count(0), 1);
    EXPECT_NE(piece(0, 0), nullptr);
    EXPECT_EQ(g().lane_bitar[0], 1);
    EXPECT_EQ(g().this_x, START_X);
    EXPECT_EQ(g().this_y, START_Y);
    EXPECT_EQ(cursor()->x, START_X);
}

TEST_F(CommandsTest, RemovalBeforeTheStartGridDoesNothing) {
    ASSERT_TRUE(hg.start_in_play_room());
    world().create<Track_maker>(0, 0);
    command(NEXT_PIECE_REMOVE);
    command(PIECE_RAK1);
    EXPECT_EQ(count(0), 0);
    EXPECT_EQ(world().count<obj_bitar>(), 0u);
    EXPECT_EQ(g().next_piece, NEXT_PIECE_NONE);
}

TEST_F(CommandsTest, RemovalAfterALaneSwitchTakesFromTheSelectedLane) {
    start_track(2);
    lay(PIECE_RAK1);
    tap_control(PanelControl::LaneDown);
    lay(PIECE_RAK3);
    tap_control(PanelControl::Remove);
    EXPECT_EQ(count(1), 1);
    EXPECT_EQ(count(0), 2);
}

// ---- the placement probe ----

TEST_F(CommandsTest, ProbeTakesBackAPieceTwoStepsAfterItWasLaid) {
    struct Case {
        const char* what;
        double start_x;
        double dir;
        int code;
        bool stray;  // a piece lies where this one goes
        bool taken_back;
    };
    const Case cases[] = {
        {"inside the build area", 1536, 0, PIECE_RAK3, false, false},
        {"over another piece", 1536, 0, PIECE_RAK3, true, true},
        {"left edge on the build line", 704, 180, PIECE_RAK5, false, false},
        {"over the build line", 704, 180, PIECE_TURN1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start_track(1, c.start_x, START_Y, c.dir);
        if (c.code == PIECE_TURN1) prelay("rak5");
        if (c.stray) stray("obj_rak1", c.start_x + 192, START_Y);
        command(c.code);  // laid in this step
        const Handle laid = g().bi_at(0, count(0) - 1);
        const int before = count(0);
        hg.run(1);
        EXPECT_TRUE(world().exists(laid));
        hg.run(1);  // its verdict
        EXPECT_EQ(world().exists(laid), !c.taken_back);
        EXPECT_EQ(count(0), c.taken_back ? before - 1 : before);
        EXPECT_EQ(world().count<obj_par>(), 0u);
    }
}

TEST_F(CommandsTest, ATapInTheStepOfAVerdictNeverKeepsTheRejectedPiece) {
    start_track(1);
    stray("obj_rak1", START_X + 192, START_Y);
    command(PIECE_RAK3);  // over the stray piece: rejected two steps later
    const Handle rejected = g().bi_at(0, 1);
    hg.run(1);
    // The tap on the one-unit straight lands in the step of the verdict.
    tap_slot(1);
    EXPECT_FALSE(world().exists(rejected));
    ASSERT_EQ(count(0), 2);
    EXPECT_EQ(piece(0, 1)->index, PIECE_RAK1);
    EXPECT_EQ(piece(0, 1)->x, START_X + 64);
    hg.run(3);
    EXPECT_EQ(count(0), 2);  // the one-unit straight fits and stays
    EXPECT_TRUE(tm().queued().empty());
}

TEST_F(CommandsTest, AVerdictAfterALaneSwitchRemovesItsOwnPiece) {
    start_track(2);
    tap_control(PanelControl::LaneDown);
    lay(PIECE_RAK1);  // lane 1's newest piece, a good one
    tap_control(PanelControl::LaneUp);
    stray("obj_rak1", START_X + 192, START_Y);
    command(PIECE_RAK3);  // lane 0, rejected two steps later
    const Handle rejected = g().bi_at(0, 1);
    const Handle good = g().bi_at(1, 1);
    tap_control(PanelControl::LaneDown);  // lane 1 selected before the verdict
    EXPECT_FALSE(world().exists(rejected));
    EXPECT_TRUE(world().exists(good));
    EXPECT_EQ(count(0), 1);
    EXPECT_EQ(count(1), 2);
    EXPECT_EQ(g().lane, 1);
    EXPECT_EQ(g().this_x, START_X + 64);  // lane 1's open end stays
    EXPECT_EQ(g().this_y, START_Y + 64);
    // Lane 0's open end is its start piece again.
    tap_control(PanelControl::LaneUp);
    EXPECT_EQ(g().this_x, START_X);
}

TEST_F(CommandsTest, APieceLaidOnARejectedOneGoesWithIt) {
    start_track(1);
    stray("obj_rak1", START_X + 192, START_Y);
    command(PIECE_RAK3);
    command(PIECE_TURN2);  // laid on the rejected straight's end, one step later
    EXPECT_EQ(count(0), 3);
    hg.run(1);  // the straight's verdict
    EXPECT_EQ(count(0), 1);
    EXPECT_EQ(world().count<obj_bitar>(), 2u);  // the start piece and the stray one
    EXPECT_EQ(g().this_x, START_X);
    EXPECT_EQ(g().dir, 0);
    hg.run(3);
    EXPECT_EQ(count(0), 1);
}

TEST_F(CommandsTest, StartGridPiecesOfEveryLanePassTheirProbes) {
    ASSERT_TRUE(hg.start_in_play_room());
    g().nr_of_lanes = 4;
    world().create<Track_maker>(0, 0).begin_start_grid(START_X, START_Y);
    hg.run(2);  // laid, then set up with their probes tested against the other pieces
    ASSERT_EQ(world().count<obj_par>(), 4u);
    for (const obj_par& p : world().each<obj_par>()) EXPECT_EQ(p.tabort, 0);
    hg.run(2);
    for (int lane = 0; lane < 4; ++lane) {
        EXPECT_EQ(count(lane), 1);
        EXPECT_NE(piece(lane, 0), nullptr);
    }
    EXPECT_EQ(g().lane_bitar[0], 0);  // nothing was removed from lane 0 either
}

}  // namespace
}  // namespace sr::test
