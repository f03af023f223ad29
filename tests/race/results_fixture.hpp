#pragma once
// A race in code for the results' tests: one lane (its start-grid piece, three straights and an
// extra grid piece, so that eight cars fit), a single race drawn up as the car choice does it,
// the lights out of the way (the display already faded in) and GO never given, so that the cars
// stand where the test puts them; helpers that move a car round the lane through the lap rule
// and run the player to its finish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "race/Race_controller.hpp"
#include "race/race_field_fixture.hpp"
#include "race/race_results.hpp"

namespace sr::test {

class ResultsTest : public RaceFieldTest {
  protected:
    // The track and a single race's field of `racers` cars, `laps` laps, at a difficulty; the
    // race not started yet.
    void prepare(int racers, int laps = 1, double difficulty = DIFFICULTY_MEDIUM) {
        lay_lanes(1, 3, true);
        hg.run(1);
        single_race(racers);
        g().antal_varv = laps;
        g().Difficulty = difficulty;
    }
    // The race controller on the prepared field.
    Race_controller& begin() {
        Race_controller& rc = start_race();
        rc.ljus_start = LIGHTS_DONE;
        rc.fader = 0;  // as the lights leave it
        rc_ = &rc;
        return rc;
    }
    Race_controller& race(int racers, int laps = 1, double difficulty = DIFFICULTY_MEDIUM) {
        prepare(racers, laps, difficulty);
        return begin();
    }
    Race_controller& rc() { return *rc_; }

    // The car stands at a place for one step.
    void put(obj_car& c, int bit, double ps_movd) {
        c.bit = bit;
        c.ps_movd = ps_movd;
        hg.run(1);
    }
    // Once round the lane: over the other pieces, onto piece 0 short of the line, over it.
    void once_round(obj_car& c) {
        for (int k = 1; k <= 4; ++k) put(c, k, 50);
        put(c, 0, 100);
        put(c, 0, 245);
    }
    // The player's car (row 0, on the line) goes round until it stands on piece 0 short of the
    // line on its last lap.
    void player_to_line() {
        obj_car& me = car_of(rc(), 0);
        for (int lap = 1; lap < g().antal_varv; ++lap) once_round(me);
        for (int k = 1; k <= 4; ++k) put(me, k, 50);
        put(me, 0, 100);
    }
    // ... and over it: the player finishes.
    void player_finishes() {
        player_to_line();
        obj_car& me = car_of(rc(), 0);
        put(me, 0, 245);
        ASSERT_EQ(me.finish, 1);
        ASSERT_EQ(g().P1_Finished, 1);
    }
    // A computer car placed behind the line goes round to its finish (its first passage counts
    // lap 1).
    void computer_finishes(int row) {
        obj_car& c = car_of(rc(), row);
        put(c, 0, 200);
        put(c, 0, 245);
        for (int lap = 1; lap <= g().antal_varv; ++lap) once_round(c);
        ASSERT_EQ(c.finish, 1) << "row " << row;
    }
    // Puts a car at a place without counting anything (not armed).
    static void stand(obj_car& c, int lap, int bit, double ps_movd) {
        c.lap = lap;
        c.bit = bit;
        c.ps_movd = ps_movd;
        c.last_lap = 1;
    }
    // Runs until the stage is reached, at most `steps` steps; the steps it took, -1 if never.
    int steps_until_stage(int stage, int steps = 200) {
        for (int i = 1; i <= steps; ++i) {
            hg.run(1);
            if (rc().stage == stage) return i;
        }
        return -1;
    }
    bool shows_exactly(const std::string& s) {
        for (const std::string& t : hg.texts())
            if (t == s) return true;
        return false;
    }
    int count_text(const std::string& s) {
        int n = 0;
        for (const std::string& t : hg.texts()) n += t == s;
        return n;
    }
    void tap(const ScreenRect& r) { hg.tap(r.cx(), r.cy()); }

    Race_controller* rc_ = nullptr;
};

}  // namespace sr::test
