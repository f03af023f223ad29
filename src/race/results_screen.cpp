/*
 * Draws the result screens from the controller's stage, faders and finishing places and from the
 * cup table, changing nothing but the pen. results_screen_draw picks the screen by stage; the
 * results and the standings fill the same RowLook and share one row drawing. The results fade on
 * `fader2` and the standings on `fader`, while a black cover darkens the two stages that leave the
 * screen. The cup result and the count-down banner are drawn last, over the rest.
 */
#include "race/results_screen.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/car_tables.hpp"
#include "race/Race_controller.hpp"
#include "race/cup_result.hpp"
#include "race/race_game.hpp"
#include "race/race_results.hpp"
#include "race/race_rewards.hpp"
#include "race/results_art.hpp"

namespace sr {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

double row_y(int n) {
    // Rows count from 0: the eighth, n = 7, has its centre at 96 + 38 x 7 = 362, above the Next
    // button's top edge at 400.
    return ROW_TOP + ROW_PITCH * n;
}

// What a decided row shows: the place, the racer, and the points with "pts".
struct RowLook {
    int place = 1;  // from 1
    int racer = 0;
    bool mine = false;
    std::string points;
};

// The frame of a racer's car in the class picture: its model's, or the neutral car.
int racer_frame(const RaceScope& g, int racer) {
    const int model = g.Car[at(racer)].car;
    // A model number outside the class shows the neutral car and is never used as an index into
    // the car table.
    if (model < 0 || model >= MODELS_PER_CLASS) return CAR_MODEL_NEUTRAL;
    return g.car_table(g.bil_sort)[at(model)].image;
}

int namebar_frame(const Race_controller& rc, bool mine) {
    if (!mine) return NAMEBAR_PLAIN;
    // Steps 0 to 7 are lit and 8 to 15 are not, so one blink takes 16 steps.
    const bool lit = (rc.world().step_number() / NAMEBAR_BLINK_STEPS) % 2 == 0;
    return lit ? NAMEBAR_MINE_LIT : NAMEBAR_MINE;
}

// Sets font, alignment and colour but leaves the alpha as the caller set it, so that one value
// fades a whole screen.
void text_at(Draw& d, double x, double y, std::string_view s, std::string_view font, HAlign h,
             Color c) {
    d.set_font(font);
    d.halign = h;
    d.valign = VAlign::Middle;
    d.color = c;
    d.text(x, y, s);
}

void draw_title(Draw& d, std::string_view title) {
    d.sprite(d.sprite_id(SPR_RESULTS_TITLE), 0, TITLE_X, TITLE_Y);
    text_at(d, TITLE_X, TITLE_Y, title, FONT_TITLE, HAlign::Center, C_WHITE);
}

void draw_decided_row(Race_controller& rc, double y, const RowLook& row) {
    Draw& d = rc.draw();
    const RaceScope& g = rc.g();
    // Places 1 to 3 use the medal frames 0 to 2; from place 4 on it is the plain box.
    const int place_frame = row.place <= 3 ? row.place - 1 : PLACE_PLAIN;
    d.sprite(d.sprite_id(SPR_RESULTS_PLACE), place_frame, PLACE_X, y);
    text_at(d, PLACE_X + PLACE_W / 2, y, place_label(row.place), FONT_PLACE, HAlign::Center,
            C_WHITE);

    d.sprite(d.sprite_id(SPR_RESULTS_NAMEBAR), namebar_frame(rc, row.mine), NAMEBAR_X, y);
    const SpriteId car = d.sprite_id(car_sprite_set(g.bil_sort));
    d.sprite(car, racer_frame(g, row.racer), NAMEBAR_X + ROW_CAR_DX, y);
    text_at(d, NAMEBAR_X + ROW_NAME_DX, y, g.Car[at(row.racer)].name, FONT_NAME, HAlign::Left,
            C_WHITE);

    d.sprite(d.sprite_id(SPR_RESULTS_POINTS), row.mine ? POINTS_MINE : POINTS_PLAIN, POINTS_X, y);
    // The number and "pts" side by side, centred together in the field.
    d.set_font(FONT_POINTS);
    // Each width is measured in the font its text is drawn in. With widths of 40 and 26 the number
    // starts at 526 + (100 - 40 - 4 - 26) / 2 = 541 and "pts" at 585.
    const double number_w = d.text_width(row.points);
    d.set_font(FONT_PTS);
    const double pts_w = d.text_width(PTS);
    const double left = POINTS_X + (POINTS_W - number_w - PTS_GAP - pts_w) / 2;
    text_at(d, left, y, row.points, FONT_POINTS, HAlign::Left, C_WHITE);
    text_at(d, left + number_w + PTS_GAP, y + 2, PTS, FONT_PTS, HAlign::Left, C_WHITE);
}

void draw_open_row(Race_controller& rc, double y) {
    Draw& d = rc.draw();
    d.sprite(d.sprite_id(SPR_RESULTS_PLACE), PLACE_PLAIN, PLACE_X, y);
    d.sprite(d.sprite_id(SPR_RESULTS_NAMEBAR), NAMEBAR_OPEN, NAMEBAR_X, y);
    text_at(d, NAMEBAR_X + ROW_NAME_DX, y, RUNNING, FONT_NAME, HAlign::Left, RUNNING_COLOR);
    d.sprite(d.sprite_id(SPR_RESULTS_POINTS), POINTS_PLAIN, POINTS_X, y);
}

void draw_money(Race_controller& rc, double y) {
    Draw& d = rc.draw();
    d.sprite(d.sprite_id(SPR_RESULTS_MONEY), 0, MONEY_X, y);
    d.sprite(d.sprite_id(SPR_COIN), 0, MONEY_X + MONEY_COIN_DX, y);
    // Rounded up, so a counter between two whole amounts shows the higher one.
    const auto shown = static_cast<long long>(std::ceil(rc.money_counter));
    text_at(d, MONEY_X + MONEY_TEXT_DX, y, "+" + std::to_string(shown), FONT_POINTS, HAlign::Left,
            MONEY_COLOR);
}

void draw_results(Race_controller& rc, double alpha) {
    Draw& d = rc.draw();
    const RaceScope& g = rc.g();
    d.alpha = alpha;
    // The title gives way during the count-down, because the banner takes its place at the top
    // centre.
    if (rc.Endtime == ENDTIME_IDLE) draw_title(d, RESULTS_TITLE);
    const int racers = std::clamp(g.antal_racers, 0, MAX_RACERS);
    const bool known = player_place_known(g);
    for (int n = 0; n < racers; ++n) {
        // The index is the place counted from 0 and the value is the racer who holds it. A value
        // outside the racer numbers means that the place is still open, and the row then reads as
        // running.
        const int racer = rc.finish_pos[at(n)];
        const double y = row_y(n);
        if (racer >= 0 && racer < MAX_RACERS) {
            RowLook row;
            row.place = n + 1;
            row.racer = racer;
            // The player's row is found by place, not by racer number: `P1_Finish_pos` counts from
            // 1, so place 3 is row n = 2.
            row.mine = known && n == g.P1_Finish_pos - 1;
            row.points = "+" + std::to_string(place_points(n));
            draw_decided_row(rc, y, row);
        } else {
            draw_open_row(rc, y);
        }
        // Stands outside the branch above, so the money shows beside the player's row even if that
        // row is still open.
        if (known && n == g.P1_Finish_pos - 1) draw_money(rc, y);
    }
    // Next waits for the count-down and for the player's place.
    if (rc.Endtime == ENDTIME_IDLE && known) draw_next_button(d, RESULTS_NEXT, alpha);
}

void draw_standings(Race_controller& rc, double alpha) {
    Draw& d = rc.draw();
    const RaceScope& g = rc.g();
    d.alpha = alpha;
    draw_title(d, STANDINGS_TITLE);
    const int racers = std::clamp(g.antal_racers, 0, MAX_RACERS);
    // Standings are stored per cup entry, counted from 0, so each row searches for the entry that
    // holds it: an entry with standing 0 is drawn first, as place 1. A standing that no entry
    // holds leaves its row empty.
    for (int n = 0; n < racers; ++n) {
        for (int e = 0; e < racers; ++e) {
            if (g.Cup_info[CUPINFO_STANDINGS][at(e)] != n) continue;
            const int racer = g.Cup_info[CUPINFO_AI][at(e)];
            if (racer < 0 || racer >= MAX_RACERS) break;
            RowLook row;
            row.place = n + 1;
            row.racer = racer;
            // In the cup table the player is racer 0.
            row.mine = racer == 0;
            row.points = std::to_string(g.Cup_info[CUPINFO_POINTS][at(e)]);
            draw_decided_row(rc, row_y(n), row);
            break;
        }
    }
    draw_next_button(d, RESULTS_NEXT, alpha);
}

void draw_cover(Race_controller& rc) {
    Draw& d = rc.draw();
    d.color = C_BLACK;
    // The cover thickens as `fader` falls: at 0.25 it is 0.75 opaque. The clamp matters because
    // the fade ends a little below 0.
    d.alpha = clamp01(1 - rc.fader);
    d.rect(0, 0, rc.wv, rc.hv);
}

void draw_banner(Race_controller& rc) {
    Draw& d = rc.draw();
    d.alpha = 1;
    d.sprite(d.sprite_id(SPR_RESULTS_BANNER), 0, BANNER_X, BANNER_Y);
    text_at(d, BANNER_X, BANNER_TEXT_Y, std::to_string(rc.Endtime), FONT_TITLE, HAlign::Center,
            C_WHITE);
}

}  // namespace

