// The cup race screen (MENU_CUPRACE), shown before every race of a cup: the cup's four races with
// the current one lit, the prizes, the laps and cars and the race's track picture; or the
// standings so far. "Race" starts the current race.
#include <string>

#include "game/car_tables.hpp"
#include "game/cup_catalogue.hpp"
#include "game/save_files.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/menu_cups.hpp"
#include "menu/menu_draw.hpp"
#include "menu/menu_game.hpp"
#include "menu/menu_screen_rows.hpp"
#include "menu/race_start.hpp"
#include "menu/track_window_draw.hpp"
#include "trackfile/track_file.hpp"

namespace sr {

namespace {

constexpr Color kInk = rgb(20, 26, 36);

// ---- layout ----
constexpr double kPanelX = 40, kPanelY = 54, kTitleY = 72;
// Track info: the races on the left, the picture and the prizes on the right.
constexpr double kRaceX = 56, kRaceY0 = 100, kRaceDY = 42, kRaceH = 34;
constexpr double kRaceNumberX = 19, kRaceNameX = 44, kRaceNameW = 260;
constexpr double kInfoY = 272, kInfoX[2] = {56, 220}, kInfoW = 156;
constexpr double kInfoLabelY = 20, kInfoValueY = 66;
constexpr double kPictureX = 410, kPictureY = 100, kPictureRim = 4;
constexpr double kPrizeX0 = 406, kPrizeDX = 110, kPrizeY = 322, kPrizeH = 54;
constexpr double kPrizeDiscX = 20, kPrizeCoinX = 45, kPrizeMoneyX = 98, kPrizeMoneyW = 44;
constexpr double kPrizeCoinScale = 0.75;
// Standings: one row per standing from y 100, 37 px apart.
constexpr double kStandX = 80, kStandH = 32;
constexpr double kPlaceX = 8, kPlaceW = 60, kPlaceH = 26;
constexpr double kCarX = 82, kCarW = 40, kCarH = 24;
constexpr double kNameX = 144, kNameW = 380, kPointsX = 580, kPtsGap = 6;

// ---- what the cup state says, checked before it indexes a table ----

// The entry of Cup_info holding a standing among the race's racers, or -1.
int entry_at_standing(const GameGlobals& g, int standing, int racers) {
    // The search stops at the first match, so if two entries share a standing the lower index is
    // shown. With no racers the loop is skipped and the result is -1.
    for (int b = 0; b < racers; ++b)
        if (g.Cup_info[CUPINFO_STANDINGS][static_cast<std::size_t>(b)] == standing) return b;
    return -1;
}

int racers_shown(const GameGlobals& g) {
    // Clamping to 0 to MAX_RACERS bounds both the number of rows drawn and the entries searched in
    // Cup_info.
    return g.antal_racers < 0 ? 0 : g.antal_racers > MAX_RACERS ? MAX_RACERS : g.antal_racers;
}

// ---- track info ----

void draw_races(Meny_controller& m, double dx) {
    Draw& d = m.draw();
    const RunningCup& cup = m.g().Running_Cup;
    const SpriteId row = d.sprite_id(SPR_CUPS_RACEROW);
    d.valign = VAlign::Middle;
    for (int i = 0; i < RUNCUP_TRACKS; ++i) {
        // tracknr counts from 1 and i from 0: race 2 lights i = 1, whose row starts at y 100 + 42
        // = 142 with its text centred on 159. A number outside the cup lights no row.
        const bool current = i + 1 == cup.tracknr;
        const double x = kRaceX + dx, y = kRaceY0 + kRaceDY * i, cy = y + kRaceH / 2;
        d.sprite(row, current ? 1 : 0, x, y);
        d.set_font("fnt_sansbig");
        d.halign = HAlign::Center;
        draw_text_fit(d, x + kRaceNumberX, cy, std::to_string(i + 1), 26,
                      current ? kInk : MENU_TEXT);
        d.set_font("fnt_sans");
        d.halign = HAlign::Left;
        draw_text_fit(d, x + kRaceNameX, cy, cup.track[static_cast<std::size_t>(i)], kRaceNameW,
                      current ? MENU_TEXT_AMBER : MENU_TEXT);
    }
    menu_pen_reset(d);
}

void draw_info_box(Draw& d, double x, std::string_view label, const std::string& value) {
    // The caller has already added the slide offset to x; adding it here too would move the boxes
    // twice as far as the panel.
    d.sprite(d.sprite_id(SPR_CUPS_INFOBOX), 0, x, kInfoY);
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    d.set_font("fnt_sans");
    d.text_color(x + kInfoW / 2, kInfoY + kInfoLabelY, label, MENU_TEXT_MUTED, 1);
    d.set_font("fnt_title");
    // The value is centred in a box 156 wide and limited to 136, which leaves at least 10 px free
    // on either side.
    draw_text_fit(d, x + kInfoW / 2, kInfoY + kInfoValueY, value, kInfoW - 20, MENU_TEXT);
    menu_pen_reset(d);
}

void draw_prizes(Meny_controller& m, double dx) {
    Draw& d = m.draw();
    const std::vector<int>& money = m.g().Price_list[PRICE_MONEY];
    const SpriteId chip = d.sprite_id(SPR_CUPS_PRIZE), coin = d.sprite_id(SPR_COIN);
    for (int p = 0; p < 3; ++p) {
        const double x = kPrizeX0 + kPrizeDX * p + dx, cy = kPrizeY + kPrizeH / 2;
        d.sprite(chip, p, x, kPrizeY);
        d.valign = VAlign::Middle;
        d.halign = HAlign::Center;
        d.set_font("fnt_sansmini");
        d.text_color(x + kPrizeDiscX, cy, std::to_string(p + 1), kInk, 1);
        // The price list may hold fewer than three amounts. The chip and its place number are
        // drawn regardless, while the coin and the money need an entry, so an empty list is never
        // indexed.
        if (static_cast<std::size_t>(p) < money.size()) {
            d.sprite_ext(coin, 0, x + kPrizeCoinX, cy, kPrizeCoinScale, kPrizeCoinScale, 0, C_WHITE,
                         1);
            d.set_font("fnt_sans");
            d.halign = HAlign::Right;
            // The amount ends at 98 from the chip's left edge and may be 44 wide, so it reaches
            // back to 54 at most, to the right of the coin's centre at 45.
            draw_text_fit(d, x + kPrizeMoneyX, cy,
                          std::to_string(money[static_cast<std::size_t>(p)]), kPrizeMoneyW,
                          MENU_TEXT_AMBER);
        }
        menu_pen_reset(d);
    }
}

void draw_track_info(Meny_controller& m, double dx) {
    const RunningCup& cup = m.g().Running_Cup;
    draw_races(m, dx);
    // The race number is checked before it indexes the laps; when it is not a valid race the box
    // is drawn with an empty value.
    const std::string laps =
        cup_race_valid(cup.tracknr)
            ? std::to_string(cup.laps[static_cast<std::size_t>(cup.tracknr - 1)])
            : std::string();
    draw_info_box(m.draw(), kInfoX[0] + dx, "Laps", laps);
    draw_info_box(m.draw(), kInfoX[1] + dx, "Cars", std::to_string(cup.racers));
    draw_track_picture(m, dx, kPictureX, kPictureY);
    Draw& d = m.draw();
    // The frame goes on after the picture, so it lies over the picture's edges. It starts one rim
    // further out, at 406, 96 for a picture at 410, 100.
    d.sprite(d.sprite_id(SPR_CUPS_PICFRAME), 0, kPictureX - kPictureRim + dx,
             kPictureY - kPictureRim);
    draw_prizes(m, dx);
}

// ---- standings ----

void draw_standing(Meny_controller& m, double dx, int n, int b) {
    Draw& d = m.draw();
    const MenuScope& g = m.g();
    const double x = kStandX + dx, y = STANDINGS_Y0 + STANDINGS_DY * n, cy = y + kStandH / 2;
    // b is -1 when no entry holds this standing. e then falls back to 0 to stay a valid index, and
    // the racer of -1 below keeps entry 0's name and points from being shown.
    const auto e = static_cast<std::size_t>(b < 0 ? 0 : b);
    const int racer = b < 0 ? -1 : g.Cup_info[CUPINFO_AI][e];
    const bool valid_racer = racer >= 0 && racer < MAX_RACERS;
    // Racer 0 is the player, whose row takes the lit frame here and the amber name below.
    d.sprite(d.sprite_id(SPR_CUPS_STANDROW), racer == 0 ? 1 : 0, x, y);
    // n counts from 0: the first three places have frames of their own, the rest share frame 3,
    // and the label shows n + 1.
    d.sprite(d.sprite_id(SPR_CUPS_PLACE), n < 3 ? n : 3, x + kPlaceX, cy - kPlaceH / 2);
    d.valign = VAlign::Middle;
    d.halign = HAlign::Center;
    d.set_font("fnt_sansmini");
    d.text_color(x + kPlaceX + kPlaceW / 2, cy, place_label(n + 1), n < 3 ? kInk : MENU_TEXT, 1);
    // Without a valid racer the row keeps its plate and place label but has no car, name or
    // points.
    if (valid_racer) {
        const CarRow& row = g.Car[static_cast<std::size_t>(racer)];
        const int car_class = g.Running_Cup.car_class;
        // Both the model and the class index tables, so both are checked. If either is out of
        // range only the car picture is left out; the name and points still appear.
        if (row.car >= 0 && row.car < MODELS_PER_CLASS && car_class >= 0 &&
            car_class < CAR_CLASSES) {
            const int frame = g.car_table(car_class)[static_cast<std::size_t>(row.car)].image;
            d.sprite_stretched(d.sprite_id(car_sprite_set(car_class)), frame, x + kCarX,
                               cy - kCarH / 2, kCarW, kCarH);
        }
        d.set_font("fnt_sans");
        d.halign = HAlign::Left;
        draw_text_fit(d, x + kNameX, cy, row.name, kNameW,
                      racer == 0 ? MENU_TEXT_AMBER : MENU_TEXT);
        d.halign = HAlign::Right;
        d.text_color(x + kPointsX, cy, std::to_string(g.Cup_info[CUPINFO_POINTS][e]), MENU_TEXT, 1);
        d.halign = HAlign::Left;
        d.text_color(x + kPointsX + kPtsGap, cy, "pts", MENU_TEXT_MUTED, 1);
    }
    menu_pen_reset(d);
}

void draw_standings(Meny_controller& m, double dx) {
    const int racers = racers_shown(m.g());
    // Standings are stored from 0, so row n looks for the value n. Searching per row gives
    // finishing order without sorting Cup_info.
    for (int n = 0; n < racers; ++n) draw_standing(m, dx, n, entry_at_standing(m.g(), n, racers));
}

// ---- the screen ----

void draw_cuprace(Meny_controller& m, double dx) {
    Draw& d = m.draw();
    const MenuScope& g = m.g();
    // The panel comes first because the title and either view are drawn on top of it.
    d.sprite(d.sprite_id(SPR_CUPS_PANEL), 0, kPanelX + dx, kPanelY);
    d.set_font("fnt_sansbig");
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    draw_text_fit(d, 400 + dx, kTitleY, cup_name(g.Running_Cup.nr), 600, MENU_TEXT);
    menu_pen_reset(d);
    if (m.standnings == CUPRACE_STANDINGS)
        draw_standings(m, dx);
    else
        draw_track_info(m, dx);
    // The button names the view a tap leads to, not the one on show.
    draw_big_button(d, CUPRACE_VIEW, dx,
                    m.standnings == CUPRACE_STANDINGS ? "Track info" : "Standings", BIG_ACTION);
    // The disabled look and the tap below both depend on cup_race_over, so the two must be kept in
    // agreement.
    draw_big_button(d, CUPRACE_RACE, dx, "Race", cup_race_over(g) ? BIG_DISABLED : BIG_GO);
}

void tap_cuprace(Meny_controller& m, double x, double y) {
    if (CUPRACE_VIEW.contains(x, y))
        m.standnings = m.standnings == CUPRACE_STANDINGS ? CUPRACE_TRACK_INFO : CUPRACE_STANDINGS;
    if (CUPRACE_RACE.contains(x, y) && !cup_race_over(m.g())) {
        // The folder must be set before the fade ends, since the hand-over copies filepath into
        // activepath for the race.
        m.g().filepath = std::string(INCLUDED_FOLDER);
        start_race(m, MENU_START_CUP);
    }
}

// A cup whose race number lies past its last race (or is no race) has nothing left to run: it
// ends as the last race ends it, and the menu goes back to the single-player screen.
void step_cuprace(Meny_controller& m) {
    MenuScope& g = m.g();
    // This runs in every step on this screen, so a finished cup ends without waiting for a tap.
    if (!cup_race_over(g)) return;
    m.rt().log().line("cup: race " + std::to_string(g.Running_Cup.tracknr) +
                      " is past the cup's last; the cup ends");
    // The cup state is cleared before the save, so the save runs with the cup already ended.
    g.Cup_active = 0;
    g.cup_nr = CUPNR_NONE;
    scr_ini_cup_save(m.game());
    m.pre_meny = MENU_CUPRACE;
    // The request is written directly to bypass the row's back_to, which would lead to the car
    // choice. It also takes the state off this screen, so the ending is not repeated in the next
    // step.
    m.huvudmeny = MENU_BACK(MENU_SINGLEPLAYER);
}

}  // namespace

MenuScreenDef screen_cuprace_row() {
    MenuScreenDef s;
    s.id = MENU_CUPRACE;
    s.name = "cup race";
    s.back_to = MENU_CARSELECT;
    s.draw = draw_cuprace;
    s.tap = tap_cuprace;
    s.step = step_cuprace;
    return s;
}

}  // namespace sr
