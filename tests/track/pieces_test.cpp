// The straight-type pieces, the filler and the grid pieces, and the life every piece shares:
// rows one step after creation, the probe's verdict two steps after, and what goes with a piece
// when it is destroyed.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "track/obj_grid1.hpp"
#include "track/obj_grid2.hpp"
#include "track/obj_par.hpp"
#include "track/obj_rak1.hpp"
#include "track/obj_rak2.hpp"
#include "track/obj_rak3.hpp"
#include "track/obj_rak4.hpp"
#include "track/obj_rak5.hpp"
#include "track/obj_rakN.hpp"
#include "track/obj_turn2.hpp"
#include "track/pieces_fixture.hpp"

namespace sr::test::pieces {
namespace {

// The step is about 1.0102 px long, not exactly 1. It therefore drifts from a true diagonal by a
// little at each point, and the expected positions must be counted in steps of 5/7 and not taken
// from the cosine.
constexpr double kQ = 5.0 / 7.0;  // a diagonal slot row's step on each axis

struct Step {
    double x, y;
};
// Indexed by h, the heading divided by 45. Headings turn counter-clockwise while y grows downward,
// so heading 90 (h = 2) is (0, -1) and heading 270 (h = 6) is (0, 1).
constexpr Step kStep[8] = {{1, 0},  {kQ, -kQ}, {0, -1}, {-kQ, -kQ},
                           {-1, 0}, {-kQ, kQ}, {0, 1},  {kQ, kQ}};

// Last points of rows 0 and 1 relative to the origin, set A.
struct Exit {
    double x0, y0, x1, y1;
};
// Also indexed by h. At heading 0 both rows end one pixel before the origin, so 64 points run from
// x - 64 to x - 1, with the rows 33 px apart (-17 and 16).
constexpr Exit kSetA[8] = {
    {-1, -17, -1, 16}, {-13, -12, 10, 11}, {-17, 0, 15, 0},   {-12, 12, 11, -12},
    {0, 16, 0, -17},   {11, 10, -12, -13}, {16, -1, -17, -1}, {10, -13, -13, 10},
};
// Set B differs at three headings.
Exit set_b(int h) {
    // Works on a copy, so the shared table stays as set A. The changes move one row by 1 px: at
    // heading 0 the gap between the rows becomes 32 px, at heading 90 it becomes 33 and at heading
    // 180 it becomes 32.
    Exit e = kSetA[h];
    if (h == 0) e.y1 = 15;
    if (h == 2) e.x1 = 16;
    if (h == 4) e.y0 = 15;
    return e;
}

class StraightTest : public PieceTest {
  protected:
    // Checks rows 0 and 1 of a straight of `length` points against the exits.
    void check_straight(const obj_bitar& p, int length, const Exit& e, int h) {
        const double x = p.x, y = p.y;
        const bool diag = h % 2 == 1;
        for (int row : {0, 1}) {
            SCOPED_TRACE(row);
            // These are assertions because point() indexes both arrays unchecked. A failure leaves
            // only this helper, and the calling test goes on with its next piece.
            ASSERT_EQ(p.row_count(row), length);
            ASSERT_EQ(p.pty[static_cast<std::size_t>(row)].size(),
                      static_cast<std::size_t>(length));
            const double ex = x + (row == 0 ? e.x0 : e.x1), ey = y + (row == 0 ? e.y0 : e.y1);
            EXPECT_TRUE(near_pt(last_point(p, row), ex, ey));
            // A diagonal row repeats its last point, so its steps are one fewer than on an axis:
            // 64 points make 62 steps, or 44.29 px on each axis, against 63 steps on a straight
            // heading.
            const int steps = diag ? length - 2 : length - 1;
            EXPECT_TRUE(near_pt(first_point(p, row), ex - steps * kStep[h].x,
                                ey - steps * kStep[h].y, 1e-9));
            // The ends alone would not show uneven spacing between them, so one pair in the middle
            // is measured too: points 32 and 33 of a row of 64.
            const Pt a = point(p, row, length / 2), b = point(p, row, length / 2 + 1);
            EXPECT_TRUE(near_pt({b.x - a.x, b.y - a.y}, kStep[h].x, kStep[h].y, 1e-9));
            if (diag) {
                EXPECT_TRUE(near_pt(point(p, row, length - 2), ex, ey));
            }
        }
    }
};

template <class T>
obj_bitar& create_kind(World& w, double x, double y) {
    return w.create<T>(x, y);
}

TEST_F(StraightTest, RowsOfEveryStraightAtEveryHeading) {
    struct Case {
        const char* name;
        int length;
        bool set_b;
        obj_bitar& (*make)(World&, double, double);
    };
    const Case cases[] = {
        {"obj_rak1", 64, false, &create_kind<obj_rak1>},
        {"obj_rak2", 128, false, &create_kind<obj_rak2>},
        {"obj_rak3", 192, true, &create_kind<obj_rak3>},
        {"obj_rak4", 256, false, &create_kind<obj_rak4>},
        {"obj_rak5", 320, true, &create_kind<obj_rak5>},
        {"obj_grid1", 256, false, &create_kind<obj_grid1>},
        {"obj_grid2", 256, false, &create_kind<obj_grid2>},
    };
    // All 56 pieces are made first and grouped by heading, so that a single step sets up every one
    // of them.
    std::vector<std::pair<const Case*, obj_bitar*>> made[8];
    for (const Case& c : cases)
        for (int h = 0; h < 8; ++h) {
            // The fractions are exact in binary, and rows rounded to whole pixels would miss the
            // 1e-9 tolerance. The pieces overlap heavily, which does not matter here because no
            // editor is open and so none is probed.
            obj_bitar& p = c.make(world(), 2000.5 + 10 * h, 1500.25);
            p.grad = 45 * h;
            p.image_angle = 45 * h;
            made[h].push_back({&c, &p});
        }
    run();
    for (int h = 0; h < 8; ++h)
        for (auto [c, p] : made[h]) {
            SCOPED_TRACE(std::string(c->name) + " at " + std::to_string(45 * h));
            EXPECT_EQ(p->draw_ready, 1);
            EXPECT_EQ(p->t_dir, 0);  // the creator's to set; straights keep their heading
            check_straight(*p, c->length, c->set_b ? set_b(h) : kSetA[h], h);
            for (int row = 2; row < SPAR_ROWS; ++row) EXPECT_EQ(p->row_count(row), 0);
        }
}

TEST_F(StraightTest, DiagonalStraightEndsWhereTheNextBegins) {
    // 64 points 5/7 px apart on each axis, the last one repeated; the next piece begins 45.25 px
    // further on each axis.
    const auto& p = make<obj_rak1>(2000, 1500, 45);
    run();
    ASSERT_EQ(p.row_count(0), 64);
    // Point 62 is the last distinct one. From there to the next piece's first point is 45.25 -
    // 44.29, about 0.97 px on each axis, so the joint is close to an ordinary step and leaves no
    // visible gap in the row.
    const Pt a = point(p, 0, 0), b = point(p, 0, 62);
    EXPECT_NEAR(b.x - a.x, 62 * kQ, 1e-9);
    EXPECT_NEAR(b.y - a.y, -62 * kQ, 1e-9);
    EXPECT_TRUE(near_pt(point(p, 0, 63), b.x, b.y));
    const PiecePlacement next = piece_placement(PIECE_RAK1, "r", 45, 2000, 1500);
    EXPECT_NEAR(next.x - 2000, 45.25483399593904, 1e-9);
    EXPECT_NEAR(next.y - 1500, -45.25483399593904, 1e-9);
}

TEST_F(StraightTest, PlacedStraightsStandTheirLengthAhead) {
    struct Case {
        int code;
        double dir, x, y;
    };
    // Diagonal distances are the length over the square root of two: 192 gives 135.76 and 256
    // gives 181.02. The filler at heading 180 moves by the x rest of 24, not the y rest of 10,
    // while the other kinds ignore both rests.
    const Case cases[] = {
        {PIECE_RAK3, 0, 192, 0},
        {PIECE_RAK5, 270, 0, 320},
        {PIECE_SWITCH1, 135, -135.7645019878171, -135.7645019878171},
        {PIECE_GRID2, 225, -181.01933598375615, 181.01933598375615},
        {PIECE_RAKN, 180, -24, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const PiecePlacement at = piece_placement(c.code, "r", c.dir, 1000, 800, 24, 10);
        ASSERT_TRUE(at.placed);
        EXPECT_NEAR(at.x, 1000 + c.x, 1e-9);
        EXPECT_NEAR(at.y, 800 + c.y, 1e-9);
        EXPECT_EQ(at.t_dir, c.dir);
        EXPECT_EQ(at.temp_x, 0);
        EXPECT_EQ(at.temp_y, 0);
        EXPECT_EQ(at.image_angle, c.dir);
    }
    // A filler has no diagonal form, so the placement is refused even though both rests are usable
    // lengths.
    EXPECT_FALSE(piece_placement(PIECE_RAKN, "r", 45, 1000, 800, 24, 24).placed);
    EXPECT_EQ(piece_placement(PIECE_SWITCH2, "l", 90, 0, 0).image_yscale, -1);
    EXPECT_EQ(piece_placement(PIECE_SWITCH2, "r", 90, 0, 0).image_yscale, 1);
}

// ---------------------------------------------------------------- filler

TEST_F(StraightTest, FillerTakesItsLengthFromItsHeading) {
    open_editor();
    g().kerbs = KERBS_BOTH;
    g().xrest = 17;
    g().yrest = 40;
    // Both rests are copied at creation, before make() sets the heading. Which one counts is
    // settled only at set-up: 17 points for the piece heading left, 40 for the one heading up.
    auto& left = make<obj_rakN>(2000, 1500, 180);
    auto& up = make<obj_rakN>(2000, 1600, 90);
    EXPECT_EQ(left.xlength, 17);
    EXPECT_EQ(left.ylength, 40);
    EXPECT_EQ(left.antal_kerbs, KERBS_BOTH);  // taken on creation ...
    run();
    EXPECT_EQ(left.antal_kerbs, 0);  // ... and dropped at set-up
    EXPECT_EQ(left.doit, 0);
    EXPECT_EQ(left.par, NO_HANDLE);
    EXPECT_EQ(left.ost, NO_HANDLE);
    EXPECT_EQ(count_named("obj_par"), 0);
    EXPECT_EQ(count_named("obj_kerb"), 0);
    EXPECT_EQ(left.image_index, 17);
    check_straight(left, 17, kSetA[4], 4);
    EXPECT_EQ(up.image_index, 40);
    check_straight(up, 40, kSetA[2], 2);
}

TEST_F(StraightTest, FillerExistsOnlyOnAxisHeadingsWithLengthBelow64) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double grad, xlength, ylength;
        int points;
    };
    // Headings 0 and 180 read xlength, 90 and 270 read ylength, and 360 is not folded to 0.
    // Lengths above 0 and below 64 are rounded, then held to 1 to 63: 16.6 gives 17, 0.4 gives 1,
    // 63.9 gives 63. Outside that range there are no points. NaN fails every comparison, so a
    // check that only rejects bad lengths would let it through, and 1e300 must be refused before
    // any conversion to an integer.
    const Case cases[] = {
        {0, 1, 0, 1},     {0, 63, 0, 63},   {180, 16.6, 0, 17}, {270, 0, 63, 63},
        {45, 17, 17, 0},  {135, 17, 17, 0}, {0, 0, 17, 0},      {0, 64, 0, 0},
        {0, -3, 0, 0},    {90, 17, 0, 0},   {0, nan, 0, 0},     {0, 1e300, 0, 0},
        {360, 10, 0, 10}, {30, 10, 10, 0},  {0, 0.4, 0, 1},     {180, 63.4, 0, 63},
        // fractional lengths after diagonal pieces: the nearest whole count, 1 to 63
        {0, 10.980664016243736, 0, 11}, {90, 0, 63.9, 63},
    };
    std::vector<obj_rakN*> made;
    for (const Case& c : cases) {
        auto& p = make<obj_rakN>(2000, 1500, c.grad);
        p.xlength = c.xlength;
        p.ylength = c.ylength;
        made.push_back(&p);
    }
    run();
    for (std::size_t i = 0; i < made.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << c.grad << " " << c.xlength << " " << c.ylength);
        EXPECT_EQ(made[i]->row_count(0), c.points);
        EXPECT_EQ(made[i]->row_count(1), c.points);
        EXPECT_EQ(made[i]->image_index, c.points);
        // A filler without points still completes its set-up; it stays in the world as an
        // invisible piece with empty rows.
        EXPECT_EQ(made[i]->visible, c.points > 0);
        EXPECT_EQ(made[i]->draw_ready, 1);
    }
}

