// The slot car's own motion: the throttle table and the player's hands, acceleration and braking,
// the cornering onsets on inner and outer slots with and without rails, the slingshot, the crash
// threshold, movement from piece to piece with its heading, the pause, the remote car's dead
// reckoning with the checks on received states, and the state message.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/message_box.hpp"
#include "race/car_fixture.hpp"
#include "race/car_input.hpp"
#include "race/car_motion.hpp"
#include "race/car_speed.hpp"
#include "race/car_state_message.hpp"

namespace sr::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The figures the speed tests drive a car with: the throttle held at `gas` (accelerating) from
// `speed` on.
struct Figures {
    double grip = 1, topspeed = 100, ax = 0, gas = 0.2, speed = 0;
};
obj_car& driven(obj_car& c, const Figures& f) {
    c.grip = f.grip;
    c.topspeed = f.topspeed;
    c.ax = f.ax;
    c.gas = f.gas;
    c.gasar = 1;
    c.hastighet = f.speed;
    return c;
}

// ---------------------------------------------------------------- the throttle table

struct ThrottleCase {
    int invert_controls, accel_size;
    double y, gas;
};

class ThrottleTable : public ::testing::TestWithParam<ThrottleCase> {};

TEST_P(ThrottleTable, FingerHeightGivesTheThrottle) {
    const ThrottleCase c = GetParam();
    EXPECT_DOUBLE_EQ(throttle_from_touch(c.y, c.invert_controls, c.accel_size), c.gas)
        << "invert " << c.invert_controls << " size " << c.accel_size << " y " << c.y;
}

INSTANTIATE_TEST_SUITE_P(
    Options, ThrottleTable,
    ::testing::Values(
        // "Accelerate Up", "Size Small": full at 320 and above, none at 460 and below
        ThrottleCase{1, 0, 320, 1}, ThrottleCase{1, 0, 250, 1}, ThrottleCase{1, 0, 460, 0},
        ThrottleCase{1, 0, 479, 0}, ThrottleCase{1, 0, 390, 0.5},
        // "Accelerate Up", "Size Large"
        ThrottleCase{1, 1, 230, 1}, ThrottleCase{1, 1, 450, 0}, ThrottleCase{1, 1, 340, 0.5},
        // "Accelerate Down", "Size Small"
        ThrottleCase{0, 0, 200, 0}, ThrottleCase{0, 0, 340, 1}, ThrottleCase{0, 0, 270, 0.5},
        // "Accelerate Down", "Size Large": none at 125, full at 345
        ThrottleCase{0, 1, 125, 0}, ThrottleCase{0, 1, 20, 0}, ThrottleCase{0, 1, 345, 1},
        ThrottleCase{0, 1, 470, 1}, ThrottleCase{0, 1, 235, 0.5}));

// ---------------------------------------------------------------- the player's hands

class PlayerInput : public CarTest {
  protected:
    void SetUp() override {
        CarTest::SetUp();
        track.add_straights(0, 20);
        g().invert_controls = 1;  // "Accelerate Up"
        g().accel_size = 0;       // "Size Small"
    }
};

TEST_F(PlayerInput, RightHalfThrottlesLeftHalfAsksForALaneChange) {
    obj_car& c = car({0, 0, SPAR_LEFT, 0}, 20, 2, 1);
    hg.press(600, 320);  // full throttle
    EXPECT_DOUBLE_EQ(c.gas, 1);
    EXPECT_EQ(c.gasar, 1);
    EXPECT_DOUBLE_EQ(c.hastighet, 2);  // the input comes before the speed in the same step
    EXPECT_EQ(c.byt, 0);
    hg.run(4);
    EXPECT_DOUBLE_EQ(c.hastighet, 10);

    hg.move(600, 390);  // half throttle while running at half speed: keeps accelerating
    EXPECT_DOUBLE_EQ(c.gas, 0.5);
    EXPECT_EQ(c.gasar, 1);
    EXPECT_DOUBLE_EQ(c.hastighet, 10);  // cut to the aim
    hg.move(600, 420);                  // below the speed ratio: brakes
    EXPECT_EQ(c.gasar, 0);
    EXPECT_DOUBLE_EQ(c.hastighet, 9);

    hg.release();  // lifting the finger brakes by `brake`
    EXPECT_DOUBLE_EQ(c.gas, 0);
    EXPECT_EQ(c.gasar, 0);
    EXPECT_DOUBLE_EQ(c.hastighet, 8);

    hg.press(100, 300, 1);  // left half
    EXPECT_EQ(c.byt, 1);
    hg.release(1);
    EXPECT_EQ(c.byt, 0);
}

TEST_F(PlayerInput, TouchOneDecidesWhenBothFingersThrottle) {
    obj_car& c = car({0, 0, SPAR_LEFT, 0});
    hg.input().press(hg.next_step(), 0, 600, 460);  // none
    hg.input().press(hg.next_step(), 1, 700, 320);  // full
    hg.run(1);
    EXPECT_DOUBLE_EQ(c.gas, 1);
}

