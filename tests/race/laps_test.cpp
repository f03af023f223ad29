// Laps and finishing of a car: lap counting at the start/finish line for the car placed on the
// line and the cars behind it, the finish after the last lap and once the race is decided, the
// test drive that never finishes, the network end count-down's start, and the coasting of a
// finished car. The cars are put on their places by hand between steps (the lights are held off,
// so nothing drives them).
#include <gtest/gtest.h>

#include <algorithm>

#include "race/car_laps.hpp"
#include "race/race_field_fixture.hpp"

namespace sr::test {
namespace {

class LapsTest : public RaceFieldTest {
  protected:
    // A one-lane track (start piece and three straights), `racers` cars on it, `laps` laps, the
    // lights held so that GO never comes.
    Race_controller& race(int racers, int laps = 3) {
        lay_lanes(1, 3);
        hg.run(1);
        single_race(racers);
        g().antal_varv = laps;
        Race_controller& rc = start_race();
        rc.ljus_start = LIGHTS_DONE;
        return rc;
    }
    // The car stands at a place for one step.
    void put(obj_car& c, int bit, double ps_movd) {
        c.bit = bit;
        c.ps_movd = ps_movd;
        hg.run(1);
    }
    // Once round the lane: over the other pieces, onto piece 0 short of the line, over it.
    void once_round(obj_car& c) {
        for (int k = 1; k <= 3; ++k) put(c, k, 50);
        put(c, 0, 100);
        put(c, 0, 245);
    }
};

TEST_F(LapsTest, TheCarOnTheLineCountsLapTwoOneCircuitLaterTheCarsBehindLapOneAtTheLine) {
    Race_controller& rc = race(2);
    obj_car& front = car_of(rc, 0);   // spot 0, on the line
    obj_car& behind = car_of(rc, 1);  // spot 1, 65 points behind it
    ASSERT_EQ(front.lap, 1);
    ASSERT_EQ(behind.lap, 0);

    // Standing on the line or just past it counts nothing: the front car was never armed.
    put(front, 0, 240);
    put(front, 0, 250);
    EXPECT_EQ(front.lap, 1);
    EXPECT_EQ(front.last_lap, 1);
    // The car behind is armed in its first step and counts lap 1 as it crosses.
    EXPECT_EQ(behind.last_lap, 0);
    put(behind, 0, 240);
    EXPECT_EQ(behind.lap, 0);
    put(behind, 0, 240.5);
    EXPECT_EQ(behind.lap, 1);
    EXPECT_EQ(behind.last_lap, 1);

    for (int k = 1; k <= 3; ++k) put(front, k, 50);
    EXPECT_EQ(front.lap, 1);
    put(front, 0, 239.5);
    EXPECT_EQ(front.last_lap, 0);
    put(front, 0, 241);
    EXPECT_EQ(front.lap, 2);
    EXPECT_EQ(rc.new_lap, 1);  // the player's lap goes to the clock

    // A car that reaches piece 1 without being seen past the line on piece 0 counts too.
    put(behind, 0, 10);
    put(behind, 1, 5);
    EXPECT_EQ(behind.lap, 2);
}

TEST_F(LapsTest, InThreeLapsTheCarOnTheLineFinishesAtItsThirdPassageTheOthersAtTheirFourth) {
    Race_controller& rc = race(2, 3);
    obj_car& me = car_of(rc, 0);
    obj_car& other = car_of(rc, 1);

    // The computer car finishes first: it takes the full distance, the race goes on.
    hg.run(1);           // armed where it stands, behind the line
    put(other, 0, 245);  // its first passage: lap 1
    for (int passage = 2; passage <= 4; ++passage) {
        EXPECT_EQ(other.finish, 0) << passage;
        once_round(other);
        EXPECT_EQ(other.lap, passage);
    }
    EXPECT_EQ(other.finish, 1);
    EXPECT_EQ(other.image_alpha, 0.5);
    EXPECT_EQ(g().End, 0);
    EXPECT_EQ(g().P1_Finished, 0);

    for (int passage = 1; passage <= 3; ++passage) {
        EXPECT_EQ(me.finish, 0) << passage;
        once_round(me);
        EXPECT_EQ(me.lap, passage + 1);
    }
    EXPECT_EQ(me.finish, 1);
    EXPECT_EQ(me.image_alpha, 0.5);
    EXPECT_EQ(g().End, 1);
    EXPECT_EQ(g().P1_Finished, 1);
    EXPECT_EQ(rc.new_lap, 1);  // the last lap is timed too

    // Finished: no more laps.
    once_round(me);
    EXPECT_EQ(me.lap, 4);
}

TEST_F(LapsTest, OnceThePlayerHasFinishedEveryOtherCarFinishesGhostedAtItsNextPassage) {
    world().create<speedblur_stand_in>(0, 0);
    Race_controller& rc = race(3, 2);
    obj_car& me = car_of(rc, 0);
    obj_car& second = car_of(rc, 1);
    obj_car& third = car_of(rc, 2);
    once_round(me);
    once_round(me);
    ASSERT_EQ(me.finish, 1);
    EXPECT_EQ(world().first_named("obj_speedblur"), nullptr);  // the motion blur goes

    put(second, 0, 241);  // its first passage, lap 1 of 2: the race is decided
    EXPECT_EQ(second.lap, 1);
    EXPECT_EQ(second.finish, 1);
    EXPECT_EQ(second.image_alpha, 0.5);
    EXPECT_EQ(third.finish, 0);

    // A car whose place was already given takes it at its next passage, and nothing else runs.
    third.finish_resulted = 1;
    put(third, 0, 241);
    EXPECT_EQ(third.finish, 1);
    EXPECT_EQ(third.lap, 1);
    EXPECT_EQ(third.last_lap, 0);
}

TEST_F(LapsTest, ATestDriveCountsAndTimesLapsWithoutEnd) {
    world().create<editor_stand_in>(0, 0);
    Race_controller& rc = race(1, 2);
    obj_car& me = car_of(rc, 0);
    for (int passage = 1; passage <= 5; ++passage) {
        once_round(me);
        EXPECT_EQ(me.lap, passage + 1);
        EXPECT_EQ(rc.new_lap, 1);
    }
    EXPECT_EQ(me.finish, 0);
    EXPECT_EQ(g().End, 0);
    EXPECT_EQ(g().P1_Finished, 0);
}

// The host, 3 laps: the computer car completes the distance first; returns the race controller.
class NetworkLapsTest : public LapsTest {
  protected:
    Race_controller& first_finisher(int networktype, int all_finished) {
        Race_controller& rc = race(2, 3);
        g().Networkplay = 1;
        g().Networktype = networktype;
        g().all_finished = all_finished;
        obj_car& other = car_of(rc, 1);
        hg.run(1);
        put(other, 0, 241);  // lap 1 of 3
        for (int passage = 2; passage <= 4; ++passage) {
            EXPECT_EQ(other.finish, 0);
            once_round(other);
        }
        EXPECT_EQ(other.finish, 1);
        EXPECT_EQ(g().End, 1);
        return rc;
    }
};

TEST_F(NetworkLapsTest, TheFirstFinisherOnTheHostStartsTheEndCountDownAndDecidesTheRace) {
    Race_controller& rc = first_finisher(NETWORKTYPE_HOST, 0);
    EXPECT_EQ(rc.Endtime, END_COUNTDOWN);
    EXPECT_EQ(g().P1_Finished, 0);

    // The race is decided: the player finishes at its next passage, within its laps.
    rc.Endtime = 12;
    obj_car& me = car_of(rc, 0);
    once_round(me);
    EXPECT_EQ(me.lap, 2);
    EXPECT_EQ(me.finish, 1);
    EXPECT_EQ(me.image_alpha, 0.5);
    EXPECT_EQ(g().P1_Finished, 1);
    EXPECT_EQ(rc.Endtime, 12);
}

TEST_F(NetworkLapsTest, NoCountDownOnceEveryRacerHasAPlace) {
    EXPECT_EQ(first_finisher(NETWORKTYPE_HOST, 1).Endtime, ENDTIME_IDLE);
}

TEST_F(NetworkLapsTest, AClientStartsNoCountDown) {
    EXPECT_EQ(first_finisher(NETWORKTYPE_CLIENT, 0).Endtime, ENDTIME_IDLE);
}

TEST_F(LapsTest, AFinishedCarLetsGoOfTheThrottleAndAPausedRaceCountsNothing) {
    Race_controller& rc = race(2, 1);
    obj_car& me = car_of(rc, 0);
    obj_car& other = car_of(rc, 1);

    g().PAUSE = 1;
    put(other, 0, 241);
    EXPECT_EQ(other.lap, 0);  // frozen: nothing is counted
    g().PAUSE = 0;
    put(other, 0, 200);
    put(other, 0, 241);
    EXPECT_EQ(other.lap, 1);

    once_round(me);
    ASSERT_EQ(me.finish, 1);
    me.gas = 1;
    me.gasar = 1;
    for (int step = 1; step <= 12; ++step) {
        hg.run(1);
        EXPECT_EQ(me.gasar, 0);
        EXPECT_NEAR(me.gas, std::max(0.0, 1 - 0.1 * step), 1e-9) << step;
    }
}

}  // namespace
}  // namespace sr::test
