#pragma once
// The crash: a car thrown out of its slot flies freely across the ground (the runtime's built-in
// motion, speed and direction), spinning by `slide` a step and slowing by its grip, knocks guard
// rails away, is slowed by solid scenery and throws dust. Once it has come to rest and its 30-step
// crash timer has run out it glides back, ghosted, to the point of its row where it left
// (CRASH_RETURNING) and drops back into its slot once that point is free.
//
// The car's place (bana, bit, spar, ps_movd) stays as it was when it left the slot; the glide aims
// at point floor(ps_movd) of row spar of piece bi[bana, bit].
#include "engine/field_list.hpp"

namespace sr {

class obj_car;
class rail_parent;

// ---- figures of the crash ----
inline constexpr double CRASH_RAIL_RADIUS_START = 20;   // rail search at the moment it flies off
inline constexpr double CRASH_RAIL_RADIUS_FLIGHT = 30;  // rail search in every step of flight
inline constexpr double CRASH_RAIL_KNOCK = 5;           // the rail flies 5 faster; the car loses 5
inline constexpr double CRASH_STORED_HALF = 60;  // stored scenery within 60 px on both axes ...
inline constexpr double CRASH_STORED_LOSS = 5;   // ... takes 5 off the flight speed
inline constexpr int CRASH_CHECK_EVERY = 8;      // steps between two tests of stored scenery
inline constexpr double CRASH_TREE_LOSS = 1;     // a kind of tree overlapping the car
inline constexpr double CRASH_WALL_LOSS = 5;     // the tyre wall, the fence
inline constexpr double CRASH_SPIN_SETTLE = 30;  // slide moves toward 0 by 30 / flight speed
inline constexpr double CRASH_KICK_SPIN = 40;    // a slide of 0 takes a spin below this
inline constexpr double CRASH_KICK_SMALL = 10;   // a spin below this either way is tripled
inline constexpr double CRASH_KICK_TRIPLE = 3;
inline constexpr double CRASH_CORNER_DIRECTION = 60;  // direction: temp_angle - slide x L / 60
inline constexpr double CRASH_CROSSING_SLOW = 1.2;    // a crossing crash flies at hastighet / 1.2
inline constexpr double CRASH_CROSSING_SPIN = 30;     // ... spinning by 30 - [0, 60)
// The glide back.
inline constexpr double RETURN_SPEED_MAX = 20;
inline constexpr double RETURN_SPEED_MIN = 2;
inline constexpr double RETURN_FAR_PART = 2;     // faster while d > dist / 2
inline constexpr double RETURN_NEAR_PART = 2.5;  // slower once d < dist / 2.5
inline constexpr double RETURN_TURN_STOP = 10;   // stops turning within 10 degrees of crash_angle
inline constexpr double RETURN_ARRIVE = 5;       // within 5 px on both axes: arrived
// Opacities of a car and its shadow.
inline constexpr double CAR_ALPHA_GHOST = 0.5;
inline constexpr double SHADOW_ALPHA = 0.5;
inline constexpr double SHADOW_ALPHA_GHOST = 0.3;

// The crash's fields on the car (obj_car derives from this; `crash`, `slide` and `invincible`
// live on obj_car itself).
struct CarCrash {
    double crash_angle = 0;  // the heading the car turns back to while it glides back
    int resettimer = 0;      // 1 from the crash until the crash timer runs out
    double resetspeed = 0;   // glide speed of the return, kept from one return to the next
    double dist = 0;         // box distance to the slot point when the return began
    double rotspeed = 0;     // degrees to turn per px of glide
    int crash_check = 4;     // step count of the stored-scenery test, kept between crashes

    SR_FIELDS(crash_angle, resettimer, resetspeed, dist, rotspeed, crash_check)
};

// How a crash starts.
enum class CrashCause {
    Cornering,  // the slide passed the limit in a turn (a car driven on this device)
    TailHit,    // hit from behind by a car more than three times faster (give its speed)
    Crossing,   // crossed into an occupied slot on a switch piece
};

// Starts a crash of the given cause; `hitter_speed` is the hitting car's hastighet for TailHit.
// Ends with the spark kick, so the caller must not kick again.
void scr_car_crash(obj_car& car, CrashCause cause, double hitter_speed = 0);

// A crash message from another device, as received. apply_received_crash checks every value
// before it touches the car: a message with a value that is not finite is ignored whole (false).
struct ReceivedCrash {
    double slide = 0;
    double crash_angle = 0;
    double direction = 0;
    double speed = 0;
    int collision = 0;  // 1: the crash came from a car-to-car contact (ring burst)
};
bool received_crash_usable(const ReceivedCrash& m);
bool apply_received_crash(obj_car& car, const ReceivedCrash& m);
// A crash-reset message: the car is back in its slot.
void apply_received_crash_reset(obj_car& car);

// The spark kick: a spark that follows the car, and the spin of the flight (a slide of 0 takes a
// random spin below 40; a spin below 10 either way is tripled).
void scr_create_spark(obj_car& car);

// Guard rails: the first rail at home (paj 0) whose shape meets the circle around the car, and
// the knock itself (the rail flies off in the car's direction 5 faster, the car loses 5, not
// below 0).
rail_parent* knockable_rail(obj_car& car, double radius);
void knock_rail(obj_car& car, rail_parent& rail);

// The looks of a car gliding back (car 0.5, shadow 0.3) and of one back in its slot (car 1,
// shadow 0.5).
void car_ghost_looks(obj_car& car);
void car_back_in_slot_looks(obj_car& car);

// 1 when x1 < px < x2 and y1 < py < y2 (strictly, beyond the tolerance of reals), else 0.
int scr_collision(double x1, double x2, double y1, double y2, double px, double py);

// The crash flight and the glide back (step 6 of the car's order of work); does nothing while
// the car is frozen or in its slot.
void car_crash_step(obj_car& car);

// The crash timer ran out (the car's CAR_TIMER_CRASH).
void car_crash_timer(obj_car& car);

// Box distance from the car to its slot point: from the edge of the car's picture's upright
// bounding box at its current angle, 0 while the point lies inside it.
double car_box_distance(const obj_car& car);
// The car's slot point; false when the car's piece has no points on its row.
bool car_slot_point(const obj_car& car, double& px, double& py);

// Crash messages to the other devices of a network race. Outside network play, or on a host
// without a client, they send nothing.
void scr_send_crash(obj_car& car);
void scr_send_crash_reset(obj_car& car);

}  // namespace sr
