#pragma once
// What a car tells the other devices of a network race and what it takes from them: its state
// every step (packet number, lane, piece, row, throttle, distance, slide, the standing-still and
// invincible flags), the host's reports of contacts (a bump, or a crash with the collision flag),
// and the checks every received value passes before it is put on a car.
//
// The sending goes through the race's link to the other devices (RacePeers, made by the network
// endpoints). Outside network play, and while no peer is connected, nothing is sent and nothing
// changes on the car.
#include <cstdint>

namespace sr {

class RaceGame;
class obj_car;

struct CarStateMessage {
    std::int64_t car_packet_nr = 0;
    int car = 0;  // the car's Ai
    int bit = 0, bana = 0, spar = 0;
    double gas = 0, ps_movd = 0, slide = 0;
    int stilla = 0, invincible = 0;
};

struct CarBumpMessage {
    int car = 0;
    double hastighet = 0, ps_movd = 0;
    int bit = 0;
};

// A crash report as it goes out (received crashes are put on the car by apply_received_crash).
struct CarCrashMessage {
    int car = 0;
    double slide = 0, crash_angle = 0, direction = 0, speed = 0;
    int collision = 0;  // 1 when the host's contact rule threw the car off
};

// The race's link to the other devices, made by the network endpoints: the host sends to every
// client in connection order, a client to its host.
class RacePeers {
  public:
    virtual ~RacePeers() = default;
    // A host with at least one connected client, or a client connected to its host.
    virtual bool race_peers_connected() const = 0;
    virtual void send_car_state(const CarStateMessage& m) = 0;
    virtual void send_car_crash(const CarCrashMessage& m) = 0;
    virtual void send_car_crash_reset(int car) = 0;
    virtual void send_car_bump(const CarBumpMessage& m) = 0;
};

// The link of a network race, nullptr outside network play or when no endpoint exists.
RacePeers* race_peers(RaceGame& game);

// ---- what goes out ----
CarStateMessage car_state_of(const obj_car& car);
CarBumpMessage car_bump_of(const obj_car& car);
// A crash report of the car as it flies now (slide, crash_angle, its free motion).
CarCrashMessage car_crash_of(const obj_car& car, int collision);

// Step 7 of the car's order for a car driven here, from GO on: with a connected peer the packet
// number rises by 1 and the state goes out.
void scr_send_car_state(obj_car& car);

// On a network host, after a contact changed the car: a crash report (collision 1) for a car now
// off its slot, else a bump with its speed, distance and piece. Elsewhere nothing.
void scr_server_collision_send(obj_car& car);

// ---- what comes in ----
// A received real is usable when it is a finite number within lo..hi (bounds included).
bool received_in_range(double v, double lo, double hi);

// The checks of a received state: lane below the track's lane count, a row of the six, throttle
// 0 to 1, distance and slide finite and within their ranges, flags 0 or 1.
bool car_state_usable(const RaceGame& game, const CarStateMessage& m);
bool car_bump_usable(const RaceGame& game, const CarBumpMessage& m);

// A received state for this car: taken when its packet number is newer than the car's or the
// car has gone without states for more than STATE_STALE_LIMIT steps, and then only when usable
// (a distance below 0 counts as 0); an older state counts as a slow packet. True when taken.
bool apply_car_state(obj_car& car, const CarStateMessage& m);

// A received bump (clients): piece, distance and speed, when usable. True when taken.
bool apply_car_bump(obj_car& car, const CarBumpMessage& m);

}  // namespace sr
