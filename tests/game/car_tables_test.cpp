// The three car tables: their figures with the class's grip bonus, prices and the owned mark,
// and building a table again.
#include <gtest/gtest.h>

#include "game/car_tables.hpp"
#include "support/headless_game.hpp"

namespace sr::test {
namespace {

// Starts a headless game for each test and checks the three car tables it has built. One test
// compares sampled rows with literal figures, then walks every class and model for the image index
// and list price. The other copies the tables, marks one car of each as owned, runs the three
// setup scripts again and expects the grips and prices of the copies.
struct Row {
    int car_class, model;
    double topspeed, ax, brake, grip_in_effect;
    int price;
};

// A sample of every class: first and last models and the rows with unusual figures.
constexpr Row kRows[] = {
    {BILSORT_RALLY, 0, 21.5, 0.75, 1, 0.75, 100},
    {BILSORT_RALLY, 3, 22, 0.7, 0.98, 0.765, 100},
    {BILSORT_RALLY, 4, 21.9, 0.71, 0.99, 0.76, 120},
    {BILSORT_RALLY, 13, 23, 0.75, 0.96, 0.72, 170},
    {BILSORT_RALLY, 15, 22, 0.7, 0.96, 0.78, 170},
    {BILSORT_STOCK, 0, 26, 0.8, 1.08, 0.79, 500},
    {BILSORT_STOCK, 7, 25.2, 0.82, 1.098, 0.79, 530},
    {BILSORT_STOCK, 11, 26.25, 0.85, 1.07, 0.76, 560},
    {BILSORT_STOCK, 13, 25, 0.85, 1.04, 0.82, 570},
    {BILSORT_STOCK, 15, 26, 0.85, 1.12, 0.76, 580},
    {BILSORT_FORMULA, 0, 28.5, 0.9, 1.17, 0.9, 1500},
    {BILSORT_FORMULA, 1, 29, 0.88, 1.15, 0.912, 1500},
    {BILSORT_FORMULA, 5, 29.66, 0.9, 1.15, 0.87, 1700},
    {BILSORT_FORMULA, 6, 29, 0.925, 1.11, 0.915, 1700},
    {BILSORT_FORMULA, 15, 28, 0.85, 1.19, 0.93, 2000},
};

class CarTables : public HeadlessGameTest {
  protected:
    void SetUp() override { hg.start(); }
};

TEST_F(CarTables, HoldTheListedFiguresWithTheGripBonus) {
    for (const Row& r : kRows) {
        SCOPED_TRACE("class " + std::to_string(r.car_class) + " model " + std::to_string(r.model));
        const CarFigures& c = hg.g().car_table(r.car_class)[static_cast<std::size_t>(r.model)];
        EXPECT_DOUBLE_EQ(c.get(CARSPEC_TOPSPEED), r.topspeed);
        EXPECT_DOUBLE_EQ(c.get(CARSPEC_AX), r.ax);
        EXPECT_DOUBLE_EQ(c.get(CARSPEC_BRAKE), r.brake);
        // The expected grip already includes the class bonus, so the tolerance of 1e-12 absorbs
        // the rounding of that calculation.
        EXPECT_NEAR(c.get(CARSPEC_GRIP), r.grip_in_effect, 1e-12);
        EXPECT_EQ(c.get(CARSPEC_PRICE), r.price);
    }
    // The sample skips some models, so this pass visits them all. The price matches the list price
    // only while no car is marked as owned.
    for (int cls = 0; cls < CAR_CLASSES; ++cls)
        for (int m = 0; m < MODELS_PER_CLASS; ++m) {
            const CarFigures& c = hg.g().car_table(cls)[static_cast<std::size_t>(m)];
            EXPECT_EQ(c.image, m) << cls << "/" << m;
            EXPECT_EQ(c.price, car_list_price(cls, m)) << cls << "/" << m;
        }
}

TEST_F(CarTables, BuildingAgainGivesTheSameGripsAndListPrices) {
    Globals& g = hg.g();
    // Copies by value, taken before the marks below, so they keep the first build's figures.
    const CarTable rally = g.R_Car, stock = g.N_Car, formula = g.F_Car;
    g.R_Car[3].price = CARSPEC_OWNED;
    g.N_Car[15].price = CARSPEC_OWNED;
    g.F_Car[0].price = CARSPEC_OWNED;
    // Two rounds, so a bonus added to the grip already in the table instead of to a fresh figure
    // would show as a difference.
    for (int i = 0; i < 2; ++i) {
        scr_setup_car(hg.game());
        scr_setup_nascar(hg.game());
        scr_setup_f1(hg.game());
    }
    for (std::size_t m = 0; m < MODELS_PER_CLASS; ++m) {
        EXPECT_EQ(g.R_Car[m].grip, rally[m].grip) << m;
        EXPECT_EQ(g.N_Car[m].grip, stock[m].grip) << m;
        EXPECT_EQ(g.F_Car[m].grip, formula[m].grip) << m;
        EXPECT_EQ(g.R_Car[m].price, rally[m].price) << m;
        EXPECT_EQ(g.N_Car[m].price, stock[m].price) << m;
        EXPECT_EQ(g.F_Car[m].price, formula[m].price) << m;
    }
    // Literal prices back up the copies, which would hide a wrong price from the first build.
    EXPECT_EQ(g.R_Car[3].price, 100);
    EXPECT_EQ(g.N_Car[15].price, 580);
    EXPECT_EQ(g.F_Car[0].price, 1500);
}

}  // namespace
}  // namespace sr::test
