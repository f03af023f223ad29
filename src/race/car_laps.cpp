#include "race/car_laps.hpp"

#include <algorithm>

#include "engine/real.hpp"
#include "race/Race_controller.hpp"
#include "race/obj_car.hpp"
#include "race/race_finish.hpp"
#include "race/race_game.hpp"

namespace sr {

namespace {

// The car is past the line: beyond it on piece 0, or on a later piece (a passage is counted also
// when the car was never seen beyond the line on piece 0).
bool past_line(const obj_car& car) {
    return (car.bit == 0 && real_gt(car.ps_movd, START_LINE_POS)) || car.bit > 0;
}

bool in_editor(const obj_car& car) {
    return car.world().first_named(EDITOR_CONTROLLER_KIND) != nullptr;
}

void remove_speedblur(obj_car& car) {
    if (Instance* blur = car.world().first_named(SPEEDBLUR_KIND)) car.world().destroy(*blur);
}

// Single play: the car takes its place; when it is the player's, the race is decided and every
// car still running is placed by its progress.
void place_in_single_play(obj_car& car) {
    scr_car_finish(car);
    if (!car.is_player()) return;
    if (Race_controller* rc = car.world().first<Race_controller>())
        scr_calc_finish_running_cars(*rc);
}

// The car completed the distance.
void finish_full_distance(obj_car& car) {
    RaceScope& g = car.g();
    const bool network = g.Networkplay == 1;
    car_set_finished(car);
    if (network) {
        g.End = 1;
        Race_controller* rc = car.world().first<Race_controller>();
        if (g.Networktype == NETWORKTYPE_HOST && rc && rc->Endtime == ENDTIME_IDLE &&
            g.all_finished == 0)
            rc->Endtime = END_COUNTDOWN;
    }
    if (car.is_player()) {
        g.End = 1;
        g.P1_Finished = 1;
        remove_speedblur(car);
    }
    if (!network) place_in_single_play(car);
}

}  // namespace

void car_set_finished(obj_car& car) {
    car.finish = 1;
    car.image_alpha = FINISHED_ALPHA;
}

void car_laps_step(obj_car& car) {
    if (!car.not_frozen()) return;
    RaceScope& g = car.g();
    const bool network = g.Networkplay == 1;

    if (car.last_lap == 0 && car.finish == 0 && past_line(car)) {
        ++car.lap;
        if (car.finish_resulted == 1) {
            // Its place was given when the player finished: it takes it now.
            car_set_finished(car);
            return;
        }
        const bool editor = in_editor(car);
        // The race is decided: the car finishes at this passage.
        if ((network && g.End == 1 && car.lap <= g.antal_varv) ||
            (!network && !editor && g.End == 1)) {
            car_set_finished(car);
            if (car.is_player()) g.P1_Finished = 1;
            // A car that was not placed when the race was decided still gets a place of its
            // own, so that no finisher is left without one.
            if (!network) place_in_single_play(car);
        }
        // The full distance; a test drive never finishes.
        if (car.lap > g.antal_varv && car.finish == 0 && !editor) finish_full_distance(car);

        car.last_lap = 1;
        if (car.is_player() && car.lap > 1)
            if (Race_controller* rc = car.world().first<Race_controller>()) rc->new_lap = 1;
    }

    // Armed short of the line on piece 0: the next passage counts.
    if (car.bit == 0 && car.last_lap == 1 && real_lt(car.ps_movd, START_LINE_POS)) car.last_lap = 0;
}

void car_coast_step(obj_car& car) {
    if (!car.not_frozen() || car.finish != 1) return;
    car.gasar = 0;
    car.gas = std::max(0.0, car.gas - COAST_GAS_STEP);
}

}  // namespace sr
