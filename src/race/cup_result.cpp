/*
 * Settles the end of a cup and runs its card screen. scr_cup_end records the result, pays the
 * prize and leaves the unlocks in obj_cup_prizes, with the counters on the race controller; the
 * step, touch and draw functions then work from those two. The stage carries control: the result
 * stage lasts until the last card is in, the done stage accepts drags and Next, and the exit stage
 * fades to black and changes to the menu room. Card positions are not stored but worked out from
 * the slot, its slide offset and the list's scroll.
 */
#include "race/cup_result.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/real.hpp"
#include "game/car_tables.hpp"
#include "game/cup_catalogue.hpp"
#include "game/rooms.hpp"
#include "race/Race_controller.hpp"
#include "race/car_visuals.hpp"
#include "race/obj_car.hpp"
#include "race/obj_cup_prizes.hpp"
#include "race/race_game.hpp"
#include "race/race_results.hpp"
#include "race/race_rewards.hpp"
#include "race/results_art.hpp"
#include "race/results_screen.hpp"

namespace sr {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// The entry of a prize row, or `fallback` when the row is shorter.
int price_entry(const std::vector<int>& row, int i, int fallback) {
    return i >= 0 && i < static_cast<int>(row.size()) ? row[at(i)] : fallback;
}

// Entry i of the car prizes counts for a prize place: the first for 1st only, the second for
// 1st and 2nd, every further one for all three.
bool car_prize_counts(int entry, int place) {
    if (entry == 0) return place == 1;
    if (entry == 1) return place <= 2;
    return true;
}

// Best results of the cup: a place as good as or better than the best takes its place, and then
// an easier difficulty on record gives way to this one.
void record_best(RaceScope& g, int cup, int place) {
    // Cup numbers start from 1 here, while the record arrays are indexed from 0.
    if (cup < 1 || cup > CUP_COUNT) return;
    const std::size_t c = at(cup - 1);
    // Lower is better: with 2 on record a 3rd place stops here, while another 2nd place goes on,
    // so that it can still improve the recorded difficulty.
    if (g.bestplace_cup[c] < place) return;
    g.bestplace_cup[c] = place;
    if (g.bestdiff_cup[c] > g.Cup_difficulty) g.bestdiff_cup[c] = g.Cup_difficulty;
}

// Pays the prize of a place 1 to 3 and unlocks what the prize list gives for it.
void pay_prize(Race_controller& rc, obj_cup_prizes& cards) {
    // Needs cup_finish already set to 1 to 3 and prices set to 0, because each card-worthy prize
    // below adds one to prices and slide_cards uses that count to know when the list is complete.
    RaceScope& g = rc.g();
    const int place = rc.cup_finish;
    const int prize = std::max(0, price_entry(g.Price_list[PRICE_MONEY], place - 1, 0));
    // The whole sum is credited at once; money_counter only animates the figure on the card, so
    // leaving the screen early costs the player nothing.
    g.Money += prize;
    rc.race_money = prize;
    rc.money_counter = 0;
    rc.mcount_speed = cup_prize_count_speed(prize);
    rc.prices += 1;

    const std::vector<int>& cars = g.Price_list[PRICE_CARS];
    for (int i = 0; i < static_cast<int>(cars.size()); ++i) {
        const int car = cars[at(i)];
        // For 2nd place entry 0 is passed over, while entry 1 and later ones count. The range test
        // also drops entries that name no car, before they are used as an index.
        if (!car_prize_counts(i, place) || car < 0 || car >= CAR_UNLOCKS) continue;
        // A car already owned gets no card, and a car listed twice gets only one, since the first
        // pass has set its flag.
        if (g.unlocked_car[at(car)] != 0) continue;
        g.unlocked_car[at(car)] = 1;
        cards.cars.push_back(car);
        rc.prices += 1;
    }
    // Unlike the cars, the cups and the class level do not depend on which of the three prize
    // places was reached.
    for (int cup : g.Price_list[PRICE_CUP]) {
        if (cup < 0 || cup >= CUP_COUNT || g.unlocked_cup[at(cup)] != 0) continue;
        g.unlocked_cup[at(cup)] = 1;
        cards.cups.push_back(cup);
        rc.prices += 1;
    }
    const int level = price_entry(g.Price_list[PRICE_CLASS], 0, 0);
    // The class level only ever rises: a prize at or below the level already reached changes
    // nothing and adds no card.
    if (level < CAR_CLASSES && g.unlocked_carcup < level) {
        g.unlocked_carcup = level;
        cards.class_level = level;
        rc.prices += 1;
    }
}

void scatter_cubes(Race_controller& rc) {
    Random& random = rc.rt().random();
    for (int k = 0; k < CUP_CUBES; ++k) {
        const std::size_t i = at(k);
        rc.randx[i] = static_cast<double>(random.whole(static_cast<std::int64_t>(rc.wv)));
        rc.randy[i] = static_cast<double>(random.whole(static_cast<std::int64_t>(rc.hv)));
        // The added 1 keeps the divisor above zero: a draw of 0 gives full size, a draw of 2 gives
        // a third.
        rc.randscale[i] = 1.0 / static_cast<double>(random.whole(CUBE_SIZES - 1) + 1);
        rc.randrot[i] = static_cast<double>(random.whole(360));
    }
    // float_cubes does nothing until this is set, so the cubes do not move before they have
    // positions.
    rc.bakgrund_start = 1;
}

// Moves one card at a time: achive_turn is the slot now sliding, and the next one starts only
// after it has reached offset 0.
void slide_cards(Race_controller& rc) {
    // The first unlock card is held back until the prize counter has reached the full sum.
    const bool waits_for_money =
        rc.achive_turn == FIRST_UNLOCK_CARD && real_lt(rc.money_counter, rc.race_money);
    if (!waits_for_money) {
        double& offset = rc.move_a[at(rc.achive_turn)];
        // Works from either side and stops at 0 without overshooting: an offset of 120 goes to 70,
        // 20 and then 0, and -120 mirrors it.
        offset = offset > 0 ? std::max(0.0, offset - CARD_SLIDE_STEP)
                            : std::min(0.0, offset + CARD_SLIDE_STEP);
        if (real_zero(offset)) {
            offset = 0;
            rc.achive_turn = std::min(rc.achive_turn + 1, CARD_LAST_ACTIVE);
        }
    }
    // The list scrolls up so that the newest card stays in view.
    const double scroll_to = (rc.achive_turn - CARDS_IN_VIEW) * CARD_PITCH;
    // With slot 8 sliding the target is (8 - 6) * 70 = 140, approached 5 per step. The upper bound
    // matters because achive_turn can run on past the last card, and the list must not scroll
    // after it.
    if (rc.achive_turn >= CARDS_IN_VIEW && rc.achive_turn <= rc.prices + 1 &&
        real_lt(rc.y_slide, scroll_to))
        rc.y_slide += CARD_SCROLL_STEP;
    // The stage test makes this happen at the change only, so max_y_slide keeps its value although
    // achive_turn may go on rising. With a prize and one unlock prices is 2, and the change comes
    // when achive_turn reaches 4.
    if (rc.stage == RACE_STAGE_CUP_RESULT && rc.achive_turn > rc.prices + 1) {
        rc.stage = RACE_STAGE_CUP_RESULT_DONE;
        rc.max_y_slide = (rc.achive_turn - CARDS_IN_VIEW) * CARD_PITCH;
    }
}

void float_cubes(Race_controller& rc) {
    if (rc.bakgrund_start != 1) return;
    for (int k = 0; k < CUP_CUBES; ++k) {
        const std::size_t i = at(k);
        // The scale serves as speed too, so small cubes rise and turn more slowly than large ones,
        // which gives an impression of depth.
        rc.randy[i] -= rc.randscale[i];
        rc.randrot[i] += rc.randscale[i];
        if (rc.randy[i] < -CUBE_WRAP) rc.randy[i] = rc.hv + CUBE_WRAP;
    }
}

// ---- drawing ----

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// Slot 3 at rest and unscrolled stands at 50 + 70 * 3 = 260. A positive y_slide moves the list up.
// The slot indexes move_a, so callers must keep it in range.
double card_y(const Race_controller& rc, int slot) {
    return CARD_TOP + CARD_PITCH * slot + rc.move_a[at(slot)] - rc.y_slide;
}

// A card: its box (in a frame of spr_results_card_box) and the label on its bar.
void draw_card(Draw& d, double y, int box_frame, int bar_frame, std::string_view label) {
    d.sprite(d.sprite_id(SPR_CARD_BOX), box_frame, CARD_BOX_X, y);
    d.sprite(d.sprite_id(SPR_CARD_BAR), bar_frame, CARD_BAR_X, y);
    d.set_font(FONT_CARD_LABEL);
    d.color = C_WHITE;
    d.halign = HAlign::Left;
    d.valign = VAlign::Middle;
    d.text(CARD_BAR_X + CARD_BAR_TEXT_DX, y, label);
}

void draw_box_text(Draw& d, double x, double y, std::string_view text, HAlign align,
                   std::string_view font = FONT_CARD_BOX) {
    d.set_font(font);
    d.color = C_WHITE;
    d.halign = align;
    d.valign = VAlign::Middle;
    d.text(x, y, text);
}

void draw_icon(Draw& d, int frame, double y) {
    d.sprite(d.sprite_id(SPR_CARD_ICON), frame, CARD_BOX_CX, y);
}

void draw_car(Draw& d, int unlock_index, double y) {
    // An unlock index counts through the models class by class: the quotient is the class and the
    // remainder the frame in that class's sprite set.
    const int car_class = std::clamp(unlock_index / MODELS_PER_CLASS, 0, CAR_CLASSES - 1);
    const int model = unlock_index - car_class * MODELS_PER_CLASS;
    const SpriteId car = d.sprite_id(car_sprite_set(car_class));
    const double shadow = car_class == BILSORT_FORMULA ? CARD_CAR_SHADOW_FORMULA : CARD_CAR_SHADOW;
    // The black copy goes first so that the car covers all but its offset edge.
    d.sprite_ext(car, model, CARD_BOX_CX + shadow, y + shadow, CARD_CAR_SCALE, CARD_CAR_SCALE,
                 CARD_CAR_ANGLE, C_BLACK, CARD_CAR_SHADOW_ALPHA);
    d.sprite_ext(car, model, CARD_BOX_CX, y, CARD_CAR_SCALE, CARD_CAR_SCALE, CARD_CAR_ANGLE,
                 C_WHITE, 1);
}

// For the prize places the box frame equals the place itself; any other place gets the plain box.
int medal_frame(int place) {
    return place >= 1 && place <= 3 ? place : CARD_BOX_PLAIN;
}

void draw_cards(Race_controller& rc) {
    Draw& d = rc.draw();
    // Slot 0: the heading with the prize place.
    const double y0 = card_y(rc, 0);
    draw_card(d, y0, medal_frame(rc.cup_finish), CARD_BAR_HEADING, CARD_HEADING);
    draw_box_text(d, CARD_BOX_CX, y0, place_label(rc.cup_finish), HAlign::Center, FONT_CARD_PLACE);

    // Slot 1: the prize, counting up, or none.
    const double y1 = card_y(rc, MONEY_CARD);
    if (rc.cup_finish >= 1 && rc.cup_finish <= 3) {
        draw_card(d, y1, medal_frame(rc.cup_finish), CARD_BAR_PLAIN,
                  CARD_PRIZE[at(rc.cup_finish - 1)]);
        d.sprite(d.sprite_id(SPR_COIN), 0, CARD_COIN_X, y1);
        // Rounded up, so a fractional count shows as a whole number; the counter ends exactly on
        // the prize.
        draw_box_text(d, CARD_MONEY_X, y1,
                      std::to_string(static_cast<long long>(std::ceil(rc.money_counter))),
                      HAlign::Left);
    } else {
        draw_card(d, y1, CARD_BOX_PLAIN, CARD_BAR_PLAIN, CARD_NO_PRIZE);
        draw_icon(d, CARD_ICON_NO_PRIZE, y1);
    }

    // Then the unlocks: cars, cups, the class level.
    const obj_cup_prizes* prizes = rc.world().first<obj_cup_prizes>();
    if (!prizes) return;
    // Unlocks take slots in the order cars, cups, class level, without gaps. The CUP_CARDS checks
    // come before card_y, which would otherwise index past the slots.
    int slot = FIRST_UNLOCK_CARD;
    for (int car : prizes->cars) {
        if (slot >= CUP_CARDS) return;
        const double y = card_y(rc, slot++);
        const int car_class = std::clamp(car / MODELS_PER_CLASS, 0, CAR_CLASSES - 1);
        draw_card(d, y, CARD_BOX_PLAIN, CARD_BAR_PLAIN, CARD_CAR[at(car_class)]);
        draw_car(d, car, y);
    }
    for (int cup : prizes->cups) {
        if (slot >= CUP_CARDS) return;
        const double y = card_y(rc, slot++);
        draw_card(d, y, CARD_BOX_PLAIN, CARD_BAR_PLAIN,
                  std::string(cup_unlock_name(cup)) + std::string(CARD_UNLOCKED));
        draw_icon(d, CARD_ICON_CUP, y);
    }
    if (prizes->class_level > 0 && slot < CUP_CARDS) {
        const double y = card_y(rc, slot);
        draw_card(d, y, CARD_BOX_PLAIN, CARD_BAR_PLAIN,
                  std::string(class_card_name(prizes->class_level)) + std::string(CARD_UNLOCKED));
        draw_icon(d, class_icon_frame(prizes->class_level), y);
    }
}

}  // namespace

