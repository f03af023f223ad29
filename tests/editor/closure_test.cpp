// The closure check: lanes that end where they began, junctions with a partner beside them, and
// the message of a finished circuit.
#include <gtest/gtest.h>

#include "editor/closure.hpp"
#include "editor/track_builder.hpp"
#include "engine/world.hpp"

namespace sr::test {
namespace {

TEST(LaneEnds, MeetWithinTwelvePixelsOnEachAxis) {
    struct Case {
        double dx, dy;
        bool meet;
    };
    const Case cases[] = {{0, 0, true},    {11.9, -11.9, true}, {-11.9, 11.9, true}, {12, 0, false},
                          {0, -12, false}, {11.9, 12, false},   {-12.5, 3, false},   {8, 8, true}};
    for (const Case& c : cases)
        EXPECT_EQ(lane_ends_meet(1000, 800, 1000 + c.dx, 800 + c.dy), c.meet)
            << c.dx << ", " << c.dy;
}

TEST(ClosureMessage, TellsAOneLaneTrackToEndWithAGridPiece) {
    EXPECT_EQ(closure_message(2, PIECE_TURN2), "Circuit is done!");
    EXPECT_EQ(closure_message(1, PIECE_GRID2), "Circuit is done!");
    EXPECT_EQ(closure_message(1, PIECE_RAK4),
              "Circuit is done!\r\nBut only 4 cars can race on this track.\r\nPlease use a grid "
              "piece as the last piece\r\nto add extra starting spots");
}

using ClosureTest = TrackBuilderTest;

TEST_F(ClosureTest, ClosedOvalIsDoneAndOpensWhenItsLastPieceGoes) {
    lay({kOval});
    EXPECT_TRUE(lane_closed(game(), 0, nr[0]));
    EXPECT_EQ(circuit_closed(game(), 1, nr), 1);
    // The open end came back to the start piece's entry.
    EXPECT_NEAR(ends[0].x, 1280, 1e-9);
    EXPECT_NEAR(ends[0].y, 1024, 1e-9);
    // Taking back the newest piece leaves the lane open.
    const PieceRemoval r = piece_removal(nr[0]);
    ASSERT_TRUE(r.destroy);
    game().world().destroy(*piece(0, nr[0] - 1));
    nr[0] = r.count;
    EXPECT_FALSE(lane_closed(game(), 0, nr[0]));
    EXPECT_EQ(circuit_closed(game(), 1, nr), 0);
    // A lane of its start piece alone is not closed either.
    EXPECT_FALSE(lane_closed(game(), 0, 1));
}

// Two lanes of a right-hand oval: lane 1 runs inside lane 0, its turns one size smaller. Lane 0
// starts with a one-sided junction toward lane 1; lane 1 has `beside` next to it.
std::vector<std::string> two_lanes(const std::string& beside) {
    return {"switch2:r rak1 4*turn3 3*rak4 4*turn3 grid2",
            beside + " rak1 4*turn2 3*rak4 4*turn2 grid2"};
}

TEST_F(ClosureTest, JunctionNeedsAJunctionBesideIt) {
    lay(two_lanes("rak3"));
    ASSERT_TRUE(lane_closed(game(), 0, nr[0]));
    ASSERT_TRUE(lane_closed(game(), 1, nr[1]));
    EXPECT_FALSE(junction_paired(game(), *piece(0, 1)));
    EXPECT_EQ(circuit_closed(game(), 2, nr), 0);
}

TEST_F(ClosureTest, JunctionOfEitherKindBesideItPairs) {
    lay(two_lanes("switch2:l"));
    EXPECT_TRUE(junction_paired(game(), *piece(0, 1)));
    EXPECT_TRUE(junction_paired(game(), *piece(1, 1)));
    EXPECT_EQ(circuit_closed(game(), 2, nr), 1);
}

TEST_F(ClosureTest, AJunctionShiftedAlongTheLaneIsNoPartner) {
    // The junction of lane 1 lies one unit further on: the shapes still meet, but a car leaving
    // lane 0's junction would not arrive on it, so the circuit is not done.
    lay({"switch2:r rak1 4*turn3 3*rak4 4*turn3 grid2",
         "rak1 switch2:l 4*turn2 3*rak4 4*turn2 grid2"});
    ASSERT_TRUE(lane_closed(game(), 0, nr[0]));
    ASSERT_TRUE(lane_closed(game(), 1, nr[1]));
    EXPECT_TRUE(junction_has_partner(game(), *piece(0, 1), JunctionSide::Right));
    EXPECT_FALSE(junction_paired(game(), *piece(0, 1)));
    EXPECT_FALSE(junction_paired(game(), *piece(1, 2)));
    EXPECT_EQ(circuit_closed(game(), 2, nr), 0);
}

TEST_F(ClosureTest, TwoSidedJunctionNeedsPartnersOnBothSides) {
    // Three lanes: one-sided junctions on the outer lanes pair with the two-sided one between
    // them, and it with them.
    const std::string outer = " rak1 4*turn4 3*rak4 4*turn4 grid2";
    const std::string middle = " rak1 4*turn3 3*rak4 4*turn3 grid2";
    const std::string inner = " rak1 4*turn2 3*rak4 4*turn2 grid2";
    lay({"switch2:r" + outer, "switch3" + middle, "switch2:l" + inner});
    for (int lane = 0; lane < 3; ++lane) EXPECT_TRUE(junction_paired(game(), *piece(lane, 1)));
    EXPECT_EQ(circuit_closed(game(), 3, nr), 1);
    // Without the junction on lane 2 the two-sided one has no partner on its right.
    game().world().destroy(*piece(2, 1));
    EXPECT_FALSE(junction_paired(game(), *piece(1, 1)));
    EXPECT_TRUE(junction_has_partner(game(), *piece(1, 1), JunctionSide::Left));
    EXPECT_EQ(circuit_closed(game(), 3, nr), 0);
}

TEST_F(ClosureTest, EveryLaneMustClose) {
    // Three lanes; lane 1 lacks its last piece.
    lay({"rak4 4*turn4 3*rak4 4*turn4 grid2", "rak4 4*turn3 3*rak4 4*turn3",
         "rak4 4*turn2 3*rak4 4*turn2 grid2"});
    EXPECT_TRUE(lane_closed(game(), 0, nr[0]));
    EXPECT_FALSE(lane_closed(game(), 1, nr[1]));
    EXPECT_TRUE(lane_closed(game(), 2, nr[2]));
    EXPECT_EQ(circuit_closed(game(), 3, nr), 0);
    EXPECT_EQ(circuit_closed(game(), 1, nr), 1);  // lane 0 alone is closed
}

TEST_F(ClosureTest, DiagonalJunctionsFindTheirPartnerAcrossBothAxes) {
    // Two lanes at heading 45: the partner's origin lies 45.25 px away on each axis.
    lay({"switch2:r switch2:r", "switch2:l rak3"}, 1536, 1536, 45);
    const obj_bitar& first = *piece(0, 1);
    const obj_bitar& partner = *piece(1, 1);
    EXPECT_NEAR(partner.x - first.x, 45.25483399593904, 1e-9);
    EXPECT_NEAR(partner.y - first.y, 45.25483399593904, 1e-9);
    EXPECT_TRUE(junction_paired(game(), first));
    EXPECT_TRUE(junction_paired(game(), partner));
    // The next junction of lane 0 has only a straight beside it; moved sideways it does not reach
    // the junctions of its own lane.
    EXPECT_FALSE(junction_paired(game(), *piece(0, 2)));
    EXPECT_FALSE(junction_has_partner(game(), first, JunctionSide::Left));
}

}  // namespace
}  // namespace sr::test
