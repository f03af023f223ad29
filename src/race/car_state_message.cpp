/*
 * Builds the messages a car sends to the other devices, and checks and applies the ones it
 * receives. Both send functions look up the link with race_peers and stop when there is none or no
 * peer is connected. Incoming values pass their whole check before the first one is written, so an
 * unusable message changes nothing on the car.
 */
#include "race/car_state_message.hpp"

#include <cmath>

#include "race/obj_car.hpp"
#include "race/race_game.hpp"
#include "track/track_constants.hpp"

namespace sr {

namespace {

bool is_flag(int v) {
    return v == 0 || v == 1;
}

}  // namespace

RacePeers* race_peers(RaceGame& game) {
    if (game.g.Networkplay == 0) return nullptr;
    for (Instance* i : game.world().all_instances())
        if (auto* peers = dynamic_cast<RacePeers*>(i); peers && i->active()) return peers;
    return nullptr;
}

// The braces fill CarStateMessage by position, so this order must follow the struct's fields.
CarStateMessage car_state_of(const obj_car& car) {
    return {car.car_packet_nr, car.Ai,      car.bit,   car.bana,   car.spar,
            car.gas,           car.ps_movd, car.slide, car.stilla, car.invincible};
}

CarBumpMessage car_bump_of(const obj_car& car) {
    return {car.Ai, car.hastighet, car.ps_movd, car.bit};
}

CarCrashMessage car_crash_of(const obj_car& car, int collision) {
    return {car.Ai, car.slide, car.crash_angle, car.direction, car.speed, collision};
}

void scr_send_car_state(obj_car& car) {
    RacePeers* peers = race_peers(car.game());
    if (!peers || !peers->race_peers_connected()) return;
    // Raised before the message is built, so the state goes out with the new number.
    car.car_packet_nr += 1;
    peers->send_car_state(car_state_of(car));
}

void scr_server_collision_send(obj_car& car) {
    if (car.g().Networktype != NETWORKTYPE_HOST) return;
    RacePeers* peers = race_peers(car.game());
    if (!peers || !peers->race_peers_connected()) return;
    if (car.crash != CRASH_ON_TRACK)
        peers->send_car_crash(car_crash_of(car, 1));
    else
        peers->send_car_bump(car_bump_of(car));
}

bool received_in_range(double v, double lo, double hi) {
    return std::isfinite(v) && v >= lo && v <= hi;
}

// bit has no upper bound here; a number past the lane's last piece becomes 0 in car_move_step.
bool car_state_usable(const RaceGame& game, const CarStateMessage& m) {
    return m.bana >= 0 && m.bana < game.g.nr_of_lanes && m.bana < MAX_LANES && m.spar >= 0 &&
           m.spar < SPAR_ROWS && m.bit >= 0 && received_in_range(m.gas, 0, 1) &&
           received_in_range(m.ps_movd, -RECEIVED_DISTANCE_MAX, RECEIVED_DISTANCE_MAX) &&
           received_in_range(m.slide, -RECEIVED_SLIDE_MAX, RECEIVED_SLIDE_MAX) &&
           is_flag(m.stilla) && is_flag(m.invincible);
}

bool car_bump_usable(const RaceGame& /*game*/, const CarBumpMessage& m) {
    return m.bit >= 0 && received_in_range(m.hastighet, 0, RECEIVED_SPEED_MAX) &&
           received_in_range(m.ps_movd, -RECEIVED_DISTANCE_MAX, RECEIVED_DISTANCE_MAX);
}

bool apply_car_state(obj_car& car, const CarStateMessage& m) {
    // With the car at 120, a state numbered 118 or 120 only adds to slow_packets. Once that count
    // exceeds STATE_STALE_LIMIT a usable state is taken whatever its number, and the car's own
    // number may drop to it, so a sender counting from a lower number is followed again.
    if (!(m.car_packet_nr > car.car_packet_nr || car.slow_packets > STATE_STALE_LIMIT)) {
        car.slow_packets += 1;
        return false;
    }
    if (!car_state_usable(car.game(), m)) return false;
    car.bana = m.bana;
    car.spar = m.spar;
    car.gas = m.gas;
    car.slide = m.slide;
    car.bit = m.bit;
    car.ps_movd = m.ps_movd < 0 ? 0 : m.ps_movd;
    car.stilla = m.stilla;
    car.invincible = m.invincible;
    car.car_packet_nr = m.car_packet_nr;
    car.slow_packets = 0;
    car.nopacket = 0;
    return true;
}

// Leaves car_packet_nr alone, so a bump does not affect which later state counts as newer.
bool apply_car_bump(obj_car& car, const CarBumpMessage& m) {
    if (!car_bump_usable(car.game(), m)) return false;
    car.bit = m.bit;
    car.ps_movd = m.ps_movd < 0 ? 0 : m.ps_movd;
    car.hastighet = m.hastighet;
    return true;
}

}  // namespace sr