std::string_view class_card_name(int level) {
    if (level == BILSORT_STOCK) return CARD_CLASS_STOCK;
    if (level == BILSORT_FORMULA) return CARD_CLASS_FORMULA;
    return CARD_CLASS_OTHER;
}

int cup_prize_place(const RaceScope& g) {
    const auto& standing = g.Cup_info[CUPINFO_STANDINGS];
    const auto& points = g.Cup_info[CUPINFO_POINTS];
    const auto known = [](int s) { return s >= 0 && s < MAX_RACERS; };
    // Standings are stored from 0, so 1 is added. A player without a valid standing counts as last
    // before ties are looked at.
    int place = known(standing[0]) ? standing[0] + 1 : MAX_RACERS;
    const int racers = std::clamp(g.antal_racers, 0, MAX_RACERS);
    // Row 0 is the player, so the search starts at 1. If the player stands 3rd and a racer with
    // the same points stands 2nd, the result is 2.
    for (int n = 1; n < racers; ++n)
        if (points[at(n)] == points[0] && known(standing[at(n)]))
            place = std::min(place, standing[at(n)] + 1);
    return place;
}

void scr_cup_end(Race_controller& rc) {
    RaceScope& g = rc.g();
    // The cars stay until the room ends, silent.
    if (g.sound_on == 1)
        for (obj_car& car : rc.world().each<obj_car>()) car_sound_release(car);

    // The best result keeps the plain standing; the prize place shares the best place among the
    // racers level on points with the player.
    const int standing = g.Cup_info[CUPINFO_STANDINGS][0];
    record_best(g, g.Running_Cup.nr,
                standing >= 0 && standing < MAX_RACERS ? standing + 1 : MAX_RACERS);
    // Must come before pay_prize, which reads the place from the controller.
    rc.cup_finish = cup_prize_place(g);

    rc.cup_end = 1;
    rc.stage = RACE_STAGE_CUP_RESULT;
    rc.prices = 0;
    // An existing prize object is reused, and emptied so that unlocks from an earlier cup do not
    // appear again.
    obj_cup_prizes* found = rc.world().first<obj_cup_prizes>();
    obj_cup_prizes& cards = found ? *found : rc.world().create<obj_cup_prizes>(0, 0);
    cards.cars.clear();
    cards.cups.clear();
    cards.class_level = 0;
    // 4th or worse: nothing is paid or unlocked, and the money fields keep the last race's.
    if (rc.cup_finish >= 1 && rc.cup_finish <= 3) pay_prize(rc, cards);
    scatter_cubes(rc);
}

