#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "game/game_base.hpp"
#include "game/ini_values.hpp"
#include "game/profile_defaults.hpp"
#include "game/save_files.hpp"

namespace sr {

namespace {

// Section names of the profile file. After a rename, values stored under the old name are no
// longer found.
constexpr std::string_view kPlayer = "Player";
constexpr std::string_view kCarsOwned = "CarsOwned";
constexpr std::string_view kUnlocks = "Unlocks";
constexpr std::string_view kPlacings = "Placings";
// The section with each cup's best difficulty, not to be confused with the "Difficulty" key inside
// [Player], which holds the current setting.
constexpr std::string_view kDifficulty = "Difficulty";
// Key prefixes of the owned cars, by class.
constexpr std::array<std::string_view, CAR_CLASSES> kOwnedPrefix = {"rally", "nascar", "formula"};
// The upper limit for loaded money; it fits in a 32-bit int.
constexpr int kMoneyMax = 999999999;

// The owned cars of each class, read until the first missing key. An entry that is not a model
// of the class, or names a model already listed before it, ends the list there as well, so the
// list never holds more than the class's sixteen models.
void read_owned_cars(GameBase& game, const IniFile& file) {
    GameGlobals& g = game.g;
    for (int cls = 0; cls < CAR_CLASSES; ++cls) {
        auto& owned = g.Carsowned[static_cast<std::size_t>(cls)];
        CarTable& table = g.car_table(cls);
        const std::string_view prefix = kOwnedPrefix[static_cast<std::size_t>(cls)];
        for (int k = 0;; ++k) {
            const std::string key = numbered(prefix, k);
            if (!file.key_exists(kCarsOwned, key)) break;
            double v = CARSOWNED_NONE;
            const bool model = file.read_real_checked(kCarsOwned, key, v) && v >= 0 &&
                               v < MODELS_PER_CLASS && v == std::floor(v);
            const auto before = owned.begin() + std::min<std::ptrdiff_t>(k, std::ssize(owned));
            if (!model || std::find(owned.begin(), before, static_cast<int>(v)) != before) {
                game.log().line("profile: [CarsOwned] " + key +
                                " is not a further model of its class; the list ends there");
                break;
            }
            if (static_cast<std::size_t>(k) >= owned.size())
                owned.resize(static_cast<std::size_t>(k) + 1, CARSOWNED_NONE);
            owned[static_cast<std::size_t>(k)] = static_cast<int>(v);
            table[static_cast<std::size_t>(v)].price = CARSPEC_OWNED;
        }
    }
}

bool same_name(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The owned cars go into their section whole: a key that memory does not hold goes, so the file
// reads back as exactly these lists. A key left behind would come back as a car never paid for:
// one past a gap of a damaged file once the list grows over the gap, or one of the profile before
// a reset whose delete failed.
void write_owned_cars(const GameGlobals& g, IniFile& file) {
    std::vector<std::string> held;
    for (int cls = 0; cls < CAR_CLASSES; ++cls) {
        const auto& owned = g.Carsowned[static_cast<std::size_t>(cls)];
        for (std::size_t k = 0; k < owned.size(); ++k) {
            if (owned[k] == CARSOWNED_NONE) continue;
            held.push_back(
                numbered(kOwnedPrefix[static_cast<std::size_t>(cls)], static_cast<int>(k)));
            file.write_real(kCarsOwned, held.back(), owned[k]);
        }
    }
    if (held.empty()) {
        file.remove_section(kCarsOwned);
        return;
    }
    for (const std::string& key : file.keys(kCarsOwned))
        if (std::none_of(held.begin(), held.end(),
                         [&](const std::string& h) { return same_name(h, key); }))
            file.remove_key(kCarsOwned, key);
}

}  // namespace

void scr_ini_data_load(GameBase& game) {
    GameGlobals& g = game.g;
    if (g.savedata_unsaved) {
        // The file is older than memory: keep memory and try the write again.
        game.log().line("profile: the last write failed; keeping the profile in memory");
        scr_ini_data_save(game);
        return;
    }
    IniFile file(game.storage(), SAVEDATA_FILE);
    IniValues v(file, game.log(), "profile");
    v.text(kPlayer, "Name", g.Name);
    v.whole(kPlayer, "Money", 0, kMoneyMax, g.Money);
    v.choice(
        kPlayer, "Difficulty",
        {DIFFICULTY_PRO, DIFFICULTY_HARD, DIFFICULTY_MEDIUM, DIFFICULTY_EASY, DIFFICULTY_VERY_EASY},
        g.Difficulty);
    read_owned_cars(game, file);
    for (int i = 0; i < CAR_UNLOCKS; ++i)
        v.whole(kUnlocks, numbered("car", i), 0, 1, g.unlocked_car[static_cast<std::size_t>(i)]);
    for (int i = 0; i < CUP_COUNT; ++i)
        v.whole(kUnlocks, numbered("cup", i), 0, 1, g.unlocked_cup[static_cast<std::size_t>(i)]);
    v.whole(kUnlocks, "cupsort", BILSORT_RALLY, BILSORT_FORMULA, g.unlocked_carcup);
    for (int i = 0; i < CUP_COUNT; ++i)
        v.whole(kPlacings, numbered("cup", i), 1, BESTPLACE_NONE,
                g.bestplace_cup[static_cast<std::size_t>(i)]);
    for (int i = 0; i < CUP_COUNT; ++i)
        v.choice(kDifficulty, numbered("cup", i),
                 {DIFFICULTY_PRO, DIFFICULTY_HARD, DIFFICULTY_MEDIUM, DIFFICULTY_EASY,
                  DIFFICULTY_VERY_EASY, BESTDIFF_NONE},
                 g.bestdiff_cup[static_cast<std::size_t>(i)]);
}

void scr_ini_data_save(GameBase& game) {
    GameGlobals& g = game.g;
    IniFile file(game.storage(), SAVEDATA_FILE);
    file.write_string(kPlayer, "Name", g.Name);
    file.write_real(kPlayer, "Money", g.Money);
    file.write_real(kPlayer, "Difficulty", g.Difficulty);
    write_owned_cars(g, file);
    for (int i = 0; i < CAR_UNLOCKS; ++i)
        file.write_real(kUnlocks, numbered("car", i), g.unlocked_car[static_cast<std::size_t>(i)]);
    for (int i = 0; i < CUP_COUNT; ++i)
        file.write_real(kUnlocks, numbered("cup", i), g.unlocked_cup[static_cast<std::size_t>(i)]);
    file.write_real(kUnlocks, "cupsort", g.unlocked_carcup);
    for (int i = 0; i < CUP_COUNT; ++i)
        file.write_real(kPlacings, numbered("cup", i),
                        g.bestplace_cup[static_cast<std::size_t>(i)]);
    for (int i = 0; i < CUP_COUNT; ++i)
        file.write_real(kDifficulty, numbered("cup", i),
                        g.bestdiff_cup[static_cast<std::size_t>(i)]);
    g.savedata_unsaved = !file.close();
    if (g.savedata_unsaved) game.log().line("profile: writing data\\savedata.ini failed");
}

void scr_reset_data(GameBase& game) {
    GameGlobals& g = game.g;
    Storage& storage = game.storage();
    if (storage.exists(SAVEDATA_FILE)) storage.remove(SAVEDATA_FILE);
    if (storage.exists(CUPDATA_FILE)) storage.remove(CUPDATA_FILE);
    // Whatever failed to be written before is of no concern any more.
    g.savedata_unsaved = false;
    g.cupdata_unsaved = false;
    g.Name = "Player";
    g.Money = START_MONEY;
    g.Difficulty = DIFFICULTY_MEDIUM;
    g.cup_nr = CUPNR_NONE;
    g.Cup_active = 0;
    scr_setup_car(game);
    scr_setup_nascar(game);
    scr_setup_f1(game);
    reset_carsowned(g);
    reset_unlocks(g);
    reset_best_results(g);
    scr_ini_data_save(game);
    scr_ini_cup_save(game);
}

}  // namespace sr
