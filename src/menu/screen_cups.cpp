// The cups screen (MENU_CUPS: resume the running cup, or choose a class) and the three class
// lists (MENU_CUPS_RALLY, MENU_CUPS_STOCK, MENU_CUPS_FORMULA: the four cups of a class, which of
// them are open, and the best result reached in each).
#include <string>

#include "game/cup_catalogue.hpp"
#include "game/message_box.hpp"
#include "game/save_files.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/car_display.hpp"
#include "menu/menu_cups.hpp"
#include "menu/menu_draw.hpp"
#include "menu/menu_game.hpp"
#include "menu/menu_screen_rows.hpp"

namespace sr {

namespace {

constexpr Color kMedalText[3] = {rgb(246, 195, 67), rgb(195, 203, 214), rgb(205, 138, 74)};
constexpr double kMedalX = 30, kMedalTextX = 78;  // from the row's left edge
constexpr double kMedalCoinX = 12, kMedalCoinY = 12;
constexpr double kResumeCoinX = 62;  // from the row's right edge, clear of the chevron
constexpr double kCoinScale = 0.9;

const MenuRect& row_rect(int row) {
    return MENU_ROW_RECTS[static_cast<std::size_t>(row)];
}

void draw_difficulty_coin(Draw& d, double difficulty, double x, double y) {
    const int frame = difficulty_coin_frame(difficulty);
    if (frame < 0) return;
    d.sprite_ext(d.sprite_id(SPR_DIFFICULTY_COIN), frame, x, y, kCoinScale, kCoinScale, 0, C_WHITE,
                 1);
}

// ---- MENU_CUPS ----

// The class's cups are open: stock from level 1, formula from level 2.
bool class_open(const GameGlobals& g, int car_class) {
    return g.unlocked_carcup >= car_class;
}

void draw_cups(Meny_controller& m, double dx) {
    Draw& d = m.draw();
    const MenuScope& g = m.g();
    const bool resumable = scr_cup_resumable(m.game());
    draw_menu_row(d, 0, dx, "Resume Cup", ICON_RESUME, resumable ? LOOK_HIGHLIGHT : LOOK_DISABLED);
    if (resumable)
        draw_difficulty_coin(d, g.Cup_difficulty, row_rect(0).x2 - kResumeCoinX + dx,
                             row_rect(0).cy());
    draw_menu_row(d, 1, dx, "Rally Car", ICON_RALLY);
    // A class whose cups are not open yet is locked.
    const bool stock = class_open(g, BILSORT_STOCK), formula = class_open(g, BILSORT_FORMULA);
    draw_menu_row(d, 2, dx, "Stock Car", ICON_STOCK, stock ? LOOK_NORMAL : LOOK_DISABLED,
                  stock ? MARK_NONE : MARK_LOCK);
    draw_menu_row(d, 3, dx, "Formula", ICON_FORMULA, formula ? LOOK_NORMAL : LOOK_DISABLED,
                  formula ? MARK_NONE : MARK_LOCK);
}

// "Resume Cup": the cup file is read again, and only a whole file naming a running cup and one
// of its races resumes it, at the race it names.
void resume_cup(Meny_controller& m) {
    MenuScope& g = m.g();
    if (g.Cup_active != 1) return;
    g.Cup_difficulty = g.Difficulty;
    scr_ini_cup_load(m.game());
    if (!scr_cup_resumable(m.game())) return;
    if (!scr_load_cup(m.game(), g.Running_Cup.nr, 1, m.load_cup_images)) return;
    m.standnings = CUPRACE_TRACK_INFO;
    m.forward(MENU_CUPRACE);
}

// "Rally Car", "Stock Car", "Formula": an open class whose car the player owns leads to its list.
void choose_class(Meny_controller& m, int car_class) {
    MenuScope& g = m.g();
    if (!class_open(g, car_class)) return;
    if (car_class == BILSORT_STOCK && !owns_class(g, BILSORT_STOCK)) {
        show_mymessage(m.game(), NEED_STOCK_CAR);
        return;
    }
    if (car_class == BILSORT_FORMULA && !owns_class(g, BILSORT_FORMULA)) {
        show_mymessage(m.game(), NEED_FORMULA_CAR);
        return;
    }
    g.cup_nr = CUPNR_RALLY + car_class;
    g.Cup_difficulty = g.Difficulty;
    m.forward(MENU_CUPS_RALLY + car_class);
}

void tap_cups(Meny_controller& m, double x, double y) {
    if (row_rect(0).contains(x, y)) resume_cup(m);
    for (int c = BILSORT_RALLY; c <= BILSORT_FORMULA; ++c)
        if (row_rect(c + 1).contains(x, y)) choose_class(m, c);
}

// ---- the class lists ----

bool cup_open(const GameGlobals& g, int cup) {
    return cup >= 1 && cup <= CUP_COUNT && g.unlocked_cup[static_cast<std::size_t>(cup - 1)] == 1;
}

// The medal box: the best place as a medal with its label and the coin of the difficulty it was
// reached at, or the cup icon.
void draw_medal_box(Draw& d, const MenuRect& r, double dx, int best_place, double best_diff,
                    MenuLook look) {
    const double x = r.x1 + dx;
    d.sprite(d.sprite_id(SPR_MENU_ICONBOX), look, x, r.y1);
    if (best_place < 1 || best_place > 3) {
        d.sprite_ext(d.sprite_id(SPR_MENU_ICON), ICON_CUP, x + MENU_ROW_ICONBOX_W / 2, r.cy(), 1, 1,
                     0, C_WHITE, look == LOOK_DISABLED ? 0.5 : 1);
        return;
    }
    d.sprite(d.sprite_id(SPR_MEDAL), best_place - 1, x + kMedalX, r.cy());
    draw_difficulty_coin(d, best_diff, x + kMedalCoinX, r.y1 + kMedalCoinY);
    d.set_font("fnt_sansbig");
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    draw_text_fit(d, x + kMedalTextX, r.cy(), place_label(best_place), 40,
                  kMedalText[best_place - 1]);
    menu_pen_reset(d);
}

void draw_cup_row(Meny_controller& m, double dx, int car_class, int row) {
    Draw& d = m.draw();
    const MenuScope& g = m.g();
    const int cup = cup_of_row(car_class, row + 1);
    const auto i = static_cast<std::size_t>(cup - 1);
    const bool open = cup_open(g, cup);  // a cup not open yet is locked
    const MenuLook look = open ? LOOK_NORMAL : LOOK_DISABLED;
    draw_medal_box(d, row_rect(row), dx, g.bestplace_cup[i], g.bestdiff_cup[i], look);
    draw_menu_label_box(d, row, dx, cup_name(cup), look, open ? MARK_NONE : MARK_LOCK);
}

void draw_cup_list(Meny_controller& m, double dx, int car_class) {
    for (int row = 0; row < MENU_ROWS; ++row) draw_cup_row(m, dx, car_class, row);
}

// A tap on an open cup: the cup goes into the cup state, and the car choice picks its car (of
// the cup's class) before the cup race screen.
void tap_cup_list(Meny_controller& m, double x, double y, int car_class) {
    for (int row = 0; row < MENU_ROWS; ++row) {
        const int cup = cup_of_row(car_class, row + 1);
        if (!row_rect(row).contains(x, y) || !cup_open(m.g(), cup)) continue;
        m.next_room_carselect = MENU_FORWARD + MENU_CUPRACE;
        scr_load_cup(m.game(), cup, 0, m.load_cup_images);
        m.forward(MENU_CARSELECT);
    }
}

template <int Class>
void draw_class(Meny_controller& m, double dx) {
    draw_cup_list(m, dx, Class);
}
template <int Class>
void tap_class(Meny_controller& m, double x, double y) {
    tap_cup_list(m, x, y, Class);
}

template <int Class>
MenuScreenDef class_row(int id, std::string_view name) {
    MenuScreenDef s;
    s.id = id;
    s.name = name;
    s.back_to = MENU_CUPS;
    s.draw = draw_class<Class>;
    s.tap = tap_class<Class>;
    return s;
}

}  // namespace

MenuScreenDef screen_cups_row() {
    MenuScreenDef s;
    s.id = MENU_CUPS;
    s.name = "cups";
    s.back_to = MENU_SINGLEPLAYER;
    s.draw = draw_cups;
    s.tap = tap_cups;
    return s;
}

MenuScreenDef screen_cups_rally_row() {
    return class_row<BILSORT_RALLY>(MENU_CUPS_RALLY, "rally cups");
}
MenuScreenDef screen_cups_stock_row() {
    return class_row<BILSORT_STOCK>(MENU_CUPS_STOCK, "stock car cups");
}
MenuScreenDef screen_cups_formula_row() {
    return class_row<BILSORT_FORMULA>(MENU_CUPS_FORMULA, "formula cups");
}

}  // namespace sr
