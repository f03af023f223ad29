#pragma once
// The car's movement along the point rows: on by its speed, from piece to piece (at most one piece
// change a step), around the lap to piece 0, and its position and heading on the row.
namespace sr {

class obj_car;

// Step 5 of the car's order: the lane-change decision, the forward move (and a remote car's
// dead reckoning), the piece change with the switch pieces' hand-over, and the position and
// heading. A car standing still keeps its position and angle.
void car_move_step(obj_car& car);

// The heading the car takes toward the point one ahead on its path, from where it stood at the
// start of the step, between -360 and 0 degrees; `previous` (the angle it had) is kept for a turn
// of more than 90 degrees at a speed below 2.
double car_heading(double from_x, double from_y, double to_x, double to_y, double previous,
                   double hastighet);

}  // namespace sr
