// The car shop and the car choice: the buying rule, the stat bars, the arrows, the swipes and
// their 11 steps, the class arrows' skipping of classes without cars, and "Next".
#include <algorithm>
#include <utility>

#include "game/save_files.hpp"
#include "menu/car_display.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu_fixture.hpp"

namespace sr::test {
namespace {

class CarShop : public MenuTest {
  protected:
    void tap_rect(const MenuRect& r) { hg.tap(r.cx(), r.cy()); }
    // The arrows drawn now, as a set of frames (0 left, 1 right, 2 up, 3 down).
    std::vector<int> arrows() {
        std::vector<int> out;
        for (const DrawRecord& r : hg.renderer().sprites_named("spr_menu_arrow"))
            out.push_back(r.frame);
        std::sort(out.begin(), out.end());
        return out;
    }
    // The car on the ring (not its shadow): the last draw of the class's picture set.
    DrawRecord car_drawn(std::string_view set) {
        const auto cars = hg.renderer().sprites_named(set);
        EXPECT_FALSE(cars.empty());
        return cars.empty() ? DrawRecord{} : cars.back();
    }
    // How "Buy" is drawn: the big button's look, and whether it carries the lock.
    std::pair<int, bool> buy_drawn() {
        int look = -1;
        for (const DrawRecord& r : hg.renderer().sprites_named("spr_menu_bigbutton"))
            if (r.y == SHOP_BUY.y1) look = r.frame;
        bool lock = false;
        for (const DrawRecord& r : hg.renderer().sprites_named("spr_menu_mark"))
            lock = lock || (r.frame == MARK_LOCK && r.y == SHOP_BUY.cy());
        return {look, lock};
    }
};

TEST_F(CarShop, BuyIsDimmedWhereNothingCanBeBoughtAndLockedOnALockedModel) {
    const struct {
        const char* what;
        int model, money;
        bool owned;
        std::pair<int, bool> drawn;
    } cases[] = {
        {"for sale", 0, 100, false, {BIG_GO, false}},
        {"too little money", 0, 99, false, {BIG_DISABLED, false}},
        {"sold", 0, 1000, true, {BIG_DISABLED, false}},
        {"locked", OPEN_RALLY_MODELS, 1000, false, {BIG_DISABLED, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g().shop_bil = c.model;
        g().Money = c.money;
        g().R_Car[static_cast<std::size_t>(c.model)].price = c.owned ? CARSPEC_OWNED : 100;
        show(MENU_SHOP);
        EXPECT_EQ(buy_drawn(), c.drawn);
    }
}

TEST_F(CarShop, BuyingTakesThePriceOnceAndShowsSold) {
    show(MENU_SHOP);
    ASSERT_EQ(g().Money, 100);
    ASSERT_EQ(g().R_Car[0].price, 100);
    EXPECT_TRUE(hg.shows("100"));
    tap_rect(SHOP_BUY);
    EXPECT_EQ(g().Money, 0);
    EXPECT_EQ(g().Carsowned[BILSORT_RALLY], std::vector<int>{0});
    EXPECT_EQ(g().R_Car[0].price, CARSPEC_OWNED);
    EXPECT_TRUE(hg.shows("Sold"));
    EXPECT_EQ(menu().change, 1);
    g().Money = 500;
    tap_rect(SHOP_BUY);  // owned: never bought twice
    EXPECT_EQ(g().Money, 500);
    EXPECT_EQ(g().Carsowned[BILSORT_RALLY], std::vector<int>{0});
}

TEST_F(CarShop, BoughtCarsFollowTheLastOneOfTheirClass) {
    g().Money = 1000;
    g().unlocked_car[CAR_UNLOCK_INDEX(BILSORT_STOCK, 3)] = 1;
    show(MENU_SHOP);
    for (int model : {2, 0}) {
        g().shop_bil = model;
        tap_rect(SHOP_BUY);
    }
    menu().shop_bil_sort = "spr_nascar";
    g().shop_bil = 3;
    tap_rect(SHOP_BUY);
    EXPECT_EQ(g().Carsowned[BILSORT_RALLY], (std::vector<int>{2, 0}));
    EXPECT_EQ(g().Carsowned[BILSORT_STOCK], std::vector<int>{3});
    EXPECT_EQ(g().Money, 1000 - 100 - 100 - 510);
}

TEST_F(CarShop, TooLittleMoneyBuysNothingSaysNothingButStillSavesAtTheNextSlide) {
    g().Money = 99;
    show(MENU_SHOP);
    tap_rect(SHOP_BUY);
    EXPECT_EQ(g().Money, 99);
    EXPECT_EQ(g().Carsowned[BILSORT_RALLY][0], CARSOWNED_NONE);
    EXPECT_EQ(g().PAUSE, 0);
    EXPECT_EQ(menu().change, 1);
    // The profile is written once, in the step the backward slide reaches its end.
    ASSERT_FALSE(hg.storage().exists(SAVEDATA_FILE));
    hg.input().key_tap(hg.next_step(), Key::Backspace);
    for (int i = 1; i <= 9; ++i) {
        hg.run(1);
        EXPECT_EQ(hg.storage().exists(SAVEDATA_FILE), i == 9) << i;
    }
    EXPECT_EQ(menu().change, 0);
}

TEST_F(CarShop, ALockedModelIsASilhouetteThatCannotBeBought) {
    g().Money = 1000;
    g().shop_bil = OPEN_RALLY_MODELS;  // model 7: the first that a cup must open
    show(MENU_SHOP);
    EXPECT_TRUE(hg.shows("Locked"));
    EXPECT_EQ(car_drawn("spr_car").blend, C_BLACK);
    // The turning car and its shadow are drawn with soft edges.
    for (const DrawRecord& r : hg.renderer().sprites_named("spr_car")) EXPECT_TRUE(r.soft_edges);
    tap_rect(SHOP_BUY);
    EXPECT_EQ(g().Money, 1000);
    EXPECT_EQ(menu().change, 0);
    g().shop_bil = OPEN_RALLY_MODELS - 1;
    hg.run(1);
    EXPECT_EQ(car_drawn("spr_car").blend, C_WHITE);
    EXPECT_TRUE(hg.shows("140"));
}

TEST_F(CarShop, StatBarsFillByTheCarTable) {
    struct Case {
        const char* set;
        int car_class, model;
    } cases[] = {{"spr_car", BILSORT_RALLY, 0},
                 {"spr_nascar", BILSORT_STOCK, 13},
                 {"spr_f1", BILSORT_FORMULA, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        menu().shop_bil_sort = c.set;
        g().shop_bil = c.model;
        show(MENU_SHOP);
        const CarFigures& car = g().car_table(c.car_class)[static_cast<std::size_t>(c.model)];
        std::vector<double> widths;
        for (const DrawRecord& r : hg.renderer().sprites_named("spr_shop_statbar"))
            if (r.frame > 0) widths.push_back(r.width);
        ASSERT_EQ(widths.size(), 4u);
        const double values[4] = {car.topspeed, car.ax, car.brake, car.grip};
        for (std::size_t i = 0; i < 4; ++i) {
            const double fill = (values[i] - STAT_BARS[i].low) / STAT_BARS[i].span * 227;
            EXPECT_NEAR(widths[i], 1.5 + fill, 1e-9) << STAT_BARS[i].label;
        }
        for (const char* label : {"Top Speed", "Acceleration", "Brake", "Grip"})
            EXPECT_TRUE(hg.shows(label)) << label;
    }
    // The stock car's grip with its bonus: 0.79 + 0.03.
    EXPECT_NEAR(stat_bar_fill(STAT_BARS[3], g().N_Car[13].grip), (0.82 - 0.65) / 0.28 * 227, 1e-9);
    EXPECT_EQ(stat_bar_fill(STAT_BARS[0], 35), STAT_BAR_FULL);
    EXPECT_EQ(stat_bar_fill(STAT_BARS[0], 10), 0);
}

TEST_F(CarShop, ArrowsShowWhereTheyLead) {
    struct Case {
        const char* set;
        int model;
        std::vector<int> arrows;
        const char* type;
    } cases[] = {
        {"spr_car", 0, {1, 2}, "Rally Car"},
        {"spr_car", 15, {0, 2}, "Rally Car"},
        {"spr_nascar", 7, {0, 1, 2, 3}, "Stock Car"},
        {"spr_f1", 15, {0, 3}, "Formula Car"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + std::to_string(c.model));
        menu().shop_bil_sort = c.set;
        g().shop_bil = c.model;
        show(MENU_SHOP);
        EXPECT_EQ(arrows(), c.arrows);
        EXPECT_TRUE(hg.shows(c.type));
    }
}

TEST_F(CarShop, AModelSwipeTakesElevenStepsAndChangesInTheSixth) {
    show(MENU_SHOP);
    hg.input().tap(hg.next_step(), CAR_ARROW_RIGHT.cx(), CAR_ARROW_RIGHT.cy());
    std::vector<double> swish;
    std::vector<int> model;
    for (int i = 0; i < 11; ++i) {
        // "Buy" and the other arrows are tapped all through the swipe: nothing happens.
        if (i > 0 && i % 2 == 1) hg.input().tap(hg.next_step(), SHOP_BUY.cx(), SHOP_BUY.cy());
        hg.run(1);
        swish.push_back(menu().ak_swish);
        model.push_back(g().shop_bil);
    }
    EXPECT_EQ(swish, (std::vector<double>{-10, -20, -30, -40, -50, 50, 40, 30, 20, 10, 0}));
    EXPECT_EQ(model, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(menu().ak_vinkel, -1);
    EXPECT_EQ(g().Money, 100);  // no "Buy" went through
    // The car fades out and back in with the swipe.
    EXPECT_NEAR(car_drawn("spr_car").alpha, 1, 1e-9);

    // The other three swipes.
    hg.tap(CAR_ARROW_LEFT.cx(), CAR_ARROW_LEFT.cy());
    hg.run(10);
    EXPECT_EQ(g().shop_bil, 0);
    hg.tap(CAR_ARROW_UP.cx(), CAR_ARROW_UP.cy());
    hg.run(10);
    EXPECT_EQ(menu().shop_bil_sort, "spr_nascar");
    hg.tap(CAR_ARROW_UP.cx(), CAR_ARROW_UP.cy());
    hg.run(10);
    EXPECT_EQ(menu().shop_bil_sort, "spr_f1");
    hg.tap(CAR_ARROW_DOWN.cx(), CAR_ARROW_DOWN.cy());
    hg.run(3);  // five steps of the swipe: the class is still the old one
    EXPECT_EQ(menu().ak_swishy, -50);
    EXPECT_EQ(menu().shop_bil_sort, "spr_f1");
    hg.run(6);
    EXPECT_EQ(menu().shop_bil_sort, "spr_nascar");
    EXPECT_EQ(menu().ak_vinkel, -1);
}

TEST_F(CarShop, LeavingAScreenEndsItsSwipe) {
    show(MENU_SHOP);
    hg.input().tap(hg.next_step(), CAR_ARROW_RIGHT.cx(), CAR_ARROW_RIGHT.cy());
    hg.run(3);
    ASSERT_EQ(menu().ak_vinkel, 180);
    // The back key is not held up by the swipe, and the swipe ends as the shop is left: the
    // model it had not reached yet stays unreached.
    hg.key(Key::Backspace);
    EXPECT_EQ(menu().ak_vinkel, -1);
    EXPECT_EQ(menu().ak_swish, 0);
    EXPECT_EQ(g().shop_bil, 0);
    ASSERT_TRUE(settle());

    // A swipe of the car choice does not finish on the screen before it either.
    g().Carsowned[BILSORT_RALLY] = {0, 1, 2};
    show(MENU_CARSELECT);
    hg.input().tap(hg.next_step(), CAR_ARROW_RIGHT.cx(), CAR_ARROW_RIGHT.cy());
    hg.run(7);  // past the change of car
    ASSERT_EQ(g().bil_nr, 1);
    hg.key(Key::Backspace);
    EXPECT_EQ(menu().ak_vinkel, -1);
    EXPECT_EQ(menu().ak_swish, 0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(menu().huvudmeny, MENU_SINGLEPLAYER);
    EXPECT_EQ(g().bil_nr, 1);
    show(MENU_SHOP);
    EXPECT_EQ(menu().ak_swish, 0);  // no swipe carried over
}

class CarChoice : public CarShop {};

TEST_F(CarChoice, ClassArrowsSkipClassesWithoutCars) {
    g().Carsowned[BILSORT_RALLY] = {0, 4};
    g().Carsowned[BILSORT_FORMULA] = {2};
    g().bil_sort = BILSORT_RALLY;
    g().bil_nr = 1;
    show(MENU_CARSELECT);
    EXPECT_EQ(arrows(), (std::vector<int>{0, 2}));
    hg.tap(CAR_ARROW_UP.cx(), CAR_ARROW_UP.cy());
    hg.run(10);
    EXPECT_EQ(g().bil_sort, BILSORT_FORMULA);
    EXPECT_EQ(g().bil_nr, 0);
    EXPECT_EQ(g().shop_bil_sort2, "spr_f1");
    EXPECT_EQ(arrows(), std::vector<int>{3});
    hg.tap(CAR_ARROW_DOWN.cx(), CAR_ARROW_DOWN.cy());
    hg.run(10);
    EXPECT_EQ(g().bil_sort, BILSORT_RALLY);
    EXPECT_EQ(g().shop_bil_sort2, "spr_car");
    // Model swipes wrap past the last owned car.
    EXPECT_EQ(car_drawn("spr_car").frame, 0);
    hg.tap(CAR_ARROW_RIGHT.cx(), CAR_ARROW_RIGHT.cy());
    hg.run(10);
    EXPECT_EQ(g().bil_nr, 1);
    EXPECT_EQ(car_drawn("spr_car").frame, 4);
}

TEST_F(CarChoice, InACupTheClassIsFixed) {
    g().Carsowned[BILSORT_RALLY] = {0};
    g().Carsowned[BILSORT_STOCK] = {1};
    g().bil_sort = BILSORT_RALLY;
    g().cup_nr = CUPNR_RALLY;
    show(MENU_CARSELECT);
    EXPECT_TRUE(arrows().empty());
    hg.tap(CAR_ARROW_UP.cx(), CAR_ARROW_UP.cy());
    hg.run(10);
    EXPECT_EQ(g().bil_sort, BILSORT_RALLY);
}

TEST_F(CarChoice, ArrivingMakesTheChoiceValid) {
    g().Carsowned[BILSORT_RALLY] = {3, 5};
    g().bil_sort = BILSORT_STOCK;  // owns no stock car
    g().bil_nr = 4;
    menu().forward(MENU_CARSELECT);
    settle();
    EXPECT_EQ(g().bil_sort, BILSORT_RALLY);
    EXPECT_EQ(g().shop_bil_sort2, "spr_car");
    EXPECT_EQ(g().bil_nr, 0);
    EXPECT_EQ(menu().load, 0);
}

TEST_F(CarChoice, NextSetsUpTheFieldAndLeadsOn) {
    g().Carsowned[BILSORT_RALLY] = {3, 5};
    g().bil_nr = 1;
    g().antal_racers = 1;
    g().Cup_active = 1;
    g().Difficulty = DIFFICULTY_HARD;
    g().Name = "Greta";
    menu().standnings = 1;
    menu().next_room_carselect = MENU_FORWARD + MENU_TRACKSELECT;
    show(MENU_CARSELECT);
    // During a swipe "Next" waits.
    hg.input().tap(hg.next_step(), CAR_ARROW_LEFT.cx(), CAR_ARROW_LEFT.cy());
    hg.run(2);
    hg.tap(CARSELECT_NEXT.cx(), CARSELECT_NEXT.cy());
    EXPECT_EQ(menu().huvudmeny, MENU_CARSELECT);
    hg.run(8);
    EXPECT_EQ(g().bil_nr, 0);
    hg.input().tap(hg.next_step(), CARSELECT_NEXT.x1, CARSELECT_NEXT.y2);  // a corner hits
    hg.run(1);
    EXPECT_EQ(menu().huvudmeny, MENU_FORWARD + MENU_TRACKSELECT);
    EXPECT_EQ(g().Car[0].car, 3);
    EXPECT_EQ(g().Car[0].name, "Greta");
    for (std::size_t n = 1; n < MAX_RACERS; ++n) EXPECT_NE(g().Car[n].car, 3) << n;
    EXPECT_EQ(menu().standnings, 0);
    EXPECT_EQ(g().Cup_active, 0);
    EXPECT_EQ(g().NetDifficulty, DIFFICULTY_HARD);
    EXPECT_EQ(g().antal_racers, 2);
}

}  // namespace
}  // namespace sr::test