TEST_F(StraightTest, FillerReadFromAFileHasNoLengthUntilTheReaderGivesIt) {
    g().xrest = 30;
    // The flag is read while the piece is being created, so it must be set before make(); the x
    // rest of 30 is then not copied.
    g().Loading = 1;
    auto& p = make<obj_rakN>(2000, 1500, 0);
    EXPECT_EQ(p.xlength, 0);
    EXPECT_EQ(p.ylength, 0);
    g().Loading = 0;
}

TEST(GridSpots, FourSpotsBehindTheLine) {
    EXPECT_EQ(grid_spot_point(0), START_LINE_POS);
    // From spot 1 on, the spots lie 65 points apart. An index outside 0 to 3 gives -1, which is no
    // valid point of a row.
    EXPECT_EQ(grid_spot_point(1), 175);
    EXPECT_EQ(grid_spot_point(2), 110);
    EXPECT_EQ(grid_spot_point(3), 45);
    EXPECT_EQ(grid_spot_point(4), -1);
    EXPECT_EQ(grid_spot_point(-1), -1);
}

// ---------------------------------------------------------------- the life of a piece

class LifeTest : public PieceTest {};

TEST_F(LifeTest, CreationDefaultsAndRowsOneStepLater) {
    auto& p = world().create<obj_rak2>(2000, 1500);
    EXPECT_EQ(p.index, PIECE_RAK2);
    EXPECT_EQ(p.way, "r");
    EXPECT_EQ(p.grad, 0);
    EXPECT_EQ(p.ril, 0);
    EXPECT_EQ(p.antal_kerbs, 0);
    EXPECT_EQ(p.doit, 0);  // no editor
    EXPECT_EQ(p.draw_ready, 0);
    EXPECT_EQ(p.image_speed, 0);
    EXPECT_EQ(p.row_count(0), 0);
    // Changing the heading after creation still counts, because nothing is built until the next
    // step. This is what lets a creator fill in the fields of a new piece.
    p.grad = 90;
    run();
    EXPECT_EQ(p.draw_ready, 1);
    EXPECT_EQ(p.row_count(0), 128);
    // The runner's dump shows the fields by their names.
    nlohmann::json f;
    p.dump_fields(f);
    // The dump's key for draw_ready is "draw", so renaming the member must not change the key.
    EXPECT_EQ(f["draw"], 1);
    EXPECT_EQ(f["index"], PIECE_RAK2);
    EXPECT_EQ(f["ptx"][0].size(), 128u);
}

