#include "race/race_finish.hpp"

#include <algorithm>
#include <limits>

#include "engine/real.hpp"
#include "race/Race_controller.hpp"
#include "race/obj_car.hpp"
#include "race/race_game.hpp"
#include "track/track_constants.hpp"

namespace sr {

namespace {

// Piece 0 short of the line is the last stretch of a lap.
constexpr int LAP_END_STRETCH = std::numeric_limits<int>::max();

// Where in its lap a car is: 0 on piece 0 at or past the line, then the piece number, and
// LAP_END_STRETCH on piece 0 short of the line.
int stretch_of(const obj_car& car) {
    if (car.bit != 0) return car.bit;
    return real_lt(car.ps_movd, START_LINE_POS) ? LAP_END_STRETCH : 0;
}

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// The place a racer holds, or -1.
int place_of(const Race_controller& rc, int racer) {
    for (int p = 0; p < MAX_RACERS; ++p)
        if (rc.finish_pos[at(p)] == racer) return p;
    return -1;
}

int lowest_free_place(const Race_controller& rc) {
    for (int p = 0; p < MAX_RACERS; ++p)
        if (rc.finish_pos[at(p)] == FINISH_POS_FREE) return p;
    return -1;
}

// A racer takes place p: the race's table and the racer's cup entry (its last finish).
void give_place(Race_controller& rc, int racer, bool player, int p) {
    RaceScope& g = rc.g();
    rc.finish_pos[at(p)] = racer;
    if (player) g.P1_Finish_pos = p + 1;
    for (int e = 0; e < MAX_RACERS; ++e)
        if (g.Cup_info[CUPINFO_AI][at(e)] == racer) g.Cup_info[CUPINFO_LASTFINISH][at(e)] = p;
}

void give_place(Race_controller& rc, obj_car& car, int p) {
    give_place(rc, car.Ai, car.is_player(), p);
}

}  // namespace

bool finish_ranks_ahead(const obj_car& c, const obj_car& x) {
    if (c.lap != x.lap) return c.lap > x.lap;
    const int sc = stretch_of(c), sx = stretch_of(x);
    if (sc != sx) return sc > sx;
    if (real_ne(c.ps_movd, x.ps_movd)) return c.ps_movd > x.ps_movd;
    return c.Ai < x.Ai;
}

void scr_car_finish(obj_car& car) {
    Race_controller* rc = car.world().first<Race_controller>();
    if (!rc || place_of(*rc, car.Ai) >= 0) return;
    const int p = lowest_free_place(*rc);
    if (p >= 0) give_place(*rc, car, p);
}

void scr_car_calc_finish(obj_car& car) {
    Race_controller* rc = car.world().first<Race_controller>();
    if (!rc) return;
    int count = 1;
    for (int row = 0; row < MAX_RACERS; ++row) {
        const obj_car* other = rc->car_of(row);
        if (!other || other == &car) continue;
        if (other->finish == 1 || finish_ranks_ahead(*other, car)) ++count;
    }
    int p = place_of(*rc, car.Ai);
    if (p < 0) {
        p = count - 1;
        if (p >= MAX_RACERS || rc->finish_pos[at(p)] != FINISH_POS_FREE) p = lowest_free_place(*rc);
        if (p >= 0) give_place(*rc, car, p);
    }
    car.finish_resulted = 1;
}

void scr_calc_finish_running_cars(Race_controller& rc) {
    for (int row = 0; row < MAX_RACERS; ++row) {
        obj_car* car = rc.car_of(row);
        if (car && car->finish == 0) scr_car_calc_finish(*car);
    }
    // A racer of the field without a car (its grid spot had none) is placed behind every car,
    // so that every place of the results is given.
    const int racers = std::min(rc.g().antal_racers, MAX_RACERS);
    for (int racer = 0; racer < racers; ++racer) {
        if (place_of(rc, racer) >= 0) continue;
        const int p = lowest_free_place(rc);
        if (p < 0 || p >= racers) break;
        give_place(rc, racer, false, p);
    }
}

}  // namespace sr