TEST_F(PlayerInput, KeysAtAnyTimeAndAThrottleEndsStandingStill) {
    obj_car& c = car({0, 0, SPAR_LEFT, 0});
    c.stilla = 1;
    c.image_alpha = 0.5;
    g().PAUSE = 1;  // key events still reach the car
    hg.input().key(hg.next_step(), Key::Up, true);
    hg.input().key(hg.next_step(), Key::Space, true);
    hg.run(1);
    EXPECT_DOUBLE_EQ(c.gas, 1);
    EXPECT_EQ(c.byt, 1);
    EXPECT_EQ(c.stilla, 0);
    EXPECT_DOUBLE_EQ(c.image_alpha, 1);
    EXPECT_DOUBLE_EQ(c.hastighet, 0);  // paused: no speed work
    hg.input().key(hg.next_step(), Key::Up, false);
    hg.input().key(hg.next_step(), Key::Space, false);
    hg.run(1);
    EXPECT_DOUBLE_EQ(c.gas, 0);
    EXPECT_EQ(c.byt, 0);

    g().PAUSE = 0;
    c.stilla = 1;
    c.image_alpha = 0.5;
    hg.press(600, 400);
    EXPECT_EQ(c.stilla, 0);
    EXPECT_DOUBLE_EQ(c.image_alpha, 1);
}

// ---------------------------------------------------------------- acceleration and braking

TEST_F(PlayerInput, AcceleratesToTopSpeedAndHoldsIt) {
    obj_car& c = car({0, 0, SPAR_LEFT, 0}, 22, 0.7, 1);
    hg.input().key_hold(hg.next_step(), hg.next_step() + 39, Key::Up);
    std::vector<double> speeds;
    for (int i = 0; i < 40; ++i) {
        hg.run(1);
        speeds.push_back(c.hastighet);
    }
    for (int i = 0; i < 31; ++i)
        EXPECT_NEAR(speeds[static_cast<std::size_t>(i)], 0.7 * (i + 1), 1e-9);
    for (int i = 31; i < 40; ++i) EXPECT_DOUBLE_EQ(speeds[static_cast<std::size_t>(i)], 22);
    hg.run(1);  // the key is up: brakes by 1
    EXPECT_DOUBLE_EQ(c.hastighet, 21);
}

TEST_F(CarTest, BeforeTheStartEveryCarStandsAndFromTheStartTheyDrive) {
    track.add_straights(0, 3);
    g().GO = 0;
    obj_car& player = car({0, 0, SPAR_LEFT, 50});
    obj_car& computer = computer_car({0, 0, SPAR_RIGHT, 50});
    hg.input().key_hold(hg.next_step(), hg.next_step() + 9, Key::Up);
    hg.run(5);
    EXPECT_DOUBLE_EQ(player.gas, 1);  // the input is read
    EXPECT_DOUBLE_EQ(player.hastighet, 0);
    EXPECT_DOUBLE_EQ(player.ps_movd, 50);
    EXPECT_DOUBLE_EQ(computer.hastighet, 0);
    EXPECT_DOUBLE_EQ(computer.ps_movd, 50);
    g().GO = 1;
    hg.run(3);
    EXPECT_GT(player.ps_movd, 50);
    EXPECT_GT(computer.gas, 0);  // its driver takes over at the start
    EXPECT_GT(computer.ps_movd, 50);
}

TEST_F(CarTest, ARemoteCarIsCutToItsThrottleAtOnce) {
    track.add_straights(0, 3);
    obj_car& c = remote_car({0, 0, SPAR_LEFT, 0});
    c.hastighet = 18;
    c.gas = 0.5;
    c.gasar = 1;
    car_speed_step(c);
    EXPECT_DOUBLE_EQ(c.hastighet, 10);
}

// ---------------------------------------------------------------- cornering onsets

// One step of speed and cornering on a lone piece from slide 0, at a steady speed.
struct CornerCase {
    const char* what;
    int piece;
    const char* way;
    int spar, ril;
    double grip, speed;
    int vilket_spar;
    double rails, slide, rail_slide;
};

