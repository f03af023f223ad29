#include "race/race_hud.hpp"

#include <algorithm>
#include <cstdio>

#include "race/Race_controller.hpp"
#include "race/control_hints.hpp"
#include "race/obj_car.hpp"
#include "race/race_clock.hpp"
#include "race/race_game.hpp"
#include "race/race_minimap.hpp"
#include "race/start_lights.hpp"

namespace sr {

namespace {

constexpr std::string_view PANEL_TOP = "spr_race_panel_top";
constexpr std::string_view PANEL_BOTTOM = "spr_race_panel_bottom";
constexpr std::string_view HUD_FONT = "fnt_hud";
constexpr std::string_view READOUT_FONT = "fnt_small";

// Where the texts stand on the panels: left edge, and the centre of each row.
constexpr double TEXT_X = 44;
constexpr double ROW_CLOCK_Y = 22, ROW_BEST_Y = 56, ROW_LAPS_Y = 90;
constexpr double PANEL_BOTTOM_Y = 480, ROW_POS_Y = 454;
// The last lap shows in a colour of its own.
constexpr Color LAST_LAP_COLOR{110, 185, 255};

// The developer's frame-rate readout: four lines at the top, right of the panel.
constexpr double READOUT_X = 256, READOUT_Y = 4, READOUT_LINE = 16;

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// Rounds to a whole number, so 59.7 becomes "60". snprintf stops at the buffer's size, so a huge
// value is cut short but still terminated.
std::string number_text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

// "Lap" or "Pos", the number and the total, one after the other along a row.
void count_row(Draw& d, double y, std::string_view label, int value, const std::string& total) {
    const std::string value_text = std::to_string(value);
    double x = TEXT_X;
    d.text(x, y, label);
    // Widths are measured in the pen's current font, so the caller has to set the font and left
    // alignment before calling this.
    x += d.text_width(label) + d.text_width(" ");
    d.text(x, y, value_text);
    x += d.text_width(value_text);
    d.text(x, y, total);
}

void draw_panels(Race_controller& rc, double alpha) {
    Draw& d = rc.draw();
    d.sprite_ext(d.sprite_id(PANEL_TOP), 0, 0, 0, 1, 1, 0, C_WHITE, alpha);
    d.sprite_ext(d.sprite_id(PANEL_BOTTOM), 0, 0, PANEL_BOTTOM_Y, 1, 1, 0, C_WHITE, alpha);
}

void draw_texts(Race_controller& rc, double alpha) {
    Draw& d = rc.draw();
    d.set_font(HUD_FONT);
    d.halign = HAlign::Left;
    d.valign = VAlign::Middle;
    d.alpha = alpha;
    // The same test picks the text in hud_clock_text; the two must stay alike, or the colour and
    // the words would disagree.
    d.color = rc.showtime > 0 ? LAST_LAP_COLOR : C_WHITE;
    d.text(TEXT_X, ROW_CLOCK_Y, hud_clock_text(rc));
    // Back to white, so that the last-lap colour tints the clock line and nothing below it.
    d.color = C_WHITE;
    d.text(TEXT_X, ROW_BEST_Y, hud_best_text(rc));
    count_row(d, ROW_LAPS_Y, HUD_LAP, hud_lap_shown(rc), hud_laps_total(rc));
    count_row(d, ROW_POS_Y, HUD_POS, rc.bilpos, "/" + std::to_string(rc.nr_cars));
    d.reset_pen();
}

void draw_readout(Race_controller& rc) {
    Draw& d = rc.draw();
    d.set_font(READOUT_FONT);
    d.halign = HAlign::Left;
    d.valign = VAlign::Top;
    d.color = C_WHITE;
    const std::string lines[] = {"FPS = " + number_text(rc.runt), "Avg = " + number_text(rc.av),
                                 "Max = " + number_text(rc.fps_max),
                                 "Min = " + number_text(rc.fps_min)};
    double y = READOUT_Y;
    for (const std::string& line : lines) {
        d.text(READOUT_X, y, line);
        y += READOUT_LINE;
    }
    d.reset_pen();
}

}  // namespace

std::string hud_clock_text(const Race_controller& rc) {
    if (rc.showtime > 0) return std::string(HUD_LAST_LAP) + time_text(rc.last_min, rc.last_sec);
    return std::string(HUD_TIME) + time_text(rc.race_min, rc.race_sec);
}

std::string hud_best_text(const Race_controller& rc) {
    return std::string(HUD_BEST) + time_text(rc.best_min, rc.best_sec);
}

int hud_lap_shown(const Race_controller& rc) {
    const obj_car* me = rc.player_car();
    const int lap = me && me->lap > 0 ? me->lap : 1;
    // Crossing the line at the end of the last lap counts one lap more; the display stops at the
    // race's laps (a test drive has no lap count to stop at).
    if (rc.test_drive()) return lap;
    return std::min(lap, std::max(1, rc.g().antal_varv));
}

std::string hud_laps_total(const Race_controller& rc) {
    if (rc.test_drive()) return std::string(HUD_NO_LAPS);
    return "/" + std::to_string(rc.g().antal_varv);
}

void race_hud_draw(Race_controller& rc) {
    const bool racing = rc.stage == RACE_STAGE_RACING;
    // At a fader of 0.25 the texts get 0.75 and the panels 0.5; at 0.75 the panels are gone while
    // the texts still have 0.25. The clamp covers a fader that runs a little past 1.
    const double alpha = clamp01(1 - rc.fader);
    if (racing && !rc.free_camera()) {
        draw_panels(rc, clamp01(HUD_PANEL_ALPHA - rc.fader));
        start_lights_draw(rc);
        draw_texts(rc, alpha);
        race_minimap_draw(rc, alpha);
    }
    // Outside the racing test, so the readout stays up in the result stages and with the free
    // camera; it takes no alpha.
    if (rc.rt().system().debug_mode()) draw_readout(rc);
    // The free camera does not hide the hints, unlike the panels and the minimap.
    if (racing && rc.g().show_controls == 1) control_hints_draw(rc, alpha);
}

}  // namespace sr
