// The look-ahead walk: over piece ends at their exact lengths, the lap's wrap, crossovers and
// junction pairs, and its end on layouts that give it nowhere to go.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "editor/placement.hpp"
#include "engine/real.hpp"
#include "track/obj_rak1.hpp"
#include "track/obj_rak2.hpp"
#include "track/obj_switch2.hpp"
#include "track/obj_turn2.hpp"
#include "track/obj_turn3.hpp"
#include "track/passage_fixture.hpp"

namespace sr::test {
namespace {

constexpr RowCounts kCrossover = {192, 192, 192, 192, 0, 0};
constexpr RowCounts kJunctionR = {192, 192, 96, 0, 96, 0};    // obj_switch2, side "r"
constexpr RowCounts kJunctionL = {192, 192, 0, 96, 0, 96};    // obj_switch2, side "l"
constexpr RowCounts kJunction3 = {192, 192, 96, 96, 96, 96};  // obj_switch3
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();

// One lane of four pieces: rows of 100, 50, a turn of 64 inside and 80 outside, and 30; a lap
// is 244 points in row 0 and 260 in row 1.
class LaneWalk : public ::testing::Test {
  protected:
    void SetUp() override {
        t.add(0, PIECE_GRID1, {100, 100, 0, 0, 0, 0});
        t.add(0, PIECE_RAK1, {50, 50, 0, 0, 0, 0});
        t.add(0, PIECE_TURN2, {64, 80, 0, 0, 0, 0});
        t.add(0, PIECE_RAKN, {30, 30, 0, 0, 0, 0});
    }
    HeadlessGame hg;
    PassageTrack t{hg};
};

struct LaneCase {
    int bit, spar;
    double ps_movd, d;
    int end_bit, end_point;
};

class LaneWalkTable : public LaneWalk, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(LaneWalkTable, EndsOnThePointAhead) {
    const LaneCase c = GetParam();
    EXPECT_TRUE(
        ends_at(t.walk(0, c.bit, c.spar, c.ps_movd, c.d), 0, c.end_bit, c.spar, c.end_point));
}

INSTANTIATE_TEST_SUITE_P(
    Table, LaneWalkTable,
    ::testing::Values(LaneCase{0, SPAR_LEFT, 0, 0, 0, 0},      // d 0: the car's own point
                      LaneCase{0, SPAR_LEFT, 10.7, 0, 0, 10},  // the whole part of the distance
                      LaneCase{0, SPAR_LEFT, 0, 99.5, 0, 99},  // just short of the end
                      // A hair short of a whole number is still the point below it, as for the
                      // car's own point: a walk of 1 ends on the next point, not the one after.
                      LaneCase{0, SPAR_LEFT, 12.9999997, 0, 0, 12},
                      LaneCase{0, SPAR_LEFT, 12.9999997, 1, 0, 13},
                      LaneCase{0, SPAR_LEFT, 98.9999997, 1, 0, 99},  // the row's last point
                      LaneCase{0, SPAR_LEFT, 0, 100 - 3e-7, 0, 99},
                      LaneCase{0, SPAR_LEFT, 0, 100, 1, 0},  // exactly the row's length passes
                      LaneCase{0, SPAR_LEFT, 40, 60, 1, 0},
                      LaneCase{0, SPAR_LEFT, 0, 150, 2, 0},  // two ends at their exact lengths
                      LaneCase{1, SPAR_RIGHT, 49.5, 0.5, 2, 0},
                      LaneCase{2, SPAR_LEFT, 0, 64, 3, 0},    // the turn's inner row
                      LaneCase{2, SPAR_RIGHT, 0, 64, 2, 64},  // ... and its longer outer row
                      LaneCase{2, SPAR_RIGHT, 0, 80, 3, 0},
                      LaneCase{3, SPAR_LEFT, 29, 1, 0, 0},  // past the last piece: piece 0
                      LaneCase{3, SPAR_LEFT, 29, 1 + 2 * 244 + 5, 0,
                               5},                                 // more than a lap, twice over
                      LaneCase{0, SPAR_LEFT, 0, 244e9 + 7, 0, 7},  // very many laps
                      LaneCase{0, SPAR_RIGHT, 3, 260e6 + 110, 1, 13},
                      LaneCase{7, SPAR_LEFT, 3, 0, 0, 3},  // a piece number past the lane's count
                      LaneCase{-2, SPAR_LEFT, 3, 0, 0, 3}));

TEST_F(LaneWalk, WritesItsOwnPositionFieldsAndTheSharedPlace) {
    LookAheadResults r;
    r.x_ahead = -1;
    r.y_ahead = -1;
    ASSERT_TRUE(scr_framot(hg.game(), CarTrackPlace{0, 0, SPAR_RIGHT, 99}, 1, r));
    EXPECT_EQ(r.x_framot, 0);
    EXPECT_EQ(r.y_framot, PassageTrack::tag(0, 1, SPAR_RIGHT));
    EXPECT_EQ(r.bit_framot, 1);
    EXPECT_EQ(r.x_ahead, -1);  // untouched by scr_framot
    ASSERT_TRUE(scr_xahead(hg.game(), CarTrackPlace{0, 1, SPAR_LEFT, 0}, 120, r));
    EXPECT_EQ(r.x_ahead, 6);
    EXPECT_EQ(r.y_ahead, PassageTrack::tag(0, 3, SPAR_LEFT));
    EXPECT_EQ(r.bit_framot, 3);
    EXPECT_EQ(r.spar_framot, SPAR_LEFT);
    EXPECT_EQ(r.bana_framot, 0);
    EXPECT_EQ(r.x_framot, 0);  // untouched by scr_xahead
}

// A car carries its place and the walk's results itself and walks in its own scope.
class test_car : public Kind<test_car, TopInstance>, public CarTrackPlace, public LookAheadResults {
  public:
    static constexpr std::string_view kName = "test_car";
};

TEST_F(LaneWalk, InTheScopeOfACar) {
    test_car& car = hg.world().create<test_car>(0, 0);
    car.bit = 1;
    car.spar = SPAR_RIGHT;
    car.ps_movd = 40;
    ASSERT_TRUE(scr_framot(car, 1));
    EXPECT_EQ(car.x_framot, 41);
    ASSERT_TRUE(scr_xahead(car, 10));
    EXPECT_EQ(car.x_ahead, 0);
    EXPECT_EQ(car.y_ahead, PassageTrack::tag(0, 2, SPAR_RIGHT));
    EXPECT_EQ(car.bit_framot, 2);
}

TEST(CrossoverWalk, CrossingRowsEndInTheOtherSlotAndSlotsStay) {
    HeadlessGame hg;
    PassageTrack t(hg);
    t.add_straights(0, 1);
    t.add(0, PIECE_SWITCH1, kCrossover);
    t.add_straights(0, 1);
    EXPECT_TRUE(ends_at(t.walk(0, 1, SPAR_TO_RIGHT, 10, 182), 0, 2, SPAR_RIGHT, 0));
    EXPECT_TRUE(ends_at(t.walk(0, 1, SPAR_TO_LEFT, 10, 190), 0, 2, SPAR_LEFT, 8));
    EXPECT_TRUE(ends_at(t.walk(0, 1, SPAR_LEFT, 0, 192), 0, 2, SPAR_LEFT, 0));
    EXPECT_TRUE(ends_at(t.walk(0, 0, SPAR_RIGHT, 0, 100 + 192 + 100), 0, 0, SPAR_RIGHT, 0));
}

// Lane 1 has a one-sided junction "r" as piece 2 at (500, 300); lane 2, one piece longer before
// it, has the partner as piece 3 at (500, 364) and one piece after it.
class JunctionWalk : public ::testing::Test {
  protected:
    void SetUp() override {
        t.add_straights(0, 1);
        t.add_straights(1, 2);
        t.add(1, PIECE_SWITCH2, kJunctionR, 500, 300);
        t.add_straights(1, 1);
        t.add_straights(2, 3);
        t.add(2, PIECE_SWITCH2, kJunctionL, 500, 300 + LANE_SPACING, 0, "l");
        t.add_straights(2, 1);
    }
    HeadlessGame hg;
    PassageTrack t{hg};
};

TEST_F(JunctionWalk, LeavingRowGoesOnTheArrivalRowOfThePartnerAndThenItsLane) {
    // From the first point of the partner's arrival row, at its number (3, not 2).
    EXPECT_TRUE(ends_at(t.walk(1, 2, SPAR_OUT_RIGHT, 90, 6), 2, 3, SPAR_TO_LEFT, 0));
    EXPECT_TRUE(ends_at(t.walk(1, 2, SPAR_OUT_RIGHT, 90, 10), 2, 3, SPAR_TO_LEFT, 4));
    // After the partner the car is in the left slot of lane 2's next piece, then lane 2 wraps.
    EXPECT_TRUE(ends_at(t.walk(1, 2, SPAR_OUT_RIGHT, 0, 96 + 96 + 5), 2, 4, SPAR_LEFT, 5));
    EXPECT_TRUE(
        ends_at(t.walk(1, 2, SPAR_OUT_RIGHT, 0, 96 + 96 + 100 + 100 + 7), 2, 1, SPAR_LEFT, 7));
    // Back the other way: the partner's leaving row 5 leads onto the junction's row 2.
    EXPECT_TRUE(ends_at(t.walk(2, 3, SPAR_OUT_LEFT, 0, 96 + 95), 1, 2, SPAR_TO_RIGHT, 95));
    EXPECT_TRUE(ends_at(t.walk(2, 3, SPAR_OUT_LEFT, 0, 96 + 96), 1, 3, SPAR_RIGHT, 0));
}

TEST(DiagonalJunctionWalk, ThePairIsFoundAcrossBothAxes) {
    HeadlessGame hg;
    PassageTrack d(hg);
    const double diag = 45.25483399593904;
    d.add_straights(0, 1);
    d.add(0, PIECE_SWITCH3, kJunction3, 800, 800, 45);
    d.add_straights(1, 4);
    d.add(1, PIECE_SWITCH3, kJunction3, 800 + diag + 7.5, 800 + diag - 8, 45);
    EXPECT_TRUE(ends_at(d.walk(0, 1, SPAR_OUT_RIGHT, 0, 96 + 1), 1, 4, SPAR_TO_LEFT, 1));
}

// ---- the real pieces: two parallel lanes through a right and a left turn into a junction pair
// ----

class RealTrack {
  public:
    explicit RealTrack(HeadlessGame& hg) : hg_(hg) {}

