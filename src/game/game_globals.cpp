#include "game/game_globals.hpp"

#include <nlohmann/json.hpp>

namespace sr {

// The dump writes the tables by their column and slot codes, as the files address them. (In
// namespace sr, where the dump's JSON conversion looks for them.)
static void to_json(nlohmann::json& j, const CarFigures& c) {
    j = nlohmann::json::array();
    for (int col = 0; col < CARSPEC_COLS; ++col) j.push_back(c.get(col));
}

static void to_json(nlohmann::json& j, const CarRow& r) {
    j = nlohmann::json::array({r.name});
    for (int col = CAR_COL_NAME + 1; col < CAR_COLS; ++col) j.push_back(r.get(col));
}

static void to_json(nlohmann::json& j, const RunningCup& cup) {
    j = nlohmann::json::array();
    for (const std::string& t : cup.track) j.push_back(t);
    for (int s = RUNCUP_TRACKS; s < RUNCUP_SLOTS; ++s) j.push_back(cup.get(s));
}

namespace {

// G is deduced as GameGlobals or const GameGlobals, and the returned reference takes on the same
// constness, so one switch serves both lookups. The default branch also catches codes outside the
// classes: 3 or -1 gives R_Car, and the reference is always valid.
template <class G>
auto& table_of(G& g, int car_class) {
    switch (car_class) {
        case BILSORT_STOCK:
            return g.N_Car;
        case BILSORT_FORMULA:
            return g.F_Car;
        default:
            return g.R_Car;
    }
}

}  // namespace

// The caller gets the live table, not a copy: a price written through this reference changes the
// game state.
CarTable& GameGlobals::car_table(int car_class) {
    return table_of(*this, car_class);
}
const CarTable& GameGlobals::car_table(int car_class) const {
    return table_of(*this, car_class);
}

// Every global of the block is in its list, so none drops out of the dump.
static_assert(lists_every_field<GameGlobals>());

void GameGlobals::dump(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
