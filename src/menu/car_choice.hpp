#pragma once
// The car choice among the owned cars, shared by the car choice screen (MENU_CARSELECT) and the
// lobby's car screen (MENU_LOBBY_CAR, which has no class arrows and a "Next" of its own).
namespace sr {

class Meny_controller;

struct CarArrows;
// The arrows the car choice offers now; class arrows only with_class and outside a cup.
CarArrows car_choice_arrows(const Meny_controller& m, bool with_class);
// Draws the owned car, its arrows, its figures and the "Next" button.
void draw_car_choice(Meny_controller& m, double dx, bool with_class);
// A tap on the car choice's arrows starts the swipe; false when it hit no enabled arrow. Taps do
// nothing while a swipe runs.
bool tap_car_choice_arrows(Meny_controller& m, double x, double y, bool with_class);
// "Next" on the car choice screen: the field of cars is set up and the screen that opened the
// car choice (next_room_carselect) follows.
void car_choice_next(Meny_controller& m);

}  // namespace sr