void cup_result_step(Race_controller& rc) {
    // The draw covers the screen with black at 1 - fader, so raising the fader reveals the screen
    // and lowering it in the exit stage hides it.
    if (rc.stage == RACE_STAGE_CUP_RESULT && real_lt(rc.fader, 1)) rc.fader += RESULT_FADE_STEP;
    slide_cards(rc);
    if (rc.stage == RACE_STAGE_CUP_RESULT_DONE) {
        // The order of the two limits matters: with few cards max_y_slide is negative, for example
        // (4 - 6) * 70 = -140, and the second line then brings the list back to 0.
        rc.y_slide = std::min(rc.y_slide, rc.max_y_slide);
        rc.y_slide = std::max(rc.y_slide, 0.0);
    }
    if (rc.stage == RACE_STAGE_CUP_EXIT) {
        rc.fader -= RESULT_FADE_STEP;
        if (real_lt(rc.fader, 0)) rc.world().goto_room(ROOM_MENU);
    }
    // Counting starts when the money card is in place. The cap makes the counter end exactly on
    // race_money, which also releases the first unlock card.
    if (real_zero(rc.move_a[MONEY_CARD]) && real_lt(rc.money_counter, rc.race_money))
        rc.money_counter =
            std::min(rc.race_money, rc.money_counter + PRIZE_COUNT_FACTOR * rc.mcount_speed);
    float_cubes(rc);
}

