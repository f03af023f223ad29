/*
 * Moves a car one step along its lane's point rows, then works out its position and heading from
 * where it ended up. car_move_step fixes the order: lane decision, advance, piece change,
 * placement, with the remote car's two calls set around the last two. The helpers share bit, the
 * piece, and ps_movd, the distance along its row.
 */
#include "race/car_motion.hpp"

#include <cmath>

#include "engine/real.hpp"
#include "race/car_lane_change.hpp"
#include "race/car_remote.hpp"
#include "race/obj_car.hpp"
#include "race/race_game.hpp"
#include "track/lookahead.hpp"
#include "track/obj_bitar.hpp"

namespace sr {

namespace {

// A piece number that names no piece of the lane is piece 0: after a lane's last piece comes
// its piece 0.
void wrap_piece(obj_car& car) {
    if (!car.piece()) car.bit = 0;
}

void change_piece(obj_car& car) {
    const int n = car.row_points();
    if (!(car.hastighet > 0 && car.ps_movd > n)) return;
    car.camera_created = 0;
    // The overshoot carries over: on a row of 40 points, 43.5 becomes 3.5 on the next piece, while
    // exactly 40 does not change piece yet.
    car.ps_movd -= n;
    // The hand-over needs the piece being left, so it comes before bit moves on.
    if (const obj_bitar* piece = car.piece()) car_leave_switch(car, *piece);
    car.bit += 1;
    car.p = 0;
    car.slingshot = 2 * car.slide;
}

// Where the car stands on its row and which way it points.
void place_on_row(obj_car& car) {
    const obj_bitar* piece = car.piece();
    if (!piece || !(car.hastighet > 0)) return;
    const int n = piece->row_count(car.spar);
    if (!(car.ps_movd >= 0 && car.ps_movd < n)) return;
    const auto row = static_cast<std::size_t>(car.spar);
    const auto i = static_cast<std::size_t>(std::floor(car.ps_movd));
    car.x = piece->ptx[row][i];
    car.y = piece->pty[row][i];
    if (!scr_framot(car, 1)) {
        car.x_framot = car.x;
        car.y_framot = car.y;
    }
    car.temp_angle = car.image_angle;
    double angle = car_heading(car.xprevious, car.yprevious, car.x_framot, car.y_framot,
                               car.temp_angle, car.hastighet);
    crossing_angle(*piece, car.spar, car.ps_movd, angle);
    // Beside a guard rail the drift toward the rail is not shown.
    const bool left = piece->way == "l";
    const bool hidden =
        car.rails > RAILS_NONE && ((left && car.slide > 0) || (!left && car.slide < 0));
    if (!hidden) angle += car.slide;
    car.image_angle = angle;
}

}  // namespace

double car_heading(double from_x, double from_y, double to_x, double to_y, double previous,
                   double hastighet) {
    // A direction of 90 becomes -270 here; angle_difference then compares it with the old angle
    // across the wrap.
    const double angle = point_direction(from_x, from_y, to_x, to_y) - 360;
    if (std::fabs(angle_difference(angle, previous)) > HEADING_KEEP_TURN &&
        hastighet < HEADING_KEEP_SPEED)
        return previous;
    return angle;
}

void car_move_step(obj_car& car) {
    wrap_piece(car);
    if (car.p == 0) car_lane_decision(car);
    if (car.is_remote()) {
        car_remote_before_move(car);
    } else {
        car.ps_movd += car.hastighet;
        car.car_packet_nr += 1;
    }
    change_piece(car);
    // change_piece may have stepped past the lane's last piece; without this second wrap
    // place_on_row would find no piece and leave the car unplaced.
    wrap_piece(car);
    place_on_row(car);
    if (car.is_remote()) car_remote_after_move(car);
}

}  // namespace sr