TEST_F(LifeTest, VerdictTwoStepsAfterPlacementTakesBackTheProbedPiece) {
    // The editor must exist before the piece is made: doit is decided at creation, and without an
    // editor the piece would never be probed.
    open_editor();
    g().lane = 1;
    // Far outside the build area (x below 384): rejected whatever the pictures are.
    auto& p = make<obj_rak2>(100, 100, 0);
    EXPECT_EQ(p.doit, 1);
    run();  // set-up: the probe is made
    EXPECT_NE(p.par, NO_HANDLE);
    EXPECT_NE(world().get<obj_par>(p.par), nullptr);
    EXPECT_EQ(g().next_piece, NEXT_PIECE_NONE);
    // Kept aside because the verdict clears par, and the test must still be able to ask whether
    // the probe itself is gone.
    const Handle probe = p.par;
    g().lane = 3;  // the user moved on before the verdict
    run();         // verdict
    EXPECT_EQ(g().next_piece, NEXT_PIECE_REMOVE);
    // The request names the piece by its id, so it still points at the right one after the current
    // lane has changed from 1 to 3.
    EXPECT_EQ(g().next_piece_target, p.id());
    EXPECT_EQ(p.par, NO_HANDLE);
    EXPECT_FALSE(world().alive(probe));
    EXPECT_EQ(count_named("obj_par"), 0);
}

