#pragma once
// The car on its display ring, shared by the car shop and the car choice: the owned cars of a
// class, the four stat bars, the swipes to the neighbouring model or class, and the drawing of
// the ring, the car, its arrows and its figures.
#include <array>
#include <string_view>

#include "game/game_constants.hpp"

namespace sr {

struct GameGlobals;
class Meny_controller;

// ---- owned cars ----
// Owned models of a class (0 when its entry 0 is CARSOWNED_NONE, or for a class outside 0-2).
int owned_count(const GameGlobals& g, int car_class);
bool owns_class(const GameGlobals& g, int car_class);
// The chosen car: Carsowned entry bil_nr of class bil_sort (model 0 when that entry is missing).
int chosen_car_model(const GameGlobals& g);
// Makes the choice valid: bil_nr beyond the last owned car of bil_sort becomes 0; a class without
// cars falls back to rally.
void make_car_choice_valid(GameGlobals& g);

// ---- classes ----
// "Rally Car", "Stock Car", "Formula Car".
std::string_view car_class_name(int car_class);
// The class of a picture set name ("spr_car" 0, "spr_nascar" 1, "spr_f1" 2; 0 for any other).
int car_class_of_set(std::string_view set);

// ---- the stat bars ----
struct StatBar {
    std::string_view label;
    int column;  // CARSPEC_*
    double low, span;
};
inline constexpr std::array<StatBar, 4> STAT_BARS{{
    {"Top Speed", CARSPEC_TOPSPEED, 20, 10},
    {"Acceleration", CARSPEC_AX, 0.63, 0.32},
    {"Brake", CARSPEC_BRAKE, 0.94, 0.25},
    {"Grip", CARSPEC_GRIP, 0.65, 0.28},
}};
inline constexpr double STAT_BAR_WIDTH = 230;
inline constexpr double STAT_BAR_FULL = 227;  // the filled part at value low + span
// The filled part of a bar in px for a value; kept within 0 and STAT_BAR_FULL.
double stat_bar_fill(const StatBar& bar, double value);

// ---- swipes ----
enum SwipeAngle : int {
    SWIPE_NONE = -1,
    SWIPE_PREVIOUS = 0,
    SWIPE_NEXT = 180,
    SWIPE_CLASS_DOWN = 90,
    SWIPE_CLASS_UP = 270,
};
inline constexpr double SWIPE_STEP = 10;
inline constexpr double SWIPE_TURN = 50;  // past this the model or class changes
// Starts a swipe on the current screen.
void start_swipe(Meny_controller& m, int angle);
// Ends a running swipe where it stands.
void end_swipe(Meny_controller& m);
// The swipe's work of one step (with the car's spin; the eleventh place of the step). A swipe
// moves on only while its screen is the state; leaving the screen ends it.
void car_swipe_step(Meny_controller& m);

// ---- drawing ----
struct CarArrows {
    bool left = false, right = false, up = false, down = false;
};
// The ring, the car of a class and model (a black silhouette when locked), its shadow and the
// enabled arrows.
void draw_car_on_ring(Meny_controller& m, double dx, int car_class, int model, bool silhouette,
                      const CarArrows& arrows);
// Dots under the ring: one per car that can be shown, the shown one lit.
void draw_car_dots(Meny_controller& m, double dx, int count, int current);
// The figures panel: "Type" with the class name, and the four stat bars of a model.
void draw_car_figures(Meny_controller& m, double dx, int car_class, int model, bool shop);

// Layout of the figures panel.
inline constexpr double FIGURES_X = 345, FIGURES_Y = 28;
inline constexpr double FIGURES_LABEL_X = 372, FIGURES_VALUE_X = 520;
inline constexpr double FIGURES_TYPE_Y = 70;
inline constexpr double FIGURES_STAT_Y0 = 122, FIGURES_STAT_DY = 40;
inline constexpr double FIGURES_PRICE_Y = 300;

}  // namespace sr
