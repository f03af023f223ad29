#pragma once
// The three car tables: sixteen models per class with their driving values and shop price.
// `R_Car` (rally cars), `N_Car` (stock cars), `F_Car` (formula cars) live in the shared globals;
// the build scripts below write them from the list in car_tables.cpp.
#include <array>

#include "game/game_constants.hpp"

namespace sr {

class GameBase;

struct CarFigures {
    double topspeed = 0;  // CARSPEC_TOPSPEED: points of the slot path per step
    double ax = 0;        // CARSPEC_AX: speed gained per step on the throttle
    double brake = 0;     // CARSPEC_BRAKE: speed lost per step off the throttle
    double grip = 0;      // CARSPEC_GRIP: with the class's bonus added
    int image = 0;        // CARSPEC_IMAGE: frame of the class's car pictures (the model)
    int price = 0;        // CARSPEC_PRICE: list price, or CARSPEC_OWNED

    // A column by code (CARSPEC_*); 0 for a code outside the table.
    double get(int col) const;
};

using CarTable = std::array<CarFigures, MODELS_PER_CLASS>;

// Grip added to every model of a class once per build.
inline constexpr double RALLY_GRIP_BONUS = 0.05;
inline constexpr double STOCK_GRIP_BONUS = 0.03;

// The list price of a model of a class (0 for a model or class outside the tables).
int car_list_price(int car_class, int model);
// The name of the car picture set of a class ("spr_car", "spr_nascar", "spr_f1").
const char* car_sprite_set(int car_class);

// Each writes all sixteen rows of its table (every price back to its list price), then adds
// its class's grip bonus.
void scr_setup_car(GameBase& game);
void scr_setup_nascar(GameBase& game);
void scr_setup_f1(GameBase& game);

}  // namespace sr
