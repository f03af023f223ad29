/*
 * Keeps the chosen car and class within what can be shown, runs the swipe between them and draws
 * the car with its figures. start_swipe records a direction and the screen it belongs to;
 * car_swipe_step then moves the offset each step, changes the model or class at the turning point
 * and ends the swipe when the offset is back at 0. draw_car_on_ring reads the same offset to place
 * and fade the car. The shop steps through all models, the car choice only through owned ones, and
 * swipe_screen decides between them.
 */
#include "menu/car_display.hpp"

#include <algorithm>
#include <cmath>

#include "engine/real.hpp"
#include "game/car_tables.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/menu_draw.hpp"
#include "menu/menu_game.hpp"
#include "menu/menu_layout.hpp"

namespace sr {

namespace {

constexpr double kShadowOffset = 5, kFormulaShadowOffset = 3;
constexpr double kDotsY = 318, kDotGap = 11, kDotRadius = 3.5;

bool valid_class(int c) {
    return c >= 0 && c < CAR_CLASSES;
}

// The model that follows (step +1) or precedes (step -1) in a ring of n.
int wrap(int v, int n) {
    // An empty ring gives 0 and avoids a division by zero. In C++ the remainder of a negative
    // number is negative, hence the added n: in a ring of 16, -1 becomes 15.
    if (n <= 0) return 0;
    return ((v % n) + n) % n;
}

// shop_bil is a row of the class's car table, whereas bil_nr is a position in the list of owned
// cars, so the two rings differ in length.
void change_model(Meny_controller& m, int step) {
    MenuScope& g = m.g();
    if (m.swipe_screen == MENU_SHOP) {
        g.shop_bil = wrap(g.shop_bil + step, MODELS_PER_CLASS);
    } else {
        g.bil_nr = wrap(g.bil_nr + step, owned_count(g, g.bil_sort));
    }
}

void change_class(Meny_controller& m, bool up) {
    MenuScope& g = m.g();
    if (m.swipe_screen == MENU_SHOP) {
        // The shop stops at the first and last class instead of going round, and shows classes
        // without an owned car too.
        const int c = car_class_of_set(m.shop_bil_sort);
        const int next = up ? std::min(c + 1, static_cast<int>(BILSORT_FORMULA))
                            : std::max(c - 1, static_cast<int>(BILSORT_RALLY));
        m.shop_bil_sort = car_sprite_set(next);
        return;
    }
    // The class numbers must follow each other as rally, stock, formula. Each test passes an
    // unowned class on to the next, so their order matters: with only rally cars, going up from
    // rally tries stock, then formula, and lands on rally again. Rally itself is not tested and
    // serves as the fallback.
    int c = g.bil_sort;
    if (up) {
        c = c + 1 > BILSORT_FORMULA ? BILSORT_RALLY : c + 1;
        if (c == BILSORT_STOCK && !owns_class(g, BILSORT_STOCK)) c = BILSORT_FORMULA;
        if (c == BILSORT_FORMULA && !owns_class(g, BILSORT_FORMULA)) c = BILSORT_RALLY;
    } else {
        // The same in reverse: down from rally tries formula, then stock, then rally.
        c = c - 1 < BILSORT_RALLY ? BILSORT_FORMULA : c - 1;
        if (c == BILSORT_FORMULA && !owns_class(g, BILSORT_FORMULA)) c = BILSORT_STOCK;
        if (c == BILSORT_STOCK && !owns_class(g, BILSORT_STOCK)) c = BILSORT_RALLY;
    }
    g.bil_sort = c;
    // The new class has its own list, in which the old position may not exist.
    g.bil_nr = 0;
    g.shop_bil_sort2 = car_sprite_set(c);
}

}  // namespace

// A class without cars may be an empty list or one that begins with CARSOWNED_NONE; both count as
// 0, as does an invalid class number.
int owned_count(const GameGlobals& g, int car_class) {
    if (!valid_class(car_class)) return 0;
    const auto& list = g.Carsowned[static_cast<std::size_t>(car_class)];
    if (list.empty() || list[0] == CARSOWNED_NONE) return 0;
    return static_cast<int>(list.size());
}

bool owns_class(const GameGlobals& g, int car_class) {
    return owned_count(g, car_class) > 0;
}

// Turns the position in the owned list into a model number. An invalid class counts 0 cars, so the
// test returns before either index is used; 0 is also the answer when nothing is owned.
int chosen_car_model(const GameGlobals& g) {
    if (g.bil_nr < 0 || g.bil_nr >= owned_count(g, g.bil_sort)) return 0;
    return g.Carsowned[static_cast<std::size_t>(g.bil_sort)][static_cast<std::size_t>(g.bil_nr)];
}

void make_car_choice_valid(GameGlobals& g) {
    // With three cars owned, positions 0 to 2 stay and 3 becomes 0. An unowned class has count 0,
    // so the position is already 0 when the class falls back to rally.
    if (g.bil_nr < 0 || g.bil_nr > owned_count(g, g.bil_sort) - 1) g.bil_nr = 0;
    if (!owns_class(g, g.bil_sort)) {
        g.bil_sort = BILSORT_RALLY;
        g.shop_bil_sort2 = car_sprite_set(BILSORT_RALLY);
    }
}

std::string_view car_class_name(int car_class) {
    switch (car_class) {
        case BILSORT_STOCK:
            return "Stock Car";
        case BILSORT_FORMULA:
            return "Formula Car";
        default:
            return "Rally Car";
    }
}

int car_class_of_set(std::string_view set) {
    for (int c = 0; c < CAR_CLASSES; ++c)
        if (set == car_sprite_set(c)) return c;
    // An unknown set name is taken as rally.
    return BILSORT_RALLY;
}

double stat_bar_fill(const StatBar& bar, double value) {
    // A value at bar.low gives an empty bar and one at low + span a full one; values beyond either
    // end are held there.
    return std::clamp((value - bar.low) / bar.span * STAT_BAR_FULL, 0.0, STAT_BAR_FULL);
}

void start_swipe(Meny_controller& m, int angle) {
    m.ak_vinkel = angle;
    // The screen is stored because the swipe ends when it is left, and because change_model and
    // change_class choose by it.
    m.swipe_screen = m.huvudmeny;
}

void end_swipe(Meny_controller& m) {
    m.ak_vinkel = SWIPE_NONE;
    m.ak_swish = 0;
    m.ak_swishy = 0;
}

void car_swipe_step(Meny_controller& m) {
    // The car turns all the time, so this stands before the return for no swipe.
    m.bilspin -= 1;
    if (m.ak_vinkel == SWIPE_NONE) return;
    // Leaving the screen in mid-swipe drops the offset at once; a change not yet reached is not
    // made.
    if (m.huvudmeny != m.swipe_screen) {
        end_swipe(m);
        return;
    }
    switch (m.ak_vinkel) {
        case SWIPE_NEXT:
            // The car leaves on one side, jumps to the other when it passes SWIPE_TURN, changes
            // there and runs on to the middle. The other three directions work alike.
            m.ak_swish -= SWIPE_STEP;
            if (real_lt(m.ak_swish, -SWIPE_TURN)) {
                m.ak_swish = SWIPE_TURN;
                change_model(m, +1);
            }
            break;
        case SWIPE_PREVIOUS:
            m.ak_swish += SWIPE_STEP;
            if (real_gt(m.ak_swish, SWIPE_TURN)) {
                m.ak_swish = -SWIPE_TURN;
                change_model(m, -1);
            }
            break;
        case SWIPE_CLASS_DOWN:
            m.ak_swishy -= SWIPE_STEP;
            if (real_lt(m.ak_swishy, -SWIPE_TURN)) {
                m.ak_swishy = SWIPE_TURN;
                change_class(m, false);
            }
            break;
        case SWIPE_CLASS_UP:
            m.ak_swishy += SWIPE_STEP;
            if (real_gt(m.ak_swishy, SWIPE_TURN)) {
                m.ak_swishy = -SWIPE_TURN;
                change_class(m, true);
            }
            break;
        default:
            end_swipe(m);
            return;
    }
    // The first step has already moved the offset off 0, so this is met only on the way back.
    // SWIPE_TURN has to be a whole multiple of SWIPE_STEP, or the offset would step over 0 and the
    // swipe would go round again.
    if (real_zero(m.ak_swish) && real_zero(m.ak_swishy)) end_swipe(m);
}

void draw_car_on_ring(Meny_controller& m, double dx, int car_class, int model, bool silhouette,
                      const CarArrows& arrows) {
    Draw& d = m.draw();
    const double cx = CAR_RING_X + dx, cy = CAR_RING_Y;
    d.sprite(d.sprite_id(SPR_SHOP_RING), 0, cx, cy);

    const CarTable& table = m.g().car_table(car_class);
    // The model is a table row and the sprite frame is read from that row. The clamp keeps a model
    // number out of range inside the table.
    const int frame =
        table[static_cast<std::size_t>(std::clamp(model, 0, MODELS_PER_CLASS - 1))].image;
    const SpriteId set = d.sprite_id(car_sprite_set(car_class));
    // The car fades with its distance from the middle: at 25 px it has alpha 0.5 and its shadow
    // 0.25, and from 50 px both are invisible.
    const double away = std::fabs(m.ak_swish + m.ak_swishy);
    const double alpha = std::clamp(1 - away / 50, 0.0, 1.0);
    const double shadow_alpha = std::clamp(0.5 - away / 100, 0.0, 1.0);
    const double off = car_class == BILSORT_FORMULA ? kFormulaShadowOffset : kShadowOffset;
    const double x = cx + m.ak_swish, y = cy + m.ak_swishy;
    // The shadow is the same sprite in black, drawn first so that the car covers it.
    draw_sprite_centred(d, set, frame, x + off, y + off, CAR_SCALE, m.bilspin, C_BLACK,
                        shadow_alpha);
    draw_sprite_centred(d, set, frame, x, y, CAR_SCALE, m.bilspin, silhouette ? C_BLACK : C_WHITE,
                        alpha);
    if (silhouette)
        d.sprite_ext(d.sprite_id(SPR_MENU_ICON), ICON_LOCK, x, y, 0.7, 0.7, 0, C_WHITE,
                     alpha * 0.9);

    // The arrows take dx but not the swipe offset, so they stay in place while the car moves.
    if (arrows.left) draw_menu_arrow(d, CAR_ARROW_LEFT, dx, ARROW_LEFT);
    if (arrows.right) draw_menu_arrow(d, CAR_ARROW_RIGHT, dx, ARROW_RIGHT);
    if (arrows.up) draw_menu_arrow(d, CAR_ARROW_UP, dx, ARROW_UP);
    if (arrows.down) draw_menu_arrow(d, CAR_ARROW_DOWN, dx, ARROW_DOWN);
}

void draw_car_dots(Meny_controller& m, double dx, int count, int current) {
    if (count < 2) return;
    Draw& d = m.draw();
    // Centres the row under the ring: three dots lie at -11, 0 and +11 px, four begin at -16.5. A
    // single car gets no dots.
    const double left = CAR_RING_X + dx - (count - 1) * kDotGap / 2;
    for (int i = 0; i < count; ++i) {
        d.color = i == current ? MENU_TEXT_AMBER : MENU_TEXT_DISABLED;
        d.alpha = i == current ? 1 : 0.7;
        d.circle(left + i * kDotGap, kDotsY, i == current ? kDotRadius + 1 : kDotRadius);
    }
    menu_pen_reset(d);
}

void draw_car_figures(Meny_controller& m, double dx, int car_class, int model, bool shop) {
    Draw& d = m.draw();
    d.sprite(d.sprite_id(shop ? SPR_SHOP_PANEL : SPR_CARSELECT_PANEL), 0, FIGURES_X + dx,
             FIGURES_Y);
    d.valign = VAlign::Middle;
    d.set_font("fnt_sans");
    d.text_color(FIGURES_LABEL_X + dx, FIGURES_TYPE_Y, "Type", MENU_TEXT_MUTED, 1);
    d.set_font("fnt_sansbig");
    d.text_color(FIGURES_VALUE_X + dx, FIGURES_TYPE_Y, car_class_name(car_class), MENU_TEXT, 1);

    const CarFigures& car =
        m.g().car_table(car_class)[static_cast<std::size_t>(std::clamp(model, 0, 15))];
    const SpriteId bar = d.sprite_id(SPR_SHOP_STATBAR);
    const SpriteInfo* info = d.assets().sprite_info(bar);
    // 18 stands in for the height when the sprite's info is not found.
    const double bar_h = info ? info->height : 18;
    d.set_font("fnt_sans");
    for (std::size_t i = 0; i < STAT_BARS.size(); ++i) {
        const double y = FIGURES_STAT_Y0 + static_cast<double>(i) * FIGURES_STAT_DY;
        d.text_color(FIGURES_LABEL_X + dx, y, STAT_BARS[i].label, MENU_TEXT, 1);
        // Text is centred on y while the bar is placed by its top edge, hence half the height
        // less.
        const double top = y - bar_h / 2;
        d.sprite(bar, 0, FIGURES_VALUE_X + dx, top);
        const double fill = stat_bar_fill(STAT_BARS[i], car.get(STAT_BARS[i].column));
        // The fill starts inside the groove's rim and is cut to its length.
        const double rim = (STAT_BAR_WIDTH - STAT_BAR_FULL) / 2;
        // Frame 0 is the groove and bar i is filled from frame i + 1. The cut starts at the
        // sprite's left edge, so the rim is added to the length; at fill 0 nothing is drawn, or
        // the rim's width would still show.
        if (fill > 0)
            d.sprite_part(bar, static_cast<double>(i + 1), 0, 0, rim + fill, bar_h,
                          FIGURES_VALUE_X + dx, top);
    }
    menu_pen_reset(d);
}

}  // namespace sr
