// The computer driver: its throttle on the inner and outer slots of turns with and without a
// guard rail, the turn that limits it, its skill by difficulty (the cornering factor and the
// straight throttle with their timers), its lane-change decision on the switch pieces, and when
// its step runs. Tracks are laid in code along +x (car_fixture.hpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "race/car_ai.hpp"
#include "race/car_fixture.hpp"

namespace sr::test {
namespace {

constexpr RowCounts kTurn = {200, 200, 0, 0, 0, 0};

class AiTest : public CarTest {
  protected:
    // A computer car with a rally car's figures unless told otherwise.
    obj_car& driver(const CarPlace& at, double topspeed = 20, double grip = 0.7) {
        obj_car& c = car(at, topspeed, 0.7, 1, grip);
        c.Player = 0;
        return c;
    }
};

// ---------------------------------------------------------------- throttle into a turn

struct ThrottleCase {
    const char* what;
    int first;  // the piece the car is on: a straight or a crossover
    int spar;   // the car's row there
    int turn;
    const char* way;
    int ril;
    double turnspeed;
    double turn_s, med_staket, gas;
    int gasar;  // at a speed of 12 (a ratio of 0.6)
};

class DriverThrottle : public AiTest, public ::testing::WithParamInterface<ThrottleCase> {};

// topspeed 20, grip 0.7: gas = Turn_S x 0.7 / 20. At speed 12 the look-ahead (120 x turnspeed
// points from 50 points short of the first piece's end) ends on the turn.
TEST_P(DriverThrottle, AimsAtTheTurnsLimitForItsSlot) {
    const ThrottleCase k = GetParam();
    track.add(0, k.first, k.first == PIECE_SWITCH1 ? kCrossover : kStraight);
    track.add(0, k.turn, kTurn, k.way, k.ril);
    track.add_straights(0, 2);
    // 50 points short of the first piece's end.
    const int first_points = k.first == PIECE_SWITCH1 ? kCrossover[0] : kStraight[0];
    obj_car& c = driver({0, 0, k.spar, first_points - 50.0});
    c.turnspeed = k.turnspeed;
    c.hastighet = 12;
    c.med_staket = -1;  // untouched on an inner slot
    scr_ai_step(c);
    EXPECT_EQ(c.hastighet_bit, 1) << k.what;
    EXPECT_NEAR(c.Turn_S, k.turn_s, 1e-9) << k.what;
    EXPECT_NEAR(c.med_staket, k.med_staket, 1e-9) << k.what;
    EXPECT_NEAR(c.gas, k.gas, 1e-9) << k.what;
    EXPECT_EQ(c.gasar, k.gasar) << k.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DriverThrottle,
    ::testing::Values(
        ThrottleCase{"inner, left turn", PIECE_RAK1, SPAR_LEFT, PIECE_TURN3, "l", 0, 1, 15, -1,
                     0.525, 0},
        ThrottleCase{"inner beside a rail: the rail does not count", PIECE_RAK1, SPAR_LEFT,
                     PIECE_TURN3, "l", 1, 1, 15, -1, 0.525, 0},
        ThrottleCase{"inner, right turn", PIECE_RAK1, SPAR_RIGHT, PIECE_TURN3, "r", 1, 1, 15, -1,
                     0.525, 0},
        ThrottleCase{"outer without a rail", PIECE_RAK1, SPAR_RIGHT, PIECE_TURN3, "l", 0, 1, 17, 1,
                     0.595, 0},
        ThrottleCase{"outer with a rail", PIECE_RAK1, SPAR_RIGHT, PIECE_TURN3, "l", 1, 1, 25.5, 1.5,
                     0.8925, 1},
        ThrottleCase{"outer of a right turn with a rail", PIECE_RAK1, SPAR_LEFT, PIECE_TURN3, "r",
                     1, 1, 25.5, 1.5, 0.8925, 1},
        ThrottleCase{"hairpin, inner", PIECE_RAK1, SPAR_RIGHT, PIECE_TURN1, "r", 0, 1, 2, -1, 0.07,
                     0},
        ThrottleCase{"hairpin, outer with a rail", PIECE_RAK1, SPAR_LEFT, PIECE_TURN1, "r", 1, 1,
                     10.5, 1.5, 0.3675, 0},
        ThrottleCase{"widest turn, outer with a rail: at most full throttle", PIECE_RAK1, SPAR_LEFT,
                     PIECE_TURN6, "r", 1, 1, 44.55, 1.5, 1, 1},
        ThrottleCase{"turnspeed above 1 aims beyond the limit", PIECE_RAK1, SPAR_LEFT, PIECE_TURN2,
                     "l", 0, 1.2, 12, -1, 0.42, 0},
        ThrottleCase{"turnspeed below 1 stays under it", PIECE_RAK1, SPAR_LEFT, PIECE_TURN4, "r", 0,
                     0.5, 10.75, 1, 0.37625, 0},
        // Crossing to the right slot, the car looks into the turn on SPAR_RIGHT: its inner slot.
        ThrottleCase{"the slot is the look-ahead's, not the car's", PIECE_SWITCH1, SPAR_TO_RIGHT,
                     PIECE_TURN3, "r", 1, 1, 15, -1, 0.525, 0}));

TEST_F(AiTest, WithNoTurnAheadTheDriverTakesItsStraightThrottle) {
    track.add_straights(0, 4);
    obj_car& c = driver({0, 0, SPAR_LEFT, 50});
    c.straight_gas = 0.9;
    c.hastighet = 19;  // 0.95 of its top speed: over the straight throttle
    scr_ai_step(c);
    EXPECT_EQ(c.hastighet_bit, AI_NO_TURN);
    EXPECT_DOUBLE_EQ(c.gas, 0.9);
    EXPECT_EQ(c.gasar, 0);
    c.hastighet = 10;
    scr_ai_step(c);
    EXPECT_EQ(c.gasar, 1);
}

// ---------------------------------------------------------------- the limiting turn

constexpr RowCounts kPiece = {100, 100, 0, 0, 0, 0};
constexpr int R = PIECE_RAK1, H = PIECE_TURN1, T2 = PIECE_TURN2, T3 = PIECE_TURN3, T4 = PIECE_TURN4,
              T5 = PIECE_TURN5;

struct ScanCase {
    const char* what;
    std::vector<int> pieces;  // 100 points each
    int bit;
    double ps_movd, speed;  // brake 1, turnspeed 1: the look-ahead is 10 x speed
    int limiting;
};

class LimitingTurn : public AiTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(LimitingTurn, IsTheFirstTurnItSees) {
    const ScanCase k = GetParam();
    for (int kind : k.pieces) track.add(0, kind, kPiece, "l");
    obj_car& c = driver({0, k.bit, SPAR_LEFT, k.ps_movd});
    c.hastighet = k.speed;
    scr_ai_step(c);
    EXPECT_EQ(c.hastighet_bit, k.limiting) << k.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LimitingTurn,
    ::testing::Values(
        ScanCase{"standing still looks 0 ahead: a turn ahead does not count",
                 {R, T3, R},
                 0,
                 90,
                 0,
                 AI_NO_TURN},
        ScanCase{"standing still on a turn: its own piece limits", {R, T3, R}, 1, 10, 0, 1},
        ScanCase{"the look-ahead's own piece", {R, T3, R}, 0, 50, 6, 1},
        ScanCase{"a turn passed over by the look-ahead", {R, T4, R, R}, 0, 50, 20, 1},
        ScanCase{"a turn further ahead is taken alone", {R, T4, T2, R}, 0, 50, 20, 1},
        ScanCase{"on a turn, the next one tighter", {T4, T2, R, R}, 0, 50, 10, 1},
        ScanCase{"on a turn, the next one wider", {T4, T5, R, R}, 0, 50, 10, 0},
        ScanCase{"on a turn, a turn and then the hairpin", {T4, T5, H, R}, 0, 50, 10, 2},
        ScanCase{"on a turn, a straight next", {T4, R, T2, R}, 0, 50, 10, 0},
        ScanCase{"over the lap's end: the lane's last piece", {R, R, T3}, 1, 50, 20, 2},
        ScanCase{"over the lap's end onto a turn at piece 0", {T3, R, R}, 1, 50, 20, 0},
        ScanCase{"over the lap's end, no turn", {R, R, R}, 1, 50, 20, AI_NO_TURN}));

// ---------------------------------------------------------------- skill by difficulty

struct DifficultyCase {
    int Networkplay, cup_nr;
    double expected;
};

class RaceDifficulty : public AiTest, public ::testing::WithParamInterface<DifficultyCase> {};

TEST_P(RaceDifficulty, IsTheOneTheRacePays) {
    const DifficultyCase k = GetParam();
    g().Difficulty = DIFFICULTY_EASY;
    g().Cup_difficulty = DIFFICULTY_HARD;
    g().NetDifficulty = DIFFICULTY_PRO;
    g().Networkplay = k.Networkplay;
    g().cup_nr = k.cup_nr;
    EXPECT_DOUBLE_EQ(race_difficulty(g()), k.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RaceDifficulty,
                         ::testing::Values(DifficultyCase{0, CUPNR_NONE, DIFFICULTY_EASY},
                                           DifficultyCase{0, CUPNR_STOCK, DIFFICULTY_HARD},
                                           DifficultyCase{1, CUPNR_NONE, DIFFICULTY_PRO}));

struct Spread {
    const char* name;
    double d;
};

class SkillSpread : public AiTest, public ::testing::WithParamInterface<Spread> {};

// turnspeed in [1 - D/4, 1 + D/4); straight_gas in (1 - D/6, 1] when the player's own difficulty
// is above "Hard", else 1 for good.
TEST_P(SkillSpread, WidensTheEasierTheDifficulty) {
    const Spread k = GetParam();
    g().Difficulty = k.d;
    track.add_straights(0, 4);
    obj_car& c = driver({0, 0, SPAR_LEFT, 50});
    double lo = 10, hi = -10;
    for (int i = 0; i < 400; ++i) {
        c.timer_turnspeed = 0;
        car_ai_step(c);
        EXPECT_EQ(c.timer_turnspeed, AI_TURNSPEED_EVERY - 1);
        lo = std::min(lo, c.turnspeed);
        hi = std::max(hi, c.turnspeed);
    }
    const double half = k.d / 4;
    EXPECT_GE(lo, 1 - half) << k.name;
    EXPECT_LT(hi, 1 + half) << k.name;
    EXPECT_LT(lo, 1 - 0.9 * half) << k.name << ": the draws fill the range";
    EXPECT_GT(hi, 1 + 0.9 * half) << k.name;

    lo = 10, hi = -10;
    for (int i = 0; i < 400; ++i) {
        c.clear_timer(CAR_TIMER_STRAIGHT_GAS);
        car_straight_gas_timer(c);
        lo = std::min(lo, c.straight_gas);
        hi = std::max(hi, c.straight_gas);
    }
    if (k.d > DIFFICULTY_HARD) {
        EXPECT_GT(lo, 1 - k.d / 6) << k.name;
        EXPECT_LT(lo, 1 - 0.9 * k.d / 6) << k.name;
        EXPECT_LE(hi, 1) << k.name;
        EXPECT_EQ(c.timer(CAR_TIMER_STRAIGHT_GAS), AI_STRAIGHT_GAS_EVERY) << "starts again";
    } else {
        EXPECT_EQ(lo, 1) << k.name;
        EXPECT_EQ(hi, 1) << k.name;
        EXPECT_EQ(c.timer(CAR_TIMER_STRAIGHT_GAS), -1) << "not started again";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SkillSpread,
                         ::testing::Values(Spread{"Pro", DIFFICULTY_PRO},
                                           Spread{"Hard", DIFFICULTY_HARD},
                                           Spread{"Medium", DIFFICULTY_MEDIUM},
                                           Spread{"Easy", DIFFICULTY_EASY},
                                           Spread{"Very Easy", DIFFICULTY_VERY_EASY}));

// The straight throttle follows the player's own setting, with the race's spread: a cup at
// "Medium" keeps full throttle for a player set to "Hard", and a cup at "Pro" for a player set
// to "Medium" draws within 1/60 of full.
TEST_F(AiTest, TheStraightThrottleTestsThePlayersOwnDifficulty) {
    track.add_straights(0, 4);
    obj_car& c = driver({0, 0, SPAR_LEFT, 50});
    g().cup_nr = CUPNR_RALLY;
    g().Cup_difficulty = DIFFICULTY_MEDIUM;
    g().Difficulty = DIFFICULTY_HARD;
    hg.run(AI_STRAIGHT_GAS_EVERY);
    EXPECT_EQ(c.straight_gas, 1);
    EXPECT_EQ(c.timer(CAR_TIMER_STRAIGHT_GAS), -1);

    obj_car& d = driver({0, 0, SPAR_RIGHT, 50});
    g().Cup_difficulty = DIFFICULTY_PRO;
    g().Difficulty = DIFFICULTY_MEDIUM;
    bool drawn = false;
    for (int redraw = 0; redraw < 5; ++redraw) {
        hg.run(AI_STRAIGHT_GAS_EVERY);
        EXPECT_GT(d.straight_gas, 1 - DIFFICULTY_PRO / 6);
        drawn = drawn || d.straight_gas < 1;
    }
    EXPECT_TRUE(drawn);
}

// turnspeed stays 1 for the first 30 steps of driving, is drawn in the 31st and then every 90;
// the straight-throttle timer counts on while the race is paused, the driving does not.
TEST_F(AiTest, TheSkillTimersRunOnTheirOwnClocks) {
    g().Difficulty = DIFFICULTY_VERY_EASY;
    track.add_straights(0, 30);
    obj_car& c = driver({0, 0, SPAR_LEFT, 0});
    hg.run(AI_STRAIGHT_GAS_EVERY - 1);
    EXPECT_EQ(c.straight_gas, 1);
    hg.run(1);  // the 30th step after its creation: the straight throttle is drawn
    EXPECT_NE(c.straight_gas, 1);
    EXPECT_EQ(c.turnspeed, 1);  // after 30 steps of driving
    EXPECT_EQ(c.timer_turnspeed, 0);
    hg.run(1);
    const double first = c.turnspeed;
    EXPECT_NE(first, 1);
    EXPECT_EQ(c.timer_turnspeed, AI_TURNSPEED_EVERY - 1);

    g().PAUSE = 1;
    const double gas_before = c.straight_gas;
    hg.run(AI_STRAIGHT_GAS_EVERY);
    EXPECT_NE(c.straight_gas, gas_before) << "redrawn while paused";
    EXPECT_EQ(c.timer_turnspeed, AI_TURNSPEED_EVERY - 1) << "no driving while paused";
    g().PAUSE = 0;
    hg.run(AI_TURNSPEED_EVERY - 1);
    EXPECT_EQ(c.turnspeed, first);
    EXPECT_EQ(c.timer_turnspeed, 0);
    hg.run(1);
    EXPECT_NE(c.turnspeed, first);
    EXPECT_EQ(c.timer_turnspeed, AI_TURNSPEED_EVERY - 1);
}

// ---------------------------------------------------------------- when the driver drives

struct GateCase {
    const char* what;
    int GO, PAUSE, Networkplay, finish, Player, networkcar, crash;
    bool drives;
};

class DriverStep : public AiTest, public ::testing::WithParamInterface<GateCase> {};

// One step of the car; the driver ran when its turnspeed count went down.
TEST_P(DriverStep, RunsForAComputerCarFromGoUntilItFinishes) {
    const GateCase k = GetParam();
    track.add_straights(0, 3);
    obj_car& c = driver({0, 0, SPAR_LEFT, 50});
    g().GO = k.GO;
    g().PAUSE = k.PAUSE;
    g().Networkplay = k.Networkplay;
    c.finish = k.finish;
    c.Player = k.Player;
    c.networkcar = k.networkcar;
    c.crash = k.crash;
    hg.run(1);
    EXPECT_EQ(c.timer_turnspeed, k.drives ? AI_TURNSPEED_FIRST - 1 : AI_TURNSPEED_FIRST) << k.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DriverStep,
    ::testing::Values(GateCase{"a computer car racing", 1, 0, 0, 0, 0, 0, CRASH_ON_TRACK, true},
                      GateCase{"before GO", 0, 0, 0, 0, 0, 0, CRASH_ON_TRACK, false},
                      GateCase{"finished", 1, 0, 0, 1, 0, 0, CRASH_ON_TRACK, false},
                      GateCase{"a paused single race", 1, 1, 0, 0, 0, 0, CRASH_ON_TRACK, false},
                      GateCase{"a paused network race", 1, 1, 1, 0, 0, 0, CRASH_ON_TRACK, true},
                      GateCase{"off the track", 1, 0, 0, 0, 0, 0, CRASH_OFF_TRACK, true},
                      GateCase{"the player's car", 1, 0, 0, 0, 1, 0, CRASH_ON_TRACK, false},
                      GateCase{"a remote car", 1, 0, 1, 0, 0, 1, CRASH_ON_TRACK, false}));

// A "Pro" driver runs flat out on the straight, brakes as its look-ahead reaches the turn, takes
// the turn at its limit without leaving the slot and opens up again after it.
TEST_F(AiTest, AProDriverBrakesForTheTurnAndStaysInItsSlot) {
    g().Difficulty = DIFFICULTY_PRO;
    track.add_straights(0, 8);
    track.add(0, PIECE_TURN3, {300, 300, 0, 0, 0, 0}, "l");
    track.add_straights(0, 6);
    obj_car& c = car({0, 0, SPAR_LEFT, 0}, 22, 0.7, 1, 0.7);  // a rally car's figures
    c.Player = 0;
    double top = 0, in_turn_max = 0, in_turn_last = 0, slide = 0;
    bool braked = false;
    ASSERT_TRUE(hg.run_until(
        [&] {
            if (c.bit < 8) top = std::max(top, c.hastighet);
            if (c.bit < 8 && c.gasar == 0) braked = true;
            if (c.bit == 8) {
                in_turn_max = std::max(in_turn_max, c.hastighet);
                in_turn_last = c.hastighet;
            }
            slide = std::max(slide, std::fabs(c.slide));
            return c.bit == 10 || c.crash != CRASH_ON_TRACK;
        },
        400));
    EXPECT_EQ(c.crash, CRASH_ON_TRACK);
    EXPECT_DOUBLE_EQ(top, 22);
    EXPECT_TRUE(braked) << "it brakes before the turn";
    EXPECT_LT(in_turn_max, 22 * 0.75);
    EXPECT_NEAR(in_turn_last, 15 * 0.7, 0.41) << "at the turn's limit, within 2.5 percent";
    EXPECT_LT(slide, SLIDE_CRASH);
    EXPECT_EQ(c.gas, 1) << "full throttle again on the straight after it";
}

// ---------------------------------------------------------------- lane changes

enum class Side { None, Left, Right };

struct SwitchCase {
    const char* what;
    int piece;
    const char* way;
    int spar;
    Side probed;
};

class DriverSwitch : public AiTest, public ::testing::WithParamInterface<SwitchCase> {
  protected:
    void SetUp() override {
        AiTest::SetUp();
        const SwitchCase k = GetParam();
        const bool left = std::string_view(k.way) == "l";
        const RowCounts rows = k.piece == PIECE_SWITCH1   ? kCrossover
                               : k.piece == PIECE_SWITCH3 ? kJunction3
                               : k.piece == PIECE_SWITCH2 ? (left ? kJunctionL : kJunctionR)
                                                          : kStraight;
        track.add(0, k.piece, rows, k.way);
        track.add_straights(0, 2);
    }
    // How many of n decisions ask for the change.
    int asks(obj_car& c, int n) {
        int yes = 0;
        for (int i = 0; i < n; ++i) {
            c.byt = 7;
            scr_ai_switch(c);
            EXPECT_TRUE(c.byt == 0 || c.byt == 1);
            yes += c.byt == 1 ? 1 : 0;
        }
        return yes;
    }
    // A car standing `dy` to the side (positive: to the right of heading 0) and `dx` ahead.
    obj_car& stand_beside(const obj_car& c, double dx, double dy) {
        obj_car& other = car({0, 2, SPAR_LEFT, 0});
        other.x = c.x + dx;
        other.y = c.y + dy;
        return other;
    }
};

// The car stands at point 10 of its row heading 0; the probes lie 33 px to the side of it and
// of the point one car length (40 points) ahead.
TEST_P(DriverSwitch, AsksOneTimeInFiveWhenTheSideItLeadsToIsFree) {
    const SwitchCase k = GetParam();
    obj_car& c = driver({0, 0, k.spar, 10});
    constexpr int kTries = 500;
    if (k.probed == Side::None) {
        EXPECT_EQ(asks(c, kTries), 0) << k.what;
        return;
    }
    const int free = asks(c, kTries);
    EXPECT_GT(free, kTries / 5 - 40) << k.what;
    EXPECT_LT(free, kTries / 5 + 40) << k.what;
    const double side = k.probed == Side::Right ? 1 : -1;
    stand_beside(c, 0, -side * SLOT_SPACING);  // on the other side: no matter
    EXPECT_GT(asks(c, kTries), 0) << k.what;
    // Clear of the car but beside the point ahead, then right beside the car.
    obj_car& ahead = stand_beside(c, kCarLength + 25, side * SLOT_SPACING);
    EXPECT_EQ(asks(c, kTries), 0) << k.what << ": a car beside the point ahead";
    hg.world().destroy(ahead);
    stand_beside(c, 0, side * SLOT_SPACING);
    EXPECT_EQ(asks(c, kTries), 0) << k.what << ": a car beside it";
}

INSTANTIATE_TEST_SUITE_P(
    Table, DriverSwitch,
    ::testing::Values(
        SwitchCase{"crossover from the left slot", PIECE_SWITCH1, "r", SPAR_LEFT, Side::Right},
        SwitchCase{"crossover from the right slot", PIECE_SWITCH1, "r", SPAR_RIGHT, Side::Left},
        SwitchCase{"one-sided junction to the right", PIECE_SWITCH2, "r", SPAR_RIGHT, Side::Right},
        SwitchCase{"one-sided junction to the left", PIECE_SWITCH2, "l", SPAR_LEFT, Side::Left},
        SwitchCase{"one-sided junction, the slot away from its side", PIECE_SWITCH2, "r", SPAR_LEFT,
                   Side::None},
        SwitchCase{"one-sided junction, the slot away from its side", PIECE_SWITCH2, "l",
                   SPAR_RIGHT, Side::None},
        SwitchCase{"two-sided junction from the right slot", PIECE_SWITCH3, "r", SPAR_RIGHT,
                   Side::Right},
        SwitchCase{"two-sided junction from the left slot", PIECE_SWITCH3, "l", SPAR_LEFT,
                   Side::Left},
        SwitchCase{"already crossing", PIECE_SWITCH1, "r", SPAR_TO_RIGHT, Side::None},
        SwitchCase{"arrived from the next lane", PIECE_SWITCH3, "r", SPAR_TO_LEFT, Side::None},
        SwitchCase{"a straight", PIECE_RAK1, "r", SPAR_LEFT, Side::None}));

// The decision runs in one step of three; between runs the request keeps its value.
TEST_F(AiTest, TheLaneChangeCheckRunsInOneStepOfThree) {
    track.add(0, PIECE_SWITCH1, kCrossover);
    track.add_straights(0, 2);
    obj_car& c = driver({0, 0, SPAR_LEFT, 10});
    constexpr int kSteps = 600;
    int ran = 0;
    for (int i = 0; i < kSteps; ++i) {
        c.byt = 7;
        car_ai_step(c);
        ran += c.byt != 7 ? 1 : 0;
    }
    EXPECT_GT(ran, kSteps / 3 - 50);
    EXPECT_LT(ran, kSteps / 3 + 50);
}

// Driving over a row of crossovers the driver changes slots now and then, and never while a car
// runs beside it.
TEST_F(AiTest, ADriverCrossesOverOnlyWithAFreeSlotBesideIt) {
    for (int i = 0; i < 12; ++i) track.add(0, PIECE_SWITCH1, kCrossover);
    track.add_straights(0, 2);
    auto crossings = [&](bool blocked) {
        obj_car& c = driver({0, 0, SPAR_LEFT, 0});
        obj_car* beside = nullptr;
        if (blocked) {
            // A finished car standing still, kept level with the driver in the other slot.
            beside = &car({0, 0, SPAR_RIGHT, 0});
            beside->finish = 1;
        }
        int n = 0, row = c.spar;
        hg.run_until(
            [&] {
                if (c.spar != row && (c.spar == SPAR_TO_RIGHT || c.spar == SPAR_TO_LEFT)) ++n;
                row = c.spar;
                if (beside) {
                    beside->x = c.x;
                    beside->y = c.y + 2 * kSlotOffset;
                }
                return c.bit >= 12;
            },
            2000);
        hg.world().destroy(c);
        if (beside) hg.world().destroy(*beside);
        return n;
    };
    int free = 0;
    for (int lap = 0; lap < 4; ++lap) free += crossings(false);
    EXPECT_GT(free, 0);
    EXPECT_EQ(crossings(true), 0);
}

}  // namespace
}  // namespace sr::test