TEST_F(LifeTest, AProbeAlreadyGoneEndsQuietly) {
    open_editor();
    auto& p = make<obj_rak2>(100, 100, 0);
    run();
    // The piece lies outside the build area, so a verdict would have rejected it. With the probe
    // gone there is nothing to judge: no removal is asked for, and the old handle is still
    // cleared.
    world().destroy(p.par);
    run();
    EXPECT_EQ(g().next_piece, NEXT_PIECE_NONE);
    EXPECT_EQ(p.par, NO_HANDLE);
}

TEST_F(LifeTest, PieceReadFromAFileMakesNoProbeAndKeepsItsKerbs) {
    open_editor();
    g().kerbs = KERBS_ONE_SIDE;
    g().Loading = 1;
    auto& p = make<obj_rak3>(100, 100, 0);
    p.antal_kerbs = KERBS_BOTH;  // the file's value
    // Loading ends before the set-up runs, yet the piece is still not probed, since doit was fixed
    // at creation. Its place outside the build area makes the check telling: a probe would have
    // led to a removal request.
    g().Loading = 0;
    EXPECT_EQ(p.doit, 0);
    run();
    EXPECT_EQ(p.par, NO_HANDLE);
    EXPECT_EQ(count_named("obj_par"), 0);
    ASSERT_NE(p.ost, NO_HANDLE);
    ASSERT_NE(p.ost2, NO_HANDLE);
    EXPECT_EQ(world().find(p.ost2)->image_yscale, -1);  // the second is mirrored
    run();
    EXPECT_EQ(g().next_piece, NEXT_PIECE_NONE);
    // The handles are copied first, since the piece's fields are not to be read once it has been
    // destroyed.
    const Handle k1 = p.ost, k2 = p.ost2;
    world().destroy(p);
    EXPECT_FALSE(world().alive(k1));
    EXPECT_FALSE(world().alive(k2));
}

