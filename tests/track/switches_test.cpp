// The crossover and the junctions: their slot rows, the crossing rows, the arrival and leaving
// rows at axis and diagonal headings, how a junction pair meets between the lanes, and the side
// rule of a one-sided junction laid by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "track/headings.hpp"
#include "track/obj_rak3.hpp"
#include "track/obj_switch1.hpp"
#include "track/obj_switch2.hpp"
#include "track/obj_switch3.hpp"
#include "track/pieces_fixture.hpp"

namespace sr::test::pieces {
namespace {

// A row's count and its first and last point, relative to the origin.
struct RowEnds {
    // The count has to match exactly, and so do the two points, which are compared without a
    // tolerance.
    int count;
    Pt first, last;
};

::testing::AssertionResult row_is(const obj_bitar& p, int row, const RowEnds& e) {
    // The count is checked first, so a row that came out empty is reported here and its end points
    // are never read.
    if (p.row_count(row) != e.count)
        return ::testing::AssertionFailure()
               << "row " << row << " has " << p.row_count(row) << " points, not " << e.count;
    for (auto [got, want, what] : {std::tuple{first_point(p, row), e.first, "first"},
                                   std::tuple{last_point(p, row), e.last, "last"}}) {
        // Exact comparison works because callers put the piece at a whole px origin: subtracting
        // 2000 or 1500 from a whole coordinate leaves no rounding error.
        if (got.x - p.x != want.x || got.y - p.y != want.y)
            return ::testing::AssertionFailure()
                   << "row " << row << " " << what << " point (" << got.x - p.x << ", "
                   << got.y - p.y << "), not (" << want.x << ", " << want.y << ")";
    }
    return ::testing::AssertionSuccess();
}

// Every coordinate of the row is a whole px.
bool rounded(const obj_bitar& p, int row) {
    // This looks at room coordinates, not at offsets from the piece. An empty row passes, so a
    // test that needs points must check the count as well.
    for (int i = 0; i < p.row_count(row); ++i) {
        const Pt q = point(p, row, i);
        if (q.x != std::round(q.x) || q.y != std::round(q.y)) return false;
    }
    return true;
}

// Adds nothing to the piece fixture but a suite name. The tests share one order: make the pieces,
// set way or loaded where needed, then run(), which builds the rows, and only then read points.
class SwitchTest : public PieceTest {};

// ---------------------------------------------------------------- crossover

TEST_F(SwitchTest, CrossoverAtHeadingZero) {
    auto& p = make<obj_switch1>(2000, 1500, 0);
    run();
    // Rows 0 and 1 are the slots and rows 2 and 3 cross between them. The points run from x -192
    // to -1, one px apart, so the row stops just short of the piece's origin.
    EXPECT_TRUE(row_is(p, 0, {192, {-192, -17}, {-1, -17}}));
    EXPECT_TRUE(row_is(p, 1, {192, {-192, 15}, {-1, 15}}));
    EXPECT_TRUE(row_is(p, 2, {192, {-192, -17}, {-1, 16}}));
    EXPECT_TRUE(row_is(p, 3, {192, {-192, 16}, {-1, -17}}));
    // Rows 4 and 5 leave the lane, which a crossover does not do, so they stay empty.
    EXPECT_EQ(p.row_count(4), 0);
    EXPECT_EQ(p.row_count(5), 0);
}

TEST_F(SwitchTest, CrossingRowsAtEveryHeading) {
    struct Case {
        double grad;
        RowEnds row2, row3;
    };
    // Opposite headings are not mirror images, so each has its own numbers: row 2 ends at (-1, 16)
    // at heading 0 but at (1, -17) at 180.
    const Case cases[] = {
        {0, {192, {-192, -17}, {-1, 16}}, {192, {-192, 16}, {-1, -17}}},
        {45, {244, {-148, 124}, {10, 12}}, {244, {-125, 147}, {-13, -11}}},
        {90, {192, {-17, 192}, {16, 0}}, {192, {16, 192}, {-17, 0}}},
        {135, {244, {124, 147}, {12, -11}}, {244, {147, 124}, {-11, 12}}},
        {180, {192, {192, 16}, {1, -17}}, {192, {192, -17}, {1, 16}}},
        {225, {244, {147, -125}, {-11, -13}}, {244, {124, -148}, {12, 10}}},
        {270, {192, {16, -192}, {-17, 0}}, {192, {-17, -192}, {16, 0}}},
        {315, {244, {-124, -147}, {-12, 11}}, {244, {-147, -124}, {11, -12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grad);
        auto& p = make<obj_switch1>(2000, 1500, c.grad);
        // The same place with a fraction, where the rounding of room coordinates shows.
        auto& q = make<obj_switch1>(2000.4, 1500.6, c.grad);
        // Made at the same place and heading as p, so whole rows can be compared outright and not
        // by offset.
        auto& straight = make<obj_rak3>(2000, 1500, c.grad);
        run();
        EXPECT_TRUE(row_is(p, 2, c.row2));
        EXPECT_TRUE(row_is(p, 3, c.row3));
        for (int row : {2, 3}) {
            // For q only the rounding is checked. Its origin has a fraction, so offsets from it
            // are not whole and the table does not apply.
            EXPECT_TRUE(rounded(q, row)) << row;
            EXPECT_TRUE(rounded(p, row)) << row;
        }
        // Its slot rows are those of the three-unit straight, unrounded.
        EXPECT_EQ(p.ptx[0], straight.ptx[0]);
        EXPECT_EQ(p.pty[1], straight.pty[1]);
        if (scr_diagonal(c.grad)) {
            // On a diagonal each of these rows ends with the same point twice, so no direction can
            // be taken from its last two points.
            for (int row = 0; row < 4; ++row) {
                const int n = p.row_count(row);
                EXPECT_EQ(point(p, row, n - 1).x, point(p, row, n - 2).x) << row;
                EXPECT_EQ(point(p, row, n - 1).y, point(p, row, n - 2).y) << row;
            }
        }
        // Each crossing row starts in one slot and ends in the other (within a few px: the
        // waypoints are whole px).
        EXPECT_LT(distance(first_point(p, 2), first_point(p, 0)), 2.5);
        // At heading 0 row 2 ends at (-1, 16) and slot row 1 at (-1, 15), so a gap of 1 px is
        // normal here.
        EXPECT_LT(distance(last_point(p, 2), last_point(p, 1)), 1.5);
        EXPECT_LT(distance(first_point(p, 3), first_point(p, 1)), 2.5);
        EXPECT_LT(distance(last_point(p, 3), last_point(p, 0)), 1.5);
        // The pieces go before the next heading is laid, as every heading uses the same spot.
        world().destroy(p);
        world().destroy(q);
        world().destroy(straight);
    }
}

// ---------------------------------------------------------------- junctions

TEST_F(SwitchTest, JunctionAtHeadingZero) {
    auto& p = make<obj_switch3>(2000, 1500, 0);
    run();
    // Rows 4 and 5 cover the first half of the piece and swing out from a slot, 16 to 31 and -17
    // to -32. Rows 2 and 3 cover the second half and come back in from there. With lanes 64 px
    // apart, 31 or 32 is about midway to the neighbour.
    EXPECT_TRUE(row_is(p, 4, {96, {-192, 16}, {-97, 31}}));
    EXPECT_TRUE(row_is(p, 2, {96, {-96, 31}, {-1, 16}}));
    EXPECT_TRUE(row_is(p, 5, {96, {-192, -17}, {-97, -32}}));
    EXPECT_TRUE(row_is(p, 3, {96, {-96, -32}, {-1, -17}}));
}

TEST_F(SwitchTest, JunctionRowsAtEveryHeading) {
    struct Case {
        double grad;
        RowEnds row2, row3, row4, row5;
    };
    // Diagonal rows have 120 to 125 points, depending on heading and row. At 180 the leaving rows
    // have 97, from 192 down to 96 with both ends counted, and the arriving rows have 96, from 95
    // down to 0.
    const Case cases[] = {
        {0,
         {96, {-96, 31}, {-1, 16}},
         {96, {-96, -32}, {-1, -17}},
         {96, {-192, 16}, {-97, 31}},
         {96, {-192, -17}, {-97, -32}}},
        {45,
         {120, {-45, 89}, {10, 12}},
         {120, {-90, 44}, {-13, -11}},
         {120, {-125, 147}, {-45, 90}},
         {120, {-147, 123}, {-91, 44}}},
        {90,
         {96, {31, 95}, {16, 0}},
         {96, {-32, 95}, {-17, 0}},
         {96, {16, 191}, {31, 96}},
         {96, {-17, 191}, {-32, 96}}},
        {135,
         {123, {90, 45}, {12, -11}},
         {123, {44, 90}, {-12, 12}},
         {121, {146, 123}, {91, 46}},
         {121, {123, 147}, {45, 91}}},
        {180,
         {96, {95, -32}, {0, -17}},
         {96, {95, 31}, {0, 16}},
         {97, {192, -17}, {96, -32}},
         {97, {192, 16}, {96, 31}}},
        {225,
         {122, {44, -90}, {-12, -12}},
         {122, {89, -45}, {11, 11}},
         {120, {124, -148}, {44, -91}},
         {120, {146, -124}, {90, -45}}},
        {270,
         {96, {-32, -96}, {-17, -1}},
         {96, {31, -96}, {16, -1}},
         {96, {-17, -192}, {-32, -97}},
         {96, {16, -192}, {31, -97}}},
        {315,
         {125, {-91, -46}, {-12, 11}},
         {125, {-45, -92}, {11, -12}},
         {121, {-147, -124}, {-91, -45}},
         {121, {-124, -147}, {-45, -91}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grad);
        auto& p = make<obj_switch3>(2000, 1500, c.grad);
        // An origin on half pixels leaves fractions in the room coordinates unless the row is
        // rounded after the origin is added.
        auto& q = make<obj_switch3>(2000.5, 1499.5, c.grad);
        run();
        EXPECT_TRUE(row_is(p, 2, c.row2));
        EXPECT_TRUE(row_is(p, 3, c.row3));
        EXPECT_TRUE(row_is(p, 4, c.row4));
        EXPECT_TRUE(row_is(p, 5, c.row5));
        EXPECT_EQ(p.row_count(0), 192);
        EXPECT_EQ(p.row_count(1), 192);
        // Starts at 2 because the slot rows 0 and 1 are not rounded.
        for (int row = 2; row < SPAR_ROWS; ++row) EXPECT_TRUE(rounded(q, row)) << row;
        world().destroy(p);
        world().destroy(q);
    }
}

TEST_F(SwitchTest, JunctionSlotRowsDifferFromTheCrossoverOnlyAtHeading180) {
    for (int h = 0; h < 8; ++h) {
        auto& j = make<obj_switch2>(2000, 1500, 45 * h);
        // With loaded at 1 the junction keeps the side it was made with; at 0 its first step would
        // choose the side from the lane.
        j.loaded = 1;
        auto& x = make<obj_switch1>(2000, 1500, 45 * h);
        run();
        SCOPED_TRACE(45 * h);
        EXPECT_EQ(j.ptx[1], x.ptx[1]);
        EXPECT_EQ(j.pty[1], x.pty[1]);
        EXPECT_EQ(j.ptx[0], x.ptx[0]);
        // At 180 degrees row 0 of the junction ends at 16 where the crossover has 15, so only its
        // x values can be compared there.
        if (h == 4) {
            EXPECT_EQ(last_point(j, 0).y - j.y, 16);
            EXPECT_EQ(last_point(x, 0).y - x.y, 15);
        } else {
            EXPECT_EQ(j.pty[0], x.pty[0]);
        }
        world().destroy(j);
        world().destroy(x);
    }
}

TEST_F(SwitchTest, JunctionPairMeetsBetweenTheLanes) {
    // A junction and its partner one lane spacing to its right: a car leaving on row 4 goes on
    // at the first point of the partner's row 3, and from the partner's row 5 at the first point
    // of row 2 of this piece.
    for (int h = 0; h < 8; ++h) {
        SCOPED_TRACE(45 * h);
        const double grad = 45 * h;
        auto& a = make<obj_switch3>(2000, 1500, grad);
        auto& b = make<obj_switch3>(2000 + scr_dirx(-64, grad), 1500 + scr_diry(-64, grad), grad);
        run();
        // At heading 0 row 4 of a ends at (-97, 31) and row 3 of b starts at (-96, -32 + 64 = 32),
        // which is about 1.4 px apart. Diagonals are allowed more, as both ends are rounded to
        // whole px there.
        const double gap = h % 2 == 0 ? 2 : 4;
        EXPECT_LE(distance(last_point(a, 4), first_point(b, 3)), gap);
        EXPECT_LE(distance(last_point(b, 5), first_point(a, 2)), gap);
        world().destroy(a);
        world().destroy(b);
    }
}

TEST_F(SwitchTest, PartnerOfASideRightJunctionAtHeadingZero) {
    auto& a = make<obj_switch2>(2000, 1500, 0);
    a.loaded = 1;
    auto& b = make<obj_switch3>(2000, 1564, 0);
    run();
    EXPECT_EQ(first_point(b, 3).x - a.x, -96);
    // Row 3 of b starts 32 above its own origin, and b lies 64 below a, so the point is 32 below
    // a's origin.
    EXPECT_EQ(first_point(b, 3).y - a.y, 32);
    EXPECT_LE(distance(last_point(a, 4), first_point(b, 3)), 2);
}

TEST_F(SwitchTest, OneSidedJunctionBuildsTheRowsOfItsSide) {
    auto& r = make<obj_switch2>(2000, 1500, 90, "r");
    auto& l = make<obj_switch2>(2200, 1500, 90, "l");
    // Without this both pieces would take their side from the lane in the first step, and the side
    // given here would be lost.
    r.loaded = l.loaded = 1;
    run();
    // Each side has one arriving and one leaving row: 2 and 4 for "r", 3 and 5 for "l". The rows
    // of the other side must stay empty.
    for (int row : {2, 4}) {
        EXPECT_EQ(r.row_count(row), 96) << row;
        EXPECT_EQ(l.row_count(row), 0) << row;
    }
    for (int row : {3, 5}) {
        EXPECT_EQ(r.row_count(row), 0) << row;
        EXPECT_EQ(l.row_count(row), 96) << row;
    }
}

TEST_F(SwitchTest, SideOfAJunctionLaidByHandFollowsItsLane) {
    open_editor();
    g().nr_of_lanes = 3;
    struct Case {
        int lane;
        const char* given;
        const char* side;
        double yscale;
    };
    // Of three lanes the first has no neighbour on its left and the last none on its right, so
    // lane 0 always ends up "r" and lane 2 "l". The middle lane keeps the side it was given. The
    // yscale has to follow the final side, 1 for "r" and -1 for "l".
    const Case cases[] = {
        {0, "l", "r", 1}, {0, "r", "r", 1},  {1, "l", "l", -1},
        {1, "r", "r", 1}, {2, "r", "l", -1}, {2, "l", "l", -1},
    };
    std::vector<obj_switch2*> made;
    for (const Case& c : cases) {
        // The placement is worked out for the side asked for, even where the lane does not allow
        // it, so the first step has to correct both way and image_yscale.
        const PiecePlacement at = piece_placement(PIECE_SWITCH2, c.given, 0, 2000, 1500);
        auto& p = world().create<obj_switch2>(at.x, at.y);
        p.way = c.given;
        p.image_yscale = at.image_yscale;
        // Takes the next index in the lane and raises the lane's count. The side rule finds a
        // piece's lane through this listing, so it must be complete before run().
        const int k = g().lane_bitar[static_cast<std::size_t>(c.lane)]++;
        g().bi_set(c.lane, k, p.id());
        EXPECT_EQ(p.loaded, 0);
        made.push_back(&p);
    }
    // Lane 1 is the middle one, where any side is kept. If the rule went by it, the "l" in lane 0
    // and the "r" in lane 2 would survive.
    g().lane = 1;  // the editor's lane: each piece goes by the lane it lies in
    run();
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(made[i]->way, cases[i].side);
        EXPECT_EQ(made[i]->image_yscale, cases[i].yscale);
        const int arrival = cases[i].side[0] == 'r' ? 2 : 3;
        EXPECT_EQ(made[i]->row_count(arrival), 96);
        // 5 - arrival turns 2 into 3 and 3 into 2, the arriving row of the other side.
        EXPECT_EQ(made[i]->row_count(5 - arrival), 0);
    }
}

TEST_F(SwitchTest, JunctionReadFromAFileKeepsItsSide) {
    open_editor();
    g().nr_of_lanes = 2;
    // Loading only has to be 1 while the piece is created. The piece takes loaded 1 and doit 0
    // from it there, so it can be cleared again before the step.
    g().Loading = 1;
    auto& p = make<obj_switch2>(2000, 1500, 0, "l");
    p.image_yscale = -1;
    g().Loading = 0;
    // Lane 0 would turn a junction laid by hand to "r", so an "l" that is still there after the
    // step shows that loaded wins over the lane.
    g().bi_set(0, 0, p.id());
    EXPECT_EQ(p.loaded, 1);
    EXPECT_EQ(p.doit, 0);
    run();
    EXPECT_EQ(p.way, "l");
    EXPECT_EQ(p.row_count(5), 96);
}

TEST_F(SwitchTest, JunctionListedNowhereGoesByTheEditorsLane) {
    g().nr_of_lanes = 2;
    // The piece is in no lane's list, so this value decides. Lane 1 is the last of two and has
    // nothing on its right, which turns "r" into "l".
    g().lane = 1;
    auto& p = make<obj_switch2>(2000, 1500, 0, "r");
    run();
    EXPECT_EQ(p.way, "l");
}

}  // namespace
}  // namespace sr::test::pieces