class CorneringOnset : public CarTest, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(CorneringOnset, LoadAgainstTheLimit) {
    const CornerCase k = GetParam();
    track.add(0, k.piece, {200, 200, 0, 0, 0, 0}, k.way, k.ril);
    // Gas 0.1 aims far above the speed, and throws no sparks.
    obj_car& c = driven(computer_car({0, 0, k.spar, 10}),
                        {.grip = k.grip, .topspeed = 1000, .gas = 0.1, .speed = k.speed});
    c.rails = RAILS_GUARD;  // what the last turn left: kept on a piece that is no turn
    car_speed_step(c);
    EXPECT_EQ(c.vilket_spar, k.vilket_spar) << k.what;
    EXPECT_DOUBLE_EQ(c.rails, k.rails) << k.what;
    EXPECT_NEAR(c.slide, k.slide, 1e-9) << k.what;
    EXPECT_NEAR(c.rail_slide, k.rail_slide, 1e-9) << k.what;
    EXPECT_EQ(c.crash, CRASH_ON_TRACK) << k.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CorneringOnset,
    ::testing::Values(
        CornerCase{"hairpin inner at its limit", PIECE_TURN1, "l", SPAR_LEFT, 0, 0.7, 1.4, 0, 1, 0,
                   0},
        CornerCase{"hairpin inner just above", PIECE_TURN1, "l", SPAR_LEFT, 0, 0.7, 1.47, 0, 1, 0.1,
                   0},
        CornerCase{"hairpin inner, right turn", PIECE_TURN1, "r", SPAR_RIGHT, 0, 0.7, 1.47, 0, 1,
                   -0.1, 0},
        CornerCase{"hairpin outer", PIECE_TURN1, "l", SPAR_RIGHT, 0, 1, 7.5, 1, 1, 0.5, 0},
        CornerCase{"turn2 outer without a rail", PIECE_TURN2, "l", SPAR_RIGHT, 0, 0.8, 12, 3, 1,
                   2.5, 0},
        CornerCase{"turn2 outer with a rail, within 1.5 x", PIECE_TURN2, "l", SPAR_RIGHT, 1, 0.8,
                   12, 3, 1.5, 0, 0},
        CornerCase{"turn2 outer with a rail, above 1.5 x", PIECE_TURN2, "l", SPAR_RIGHT, 1, 0.8, 16,
                   3, 1.5, 0, 1.25},
        CornerCase{"turn2 outer with a rail, right turn", PIECE_TURN2, "r", SPAR_LEFT, 1, 0.8, 16,
                   3, 1.5, 0, -1.25},
        CornerCase{"turn2 inner ignores the rail", PIECE_TURN2, "l", SPAR_LEFT, 1, 0.8, 9.6, 2, 1,
                   2, 0},
        CornerCase{"turn3 inner", PIECE_TURN3, "r", SPAR_RIGHT, 0, 1, 16, 4, 1, -1, 0},
        CornerCase{"turn4 outer", PIECE_TURN4, "r", SPAR_LEFT, 0, 1, 22, 7, 1, -0.5, 0},
        CornerCase{"turn5 inner", PIECE_TURN5, "l", SPAR_LEFT, 0, 1, 24.6, 8, 1, 1, 0},
        CornerCase{"turn6 outer", PIECE_TURN6, "l", SPAR_RIGHT, 0, 0.8, 24, 11, 1, 0.3, 0},
        CornerCase{"a straight: no limit, the rail factor kept", PIECE_RAK1, "r", SPAR_LEFT, 0, 0.5,
                   25, VILKET_SPAR_NONE, 1.5, 0, 0}));

TEST(CorneringTable, LimitsByTurnAndSlot) {
    const auto& t = turn_maxh_table();
    const struct {
        int piece;
        double inner, outer;
    } limits[] = {{PIECE_TURN1, 2, 7},       {PIECE_TURN2, 10, 12.5},   {PIECE_TURN3, 15, 17},
                  {PIECE_TURN4, 19.2, 21.5}, {PIECE_TURN5, 23.6, 25.7}, {PIECE_TURN6, 27.6, 29.7}};
    for (const auto& l : limits) {
        EXPECT_DOUBLE_EQ(t[static_cast<std::size_t>(turn_entry(l.piece, true))], l.inner);
        EXPECT_DOUBLE_EQ(t[static_cast<std::size_t>(turn_entry(l.piece, false))], l.outer);
    }
    EXPECT_EQ(turn_entry(PIECE_SWITCH1, true), VILKET_SPAR_NONE);
}

TEST_F(CarTest, OverTheLimitTheSlideGrowsAndDragsTheSpeed) {
    // Speed 12, grip 0.8 on the outer slot of a left PIECE_TURN2 without a rail: load 15 against
    // 12.5, the slide grows by 2.5 a step and costs |slide| / 40 of speed.
    track.add(0, PIECE_TURN2, {300, 300, 0, 0, 0, 0}, "l");
    // Acceleration 100: always back up to the aim before the drag.
    obj_car& c = driven(computer_car({0, 0, SPAR_RIGHT, 0}), {.grip = 0.8, .ax = 100, .gas = 0.12});
    car_speed_step(c);
    EXPECT_DOUBLE_EQ(c.slide, 2.5);
    EXPECT_DOUBLE_EQ(c.hastighet, 12);
    car_speed_step(c);
    EXPECT_DOUBLE_EQ(c.hastighet, 12 - 2.5 / 40);
    EXPECT_NEAR(c.slide, 2.5 + (12 - 2.5 / 40) / 0.8 - 12.5, 1e-9);
}

TEST_F(CarTest, BesideARailTheCarNeverDriftsAndSparksAboveOnePointThree) {
    track.add(0, PIECE_TURN2, {300, 300, 0, 0, 0, 0}, "l", 1);
    // Speed 17: load 17 above 1.3 x 12.5.
    obj_car& c = driven(computer_car({0, 0, SPAR_RIGHT, 0}), {.speed = 17});
    c.slide = 8;  // carried in: gone at once beside the rail
    c.slingshot = 5;
    car_speed_step(c);
    EXPECT_DOUBLE_EQ(c.slide, 0);
    EXPECT_DOUBLE_EQ(c.slingshot, 0);
    EXPECT_DOUBLE_EQ(c.rail_slide, 0);
    for (int i = 0; i < 10; ++i) {
        c.hastighet = 20;  // load 20 above 1.5 x 12.5: rubs the rail
        car_speed_step(c);
        EXPECT_DOUBLE_EQ(c.slide, 0);
    }
    EXPECT_NEAR(c.rail_slide, 10 * 1.25, 1e-9);
}