    // Lays a piece of kind T at the open end of a lane, as the editor does.
    template <class T>
    obj_bitar& lay(int lane, int code, const char* lr = "r") {
        const PiecePlacement at = piece_placement(code, lr, dir_[lane], x_[lane], y_[lane]);
        EXPECT_TRUE(at.placed) << "code " << code << " at heading " << dir_[lane];
        T& p = hg_.world().template create<T>(at.x, at.y);
        p.grad = dir_[lane];
        p.way = lr;
        p.t_dir = at.t_dir;
        p.temp_x = at.temp_x;
        p.temp_y = at.temp_y;
        p.image_angle = at.image_angle;
        p.image_xscale = at.image_xscale;
        p.image_yscale = at.image_yscale;
        auto& g = hg_.g();
        const int k = g.lane_bitar[static_cast<std::size_t>(lane)];
        p.nbr = k;
        g.bi_set(lane, k, p.id());
        g.lane_bitar[static_cast<std::size_t>(lane)] = k + 1;
        x_[lane] = at.x + at.temp_x;
        y_[lane] = at.y + at.temp_y;
        dir_[lane] = at.t_dir;
        return p;
    }
    void start_lane(int lane, double x, double y) {
        x_[lane] = x;
        y_[lane] = y;
        dir_[lane] = 0;
    }
    const obj_bitar& piece(int lane, int k) {
        return *hg_.world().get<obj_bitar>(hg_.g().bi_at(lane, k));
    }