// The picture stands at the corner of the given rectangle. The results pass the same RESULTS_NEXT
// that results_taps tests, so picture and touch area move together.
void draw_next_button(Draw& d, const ScreenRect& r, double alpha) {
    d.alpha = alpha;
    d.sprite(d.sprite_id(SPR_RESULTS_NEXT), 0, r.x1, r.y1);
    text_at(d, r.cx(), r.cy(), NEXT, FONT_BUTTON, HAlign::Center, C_WHITE);
}

void results_screen_draw(Race_controller& rc) {
    switch (rc.stage) {
        case RACE_STAGE_RESULTS:
        case RACE_STAGE_RESULTS_OUT:
            draw_results(rc, clamp01(rc.fader2));
            break;
        case RACE_STAGE_RACE_EXIT:
            // The results keep the strength they had when Next was pressed; only the cover moves
            // in this stage.
            draw_results(rc, clamp01(rc.fader2));
            draw_cover(rc);
            break;
        case RACE_STAGE_STANDINGS:
            draw_standings(rc, clamp01(rc.fader));
            break;
        case RACE_STAGE_STANDINGS_OUT:
            draw_standings(rc, clamp01(rc.fader));
            draw_cover(rc);
            break;
        default:
            break;
    }
    // The stages leave their alpha and colour in the pen, which would otherwise carry over into
    // the cup result.
    rc.draw().reset_pen();
    cup_result_draw(rc);
    // Not tied to a stage, so the count-down also shows while the player is still racing.
    if (rc.Endtime > ENDTIME_IDLE) draw_banner(rc);
    rc.draw().reset_pen();
}

}  // namespace sr
