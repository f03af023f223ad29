#pragma once
// Places in single play. A car that completes the full distance takes the next free place
// (scr_car_finish); when the player's car finishes, every car still running is given the place
// its progress earns at that moment (scr_car_calc_finish) and takes it at its next passage of
// the line. Both write the race controller's `finish_pos`, the player's `P1_Finish_pos` and the
// last-race place of the racer's cup entry.
//
// The finish ranks the field by one total order, so that every car gets a place of its own and
// no place stays empty: more laps first; within a lap, the stretch of the circuit (piece 0 past
// the line is the start of a lap, then pieces 1, 2, ..., and piece 0 short of the line is its
// end, so a car about to finish its lap is ahead of one that has just begun it); then the
// distance along the piece; cars level on all of these are ordered by their racer number, the
// lower first. The lane plays no part.
namespace sr {

class obj_car;
class Race_controller;

// Car c is ahead of car x in the finishing order (never both ways; for two different racers
// exactly one way).
bool finish_ranks_ahead(const obj_car& c, const obj_car& x);

// The calling car completed the full distance in single play: it takes the lowest free place.
// A car that already holds a place keeps it; with no free place nothing changes.
void scr_car_finish(obj_car& car);

// The player has just finished in single play; the calling car is still running. It counts
// 1 + the cars of the race ahead of it (a finished car is ahead of every running one), takes
// that place and marks its place given (`finish_resulted`). Should that place be held by
// another racer, the lowest free place is taken instead.
void scr_car_calc_finish(obj_car& car);

// Runs scr_car_calc_finish for every car of the race (every row that has a car, as the
// positions, the minimap and the name plates see the field) that has not finished; then the
// racers of the field that have no car take the places left, in the order of their numbers.
void scr_calc_finish_running_cars(Race_controller& rc);

}  // namespace sr
