// The car shop (MENU_SHOP): one model at a time on the display ring, its figures, its price, and
// "Buy". Models are bought once, and only once a cup prize has unlocked them.
#include <string>

#include "game/car_tables.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/car_display.hpp"
#include "menu/menu_draw.hpp"
#include "menu/menu_game.hpp"
#include "menu/menu_screen_rows.hpp"
#include "menu/menu_shop.hpp"

namespace sr {

namespace {

constexpr double kPriceBoxX = FIGURES_VALUE_X, kPriceBoxW = 230, kPriceBoxH = 40;
// The values are also the frame numbers of the price box sprite in draw_price, so their order must
// match its frames.
enum PriceLook : int { PRICE_FOR_SALE = 0, PRICE_SOLD = 1, PRICE_LOCKED = 2 };

// No step leads past the first or last model, nor beyond the formula class one way and the rally
// class the other. Drawing and tapping both ask here, so an arrow that is not offered does not act
// either.
CarArrows shop_arrows(const Meny_controller& m) {
    const int c = car_class_of_set(m.shop_bil_sort);
    const int model = m.g().shop_bil;
    return {model > 0, model < MODELS_PER_CLASS - 1, c != BILSORT_FORMULA, c != BILSORT_RALLY};
}

void draw_price(Meny_controller& m, double dx, int car_class, int model) {
    Draw& d = m.draw();
    const bool unlocked = shop_model_unlocked(m.g(), car_class, model);
    const int price = m.g().car_table(car_class)[static_cast<std::size_t>(model)].price;
    // Locked is tested first and hides the price. After that, the price field itself tells a
    // bought model: shop_buy overwrites it with CARSPEC_OWNED.
    const PriceLook look = !unlocked                ? PRICE_LOCKED
                           : price == CARSPEC_OWNED ? PRICE_SOLD
                                                    : PRICE_FOR_SALE;
    d.valign = VAlign::Middle;
    d.set_font("fnt_sans");
    d.text_color(FIGURES_LABEL_X + dx, FIGURES_PRICE_Y, "Price:", MENU_TEXT, 1);
    d.sprite(d.sprite_id(SPR_SHOP_PRICEBOX), look, kPriceBoxX + dx,
             FIGURES_PRICE_Y - kPriceBoxH / 2);
    d.set_font("fnt_sansbig");
    d.halign = HAlign::Center;
    const double cx = kPriceBoxX + kPriceBoxW / 2 + dx;
    if (look == PRICE_FOR_SALE) {
        // The coin before the price, the two centred together.
        const std::string text = std::to_string(price);
        // With a text 64 px wide the pair takes 28 + 8 + 64 = 100 px: it starts at cx - 50, the
        // coin's centre is at cx - 36 and the digits start at cx - 14.
        const double coin = 28, gap = 8;
        const double left = cx - (coin + gap + d.text_width(text)) / 2;
        d.sprite(d.sprite_id(SPR_COIN), 0, left + coin / 2, FIGURES_PRICE_Y);
        d.halign = HAlign::Left;
        d.text_color(left + coin + gap, FIGURES_PRICE_Y, text, MENU_TEXT_AMBER, 1);
    } else {
        d.text_color(cx, FIGURES_PRICE_Y, look == PRICE_SOLD ? "Sold" : "Locked", MENU_TEXT, 1);
    }
    menu_pen_reset(d);
}

void draw_shop(Meny_controller& m, double dx) {
    const int c = car_class_of_set(m.shop_bil_sort);
    const int model = m.g().shop_bil;
    draw_car_on_ring(m, dx, c, model, !shop_model_unlocked(m.g(), c, model), shop_arrows(m));
    draw_car_dots(m, dx, MODELS_PER_CLASS, model);
    draw_car_figures(m, dx, c, model, true);
    draw_price(m, dx, c, model);
    // "Buy" always runs the buying rule; it looks dimmed where the rule cannot buy the model, and
    // carries the lock while the model is locked.
    const CarFigures& car = m.g().car_table(c)[static_cast<std::size_t>(model)];
    const bool unlocked = shop_model_unlocked(m.g(), c, model);
    // These are the conditions shop_buy tests, so a change to one needs the same change in the
    // other. Money equal to the price is enough.
    const bool buyable = unlocked && car.price != CARSPEC_OWNED && m.g().Money >= car.price;
    draw_big_button(m.draw(), SHOP_BUY, dx, "Buy", buyable ? BIG_GO : BIG_DISABLED,
                    unlocked ? MARK_NONE : MARK_LOCK);
}

void tap_shop(Meny_controller& m, double x, double y) {
    // Taps are dropped during a swipe, so neither a second swipe nor a purchase can start before
    // the first has ended.
    if (m.ak_vinkel != SWIPE_NONE) return;
    const CarArrows a = shop_arrows(m);
    if (a.left && CAR_ARROW_LEFT.contains(x, y)) start_swipe(m, SWIPE_PREVIOUS);
    if (a.right && CAR_ARROW_RIGHT.contains(x, y)) start_swipe(m, SWIPE_NEXT);
    if (a.up && CAR_ARROW_UP.contains(x, y)) start_swipe(m, SWIPE_CLASS_UP);
    if (a.down && CAR_ARROW_DOWN.contains(x, y)) start_swipe(m, SWIPE_CLASS_DOWN);
    if (SHOP_BUY.contains(x, y)) shop_buy(m);
}

}  // namespace

// An index outside the unlock table counts as locked instead of being read.
bool shop_model_unlocked(const GameGlobals& g, int car_class, int model) {
    const int i = CAR_UNLOCK_INDEX(car_class, model);
    return i >= 0 && i < CAR_UNLOCKS && g.unlocked_car[static_cast<std::size_t>(i)] != 0;
}

// Returns true only when a car was bought now. The model comes from the ring's current class and
// shop_bil, and the car is a reference into the class's table, so writing its price changes the
// table itself.
bool shop_buy(Meny_controller& m) {
    MenuScope& g = m.g();
    const int b = car_class_of_set(m.shop_bil_sort);
    const int model = g.shop_bil;
    if (model < 0 || model >= MODELS_PER_CLASS || !shop_model_unlocked(g, b, model)) return false;
    bool bought = false;
    CarFigures& car = g.car_table(b)[static_cast<std::size_t>(model)];
    // A model already owned or too dear leaves the money and the lists as they are, but still
    // reaches the change flag below.
    if (car.price != CARSPEC_OWNED && g.Money >= car.price) {
        g.Money -= car.price;
        auto& owned = g.Carsowned[static_cast<std::size_t>(b)];
        // A class without cars may hold an empty list or a CARSOWNED_NONE placeholder in front;
        // the first purchase replaces either. From {CARSOWNED_NONE}, buying model 2 gives {2}, and
        // model 4 after it gives {2, 4}.
        if (owned.empty() || owned[0] == CARSOWNED_NONE)
            owned.assign(1, model);
        else
            owned.push_back(model);
        // Must follow the payment, which still needs the real price. From here on the model reads
        // as sold and cannot be paid for twice.
        car.price = CARSPEC_OWNED;
        bought = true;
    }
    m.change = 1;
    return bought;
}

MenuScreenDef screen_shop_row() {
    MenuScreenDef s;
    s.id = MENU_SHOP;
    s.name = "car shop";
    s.back_to = MENU_SINGLEPLAYER;
    s.draw = draw_shop;
    s.tap = tap_shop;
    return s;
}

}  // namespace sr
