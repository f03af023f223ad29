#pragma once
// The minimap in the top-right corner of the race screen: the track's picture and a dot for every
// car, one look for a car with a name plate (a human on another device), one for any other car
// not driven here and one for the player's car; later rows are drawn over earlier ones.
namespace sr {

class Race_controller;
class obj_car;

enum MinimapDot : int {
    MINIMAP_DOT_PLAYER = 0,
    MINIMAP_DOT_COMPUTER = 1,
    MINIMAP_DOT_NAMED = 2,
};

// The dot's look for a car.
int minimap_dot_frame(const obj_car& car);
// Where a car's dot lies on the screen.
double minimap_dot_x(const Race_controller& rc, double car_x);
double minimap_dot_y(const Race_controller& rc, double car_y);

void race_minimap_draw(Race_controller& rc, double alpha);

}  // namespace sr