TEST_F(LifeTest, LaidByHandTakesTheEditorsKerbs) {
    open_editor();
    g().kerbs = KERBS_OTHER_SIDE;
    auto& straight = make<obj_rak1>(2000, 1500, 0);
    auto& grid = make<obj_grid1>(2000, 1700, 0);
    auto& grid2 = make<obj_grid2>(2000, 1900, 0);
    EXPECT_EQ(straight.antal_kerbs, KERBS_OTHER_SIDE);
    EXPECT_EQ(grid.antal_kerbs, 0);  // the start grid never has kerbs
    EXPECT_EQ(grid2.antal_kerbs, KERBS_OTHER_SIDE);
    run();
    ASSERT_NE(straight.ost, NO_HANDLE);
    // A single kerb goes into ost whichever side it is on, and only its mirroring tells the side.
    // With kerbs on both sides the mirrored one is in ost2 instead.
    EXPECT_EQ(straight.ost2, NO_HANDLE);
    EXPECT_EQ(world().find(straight.ost)->image_yscale, -1);
    EXPECT_EQ(grid.ost, NO_HANDLE);
}

TEST_F(LifeTest, DestroyedBeforeItsSetUpLeavesNothingBehind) {
    // This piece is the control: its one kerb proves that kerbs do get made in these steps, so the
    // missing ones come from the early destruction.
    auto& keep = make<obj_rak1>(2000, 1500, 0);
    keep.antal_kerbs = KERBS_ONE_SIDE;
    auto& p = make<obj_rak1>(2000, 1700, 0);
    p.antal_kerbs = KERBS_BOTH;
    auto& t = make<obj_turn2>(2000, 1900, 0);
    t.ril = 1;
    t.antal_kerbs = KERBS_ONE_SIDE;
    world().destroy(p);
    world().destroy(t);
    run(3);
    EXPECT_EQ(count_named("obj_kerb"), 1);  // only the one of the piece that stayed
    EXPECT_EQ(count_named("obj_rail"), 0);
    EXPECT_TRUE(world().alive(keep.ost));
}

TEST_F(LifeTest, DestroyingFreesWhatThePieceMadeNotWhatItsFieldsSay) {
    auto& a = make<obj_rak1>(2000, 1500, 0);
    a.antal_kerbs = KERBS_ONE_SIDE;
    auto& b = make<obj_rak1>(2000, 1700, 0);
    b.antal_kerbs = KERBS_ONE_SIDE;
    run();
    const Handle own = a.ost;
    // After this, only a record kept apart from ost can still lead to the first piece's own kerb.
    // Freeing by the field would leave that kerb behind and take the neighbour's.
    a.ost = b.ost;  // a stale or foreign handle in the field
    world().destroy(a);
    EXPECT_FALSE(world().alive(own));
    EXPECT_TRUE(world().alive(b.ost));
}

TEST_F(LifeTest, ThePieceNeverMovesOrChangesItsRowsAfterSetUp) {
    auto& p = make<obj_rak1>(2000, 1500, 0);
    run();
    // A copy, not a reference, so the comparison is with the rows as they were at set-up. The new
    // heading would give different points if the rows were ever built again.
    const auto rows = p.ptx;
    p.grad = 90;
    run(5);
    EXPECT_EQ(p.ptx, rows);
    EXPECT_EQ(p.x, 2000);
}

}  // namespace
}  // namespace sr::test::pieces