// ---------------------------------------------------------------- the crash threshold

class CrashThreshold : public CarTest {
  protected:
    // A car on the inner slot of a hairpin (limit 2, grip 0.7) with slide s0, at a speed that
    // after the drag gives a load of 5: the slide grows by 3.
    obj_car& sliding(double s0, bool remote = false) {
        track.add(0, PIECE_TURN1, {200, 200, 0, 0, 0, 0}, "l");
        obj_car& c =
            driven(remote ? remote_car({0, 0, SPAR_LEFT, 10}) : computer_car({0, 0, SPAR_LEFT, 10}),
                   {.grip = 0.7, .speed = 3.5 + s0 / 40});
        c.slide = s0;
        return c;
    }
};

TEST_F(CrashThreshold, ASlidePast35ThrowsTheCarOffWithOneSparkKick) {
    obj_car& c = sliding(33);
    car_speed_step(c);
    EXPECT_EQ(c.crash, CRASH_OFF_TRACK);
    EXPECT_EQ(c.resettimer, 1);
    EXPECT_EQ(count_named("obj_spark"), 1);  // the kick comes once
}

TEST_F(CrashThreshold, UpTo35ItHolds) {
    obj_car& c = sliding(31.9);
    car_speed_step(c);
    EXPECT_NEAR(c.slide, 34.9 - 0.5, 1e-9);  // 34.9, then the crawling car's recovery
    EXPECT_EQ(c.crash, CRASH_ON_TRACK);
    EXPECT_EQ(count_named("obj_spark"), 0);
}

TEST_F(CrashThreshold, ARemoteCarPastTheLimitIsOnlyKicked) {
    obj_car& c = sliding(33, true);
    car_speed_step(c);
    EXPECT_EQ(c.crash, CRASH_ON_TRACK);  // its own device decides its crash
    EXPECT_EQ(count_named("obj_spark"), 1);
}

TEST_F(CarTest, RubbingTheRailPast35Crashes) {
    track.add(0, PIECE_TURN2, {300, 300, 0, 0, 0, 0}, "r", 1);
    // Speed 20: 1.25 over 1.5 x 12.5.
    obj_car& c = driven(computer_car({0, 0, SPAR_LEFT, 0}), {.speed = 20});
    c.rail_slide = -34;
    car_speed_step(c);
    EXPECT_EQ(c.crash, CRASH_OFF_TRACK);
    EXPECT_EQ(count_named("obj_spark"), 1);
}

// ---------------------------------------------------------------- the slingshot

class Slingshot : public CarTest {
  protected:
    // Out of a turn to one side into a turn of 15 to the other, steady at speed 8, slide s0.
    obj_car& through_s_bend(const char* first_way, const char* second_way, double s0) {
        track.add(0, PIECE_TURN3, {100, 100, 0, 0, 0, 0}, first_way);
        track.add(0, PIECE_TURN3, {300, 300, 0, 0, 0, 0}, second_way);
        const int inner = std::string_view(second_way) == "l" ? SPAR_LEFT : SPAR_RIGHT;
        obj_car& c = driven(computer_car({0, 0, inner, 99.5}), {.speed = 8});
        c.slide = s0;
        car_move_step(c);  // over the piece end
        return c;
    }

    // Runs the release, returning the steps it took. Each step pushes the slide (beyond its
    // settling toward 0) by the slingforce in the turn's direction while the carried slide lasts;
    // the step it runs out in adds the overshoot in a left turn and takes off twice the
    // slingforce plus the overshoot in a right turn.
    int release(obj_car& c, bool left) {
        int steps = 0;
        while (c.slingshot != 0 && steps < 100) {
            const double before = c.slide, carried = c.slingshot;
            car_speed_step(c);
            const double settle = c.grip / (0.5 * c.hastighet + 3);
            const double pushed = c.slide - before - (before > 0 ? -settle : settle);
            const double f = c.slingforce;
            ++steps;
            if (c.slingshot != 0) {
                EXPECT_NEAR(c.slingshot, carried + (left ? f : -f), 1e-9) << "step " << steps;
                EXPECT_NEAR(pushed, left ? f : -f, 1e-9) << "step " << steps;
            } else if (left) {
                EXPECT_NEAR(pushed, carried + f, 1e-9) << "last step " << steps;
            } else {
                EXPECT_NEAR(pushed, -(2 * f + (carried - f)), 1e-9) << "last step " << steps;
            }
        }
        return steps;
    }
};

TEST_F(Slingshot, OutOfARightTurnIntoALeftTheSlideWhipsOver) {
    obj_car& c = through_s_bend("r", "l", -10);
    EXPECT_EQ(c.bit, 1);
    EXPECT_DOUBLE_EQ(c.slingshot, -20);
    const int steps = release(c, true);
    EXPECT_GE(steps, 3);
    EXPECT_GT(c.slide, 0);
    // Used up: the two rules cancel and the slide only settles.
    const double before = c.slide;
    car_speed_step(c);
    EXPECT_NEAR(c.slide, before - c.grip / (0.5 * c.hastighet + 3), 1e-9);
}

