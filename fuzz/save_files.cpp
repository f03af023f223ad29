// Fuzzes the readers of the three key-value files (settings, profile, cup) with whatever a damaged
// or hand-edited file may hold: the input stands in for each file in turn, in a game started
// afresh for it, and every value read from it must lie in its range, be written back by the game
// and read back unchanged. Between the read and the write of the profile the player buys a car of
// each class, as the shop does, so a list that grows over what the file held past its end is
// written back as memory holds it.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fuzz_support.hpp"
#include "game/save_files.hpp"

namespace {

namespace fs = std::filesystem;

using fuzz::check;

// The globals the three files mirror, without the bookkeeping of failed writes and damage.
nlohmann::json saved_state(const sr::Game& game) {
    nlohmann::json j = nlohmann::json::object();
    game.g.GameGlobals::dump(j);
    j.erase("savedata_unsaved");
    j.erase("cupdata_unsaved");
    j.erase("cupdata_damaged");
    return j;
}

void check_ranges(const sr::GameGlobals& g) {
    check(g.graphic_level >= sr::GRAPHICS_HIGH && g.graphic_level <= sr::GRAPHICS_LOW);
    check(g.sound_on == 0 || g.sound_on == 1);
    check(g.Money >= 0);
    check(std::isfinite(g.Difficulty) && std::isfinite(g.Cup_difficulty));
    check(g.unlocked_carcup >= sr::BILSORT_RALLY && g.unlocked_carcup <= sr::BILSORT_FORMULA);
    for (const auto& owned : g.Carsowned) check(owned.size() <= sr::MODELS_PER_CLASS + 1u);
}

// The first model of each class not owned yet, bought as the shop buys it.
void buy_a_car_of_each_class(sr::GameGlobals& g) {
    for (int cls = 0; cls < sr::CAR_CLASSES; ++cls) {
        auto& owned = g.Carsowned[static_cast<std::size_t>(cls)];
        sr::CarTable& table = g.car_table(cls);
        for (int m = 0; m < sr::MODELS_PER_CLASS; ++m) {
            if (std::find(owned.begin(), owned.end(), m) != owned.end()) continue;
            if (owned.empty() || owned[0] == sr::CARSOWNED_NONE)
                owned.assign(1, m);
            else
                owned.push_back(m);
            table[static_cast<std::size_t>(m)].price = sr::CARSPEC_OWNED;
            break;
        }
    }
}

struct FileKind {
    std::string_view path;
    void (*load)(sr::GameBase&);
    void (*save)(sr::GameBase&);
};
const FileKind kFiles[] = {
    {sr::SETTINGS_FILE, &sr::scr_ini_options_load, &sr::scr_ini_options_save},
    {sr::SAVEDATA_FILE, &sr::scr_ini_data_load, &sr::scr_ini_data_save},
    {sr::CUPDATA_FILE, &sr::scr_ini_cup_load, &sr::scr_ini_cup_save},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ScratchGame scratch("save");
    sr::Game& game = scratch.game();
    sr::Storage& storage = game.storage();
    const std::vector<std::uint8_t> bytes(data, data + size);
    for (const FileKind& f : kFiles) {
        check(storage.save(f.path, bytes));
        f.load(game);
        check_ranges(game.g);
        if (f.path == sr::SAVEDATA_FILE) buy_a_car_of_each_class(game.g);
        const nlohmann::json read = saved_state(game);
        f.save(game);
        f.load(game);
        check(saved_state(game) == read);
    }
    return 0;
}
