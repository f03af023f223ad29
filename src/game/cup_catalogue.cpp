/*
 * Keeps the constant table of cups and copies one of them into the shared cup state. Lookups take
 * a cup number counted from 1 and answer with a null pointer or an empty name when it is out of
 * range. Loading checks the cup and, when resuming, the race before it writes any prize, track or
 * lap count, so a refused load never leaves a half-filled cup.
 */
#include "game/cup_catalogue.hpp"

#include "game/car_tables.hpp"
#include "game/game_base.hpp"

namespace sr {

namespace {

// Short class names that keep the table rows readable.
constexpr int R = BILSORT_RALLY, S = BILSORT_STOCK, F = BILSORT_FORMULA;

// Every cup, by number. Track names are as the catalogue holds them (shipped tracks in
// "included"); the car prizes are unlock indices, class x 16 + model.
constexpr std::array<CupDef, CUP_COUNT> kCups{{
    {"Beginners",
     R,
     4,
     {{{"Green Field", 3}, {"Soft bends", 3}, {"Mini Park", 3}, {"Dungen", 3}}},
     {150, 100, 80},
     {9, 8, 7, 0},
     3,
     1,
     0},
    {"Green Cup",
     R,
     6,
     {{{"SandSnake GP", 3}, {"City Park", 3}, {"Double Oval", 3}, {"Bunny Ring", 3}}},
     {200, 120, 70},
     {12, 11, 10, 0},
     3,
     2,
     0},
    {"Dream Cup",
     R,
     8,
     {{{"Dream Track", 3}, {"Room Circuit", 3}, {"A3ring", 3}, {"Sleepy Ring", 3}}},
     {300, 200, 100},
     {15, 14, 13, 0},
     3,
     3,
     0},
    {"Challenge Cup",
     R,
     8,
     {{{"Soft bends", 6}, {"Hungry Ring", 5}, {"A3ring", 5}, {"Hulkenheim", 5}}},
     {600, 400, 200},
     {18, 17, 16, 19},
     4,
     4,
     1},
    {"Road Cup",
     S,
     6,
     {{{"Goldstone", 5}, {"Double Oval", 5}, {"Bunny Ring", 5}, {"Sleepy Ring", 5}}},
     {800, 500, 200},
     {22, 21, 20, 23},
     4,
     5,
     0},
    {"Oval Cup",
     S,
     8,
     {{{"Indy 700", 8}, {"Infield Stadium", 8}, {"Ring Speedway", 8}, {"UFO Raceway", 8}}},
     {1200, 800, 600},
     {26, 25, 24, 27},
     4,
     6,
     0},
    {"Mini Cup",
     S,
     8,
     {{{"City Park", 6}, {"Mini Park", 6}, {"Green Field", 6}, {"Multiplexer", 6}}},
     {1100, 700, 300},
     {30, 29, 28, 31},
     4,
     7,
     0},
    {"Endurance Cup",
     S,
     8,
     {{{"Bararain", 8}, {"Hungry Ring", 8}, {"Hulkenheim", 8}, {"A3ring", 8}}},
     {1500, 1200, 800},
     {34, 33, 32, 35},
     4,
     8,
     2},
    {"Speed Cup",
     F,
     6,
     {{{"Double Oval", 6}, {"SandSnake GP", 6}, {"Dream Track", 6}, {"Soft bends", 6}}},
     {2000, 1500, 1000},
     {38, 37, 36, 39},
     4,
     9,
     0},
    {"World Cup",
     F,
     8,
     {{{"Hulkenheim", 10}, {"Bararain", 10}, {"Hungry Ring", 10}, {"Goldstone", 10}}},
     {2500, 2000, 1000},
     {42, 41, 40, 43},
     4,
     10,
     0},
    {"Super Cup",
     F,
     8,
     {{{"Ring Speedway", 10}, {"A3ring", 10}, {"Bunny Ring", 10}, {"City Park", 10}}},
     {3300, 2500, 2000},
     {46, 45, 44, 47},
     4,
     11,
     0},
    // The last cup's car and cup prizes name the first rally car and the first cup, both open
    // from the start: it pays money only.
    {"Grand Cup",
     F,
     8,
     {{{"UFO Raceway", 14}, {"Bararain", 14}, {"Infield Stadium", 14}, {"Indy 700", 14}}},
     {4000, 3000, 2500},
     {0, 0, 0, 0},
     3,
     0,
     0},
}};

}  // namespace

const CupDef* cup_def(int cup) {
    if (cup < 1 || cup > CUP_COUNT) return nullptr;
    // Cup numbers start at 1 and the array at 0, so cup 1 is kCups[0].
    return &kCups[static_cast<std::size_t>(cup - 1)];
}

// The view points into constant text, so it stays valid for the whole run.
std::string_view cup_name(int cup) {
    const CupDef* c = cup_def(cup);
    return c ? c->name : std::string_view{};
}

std::string_view cup_unlock_name(int unlock_index) {
    // Index 0 is the first cup, which no prize opens.
    if (unlock_index < 1 || unlock_index >= CUP_COUNT) return SOME_CUP;
    // An unlock index is one less than the cup number: 1 gives cup 2, "Green Cup", and 11 gives
    // cup 12, "Grand Cup".
    return cup_name(unlock_index + 1);
}

bool scr_load_cup(GameBase& game, int cup, int resume, int& load_cup_images) {
    GameGlobals& g = game.g;
    const CupDef* def = cup_def(cup);
    if (!def) {
        game.log().line("cup: no cup " + std::to_string(cup) + "; the cup state stays");
        return false;
    }
    RunningCup& rc = g.Running_Cup;
    // Only a resumed cup brings its own race number, and the lap lookup at the end uses it as an
    // index, so it has to be checked before that.
    if (resume == 1 && !cup_race_valid(rc.tracknr)) {
        game.log().line("cup: race " + std::to_string(rc.tracknr) + " is not one of the cup's");
        // Race 5 means all four have been run, so the cup is closed; a race below 1 is refused but
        // leaves Cup_active as it was.
        if (rc.tracknr > CUP_RACES) g.Cup_active = 0;
        return false;
    }

    // Clears all rows first, so nothing of the previous cup's prizes remains in a row that is not
    // filled below.
    for (std::vector<int>& row : g.Price_list) row.clear();
    g.Price_list[PRICE_MONEY].assign(def->money.begin(), def->money.end());
    // Copies only the prizes that count. Beginners has car_prizes 3, so it gives 9, 8 and 7; its
    // unused fourth entry, 0, would otherwise award the first rally car.
    g.Price_list[PRICE_CARS].assign(def->cars.begin(), def->cars.begin() + def->car_prizes);
    g.Price_list[PRICE_CUP] = {def->next_cup};
    g.Price_list[PRICE_CLASS] = {def->class_level};

    for (std::size_t i = 0; i < CUP_RACES; ++i) {
        rc.track[i] = std::string(def->races[i].track);
        rc.laps[i] = def->races[i].laps;
    }
    rc.nr = cup;
    // Any value of resume other than 1 starts the cup afresh at its first race.
    if (resume != 1) rc.tracknr = 1;
    rc.car_class = def->car_class;
    rc.racers = def->racers;

    load_cup_images = 1;
    // Has to be set before the next line, which picks the picture set from it.
    g.bil_sort = rc.car_class;
    g.shop_bil_sort2 = car_sprite_set(g.bil_sort);
    g.antal_racers = rc.racers;
    // tracknr is 1 to 4 by now, either reset or checked above. Challenge Cup gives 6 laps at race
    // 1 and laps[1] = 5 when resumed at race 2.
    g.antal_varv = rc.laps[static_cast<std::size_t>(rc.tracknr - 1)];
    // Rounds up by whole-number division: cup 4 gives (4 + 3) / 4 = 1, cup 5 gives 8 / 4 = 2.
    g.cup_nr = cup_nr_of(rc.nr);
    return true;
}

}  // namespace sr