TEST_F(Slingshot, OutOfALeftTurnIntoARightTheSlideWhipsTheOtherWay) {
    obj_car& c = through_s_bend("l", "r", 10);
    EXPECT_DOUBLE_EQ(c.slingshot, 20);
    release(c, false);
    EXPECT_LT(c.slide, 0);
}

TEST_F(CarTest, OffTheTurnsTheSlideStraightensAndTheSlingshotGoes) {
    track.add_straights(0, 2);
    obj_car& c = driven(computer_car({0, 0, SPAR_LEFT, 10}), {.speed = 4});
    c.slide = -5;
    c.slingshot = -10;
    c.rail_slide = 3;
    car_speed_step(c);  // drag 5 / 40, then toward 0 by half the speed
    EXPECT_NEAR(c.slide, -5 + (4 - 5.0 / 40) / 2, 1e-9);
    EXPECT_DOUBLE_EQ(c.slingshot, -10);
    EXPECT_DOUBLE_EQ(c.rail_slide, 0);
    int steps = 1;
    while (c.slide != 0 && steps < 10) {
        EXPECT_DOUBLE_EQ(c.slingshot, -10);
        car_speed_step(c);
        ++steps;
    }
    EXPECT_EQ(steps, 3);
    EXPECT_DOUBLE_EQ(c.slide, 0);  // reached 0: the slingshot goes with it
    EXPECT_DOUBLE_EQ(c.slingshot, 0);
}

TEST_F(CarTest, ACrawlingCarRecoversFromABigSlide) {
    track.add_straights(0, 1);
    track.add(0, PIECE_TURN6, {300, 300, 0, 0, 0, 0}, "l");
    obj_car& c = driven(computer_car({0, 1, SPAR_LEFT, 10}), {.topspeed = 20, .speed = 2});
    c.slide = 30;
    car_speed_step(c);
    const double drag = 30.0 / 40, settle = 1 / (0.5 * (2 - drag) + 3);
    EXPECT_NEAR(c.hastighet, 2 - drag + 0.1, 1e-9);
    EXPECT_NEAR(c.slide, 30 - settle - 0.5, 1e-9);
}

// ---------------------------------------------------------------- movement

class Movement : public CarTest {
  protected:
    void SetUp() override {
        CarTest::SetUp();
        track.add(0, PIECE_GRID1, kStraight);
        track.add(0, PIECE_RAKN, {2, 2, 0, 0, 0, 0});
        track.add(0, PIECE_RAK1, kStraight);
    }
    // A car at a steady speed.
    obj_car& steady(const CarPlace& at, double speed) {
        obj_car& c = computer_car(at);
        c.hastighet = speed;
        return c;
    }
};

TEST_F(Movement, PassesAPieceEndOnlyBeyondItsLastPoint) {
    obj_car& c = steady({0, 0, SPAR_LEFT, 98}, 2);
    const double x0 = c.x;
    car_move_step(c);  // 100: at the end, not beyond it; no point to stand on
    EXPECT_EQ(c.bit, 0);
    EXPECT_DOUBLE_EQ(c.ps_movd, 100);
    EXPECT_DOUBLE_EQ(c.x, x0);
    car_move_step(c);
    EXPECT_EQ(c.bit, 1);
    EXPECT_DOUBLE_EQ(c.ps_movd, 2);  // on the 2-point filler, beyond its end already
    car_move_step(c);                // one piece change a step
    EXPECT_EQ(c.bit, 2);
    EXPECT_DOUBLE_EQ(c.ps_movd, 2);
    EXPECT_DOUBLE_EQ(c.x, 1000 + 100 + 2 + 2);
    EXPECT_EQ(c.p, 0);
}

TEST_F(Movement, AfterTheLastPieceComesPieceZero) {
    obj_car& c = steady({0, 2, SPAR_RIGHT, 97}, 5);
    c.slide = 1.5;
    car_move_step(c);
    EXPECT_EQ(c.bit, 0);
    EXPECT_DOUBLE_EQ(c.ps_movd, 2);
    EXPECT_DOUBLE_EQ(c.slingshot, 3);  // twice the slide at each piece change
    EXPECT_DOUBLE_EQ(c.x, 1002);
    EXPECT_DOUBLE_EQ(c.y, lane_y(0) + kSlotOffset);
    EXPECT_EQ(c.camera_created, 0);
}

TEST_F(Movement, APieceNumberPastTheLaneIsPieceZero) {
    obj_car& c = steady({0, 7, SPAR_LEFT, 10}, 1);
    car_move_step(c);
    EXPECT_EQ(c.bit, 0);
    EXPECT_DOUBLE_EQ(c.x, 1011);
}

TEST_F(Movement, HeadingFromTheStepsStartTowardThePointAhead) {
    obj_car& c = steady({0, 0, SPAR_LEFT, 10}, 3);
    car_move_step(c);
    EXPECT_DOUBLE_EQ(c.image_angle, -360);  // along +x, between -360 and 0
    c.slide = 4;
    car_move_step(c);
    EXPECT_DOUBLE_EQ(c.temp_angle, -360);
    EXPECT_DOUBLE_EQ(c.image_angle, -356);
    // Beside a rail the drift toward the rail is not drawn.
    c.rails = RAILS_GUARD;
    c.slide = -4;  // piece 0 goes "r": a negative slide is hidden
    car_move_step(c);
    EXPECT_DOUBLE_EQ(c.image_angle, -360);
}