void cup_result_touches(Race_controller& rc) {
    if (rc.stage != RACE_STAGE_CUP_RESULT_DONE) return;
    RaceScope& g = rc.g();
    const Input& in = rc.rt().input();
    // The drag: the list follows the finger's vertical movement, in world units.
    if (in.touch_held(0)) {
        const TouchPoint& t = in.touch(0);
        // -1 means no earlier point, so the first step of a touch only records where it is. A
        // finger moving from 300 to 290 adds 10 to y_slide and lifts the cards by 10;
        // cup_result_step applies the limits.
        if (real_ne(rc.mouse_y_prev, -1)) rc.y_slide -= t.wy - rc.mouse_y_prev;
        rc.mouse_x_prev = t.wx;
        rc.mouse_y_prev = t.wy;
    }
    if (in.touch_released(0)) rc.mouse_x_prev = rc.mouse_y_prev = -1;
    if (screen_pressed(in, CUP_RESULT_NEXT)) {
        // The cup is closed at the press, while the room changes only after the fade-out in
        // cup_result_step.
        rc.stage = RACE_STAGE_CUP_EXIT;
        g.Cup_active = 0;
        g.cup_nr = CUPNR_NONE;
    }
}

void cup_result_draw(Race_controller& rc) {
    // Relies on the stage values being in order, with the done stage between these two.
    if (rc.stage < RACE_STAGE_CUP_RESULT || rc.stage > RACE_STAGE_CUP_EXIT) return;
    Draw& d = rc.draw();
    d.reset_pen();
    d.sprite(d.sprite_id(SPR_CUP_BACK), 0, 0, 0);
    const SpriteId cube = d.sprite_id(SPR_CUBE);
    for (int k = 0; k < CUP_CUBES; ++k) {
        const std::size_t i = at(k);
        d.sprite_ext(cube, 0, rc.randx[i], rc.randy[i], rc.randscale[i], rc.randscale[i],
                     rc.randrot[i], C_WHITE, 1);
    }
    draw_cards(rc);
    if (rc.stage >= RACE_STAGE_CUP_RESULT_DONE)
        draw_next_button(d, CUP_RESULT_NEXT, clamp01(rc.fader));
    // Drawn last so that the black covers the cards and the button as well: a fader of 0.25 leaves
    // it 0.75 opaque.
    d.color = C_BLACK;
    d.alpha = clamp01(1 - rc.fader);
    d.rect(0, 0, rc.wv, rc.hv);
    d.reset_pen();
}

}  // namespace sr