  private:
    HeadlessGame& hg_;
    double x_[MAX_LANES]{}, y_[MAX_LANES]{}, dir_[MAX_LANES]{};
};

double gap(const obj_bitar& a, int row_a, int i, const obj_bitar& b, int row_b, int j) {
    const auto ra = static_cast<std::size_t>(row_a), rb = static_cast<std::size_t>(row_b);
    const auto ia = static_cast<std::size_t>(i), jb = static_cast<std::size_t>(j);
    return point_distance(a.ptx[ra][ia], a.pty[ra][ia], b.ptx[rb][jb], b.pty[rb][jb]);
}

TEST(RealPiecesWalk, StraightsTurnsAndAJunctionPair) {
    HeadlessGame hg;
    hg.start();
    hg.g().clear_track_model();
    hg.g().nr_of_lanes = 2;
    RealTrack t(hg);
    // Lane 1 runs 64 px to the right of lane 0: the inner side of the right turn, the outer side
    // of the left one.
    t.start_lane(0, 1000, 1000);
    t.start_lane(1, 1000, 1000 + LANE_SPACING);
    t.lay<obj_rak2>(0, PIECE_RAK2);
    t.lay<obj_turn3>(0, PIECE_TURN3, "r");
    t.lay<obj_rak1>(0, PIECE_RAK1);
    t.lay<obj_turn2>(0, PIECE_TURN2, "l");
    t.lay<obj_switch2>(0, PIECE_SWITCH2, "r");
    t.lay<obj_rak1>(0, PIECE_RAK1);
    t.lay<obj_rak2>(1, PIECE_RAK2);
    t.lay<obj_turn2>(1, PIECE_TURN2, "r");
    t.lay<obj_rak1>(1, PIECE_RAK1);
    t.lay<obj_turn3>(1, PIECE_TURN3, "l");
    t.lay<obj_switch2>(1, PIECE_SWITCH2, "l");
    t.lay<obj_rak1>(1, PIECE_RAK1);
    hg.run(1);  // the pieces build their rows

    // Along each lane and slot every piece end leads to point 0 of the next piece, which lies a
    // few px on from the last point of the row left (the slot offsets of straights and turns
    // differ by a px or two; a piece laid wrong would be tens of px off).
    for (int lane = 0; lane < 2; ++lane)
        for (int row : {SPAR_LEFT, SPAR_RIGHT})
            for (int k = 0; k + 1 < 6; ++k) {
                const obj_bitar& a = t.piece(lane, k);
                const obj_bitar& b = t.piece(lane, k + 1);
                const int n = a.row_count(row);
                ASSERT_GT(n, 0) << lane << " " << k << " " << row;
                const WalkEnd e = walk_track(hg.game(), {lane, k, row, 0}, n);
                ASSERT_TRUE(e.found);
                EXPECT_EQ(e.bit, k + 1);
                EXPECT_EQ(e.spar, row);
                EXPECT_EQ(e.x, b.ptx[static_cast<std::size_t>(row)][0]);
                EXPECT_EQ(e.y, b.pty[static_cast<std::size_t>(row)][0]);
                EXPECT_LT(gap(a, row, n - 1, b, row, 0), 5.0) << lane << " " << k << " " << row;
            }

    // The turns' slots differ in length: a walk over the outer one takes longer.
    const obj_bitar& turn = t.piece(0, 1);
    EXPECT_GT(turn.row_count(SPAR_LEFT), turn.row_count(SPAR_RIGHT));

    // Leaving lane 0's junction on row 4 arrives on its partner's row 3 in lane 1, which starts
    // within 2 px of where row 4 ends, and ends in lane 1's left slot on the next piece.
    const obj_bitar& junction = t.piece(0, 4);
    const obj_bitar& partner = t.piece(1, 4);
    ASSERT_EQ(junction.way, "r");
    ASSERT_EQ(partner.way, "l");
    const int out = junction.row_count(SPAR_OUT_RIGHT);
    ASSERT_GT(out, 0);
    WalkEnd e = walk_track(hg.game(), {0, 4, SPAR_OUT_RIGHT, 0}, out + 3);
    ASSERT_TRUE(e.found);
    EXPECT_EQ(e.bana, 1);
    EXPECT_EQ(e.bit, 4);
    EXPECT_EQ(e.spar, SPAR_TO_LEFT);
    EXPECT_EQ(e.x, partner.ptx[SPAR_TO_LEFT][3]);
    EXPECT_LT(gap(junction, SPAR_OUT_RIGHT, out - 1, partner, SPAR_TO_LEFT, 0), 2.0);
    e = walk_track(hg.game(), {0, 4, SPAR_OUT_RIGHT, 0},
                   out + partner.row_count(SPAR_TO_LEFT) + 10);
    ASSERT_TRUE(e.found);
    EXPECT_EQ(e.bana, 1);
    EXPECT_EQ(e.bit, 5);
    EXPECT_EQ(e.spar, SPAR_LEFT);
    EXPECT_EQ(e.x, t.piece(1, 5).ptx[SPAR_LEFT][10]);
    // And back from lane 1 on row 5 onto lane 0's row 2.
    e = walk_track(hg.game(), {1, 4, SPAR_OUT_LEFT, 0}, partner.row_count(SPAR_OUT_LEFT));
    ASSERT_TRUE(e.found);
    EXPECT_EQ(e.bana, 0);
    EXPECT_EQ(e.bit, 4);
    EXPECT_EQ(e.spar, SPAR_TO_RIGHT);
}

// ---- layouts that give the walk nowhere to go: it ends, and reads only points that exist ----

TEST(HostileWalk, RowsWithoutPointsEverywhere) {
    HeadlessGame hg;
    PassageTrack t(hg);
    for (int i = 0; i < 5; ++i) t.add(0, PIECE_RAK3, {0, 0, 0, 0, 0, 0});
    for (int row = 0; row < SPAR_ROWS; ++row)
        EXPECT_FALSE(t.walk(0, 2, row, 0, 10).found) << "row " << row;
    // Nothing found: the results keep their values.
    LookAheadResults r;
    r.x_ahead = 7;
    r.bit_framot = 3;
    EXPECT_FALSE(scr_xahead(hg.game(), CarTrackPlace{0, 2, SPAR_LEFT, 0}, 50, r));
    EXPECT_EQ(r.x_ahead, 7);
    EXPECT_EQ(r.bit_framot, 3);
}

TEST(HostileWalk, UnpairedJunctionEndsAtTheLastPointReachedUnlessACrossoverTakesItBack) {
    HeadlessGame hg;
    PassageTrack t(hg);
    t.add_straights(0, 1);
    t.add(0, PIECE_SWITCH2, kJunctionR, 500, 300);  // nothing beside it
    t.add_straights(0, 2);
    t.add_straights(1, 4);  // no crossover: its row 3 has no points anywhere
    for (double d : {100.0, 1e6, kMax})
        EXPECT_TRUE(ends_at(t.walk(0, 1, SPAR_OUT_RIGHT, 0, d), 0, 1, SPAR_OUT_RIGHT, 95));

    HeadlessGame hg2;
    PassageTrack u(hg2);
    u.add_straights(0, 1);
    u.add(0, PIECE_SWITCH2, kJunctionR, 500, 300);
    u.add_straights(1, 2);
    u.add(1, PIECE_SWITCH1, kCrossover);  // turns the arrival row back into a slot
    u.add_straights(1, 1);
    // Leaving on row 4 of piece 1 arrives on lane 1's piece 1 (no partner), which has no row 3;
    // the crossover (piece 2) crosses on it into the left slot.
    EXPECT_TRUE(ends_at(u.walk(0, 1, SPAR_OUT_RIGHT, 0, 96 + 50), 1, 2, SPAR_TO_LEFT, 50));
    EXPECT_TRUE(ends_at(u.walk(0, 1, SPAR_OUT_RIGHT, 0, 96 + 192 + 5), 1, 3, SPAR_LEFT, 5));
    EXPECT_TRUE(ends_at(u.walk(0, 1, SPAR_OUT_RIGHT, 0, 96 + 192 + 100 + 3), 1, 0, SPAR_LEFT, 3));
}

TEST(HostileWalk, HandlesToDestroyedPiecesEmptyEntriesAndCountsPastTheRow) {
    HeadlessGame hg;
    PassageTrack t(hg);
    t.add_straights(0, 4);
    t.add_straights(1, 4);
    // Lane 0: pieces 1 to 3 destroyed, so the lane is piece 0 alone, lap after lap.
    for (int k = 1; k < 4; ++k) hg.world().destroy(hg.g().bi_at(0, k));
    EXPECT_TRUE(ends_at(t.walk(0, 0, SPAR_LEFT, 0, 250), 0, 0, SPAR_LEFT, 50));
    EXPECT_TRUE(ends_at(t.walk(0, 2, SPAR_LEFT, 7, 0), 0, 0, SPAR_LEFT, 7));
    // Lane 1: an empty entry in the middle leads on to piece 0; a count past the row's end too.
    hg.g().bi_set(1, 2, 0);
    EXPECT_TRUE(ends_at(t.walk(1, 1, SPAR_LEFT, 0, 100 + 5), 1, 0, SPAR_LEFT, 5));
    hg.g().bi_set(1, 2, hg.g().bi_at(1, 3));  // a handle of the lane's own piece 3, now twice
    hg.g().lane_bitar[1] = 1000000;
    EXPECT_TRUE(ends_at(t.walk(1, 3, SPAR_LEFT, 0, 100 + 9), 1, 0, SPAR_LEFT, 9));
    // Every piece gone: nothing to find, in every lane and from every place.
    for (int k = 0; k < 4; ++k) {
        hg.world().destroy(hg.g().bi_at(0, k));
        hg.world().destroy(hg.g().bi_at(1, k));
    }
    EXPECT_FALSE(t.walk(0, 0, SPAR_LEFT, 0, 1e9).found);
    EXPECT_FALSE(t.walk(1, 999999, SPAR_LEFT, 0, 1e9).found);
    EXPECT_FALSE(t.walk(3, 0, SPAR_LEFT, 0, 1).found);  // a lane with no pieces at all
}

TEST(HostileWalk, DistancesThatAreNoNumberInfiniteNegativeOrHuge) {
    HeadlessGame hg;
    PassageTrack t(hg);
    t.add_straights(0, 3);
    for (double d : {kNaN, kInf, -kInf, -5.0})
        EXPECT_TRUE(ends_at(t.walk(0, 1, SPAR_LEFT, 12.5, d), 0, 1, SPAR_LEFT, 12)) << d;
    for (double ps : {kNaN, kInf, -kInf, -3.0})
        EXPECT_TRUE(ends_at(t.walk(0, 1, SPAR_LEFT, ps, 20), 0, 1, SPAR_LEFT, 20)) << ps;
    // Whole laps of 300 points come off a huge distance; the sum of two huge ones still ends.
    EXPECT_TRUE(ends_at(t.walk(0, 0, SPAR_LEFT, 0, 3e15 + 150), 0, 1, SPAR_LEFT, 50));
    for (double d : {1e300, kMax}) {
        const WalkEnd e = t.walk(0, 2, SPAR_RIGHT, kMax, d);
        ASSERT_TRUE(e.found);
        EXPECT_EQ(e.bana, 0);
        EXPECT_EQ(e.spar, SPAR_RIGHT);
        EXPECT_GE(e.x, 0);
        EXPECT_LT(e.x, 100);
        EXPECT_EQ(e.y, PassageTrack::tag(0, e.bit, SPAR_RIGHT));
    }
}

TEST(HostileWalk, PlacesAndJunctionsOutsideTheLanes) {
    HeadlessGame hg;
    PassageTrack t(hg);
    t.add(0, PIECE_SWITCH3, kJunction3, 500, 300);
    t.add_straights(0, 1);
    for (int bana : {-1, MAX_LANES, 1 << 30}) EXPECT_FALSE(t.walk(bana, 0, SPAR_LEFT, 0, 5).found);
    for (int spar : {-1, SPAR_ROWS, 99}) EXPECT_FALSE(t.walk(0, 0, spar, 0, 5).found);
    // Row 5 of a junction on lane 0 leads toward a lane -1: the path ends there.
    EXPECT_TRUE(ends_at(t.walk(0, 0, SPAR_OUT_LEFT, 0, 500), 0, 0, SPAR_OUT_LEFT, 95));
    // Row 4 leads to lane 1, which has no pieces: the path ends there too.
    EXPECT_TRUE(ends_at(t.walk(0, 0, SPAR_OUT_RIGHT, 0, 500), 0, 0, SPAR_OUT_RIGHT, 95));
}

TEST(HostileWalk, PartnerNumbersOutsideTheLaneWrapToItsStart) {
    HeadlessGame hg;
    PassageTrack t(hg);
    t.add(0, PIECE_SWITCH3, kJunction3, 500, 300);
    t.add(1, PIECE_RAK1, {100, 100, 0, 100, 0, 0});  // a piece 0 that has the arrival row
    t.add_straights(1, 1);
    test_piece& partner = t.add(1, PIECE_SWITCH3, kJunction3, 500, 364);
    for (int nbr : {-5, 3, 1 << 30}) {
        partner.nbr = nbr;
        EXPECT_TRUE(ends_at(t.walk(0, 0, SPAR_OUT_RIGHT, 0, 96 + 4), 1, 0, SPAR_TO_LEFT, 4)) << nbr;
    }
}

}  // namespace
}  // namespace sr::test