// A distance a hair short of a whole number, as sums of speeds leave it (a third of 21.9 points a
// step, ten times over, is 72.99999999999999): the car stands on the point below and aims at the
// next one.
TEST_F(Movement, AimsAtThePointAfterTheOneItStandsOn) {
    double nine_steps = 0;
    for (int i = 0; i < 9; ++i) nine_steps += 7.3;
    const struct Case {
        double ps_movd, speed;
        double x, x_framot;  // the points stood on and aimed at
    } cases[] = {
        {nine_steps, 7.3, 1072, 1073},
        {10, 2.9999997, 1012, 1013},
        {96, 2.9999997, 1098, 1099},  // its row's last point, not the next piece's first
    };
    for (const Case& k : cases) {
        obj_car& c = steady({0, 0, SPAR_LEFT, k.ps_movd}, k.speed);
        car_move_step(c);
        ASSERT_EQ(c.bit, 0);
        EXPECT_DOUBLE_EQ(c.x, k.x) << k.ps_movd;
        EXPECT_DOUBLE_EQ(c.x_framot, k.x_framot) << k.ps_movd;
        EXPECT_EQ(c.bit_framot, 0) << k.ps_movd;
        hg.world().destroy(c.id());
    }
}

TEST(CarHeading, ABigTurnAtLowSpeedIsNotTaken) {
    EXPECT_DOUBLE_EQ(car_heading(0, 0, 0, -10, -360, 5), -270);  // up: 90
    EXPECT_DOUBLE_EQ(car_heading(0, 0, -10, 0, -360, 1.9), -360);
    EXPECT_DOUBLE_EQ(car_heading(0, 0, -10, 0, -360, 2), -180);
    EXPECT_DOUBLE_EQ(car_heading(0, 0, 10, -10, -360, 1), -315);
}

TEST_F(Movement, AStandingCarKeepsItsPlaceAndAngle) {
    obj_car& c = steady({0, 0, SPAR_LEFT, 40}, 0);
    c.x = 5;
    c.y = 6;
    c.image_angle = -123;
    car_move_step(c);
    EXPECT_DOUBLE_EQ(c.x, 5);
    EXPECT_DOUBLE_EQ(c.y, 6);
    EXPECT_DOUBLE_EQ(c.image_angle, -123);
}

TEST_F(Movement, ACarDrivesLapsFromItsOwnStep) {
    obj_car& c = car({0, 0, SPAR_LEFT, 0}, 10, 10, 1);
    hg.input().key_hold(hg.next_step(), hg.next_step() + 100, Key::Up);
    std::vector<int> pieces;
    for (int i = 0; i < 25; ++i) {
        hg.run(1);
        pieces.push_back(c.bit);
    }
    // 202 points a lap at 10 a step: round to piece 0 after 21 steps.
    EXPECT_EQ(pieces[9], 0);
    EXPECT_EQ(pieces[10], 1);
    EXPECT_EQ(pieces[11], 2);
    EXPECT_EQ(pieces[21], 0);
    EXPECT_EQ(c.crash, CRASH_ON_TRACK);
}

// ---------------------------------------------------------------- the pause

TEST_F(Movement, APausedSingleRaceFreezesTheCars) {
    obj_car& c = car({0, 0, SPAR_LEFT, 0}, 10, 1, 1);
    hg.input().key_hold(hg.next_step(), hg.next_step() + 20, Key::Up);
    hg.run(5);
    const double at = c.ps_movd, speed = c.hastighet;
    g().PAUSE = 1;
    hg.run(5);
    EXPECT_DOUBLE_EQ(c.ps_movd, at);
    EXPECT_DOUBLE_EQ(c.hastighet, speed);
}

TEST_F(Movement, InANetworkRaceAPausedDeviceKeepsItsCarOnItsLastThrottle) {
    g().Networkplay = 1;
    g().invert_controls = 1;
    g().accel_size = 0;
    obj_car& c = car({0, 0, SPAR_LEFT, 0}, 10, 1, 1);
    hg.press(600, 390);  // half throttle
    hg.run(3);
    g().PAUSE = 1;
    hg.release();  // ignored while the box is open
    hg.run(4);
    EXPECT_DOUBLE_EQ(c.gas, 0.5);
    EXPECT_DOUBLE_EQ(c.hastighet, 5);
    EXPECT_GT(c.ps_movd, 20);
}

