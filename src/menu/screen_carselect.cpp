// The car choice (MENU_CARSELECT): the car for the next single race, cup or hosted network game,
// picked from the owned cars; its "Next" sets up the field of cars and leads on.
#include "game/car_tables.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/car_choice.hpp"
#include "menu/car_display.hpp"
#include "menu/menu_draw.hpp"
#include "menu/menu_game.hpp"
#include "menu/menu_screen_rows.hpp"
#include "menu/menu_slide.hpp"
#include "race/grid.hpp"

namespace sr {

namespace {

void draw_carselect(Meny_controller& m, double dx) {
    draw_car_choice(m, dx, true);
}

void tap_carselect(Meny_controller& m, double x, double y) {
    // While a swipe is turning the cars, taps are dropped, \"Next\" included, so the choice can't
    // be confirmed halfway through a change.
    if (m.ak_vinkel != SWIPE_NONE) return;
    tap_car_choice_arrows(m, x, y, true);
    if (CARSELECT_NEXT.contains(x, y)) car_choice_next(m);
}

}  // namespace

CarArrows car_choice_arrows(const Meny_controller& m, bool with_class) {
    const GameGlobals& g = m.g();
    CarArrows a;
    a.left = g.bil_nr > 0;
    // bil_nr counts from 0 within the owned cars of the class: with three owned, 0 and 1 show the
    // right arrow and 2 does not.
    a.right = g.bil_nr < owned_count(g, g.bil_sort) - 1;
    // A chosen cup fixes the class, so the class arrows appear only outside cups.
    const bool classes = with_class && g.cup_nr == CUPNR_NONE;
    // Up needs an owned car in some higher class. From rally, owning only a formula car is enough,
    // so a missing stock class does not block the way.
    a.up = classes && ((g.bil_sort == BILSORT_RALLY &&
                        (owns_class(g, BILSORT_STOCK) || owns_class(g, BILSORT_FORMULA))) ||
                       (g.bil_sort == BILSORT_STOCK && owns_class(g, BILSORT_FORMULA)));
    a.down = classes && g.bil_sort > BILSORT_RALLY;
    return a;
}

void draw_car_choice(Meny_controller& m, double dx, bool with_class) {
    const GameGlobals& g = m.g();
    const int model = chosen_car_model(g);
    draw_car_on_ring(m, dx, g.bil_sort, model, false, car_choice_arrows(m, with_class));
    draw_car_dots(m, dx, owned_count(g, g.bil_sort), g.bil_nr);
    draw_car_figures(m, dx, g.bil_sort, model, false);
    draw_big_button(m.draw(), CARSELECT_NEXT, dx, "Next", BIG_GO);
}

bool tap_car_choice_arrows(Meny_controller& m, double x, double y, bool with_class) {
    if (m.ak_vinkel != SWIPE_NONE) return false;
    // The arrows are worked out by the same function as for drawing, so one that is hidden can't
    // be tapped.
    const CarArrows a = car_choice_arrows(m, with_class);
    bool hit = false;
    auto arrow = [&](bool enabled, const MenuRect& r, int angle) {
        if (enabled && r.contains(x, y)) {
            start_swipe(m, angle);
            hit = true;
        }
    };
    arrow(a.left, CAR_ARROW_LEFT, SWIPE_PREVIOUS);
    arrow(a.right, CAR_ARROW_RIGHT, SWIPE_NEXT);
    arrow(a.up, CAR_ARROW_UP, SWIPE_CLASS_UP);
    arrow(a.down, CAR_ARROW_DOWN, SWIPE_CLASS_DOWN);
    return hit;
}

void car_choice_next(Meny_controller& m) {
    // The target must already be a forward request, set by the screen that led here; otherwise the
    // tap changes nothing.
    if (!is_forward_request(m.next_room_carselect)) return;
    MenuScope& g = m.g();
    // Writing the request into the state is what starts the slide; the setup below is done at
    // once, before the next screen arrives.
    m.huvudmeny = m.next_room_carselect;
    g.Car[0].car = chosen_car_model(g);
    m.standnings = 0;
    scr_blanda_ai(m.game());
    g.Cup_active = 0;
    g.NetDifficulty = g.Difficulty;
    // A single race needs at least one opponent, so a count of 0 or 1 becomes 2; larger counts
    // stay.
    if (m.next_room_carselect == MENU_FORWARD + MENU_TRACKSELECT && g.antal_racers < 2)
        g.antal_racers = 2;
    // Going on to the lobby from here means hosting, so the server object is created now.
    if (m.next_room_carselect == MENU_FORWARD + MENU_LOBBY)
        m.world().create_by_name("obj_server", 0, 0);
}

MenuScreenDef screen_carselect_row() {
    MenuScreenDef s;
    s.id = MENU_CARSELECT;
    s.name = "car choice";
    s.back_to = MENU_SINGLEPLAYER;
    s.draw = draw_carselect;
    s.tap = tap_carselect;
    return s;
}

}  // namespace sr
