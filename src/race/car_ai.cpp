#include "race/car_ai.hpp"

#include <algorithm>

#include "engine/collision.hpp"
#include "engine/real.hpp"
#include "engine/runtime.hpp"
#include "race/car_lane_change.hpp"
#include "race/car_speed.hpp"
#include "race/obj_car.hpp"
#include "race/race_game.hpp"
#include "track/lookahead.hpp"
#include "track/obj_bitar.hpp"
#include "track/passage.hpp"

namespace sr {

namespace {

const obj_bitar* turn_at(const RaceGame& game, int lane, int k) {
    const obj_bitar* p = lane_piece(game, lane, k);
    return p && is_turn_code(p->index) ? p : nullptr;
}

// The turn that limits the speed, read in the look-ahead's lane: the first turn from the car's
// piece up to (not including) the look-ahead's piece; on its own turn the car looks one further
// when the next piece is a tighter turn, and two further when the next is a turn and the one
// after it the hairpin. A look-ahead that has wrapped onto piece 0 takes the lane's last piece
// when that is a turn; else the look-ahead's own piece when it is a turn.
int limiting_turn(const obj_car& car) {
    const RaceGame& game = car.game();
    const int lane = car.bana_framot;
    const int count = lane_piece_count(game, lane);
    for (int k = car.bit; k < car.bit_framot && k < count; ++k) {
        const obj_bitar* turn = turn_at(game, lane, k);
        if (!turn) continue;
        if (k == car.bit) {
            if (const obj_bitar* next = turn_at(game, lane, k + 1)) {
                const obj_bitar* after = lane_piece(game, lane, k + 2);
                if (after && after->index == PIECE_TURN1) return k + 2;
                if (next->index < turn->index) return k + 1;
            }
        }
        return k;
    }
    if (car.bit_framot == 0 && car.bit != 0 && count > 0 && turn_at(game, lane, count - 1))
        return count - 1;
    if (turn_at(game, lane, car.bit_framot)) return car.bit_framot;
    return AI_NO_TURN;
}

// The speed ratio hastighet / topspeed (0 for a car without a top speed).
double speed_ratio(const obj_car& car) {
    return car.topspeed > 0 ? car.hastighet / car.topspeed : 0;
}

}  // namespace

double race_difficulty(const RaceScope& g) {
    if (g.Networkplay == 1) return g.NetDifficulty;
    if (g.cup_nr == CUPNR_NONE) return g.Difficulty;
    return g.Cup_difficulty;
}

void car_ai_step(obj_car& car) {
    Random& random = car.rt().random();
    if (car.timer_turnspeed <= 0) {
        // Uniform in [1 - D/4, 1 + D/4).
        const double d = race_difficulty(car.g());
        const double r = random.uniform(AI_TURNSPEED_SPREAD * d);
        car.turnspeed =
            1 + r / AI_TURNSPEED_DIVISOR - AI_TURNSPEED_SPREAD * d / AI_TURNSPEED_OFFSET;
        car.timer_turnspeed = AI_TURNSPEED_EVERY;
    }
    car.timer_turnspeed -= 1;
    scr_ai_step(car);
    if (random.whole(AI_SWITCH_CHANCE - 1) == 1) scr_ai_switch(car);
}

void scr_ai_step(obj_car& car) {
    const RaceGame& game = car.game();
    const double ahead = car.hastighet * AI_LOOKAHEAD_SCALE * car.brake * car.turnspeed;
    car.hastighet_bit = scr_xahead(car, ahead) ? limiting_turn(car) : AI_NO_TURN;
    const obj_bitar* turn = car.hastighet_bit == AI_NO_TURN
                                ? nullptr
                                : lane_piece(game, car.bana_framot, car.hastighet_bit);
    // The slot class at the turn is the look-ahead row's.
    const bool inner = turn && inner_slot(*turn, car.spar_framot);
    const int entry = turn ? turn_entry(turn->index, inner) : VILKET_SPAR_NONE;
    if (entry == VILKET_SPAR_NONE) {
        car.gas = car.straight_gas;
    } else {
        const double limit = car.turn_maxh[static_cast<std::size_t>(entry)];
        if (inner) {
            car.Turn_S = limit * car.turnspeed;
        } else {
            car.med_staket = rail_factor(turn->ril);
            car.Turn_S = limit * car.med_staket * car.turnspeed;
        }
        // The throttle whose speed puts the load hastighet / grip at the aimed limit.
        const double per_grip = car.topspeed / car.grip;
        car.gas = per_grip > 0 ? std::clamp(car.Turn_S / per_grip, 0.0, 1.0) : 1;
    }
    car.gasar = speed_ratio(car) > car.gas ? 0 : 1;
}

void scr_ai_switch(obj_car& car) {
    const obj_bitar* piece = car.piece();
    if (!piece || !is_switch_piece(piece->index)) {
        car.byt = 0;
        return;
    }
    // The side a change would take the car to: the decision's own table (a crossing or leaving
    // row toward the right or the left); a row and side without a change probe nothing.
    const int to = lane_change_row(*piece, car.spar);
    if (to == car.spar || !scr_xahead(car, car.car_length())) {
        car.byt = 0;
        return;
    }
    const bool right = to == SPAR_TO_RIGHT || to == SPAR_OUT_RIGHT;
    const double dir = car.image_angle + (right ? -90 : 90);
    const double dx = lengthdir_x(SLOT_SPACING, dir), dy = lengthdir_y(SLOT_SPACING, dir);
    const bool free = !place_meeting<obj_car>(car, car.x_ahead + dx, car.y_ahead + dy) &&
                      !place_meeting<obj_car>(car, car.xprevious + dx, car.yprevious + dy);
    car.byt = free ? car.rt().random().choose({1, 0, 0, 0, 0}) : 0;
}

void car_straight_gas_timer(obj_car& car) {
    const RaceScope& g = car.g();
    if (!real_gt(g.Difficulty, AI_STRAIGHT_GAS_FROM)) return;
    const double r = car.rt().random().uniform(race_difficulty(g));
    car.straight_gas = 1 - r / AI_STRAIGHT_GAS_DIVISOR;
    car.set_timer(CAR_TIMER_STRAIGHT_GAS, AI_STRAIGHT_GAS_EVERY);
}

}  // namespace sr
