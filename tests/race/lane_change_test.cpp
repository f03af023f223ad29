// Lane changes: the decision table, the request held as the car enters the piece, the way off a
// crossover and off a junction with and without a partner (the car always lands on a row that
// exists), the lap's end on a two-sided junction, and the drawn angle of a crossing car.
#include <gtest/gtest.h>

#include <string>

#include "race/car_fixture.hpp"
#include "race/car_lane_change.hpp"
#include "race/car_motion.hpp"

namespace sr::test {
namespace {

// ---------------------------------------------------------------- the decision

struct DecisionCase {
    int piece;
    const char* way;
    int spar, byt;
    int new_spar, p;
};

class LaneDecision : public CarTest, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(LaneDecision, OncePerPiece) {
    const DecisionCase d = GetParam();
    const RowCounts rows = d.piece == PIECE_SWITCH1   ? kCrossover
                           : d.piece == PIECE_SWITCH3 ? kJunction3
                           : d.piece == PIECE_SWITCH2
                               ? (std::string_view(d.way) == "l" ? kJunctionL : kJunctionR)
                               : kStraight;
    track.add(0, d.piece, rows, d.way);
    obj_car& c = computer_car({0, 0, d.spar, 3});
    c.byt = d.byt;
    car_lane_decision(c);
    EXPECT_EQ(c.spar, d.new_spar) << "piece " << d.piece << " way " << d.way << " row " << d.spar;
    EXPECT_EQ(c.p, d.p);
    EXPECT_DOUBLE_EQ(c.ps_movd, 3);  // the points already run are kept
}

INSTANTIATE_TEST_SUITE_P(
    Table, LaneDecision,
    ::testing::Values(DecisionCase{PIECE_SWITCH1, "r", SPAR_LEFT, 1, SPAR_TO_RIGHT, 1},
                      DecisionCase{PIECE_SWITCH1, "r", SPAR_RIGHT, 1, SPAR_TO_LEFT, 1},
                      DecisionCase{PIECE_SWITCH1, "r", SPAR_LEFT, 0, SPAR_LEFT, 1},
                      DecisionCase{PIECE_SWITCH2, "l", SPAR_LEFT, 1, SPAR_OUT_LEFT, 1},
                      DecisionCase{PIECE_SWITCH2, "r", SPAR_RIGHT, 1, SPAR_OUT_RIGHT, 1},
                      // a one-sided junction whose side does not match the slot: no way off
                      DecisionCase{PIECE_SWITCH2, "r", SPAR_LEFT, 1, SPAR_LEFT, 1},
                      DecisionCase{PIECE_SWITCH2, "l", SPAR_RIGHT, 1, SPAR_RIGHT, 1},
                      DecisionCase{PIECE_SWITCH3, "r", SPAR_LEFT, 1, SPAR_OUT_LEFT, 1},
                      DecisionCase{PIECE_SWITCH3, "l", SPAR_RIGHT, 1, SPAR_OUT_RIGHT, 1},
                      DecisionCase{PIECE_SWITCH3, "r", SPAR_RIGHT, 0, SPAR_RIGHT, 1},
                      // arriving on a junction: no line of the table, no way off at once
                      DecisionCase{PIECE_SWITCH3, "r", SPAR_TO_LEFT, 1, SPAR_TO_LEFT, 1},
                      DecisionCase{PIECE_RAK1, "r", SPAR_LEFT, 1, SPAR_LEFT, 0}));

// The player's left thumb must be down as the car enters the crossover.
class HeldRequest : public CarTest {
  protected:
    void SetUp() override {
        CarTest::SetUp();
        track.add_straights(0, 1);
        track.add(0, PIECE_SWITCH1, kCrossover);
        track.add_straights(0, 3);
    }
    // At 10 a step from point 0 the car reaches the crossover in step 11 and decides in step 12.
    obj_car& driving() {
        obj_car& c = car({0, 0, SPAR_LEFT, 0}, 10, 10, 1);
        hg.input().key_hold(hg.next_step(), hg.next_step() + 60, Key::Up);
        return c;
    }
};

TEST_F(HeldRequest, LettingGoBeforeTheCrossoverKeepsTheSlot) {
    obj_car& c = driving();
    hg.run(4);
    hg.hold(100, 240, 3);  // steps 5 to 7, up in step 8
    hg.run(5);             // step 13
    EXPECT_EQ(c.bit, 1);
    EXPECT_EQ(c.p, 1);
    EXPECT_EQ(c.spar, SPAR_LEFT);
}

TEST_F(HeldRequest, HoldingAsTheCarEntersCrossesAndEndsInTheOtherSlot) {
    obj_car& c = driving();
    hg.run(4);
    hg.hold(100, 240, 10);  // steps 5 to 14
    EXPECT_EQ(c.bit, 1);
    EXPECT_EQ(c.spar, SPAR_TO_RIGHT);
    ASSERT_TRUE(hg.run_until([&] { return c.bit == 2; }, 30));
    EXPECT_EQ(c.spar, SPAR_RIGHT);
    EXPECT_DOUBLE_EQ(c.y, lane_y(0) + kSlotOffset);
}

// ---------------------------------------------------------------- leaving a switch piece

class SwitchExit : public CarTest {
  protected:
    // A car on its last step of a row of a switch piece, 2 points beyond its end after the move.
    obj_car& leaving(int bana, int bit, int spar) {
        obj_car& c = computer_car({bana, bit, spar, 0});
        c.ps_movd = c.row_points() - 1;
        c.hastighet = 3;
        c.p = 1;
        return c;
    }
};

// Lane 0: a straight, a two-sided junction, two straights; lane 1 the same around its own piece.
void two_lanes_of(RaceTrack& track, int lane1_piece, const RowCounts& rows1) {
    track.add_straights(0, 1);
    track.add(0, PIECE_SWITCH3, kJunction3);
    track.add_straights(0, 2);
    track.add_straights(1, 1);
    track.add(1, lane1_piece, rows1);
    track.add_straights(1, 2);
}
void partner_junctions(RaceTrack& t) {
    two_lanes_of(t, PIECE_SWITCH3, kJunction3);
}
void straight_beside(RaceTrack& t) {  // no junction beside lane 0's
    two_lanes_of(t, PIECE_RAK1, kStraight);
}
void crossover_beside(RaceTrack& t) {  // a crossover has rows 2 and 3
    two_lanes_of(t, PIECE_SWITCH1, kCrossover);
}
void two_sided_beside_a_short_lane(RaceTrack& t) {
    t.add_straights(0, 2);
    t.add(0, PIECE_SWITCH3, kJunction3);
    t.add_straights(1, 2);
}
void one_sided_beside_a_short_lane(RaceTrack& t) {
    t.add_straights(0, 2);
    t.add(0, PIECE_SWITCH2, kJunctionR, "r");
    t.add(1, PIECE_SWITCH1, kCrossover);
    t.add_straights(1, 1);
}
void one_lane(RaceTrack& t) {
    t.add_straights(0, 1);
    t.add(0, PIECE_SWITCH2, kJunctionL, "l");
    t.add_straights(0, 1);
}

// On the partner the distance carries over, the car stands on its arriving row, and that row
// ends in the left slot with the car no longer invincible.
void then_into_the_left_slot(obj_car& c, HeadlessGame& hg) {
    EXPECT_DOUBLE_EQ(c.ps_movd, 2);  // the distance carried over
    EXPECT_EQ(c.p, 0);
    const auto* partner = hg.world().get<obj_bitar>(hg.g().bi_at(1, 1));
    ASSERT_NE(partner, nullptr);
    EXPECT_DOUBLE_EQ(c.x, partner->ptx[SPAR_TO_LEFT][2]);
    EXPECT_DOUBLE_EQ(c.y, partner->pty[SPAR_TO_LEFT][2]);
    c.invincible = 1;
    c.ps_movd = 95;
    car_move_step(c);
    EXPECT_EQ(c.bana, 1);
    EXPECT_EQ(c.bit, 2);
    EXPECT_EQ(c.spar, SPAR_LEFT);
    EXPECT_EQ(c.invincible, 0);
}
// The straight has no arriving row: the car takes the slot that row ends in, and stays there.
void then_on_in_the_left_slot(obj_car& c, HeadlessGame&) {
    EXPECT_DOUBLE_EQ(c.x, 1102);
    EXPECT_DOUBLE_EQ(c.y, lane_y(1) - kSlotOffset);
    for (int i = 0; i < 100; ++i) car_move_step(c);
    EXPECT_EQ(c.spar, SPAR_LEFT);
    EXPECT_EQ(c.bana, 1);
}

// A car leaves a row of a switch piece toward another lane (or toward a lane that is not there)
// and lands on a piece and a row; some cases then follow it on.
struct LeavingCase {
    const char* name;
    void (*lay)(RaceTrack&);
    int bana, bit, spar;           // the row it leaves
    int to_bana, to_bit, to_spar;  // where it lands
    void (*then)(obj_car&, HeadlessGame&) = nullptr;
};

const LeavingCase kLeaving[] = {
    {"ToTheRightOntoThePartnerThenIntoTheLeftSlot", partner_junctions, 0, 1, SPAR_OUT_RIGHT, 1, 1,
     SPAR_TO_LEFT, then_into_the_left_slot},
    {"ToTheLeftOntoThePartnerOnTheArrivingRow", partner_junctions, 1, 1, SPAR_OUT_LEFT, 0, 1,
     SPAR_TO_RIGHT},
    {"WithoutAPartnerOntoTheSameNumberAndAlwaysOnARowThatExists", straight_beside, 0, 1,
     SPAR_OUT_RIGHT, 1, 1, SPAR_LEFT, then_on_in_the_left_slot},
    {"WithoutAPartnerAPieceWithTheArrivingRowKeepsIt", crossover_beside, 0, 1, SPAR_OUT_RIGHT, 1, 1,
     SPAR_TO_LEFT},
    // number 2 of a 2-piece lane: the piece before
    {"OffATwoSidedJunctionPastTheNewLanesEndOntoItsLastPiece", two_sided_beside_a_short_lane, 0, 2,
     SPAR_OUT_RIGHT, 1, 1, SPAR_LEFT},
    {"OffAOneSidedJunctionPastTheNewLanesEndOntoPieceZero", one_sided_beside_a_short_lane, 0, 2,
     SPAR_OUT_RIGHT, 1, 0, SPAR_TO_LEFT},
    {"TowardALaneThatIsNotThereTheCarStaysInItsSlot", one_lane, 0, 1, SPAR_OUT_LEFT, 0, 2,
     SPAR_LEFT},
};

class LeavingSwitch : public SwitchExit, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingSwitch, LandsOnARowThatExists) {
    const LeavingCase& k = GetParam();
    k.lay(track);
    obj_car& c = leaving(k.bana, k.bit, k.spar);
    car_move_step(c);
    EXPECT_EQ(c.bana, k.to_bana);
    EXPECT_EQ(c.bit, k.to_bit);
    EXPECT_EQ(c.spar, k.to_spar);
    if (k.then) k.then(c, hg);
}

INSTANTIATE_TEST_SUITE_P(Table, LeavingSwitch, ::testing::ValuesIn(kLeaving),
                         [](const ::testing::TestParamInfo<LeavingCase>& info) {
                             return std::string(info.param.name);
                         });

struct CrossingEnd {
    int piece;
    int spar, after;
    int invincible_after;
};

class CrossingEnds : public SwitchExit, public ::testing::WithParamInterface<CrossingEnd> {};

TEST_P(CrossingEnds, TheRowEndsInItsSlot) {
    const CrossingEnd e = GetParam();
    track.add(0, e.piece,
              e.piece == PIECE_SWITCH1   ? kCrossover
              : e.piece == PIECE_SWITCH3 ? kJunction3
                                         : RowCounts{192, 192, 96, 96, 0, 0});
    track.add_straights(0, 1);
    obj_car& c = leaving(0, 0, e.spar);
    c.invincible = 1;
    car_move_step(c);
    EXPECT_EQ(c.bit, 1);
    EXPECT_EQ(c.spar, e.after);
    EXPECT_EQ(c.invincible, e.invincible_after);
}

INSTANTIATE_TEST_SUITE_P(Rows, CrossingEnds,
                         ::testing::Values(CrossingEnd{PIECE_SWITCH1, SPAR_TO_RIGHT, SPAR_RIGHT, 0},
                                           CrossingEnd{PIECE_SWITCH1, SPAR_TO_LEFT, SPAR_LEFT, 0},
                                           CrossingEnd{PIECE_SWITCH1, SPAR_LEFT, SPAR_LEFT, 0},
                                           CrossingEnd{PIECE_SWITCH2, SPAR_TO_RIGHT, SPAR_RIGHT, 0},
                                           CrossingEnd{PIECE_SWITCH2, SPAR_RIGHT, SPAR_RIGHT, 1},
                                           CrossingEnd{PIECE_SWITCH3, SPAR_TO_LEFT, SPAR_LEFT, 0},
                                           CrossingEnd{PIECE_SWITCH3, SPAR_RIGHT, SPAR_RIGHT, 0}));

// ---------------------------------------------------------------- the crossing angle

TEST_F(CarTest, ACrossingCarIsDrawnAtTheCrossoversAngle) {
    race_piece& axis = track.add(0, PIECE_SWITCH1, kCrossover);
    double a = 7;
    EXPECT_FALSE(crossing_angle(axis, SPAR_TO_RIGHT, 16, a));
    EXPECT_TRUE(crossing_angle(axis, SPAR_TO_RIGHT, 16.5, a));
    EXPECT_DOUBLE_EQ(a, -11.62);
    EXPECT_TRUE(crossing_angle(axis, SPAR_TO_LEFT, 175.9, a));
    EXPECT_DOUBLE_EQ(a, 11.62);
    EXPECT_FALSE(crossing_angle(axis, SPAR_TO_LEFT, 176, a));
    EXPECT_FALSE(crossing_angle(axis, SPAR_LEFT, 100, a));
    axis.image_angle = 45;  // diagonal: the crossing lasts to 210
    EXPECT_TRUE(crossing_angle(axis, SPAR_TO_LEFT, 200, a));
    EXPECT_DOUBLE_EQ(a, 56.62);
    EXPECT_FALSE(crossing_angle(axis, SPAR_TO_LEFT, 210, a));

    obj_car& c = computer_car({0, 0, SPAR_TO_RIGHT, 50});
    c.hastighet = 2;
    c.slide = 3;
    car_move_step(c);
    EXPECT_DOUBLE_EQ(c.image_angle, 45 - 11.62 + 3);  // the slide comes on top
}

}  // namespace
}  // namespace sr::test
