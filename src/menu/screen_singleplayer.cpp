// The single-player screen (MENU_SINGLEPLAYER): the hub of play against the computer. It leads
// to the cups, to a single race (through the car choice and the track choice) and to the car
// shop, and holds the player's difficulty and name, both kept in the profile. Tapping the name
// opens the on-screen keyboard (name_entry.cpp); while the name is typed the controller draws
// only the name panel and this screen takes no taps.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/real.hpp"
#include "game/message_box.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/car_display.hpp"
#include "menu/menu_draw.hpp"
#include "menu/menu_game.hpp"
#include "menu/menu_screen_rows.hpp"
#include "menu/menu_single.hpp"
#include "menu/name_entry.hpp"

namespace sr {

namespace {

constexpr std::string_view kNeedCar = "You need to buy a car";

// ---- the difficulties, by the value of `Difficulty` ----
struct DifficultyRow {
    double value;
    std::string_view name;
    std::string_view reward;
};
constexpr std::array<DifficultyRow, 5> kDifficulties{{
    {DIFFICULTY_VERY_EASY, "Very Easy", "Money x1"},
    {DIFFICULTY_EASY, "Easy", "Money x1"},
    {DIFFICULTY_MEDIUM, "Medium", "Money x1.5"},
    {DIFFICULTY_HARD, "Hard", "Money x2"},
    {DIFFICULTY_PRO, "Pro", "Money x2"},
}};

const DifficultyRow& difficulty_row(double difficulty) {
    const DifficultyRow* best = &kDifficulties[0];
    for (const DifficultyRow& r : kDifficulties)
        if (std::abs(r.value - difficulty) < std::abs(best->value - difficulty)) best = &r;
    return *best;
}

// ---- layout: three big rows, then the difficulty and the name on slim rows ----
constexpr MenuRect SP_CUP = MENU_ROW_RECTS[0];
constexpr MenuRect SP_SINGLE_RACE = MENU_ROW_RECTS[1];
constexpr MenuRect SP_CAR_SHOP = MENU_ROW_RECTS[2];
constexpr MenuRect SP_DIFFICULTY{167, 370, 540, 410};
constexpr MenuRect SP_NAME{167, 420, 710, 460};

constexpr std::string_view SPR_SINGLE_SETTING = "spr_single_setting";  // 373 x 40
constexpr std::string_view SPR_SINGLE_NAMEROW = "spr_single_namerow";  // 543 x 40

constexpr double kCoinX = 187;            // the difficulty coin's centre
constexpr double kDifficultyX = 206;      // "Difficulty:" and what follows it
constexpr double kDifficultyRight = 512;  // the row's chevron begins after this
constexpr double kNameLabelX = 183, kNameX = 260, kNameRight = 652;
constexpr double kGap = 9;

void draw_difficulty(Meny_controller& m, double dx) {
    Draw& d = m.draw();
    const double difficulty = m.g().Difficulty;
    const DifficultyRow& row = difficulty_row(difficulty);
    const double y = SP_DIFFICULTY.cy();
    d.sprite(d.sprite_id(SPR_SINGLE_SETTING), 0, SP_DIFFICULTY.x1 + dx, SP_DIFFICULTY.y1);
    // The coin of the cup screens: its frame is the difficulty rounded down.
    d.sprite(d.sprite_id(SPR_DIFFICULTY_COIN), std::clamp(std::floor(difficulty), 0.0, 4.0),
             kCoinX + dx, y);

    // "Difficulty:", the name and the reward on one line, shrunk together if they do not fit.
    d.set_font("fnt_sans");
    d.valign = VAlign::Middle;
    const std::string_view label = "Difficulty:";
    const double wl = d.text_width(label), wn = d.text_width(row.name),
                 wr = d.text_width(row.reward);
    const double total = wl + kGap + wn + 2 * kGap + wr;
    const double room = kDifficultyRight - kDifficultyX;
    const double s = total > room ? room / total : 1;
    double x = kDifficultyX + dx;
    auto part = [&](std::string_view text, Color c, double w, double gap) {
        d.color = c;
        d.text_ext(x, y, text, s, s);
        x += (w + gap) * s;
    };
    part(label, MENU_TEXT_MUTED, wl, kGap);
    part(row.name, MENU_TEXT, wn, 2 * kGap);
    part(row.reward, MENU_TEXT_AMBER, wr, 0);
    menu_pen_reset(d);
}

void draw_name_row(Meny_controller& m, double dx) {
    Draw& d = m.draw();
    const double y = SP_NAME.cy();
    d.sprite(d.sprite_id(SPR_SINGLE_NAMEROW), 0, SP_NAME.x1 + dx, SP_NAME.y1);
    d.set_font("fnt_sans");
    d.valign = VAlign::Middle;
    d.text_color(kNameLabelX + dx, y, "Name:", MENU_TEXT_MUTED, 1);
    // The name as typed, however long: it shrinks to fit its well rather than being cut.
    draw_text_fit(d, kNameX + dx, y, m.g().Name, kNameRight - kNameX, MENU_TEXT);
    menu_pen_reset(d);
}

void draw_singleplayer(Meny_controller& m, double dx) {
    Draw& d = m.draw();
    draw_menu_row(d, 0, dx, "Cup", ICON_CUP);
    draw_menu_row(d, 1, dx, "Single Race", ICON_FLAG);
    draw_menu_row(d, 2, dx, "Car Shop", ICON_SHOP);
    draw_difficulty(m, dx);
    draw_name_row(m, dx);
}

// The cups and the single race need a rally car: the first cups and every single race start in
// that class.
bool has_rally_car(const GameGlobals& g) {
    return owns_class(g, BILSORT_RALLY);
}

void tap_singleplayer(Meny_controller& m, double x, double y) {
    MenuScope& g = m.g();
    if (SP_CUP.contains(x, y)) {
        if (!has_rally_car(g)) {
            show_mymessage(m.game(), kNeedCar);
        } else {
            for (int& points : g.Cup_info[CUPINFO_POINTS]) points = 0;
            m.forward(MENU_CUPS);
        }
    }
    if (SP_SINGLE_RACE.contains(x, y)) {
        if (!has_rally_car(g)) {
            show_mymessage(m.game(), kNeedCar);
        } else {
            m.next_room_carselect = MENU_FORWARD + MENU_TRACKSELECT;
            g.cup_nr = CUPNR_NONE;
            m.forward(MENU_CARSELECT);
        }
    }
    if (SP_CAR_SHOP.contains(x, y)) {
        g.cup_nr = CUPNR_NONE;
        m.forward(MENU_SHOP);
    }
    if (SP_DIFFICULTY.contains(x, y)) {
        g.Difficulty = next_difficulty(g.Difficulty);
        m.change = 1;
    }
    if (SP_NAME.contains(x, y)) start_name_entry(m);
}

}  // namespace

double next_difficulty(double difficulty) {
    double next = difficulty - 1;
    if (real_zero(next))
        next = DIFFICULTY_PRO;
    else if (real_lt(next, 0))
        next = DIFFICULTY_VERY_EASY;
    return next;
}

std::string_view difficulty_name(double difficulty) {
    return difficulty_row(difficulty).name;
}

std::string_view difficulty_reward(double difficulty) {
    return difficulty_row(difficulty).reward;
}

MenuScreenDef screen_singleplayer_row() {
    MenuScreenDef s;
    s.id = MENU_SINGLEPLAYER;
    s.name = "single player";
    s.back_to = MENU_MAIN;
    s.draw = draw_singleplayer;
    s.tap = tap_singleplayer;
    return s;
}

}  // namespace sr