TEST_F(Movement, TheMessageBoxSilencesTheEngineAndHoldsAFlyingCar) {
    g().sound_on = 1;
    obj_car& c = car({0, 0, SPAR_LEFT, 0}, 10, 1, 1);
    obj_car& flying = computer_car({0, 2, SPAR_LEFT, 50});
    hg.input().key_hold(hg.next_step(), hg.next_step() + 20, Key::Up);
    hg.run(5);
    ASSERT_NE(c.sound_bil, NO_EMITTER);
    EXPECT_GT(hg.game().audio().emitter_heard_gain(c.sound_bil), 0);
    flying.crash = CRASH_OFF_TRACK;
    flying.speed = 6;
    show_mymessage(hg.game(), "Hello");
    EXPECT_DOUBLE_EQ(hg.game().audio().emitter_heard_gain(c.sound_bil), 0);
    EXPECT_DOUBLE_EQ(flying.speed, 0);
    EXPECT_DOUBLE_EQ(flying.temp_speed, 6);
    hg.run(2);
    EXPECT_DOUBLE_EQ(hg.game().audio().emitter_heard_gain(c.sound_bil), 0);
    close_mymessage(hg.game());
    EXPECT_DOUBLE_EQ(flying.speed, 6);
}

// ---------------------------------------------------------------- remote cars

class RemoteCar : public CarTest {
  protected:
    void SetUp() override {
        CarTest::SetUp();
        track.add_straights(0, 3);
        track.add_straights(1, 3);
    }
    CarStateMessage state(std::int64_t nr, double ps, double gas = 0.5) {
        CarStateMessage m;
        m.car_packet_nr = nr;
        m.car = 3;
        m.bit = 1;
        m.bana = 1;
        m.spar = SPAR_RIGHT;
        m.gas = gas;
        m.ps_movd = ps;
        m.slide = 2;
        return m;
    }
};

TEST_F(RemoteCar, DeadReckonsFromTheFirstStepWithoutAStateAndBrakesFromTheSecond) {
    obj_car& c = remote_car({0, 0, SPAR_LEFT, 0}, 20, 1, 0.5);
    ASSERT_TRUE(apply_car_state(c, state(5, 40)));
    EXPECT_EQ(c.bana, 1);
    EXPECT_EQ(c.bit, 1);
    EXPECT_EQ(c.slow_packets, 0);
    EXPECT_EQ(c.nopacket, 0);
    c.hastighet = 6;

    car_move_step(c);  // right after a state: the received distance stands
    EXPECT_DOUBLE_EQ(c.ps_movd, 40);
    EXPECT_DOUBLE_EQ(c.x, 1100 + 43);  // drawn half a step ahead
    EXPECT_EQ(c.nopacket, 1);
    EXPECT_EQ(c.car_packet_nr, 5);

    car_move_step(c);  // no state: on by its speed
    EXPECT_EQ(c.slow_packets, 1);
    EXPECT_DOUBLE_EQ(c.hastighet, 6);
    EXPECT_DOUBLE_EQ(c.ps_movd, 46);
    EXPECT_EQ(c.car_packet_nr, 6);

    car_move_step(c);  // still none: brakes too
    EXPECT_EQ(c.slow_packets, 2);
    EXPECT_DOUBLE_EQ(c.hastighet, 5.5);
    EXPECT_DOUBLE_EQ(c.ps_movd, 51.5);
    EXPECT_EQ(c.car_packet_nr, 7);
}

TEST_F(RemoteCar, OldStatesCountAsSlowUntilAnyStateIsTaken) {
    obj_car& c = remote_car({0, 0, SPAR_LEFT, 0});
    c.car_packet_nr = 10;
    c.slow_packets = 2;
    EXPECT_FALSE(apply_car_state(c, state(10, 40)));
    EXPECT_EQ(c.slow_packets, 3);
    EXPECT_FALSE(apply_car_state(c, state(9, 40)));
    EXPECT_EQ(c.slow_packets, 4);
    EXPECT_TRUE(apply_car_state(c, state(2, 40)));  // more than 3 slow: taken whatever its number
    EXPECT_EQ(c.car_packet_nr, 2);
    EXPECT_EQ(c.slow_packets, 0);
}

struct BadState {
    const char* what;
    void (*spoil)(CarStateMessage&);
};

class RefusedState : public RemoteCar, public ::testing::WithParamInterface<BadState> {};

TEST_P(RefusedState, NeverReachesTheCar) {
    obj_car& c = remote_car({0, 2, SPAR_LEFT, 17});
    c.gas = 0.3;
    c.slide = 1;
    c.slow_packets = 1;
    CarStateMessage m = state(50, 40);
    GetParam().spoil(m);
    EXPECT_FALSE(apply_car_state(c, m)) << GetParam().what;
    EXPECT_EQ(c.bana, 0);
    EXPECT_EQ(c.bit, 2);
    EXPECT_EQ(c.spar, SPAR_LEFT);
    EXPECT_DOUBLE_EQ(c.ps_movd, 17);
    EXPECT_DOUBLE_EQ(c.gas, 0.3);
    EXPECT_DOUBLE_EQ(c.slide, 1);
    EXPECT_EQ(c.car_packet_nr, 0);
    EXPECT_EQ(c.slow_packets, 1);  // a dropped state is not a slow one
}

