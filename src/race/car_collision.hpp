#pragma once
// Cars touching cars. When two cars' shapes overlap each car's event runs with the other. A tail
// hit (the car in front runs in the same lane and row, less than a car length ahead, also across
// a piece end or the lap's seam) slows the car behind and pushes the car in front to just under a
// car length ahead, or, when the car in front runs at less than a third of the speed, throws it
// out of its slot. A car that crosses into a taken slot on a switch piece, or two cars whose paths
// swap lanes in opposite directions, crash. Only cars in their slots that are not invincible, not
// finished and not standing still (stilla) take part. Contacts are decided only where no client
// endpoint exists: in single play, the test drive and on a network host, which reports every car
// a contact changed to its clients.
namespace sr {

class RaceGame;
class obj_car;

// True where contacts are decided: no network client endpoint (obj_client) exists.
bool collisions_decided_here(const RaceGame& game);

// The event of car `r` touching car `f` (each car of a touching pair gets one).
void car_touch(obj_car& r, obj_car& f);

}  // namespace sr
