/*
 * Holds the listed figures of the three car classes and writes them, with each class's grip bonus,
 * into the tables in the shared globals. A setup function hands its list to build, which
 * overwrites the whole table. List prices are read straight from the constant lists, so they stay
 * available whatever the game has since put in the price column of a table.
 */
#include "game/car_tables.hpp"

#include "game/game_base.hpp"

namespace sr {

namespace {

// One model as listed: top speed, acceleration, brake, grip before the class's bonus, price.
struct Listed {
    double topspeed, ax, brake, grip;
    int price;
};

// A row's position is its model number, which is also its picture frame and part of the cups' car
// unlock indices. Moving a row therefore changes which car those refer to.
constexpr std::array<Listed, MODELS_PER_CLASS> kRally{{
    {21.5, 0.75, 1, 0.7, 100},
    {21.8, 0.7, 1, 0.71, 100},
    {22, 0.7, 1, 0.7, 100},
    {22, 0.7, 0.98, 0.715, 100},
    {21.9, 0.71, 0.99, 0.71, 120},
    {22.5, 0.68, 1, 0.69, 120},
    {21, 0.75, 1.02, 0.7, 140},
    {23, 0.7, 0.98, 0.69, 140},
    {22.8, 0.66, 1.01, 0.7, 150},
    {22.5, 0.68, 0.96, 0.73, 150},
    {21, 0.75, 0.96, 0.73, 160},
    {22, 0.65, 1.04, 0.7, 160},
    {21, 0.7, 1, 0.73, 160},
    {23, 0.75, 0.96, 0.67, 170},
    {21.3, 0.7, 1, 0.71, 170},
    {22, 0.7, 0.96, 0.73, 170},
}};

// A list with too few rows would still compile, and the rows left out would be all zero, price
// included.
constexpr std::array<Listed, MODELS_PER_CLASS> kStock{{
    {26, 0.8, 1.08, 0.76, 500},
    {26.2, 0.79, 1.08, 0.76, 500},
    {25.3, 0.82, 1.08, 0.77, 500},
    {25.4, 0.8, 1.09, 0.77, 510},
    {26.5, 0.8, 1.04, 0.76, 510},
    {26, 0.75, 1.12, 0.76, 520},
    {26.1, 0.79, 1.08, 0.78, 530},
    {25.2, 0.82, 1.098, 0.76, 530},
    {25, 0.85, 1.12, 0.73, 550},
    {27, 0.8, 1.04, 0.76, 550},
    {26.4, 0.82, 1.04, 0.77, 560},
    {26.25, 0.85, 1.07, 0.73, 560},
    {27, 0.85, 1.04, 0.73, 570},
    {25, 0.85, 1.04, 0.79, 570},
    {27, 0.75, 1.04, 0.79, 580},
    {26, 0.85, 1.12, 0.73, 580},
}};

constexpr std::array<Listed, MODELS_PER_CLASS> kFormula{{
    {28.5, 0.9, 1.17, 0.9, 1500},
    {29, 0.88, 1.15, 0.912, 1500},
    {28.6, 0.88, 1.19, 0.9, 1500},
    {29, 0.9, 1.15, 0.9, 1600},
    {29.2, 0.89, 1.17, 0.915, 1600},
    {29.66, 0.9, 1.15, 0.87, 1700},
    {29, 0.925, 1.11, 0.915, 1700},
    {28.75, 0.95, 1.16, 0.9, 1700},
    {29.5, 0.925, 1.13, 0.885, 1800},
    {30, 0.9, 1.15, 0.87, 1800},
    {28, 0.95, 1.17, 0.885, 1900},
    {30, 0.85, 1.11, 0.93, 1900},
    {28, 0.95, 1.19, 0.87, 2000},
    {30, 0.95, 1.11, 0.87, 2000},
    {28, 0.95, 1.11, 0.93, 2000},
    {28, 0.85, 1.19, 0.93, 2000},
}};

// A null result marks an unknown class and must be tested before use.
const std::array<Listed, MODELS_PER_CLASS>* listed(int car_class) {
    switch (car_class) {
        case BILSORT_RALLY:
            return &kRally;
        case BILSORT_STOCK:
            return &kStock;
        case BILSORT_FORMULA:
            return &kFormula;
        default:
            return nullptr;
    }
}

// Replaces every row, so a price changed to CARSPEC_OWNED is lost and has to be set again after a
// build. The first rally car, for instance, gets grip 0.7 + 0.05 = 0.75, image 0 and price 100.
void build(CarTable& table, const std::array<Listed, MODELS_PER_CLASS>& list, double bonus) {
    for (int m = 0; m < MODELS_PER_CLASS; ++m) {
        const Listed& l = list[static_cast<std::size_t>(m)];
        table[static_cast<std::size_t>(m)] =
            CarFigures{l.topspeed, l.ax, l.brake, l.grip, m, l.price};
    }
    // The bonus goes onto the freshly written grips, so every build gives the same values.
    for (CarFigures& c : table) c.grip += bonus;
}

}  // namespace

// The whole-number columns are widened to double. A 0 for an unknown code looks the same as a real
// 0, such as the image of model 0.
double CarFigures::get(int col) const {
    switch (col) {
        case CARSPEC_TOPSPEED:
            return topspeed;
        case CARSPEC_AX:
            return ax;
        case CARSPEC_BRAKE:
            return brake;
        case CARSPEC_GRIP:
            return grip;
        case CARSPEC_IMAGE:
            return image;
        case CARSPEC_PRICE:
            return price;
        default:
            return 0;
    }
}

int car_list_price(int car_class, int model) {
    const auto* list = listed(car_class);
    // The array access below does no range check, so the model is tested here. Rally model 4 gives
    // 120, model 16 gives 0.
    if (!list || model < 0 || model >= MODELS_PER_CLASS) return 0;
    return (*list)[static_cast<std::size_t>(model)].price;
}

const char* car_sprite_set(int car_class) {
    // Unlike the price lookup, an unknown class is not refused here but gets the rally pictures.
    switch (car_class) {
        case BILSORT_STOCK:
            return "spr_nascar";
        case BILSORT_FORMULA:
            return "spr_f1";
        default:
            return "spr_car";
    }
}

void scr_setup_car(GameBase& game) {
    build(game.g.R_Car, kRally, RALLY_GRIP_BONUS);
}
void scr_setup_nascar(GameBase& game) {
    build(game.g.N_Car, kStock, STOCK_GRIP_BONUS);
}
void scr_setup_f1(GameBase& game) {
    // No bonus for this class: the first model keeps its listed grip of 0.9.
    build(game.g.F_Car, kFormula, 0);
}

}  // namespace sr
