#include "race/car_speed.hpp"

#include <algorithm>
#include <cmath>

#include "engine/real.hpp"
#include "engine/runtime.hpp"
#include "race/car_crash.hpp"
#include "race/car_visuals.hpp"
#include "race/obj_car.hpp"
#include "track/obj_bitar.hpp"

namespace sr {

namespace {

// Cornering limits: the inner and the outer slot of each turn, from the hairpin to the widest.
constexpr std::array<double, TURN_MAXH_ENTRIES> kTurnMaxh = {
    2,    7,     // PIECE_TURN1 (hairpin)
    10,   12.5,  // PIECE_TURN2
    15,   17,    // PIECE_TURN3
    19.2, 21.5,  // PIECE_TURN4
    23.6, 25.7,  // PIECE_TURN5
    27.6, 29.7,  // PIECE_TURN6
};

// The turn kinds, in the order of their pairs of entries.
constexpr std::array<int, TURN_MAXH_ENTRIES / 2> kTurnKinds = {
    PIECE_TURN1, PIECE_TURN2, PIECE_TURN3, PIECE_TURN4, PIECE_TURN5, PIECE_TURN6,
};

bool goes_left(const obj_bitar& piece) {
    return piece.way == "l";
}

// v moved toward 0 by `by`, stopping at 0.
double toward_zero(double v, double by) {
    if (v > 0) return std::max(0.0, v - by);
    if (v < 0) return std::min(0.0, v + by);
    return 0;
}

void accelerate(obj_car& car) {
    const double aim = car.gas * car.topspeed;
    if (car.gasar == 1) {
        car.hastighet += car.ax;
        if (car.hastighet > aim)
            car.hastighet = aim;
        else if (car.hastighet > SPARK_MIN_SPEED && car.gas > SPARK_MIN_GAS &&
                 car.rt().random().one_in(SPARK_CHANCE))
            car_throw_spark(car);
    } else {
        car.hastighet -= car.brake;
    }
    car.hastighet -= std::fabs(car.slide) / SLIDE_DRAG;
    if (car.hastighet < 0) car.hastighet = 0;
}

// Over the turn's limit: the car drifts, or rubs the rail beside its outer slot.
void over_the_limit(obj_car& car, const obj_bitar& turn, double limit, double load, bool rail) {
    const double side = goes_left(turn) ? 1 : -1;
    if (!rail) {
        car.slide += side * (load - limit);
        car_tyre_smoke(car);
        car.rail_slide = 0;
    } else {
        car.rail_slide += side * (load - car.rails * limit);
        car_rail_sparks(car, goes_left(turn) ? 1 : -1);
        car.slide = 0;
        car.slingshot = 0;
        car.slingforce = 0;
    }
    if (std::fabs(car.slide) > SLIDE_CRASH || std::fabs(car.rail_slide) > SLIDE_CRASH) {
        if (car.slide == 0) car.slide = car.rail_slide;
        // The crash start ends with the spark kick; a remote car's own device decides its
        // crash, so here it only gets the kick.
        if (car.driven_here())
            scr_car_crash(car, CrashCause::Cornering);
        else
            scr_create_spark(car);
    }
}

// Within the turn's limit: the drift settles.
void within_the_limit(obj_car& car, const obj_bitar& turn, double limit, double load, bool rail) {
    if (rail) {
        car.slide = 0;
        car.slingshot = 0;
        car.slingforce = 0;
        if (RAIL_SPARK_LOAD * limit < load) car_rail_sparks(car, goes_left(turn) ? 1 : -1);
    } else {
        car.rail_slide = 0;
    }
    const double settle = car.grip / (0.5 * car.hastighet + 3);
    if (car.slide > 0)
        car.slide -= settle;
    else if (car.slide < 0)
        car.slide += settle;
}

// The slide carried in from the last piece is released into this turn by slingforce a step.
void release_slingshot(obj_car& car, const obj_bitar& turn, double limit) {
    car.slingforce = (SLINGSHOT_SCALE - limit) / SLINGSHOT_SCALE * car.hastighet;
    const double f = car.slingforce;
    const bool left = goes_left(turn);
    double change = 0;
    if (left && car.slingshot < 0) {
        car.slingshot += f;
        if (car.slingshot >= 0) {
            change += car.slingshot - f;
            car.slingshot = 0;
        }
    } else {
        change -= f;
    }
    if (!left && car.slingshot > 0) {
        car.slingshot -= f;
        if (car.slingshot <= 0) {
            change -= car.slingshot + f;
            car.slingshot = 0;
        }
    } else {
        change += f;
    }
    car.slide += change;
}

void corner(obj_car& car, const obj_bitar& piece) {
    const int entry = turn_entry(piece.index, inner_slot(piece, car.spar));
    car.vilket_spar = entry;
    if (entry == VILKET_SPAR_NONE) {
        // Off the turns the slide straightens out quickly.
        car.slide = toward_zero(car.slide, car.hastighet / 2);
        if (car.slide == 0) car.slingshot = 0;
        car.rail_slide = 0;
        return;
    }
    car.rails = inner_slot(piece, car.spar) ? RAILS_NONE : rail_factor(piece.ril);
    const double limit = car.turn_maxh[static_cast<std::size_t>(entry)];
    const double load = car.grip != 0 ? car.hastighet / car.grip : 0;
    const bool rail = car.rails > RAILS_NONE;
    if (limit * car.rails < load)
        over_the_limit(car, piece, limit, load, rail);
    else
        within_the_limit(car, piece, limit, load, rail);
    release_slingshot(car, piece, limit);
}

}  // namespace

const std::array<double, TURN_MAXH_ENTRIES>& turn_maxh_table() {
    return kTurnMaxh;
}

int turn_entry(int piece_code, bool inner) {
    for (std::size_t i = 0; i < kTurnKinds.size(); ++i)
        if (kTurnKinds[i] == piece_code) return static_cast<int>(2 * i) + (inner ? 0 : 1);
    return VILKET_SPAR_NONE;
}

bool inner_slot(const obj_bitar& turn, int spar) {
    return goes_left(turn) ? spar == SPAR_LEFT : spar == SPAR_RIGHT;
}

double rail_factor(int ril) {
    return std::max(RAILS_NONE, ril + 0.5);
}

void car_speed_step(obj_car& car) {
    accelerate(car);
    const obj_bitar* piece = car.piece();
    if (!piece) return;
    corner(car, *piece);
    if (car.hastighet < 0) car.hastighet = 0;
    // A car crawling out of a big slide gets going again.
    if (car.topspeed > 0 && car.hastighet / car.topspeed < RECOVER_SPEED_RATIO && car.gasar == 1 &&
        std::fabs(car.slide) > RECOVER_SLIDE) {
        car.hastighet += RECOVER_PUSH;
        car.slide = toward_zero(car.slide, RECOVER_STRAIGHTEN);
    }
}

}  // namespace sr
