// The start of a crash (its variants, the spark kick) and the crash messages of a network race.
#include "race/car_crash.hpp"

#include <algorithm>
#include <cmath>

#include "engine/collision.hpp"
#include "engine/real.hpp"
#include "engine/runtime.hpp"
#include "race/car_state_message.hpp"
#include "race/obj_car.hpp"
#include "race/obj_spark.hpp"
#include "race/race_game.hpp"
#include "track/rail_parent.hpp"

namespace sr {

namespace {

// What every crash start shares, after the variant has set the flight: off the slot, and the
// crash timer's wait begins.
void leave_slot(obj_car& car) {
    // The flight values must already be set when this runs: it only marks the car as off the track
    // and starts the wait. resettimer stays 1 until car_crash_timer puts it back to 0.
    car.crash = CRASH_OFF_TRACK;
    car.resettimer = 1;
    car.set_timer(CAR_TIMER_CRASH, CAR_CRASH_WAIT);
}

void ring_burst(obj_car& car) {
    car.rt().particles().effect(EffectKind::Ring, car.x, car.y, C_WHITE);
}

// The cornering limit of the car's piece and slot (0 when the car is on no turn).
double cornering_limit(const obj_car& car) {
    // The range test keeps the index inside turn_maxh. With the 0 returned here, cornering_crash
    // sends the car off exactly along temp_angle.
    if (car.vilket_spar < 0 || car.vilket_spar >= TURN_MAXH_ENTRIES) return 0;
    return car.turn_maxh[static_cast<std::size_t>(car.vilket_spar)];
}

void cornering_crash(obj_car& car) {
    Random& rnd = car.rt().random();
    car.crash_angle = car.image_angle - car.slide + car.rail_slide;
    car.speed = car.hastighet;
    // Reads the slide the car had in the turn, as crash_angle does above, so both must come before
    // the slide is shrunk.
    car.direction = car.temp_angle - car.slide * cornering_limit(car) / CRASH_CORNER_DIRECTION;
    // slide - [0, slide): the same sign, at most its old size.
    car.slide -= rnd.uniform(1) * car.slide;
    leave_slot(car);
    rail_parent* rail = knockable_rail(car, CRASH_RAIL_RADIUS_START);
    // The message carries the flight before the rail takes its share and before the kick; every
    // device that receives it applies the same kick.
    scr_send_crash(car);
    if (rail) knock_rail(car, *rail);
}

void tail_hit_crash(obj_car& car, double hitter_speed) {
    Random& rnd = car.rt().random();
    car.crash_angle = car.image_angle;
    // The car flies off at the speed of the car that hit it, not its own. rear_end passes that
    // speed before halving it.
    car.speed = hitter_speed;
    car.direction = car.image_angle;
    car.slide = rnd.range(-hitter_speed, hitter_speed);
    leave_slot(car);
    ring_burst(car);
}

void crossing_crash(obj_car& car) {
    Random& rnd = car.rt().random();
    car.crash_angle = car.image_angle;
    car.speed = car.hastighet / CRASH_CROSSING_SLOW;
    // Heading within hastighet degrees of the car's own: at hastighet 10 and image_angle 90 the
    // result lies above 80 and up to 100.
    car.direction = car.image_angle + car.hastighet - rnd.uniform(2 * car.hastighet);
    car.slide = CRASH_CROSSING_SPIN - rnd.uniform(2 * CRASH_CROSSING_SPIN);
    // takes_part turns away a car with this flag, so it stays out of contacts even once it is back
    // on the track, for as long as the flag is set.
    car.invincible = 1;
    leave_slot(car);
    ring_burst(car);
}

}  // namespace

// Gives the first rail in the world's order that still stands (paj 0) and meets the circle, not
// the nearest one; null when there is none.
rail_parent* knockable_rail(obj_car& car, double radius) {
    const Assets& assets = car.rt().assets();
    for (rail_parent& rail : car.world().each<rail_parent>())
        if (rail.paj == 0 && may_reach(assets, rail, car.x, car.y, radius) &&
            shape_meets_circle(instance_shape(assets, rail), car.x, car.y, radius))
            return &rail;
    return nullptr;
}

void knock_rail(obj_car& car, rail_parent& rail) {
    rail.paj = 1;
    rail.paja_x = car.x;
    rail.paja_y = car.y;
    rail.direction = car.direction;
    // Must come before the car is slowed: the rail gets the car's full speed plus the knock, while
    // the car loses the knock but never drops below 0.
    rail.speed = car.speed + CRASH_RAIL_KNOCK;
    car.speed = std::max(0.0, car.speed - CRASH_RAIL_KNOCK);
}

void scr_car_crash(obj_car& car, CrashCause cause, double hitter_speed) {
    switch (cause) {
        case CrashCause::Cornering:
            cornering_crash(car);
            break;
        case CrashCause::TailHit:
            tail_hit_crash(car, hitter_speed);
            break;
        case CrashCause::Crossing:
            crossing_crash(car);
            break;
    }
    // The kick works on the slide the variant has just set, so it comes last.
    scr_create_spark(car);
}

void scr_create_spark(obj_car& car) {
    obj_spark::make(car);
    // Tripling would leave a slide of 0 at 0, so one is drawn first; a small drawn value is then
    // tripled too.
    if (car.slide == 0) car.slide = car.rt().random().uniform(CRASH_KICK_SPIN);
    if (std::fabs(car.slide) < CRASH_KICK_SMALL) car.slide *= CRASH_KICK_TRIPLE;
}

// The corners come as both x values, then both y values. Edges don't count: with x 0 to 10 and y 0
// to 5, the point (10, 3) gives 0.
int scr_collision(double x1, double x2, double y1, double y2, double px, double py) {
    return real_lt(x1, px) && real_lt(px, x2) && real_lt(y1, py) && real_lt(py, y2) ? 1 : 0;
}

void car_crash_timer(obj_car& car) {
    car.resettimer = 0;
}

bool received_crash_usable(const ReceivedCrash& m) {
    return received_in_range(m.slide, -RECEIVED_SLIDE_MAX, RECEIVED_SLIDE_MAX) &&
           received_in_range(m.crash_angle, -RECEIVED_HEADING_MAX, RECEIVED_HEADING_MAX) &&
           received_in_range(m.direction, -RECEIVED_HEADING_MAX, RECEIVED_HEADING_MAX) &&
           received_in_range(m.speed, 0, RECEIVED_SPEED_MAX) &&
           (m.collision == 0 || m.collision == 1);
}

bool apply_received_crash(obj_car& car, const ReceivedCrash& m) {
    // One value out of range refuses the whole message, before anything on the car has changed.
    if (!received_crash_usable(m)) return false;
    if (m.collision == 1) ring_burst(car);
    car.slide = m.slide;
    car.crash_angle = m.crash_angle;
    car.direction = m.direction;
    car.speed = m.speed;
    leave_slot(car);
    scr_create_spark(car);
    return true;
}

void apply_received_crash_reset(obj_car& car) {
    car.crash = CRASH_ON_TRACK;
    car.speed = 0;
    // A finished car gets its state and speed reset but keeps its looks.
    if (car.finish == 0) car_back_in_slot_looks(car);
}

void scr_send_crash(obj_car& car) {
    RacePeers* peers = race_peers(car.game());
    // Without connected peers nothing is sent, so callers need not ask whether the race is
    // networked.
    if (!peers || !peers->race_peers_connected()) return;
    peers->send_car_crash(car_crash_of(car, 0));
}

void scr_send_crash_reset(obj_car& car) {
    RacePeers* peers = race_peers(car.game());
    if (!peers || !peers->race_peers_connected()) return;
    peers->send_car_crash_reset(car.Ai);
}

}  // namespace sr