INSTANTIATE_TEST_SUITE_P(
    Values, RefusedState,
    ::testing::Values(BadState{"lane 2 of 2", [](CarStateMessage& m) { m.bana = 2; }},
                      BadState{"row 6", [](CarStateMessage& m) { m.spar = 6; }},
                      BadState{"throttle 1.5", [](CarStateMessage& m) { m.gas = 1.5; }},
                      BadState{"throttle NaN", [](CarStateMessage& m) { m.gas = kNaN; }},
                      BadState{"distance NaN", [](CarStateMessage& m) { m.ps_movd = kNaN; }},
                      BadState{"distance infinite", [](CarStateMessage& m) { m.ps_movd = kInf; }},
                      BadState{"distance 1e30", [](CarStateMessage& m) { m.ps_movd = 1e30; }},
                      BadState{"slide NaN", [](CarStateMessage& m) { m.slide = kNaN; }},
                      BadState{"slide -infinite", [](CarStateMessage& m) { m.slide = -kInf; }},
                      BadState{"slide 1e9", [](CarStateMessage& m) { m.slide = 1e9; }},
                      BadState{"stilla 7", [](CarStateMessage& m) { m.stilla = 7; }}));

TEST_F(RemoteCar, AReceivedDistanceBelowZeroCountsAsZero) {
    obj_car& c = remote_car({0, 0, SPAR_LEFT, 0});
    ASSERT_TRUE(apply_car_state(c, state(1, -3)));
    EXPECT_DOUBLE_EQ(c.ps_movd, 0);
}

TEST_F(RemoteCar, BumpsWithBadValuesAreRefused) {
    obj_car& c = remote_car({0, 1, SPAR_LEFT, 30});
    c.hastighet = 4;
    EXPECT_FALSE(apply_car_bump(c, {3, kNaN, 50, 2}));
    EXPECT_FALSE(apply_car_bump(c, {3, 5, kInf, 2}));
    EXPECT_FALSE(apply_car_bump(c, {3, -1, 50, 2}));
    EXPECT_FALSE(apply_car_bump(c, {3, 5, 50, -1}));
    EXPECT_DOUBLE_EQ(c.hastighet, 4);
    EXPECT_DOUBLE_EQ(c.ps_movd, 30);
    EXPECT_EQ(c.bit, 1);
    EXPECT_TRUE(apply_car_bump(c, {3, 5, 50, 2}));
    EXPECT_DOUBLE_EQ(c.hastighet, 5);
    EXPECT_DOUBLE_EQ(c.ps_movd, 50);
    EXPECT_EQ(c.bit, 2);
}

TEST_F(RemoteCar, RunsOnItsOwnersThrottleInTheRace) {
    g().Networkplay = 1;
    g().GO = 0;  // a remote car runs before the lights too
    obj_car& c = remote_car({0, 0, SPAR_LEFT, 0}, 20, 2, 1);
    CarStateMessage m = state(1, 10, 0.5);
    m.slide = 0;
    ASSERT_TRUE(apply_car_state(c, m));
    hg.run(1);
    EXPECT_EQ(c.gasar, 1);
    EXPECT_DOUBLE_EQ(c.hastighet, 2);
    EXPECT_DOUBLE_EQ(c.ps_movd, 10);  // the step right after a state
    hg.run(1);
    EXPECT_DOUBLE_EQ(c.ps_movd, 14);
}

// ---------------------------------------------------------------- the state message

// The race's link as the network endpoints give it: records what the cars send.
class test_peers : public Kind<test_peers>, public RacePeers {
  public:
    static constexpr std::string_view kName = "test_peers";
    bool connected = true;
    std::vector<CarStateMessage> states;
    bool race_peers_connected() const override { return connected; }
    void send_car_state(const CarStateMessage& m) override { states.push_back(m); }
    void send_car_crash(const CarCrashMessage&) override {}
    void send_car_crash_reset(int) override {}
    void send_car_bump(const CarBumpMessage&) override {}
};

TEST_F(Movement, OfflineNoStateGoesOutAndThePacketNumberRisesByOne) {
    test_peers& peers = hg.world().create<test_peers>(0, 0);
    obj_car& c = computer_car({0, 0, SPAR_LEFT, 0});
    hg.run(3);
    EXPECT_TRUE(peers.states.empty());
    EXPECT_EQ(c.car_packet_nr, 3);
}

TEST_F(Movement, WithAConnectedPeerACarDrivenHereSendsItsStateEveryStep) {
    g().Networkplay = 1;
    g().Networktype = NETWORKTYPE_HOST;
    test_peers& peers = hg.world().create<test_peers>(0, 0);
    obj_car& c = car({0, 0, SPAR_RIGHT, 20});  // driven here, held still (no input)
    c.Ai = 5;
    c.invincible = 1;
    obj_car& remote = remote_car({0, 0, SPAR_LEFT, 0});
    hg.run(3);
    ASSERT_EQ(peers.states.size(), 3u);  // the remote car sends nothing
    EXPECT_EQ(c.car_packet_nr, 6);       // 2 a step while it runs
    const CarStateMessage& m = peers.states.back();
    EXPECT_EQ(m.car_packet_nr, 6);
    EXPECT_EQ(m.car, 5);
    EXPECT_EQ(m.bana, 0);
    EXPECT_EQ(m.spar, SPAR_RIGHT);
    EXPECT_DOUBLE_EQ(m.ps_movd, 20);
    EXPECT_EQ(m.invincible, 1);
    peers.connected = false;
    hg.run(1);
    EXPECT_EQ(peers.states.size(), 3u);
    EXPECT_EQ(remote.car_packet_nr, 3);
}

}  // namespace
}  // namespace sr::test
