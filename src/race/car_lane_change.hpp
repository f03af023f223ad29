#pragma once
// Lane changes on the switch pieces: the crossover (PIECE_SWITCH1) takes a car across to the
// other slot of its lane, a junction (PIECE_SWITCH2 one-sided, PIECE_SWITCH3 two-sided) into the
// neighbouring lane. The car decides once per piece, from its request `byt`, at its first
// movement step there, and follows the piece's paths into the next piece, row and lane when it
// runs off the end of its row.
namespace sr {

class obj_car;
class obj_bitar;

bool is_switch_piece(int piece_code);
bool is_junction_piece(int piece_code);

// The row a car on `spar` takes on a switch piece when it asks for a change; `spar` itself when
// the piece, row and side give no change.
int lane_change_row(const obj_bitar& piece, int spar);

// The decision at the car's first movement step on a piece (p 0): on a switch piece p becomes 1,
// and with byt 1 the car moves onto the changing row (keeping its distance).
void car_lane_decision(obj_car& car);

// Leaving a switch piece: called at the piece change after ps_movd has been reduced by the row's
// length and before the piece number rises by 1. A leaving row of a junction takes the car onto
// the partner piece in the neighbouring lane on the arriving row; a crossing row ends in its slot.
// The car always lands on a row that the piece it lands on has: where the arriving row is missing
// (a junction without a partner, a partner of the wrong side) it takes the slot that row ends in,
// and where the neighbouring lane has no pieces it stays in its lane in the slot on its side.
void car_leave_switch(obj_car& car, const obj_bitar& piece);

// The drawn angle of a car crossing a crossover, in place of its path's direction; false when
// the car is not crossing there (angle left as it is).
bool crossing_angle(const obj_bitar& piece, int spar, double ps_movd, double& angle);

}  // namespace sr
