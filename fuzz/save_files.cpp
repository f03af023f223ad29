// Fuzzes the readers of the three key-value files (settings, profile, cup) with whatever a damaged
// or hand-edited file may hold: the input stands in for each file in turn, and every value read
// from it must lie in its range, be written back by the game and read back unchanged.
#include <unistd.h>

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

struct FuzzGame : fuzz::ScratchGame {
    FuzzGame() : fuzz::ScratchGame("save") {}
};

FuzzGame& fuzz_game() {
    static FuzzGame g;
    return g;
}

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
    sr::Game& game = fuzz_game().session->game();
    sr::Storage& storage = game.storage();
    const std::vector<std::uint8_t> bytes(data, data + size);
    for (const FileKind& f : kFiles) {
        check(storage.save(f.path, bytes));
        f.load(game);
        check_ranges(game.g);
        const nlohmann::json read = saved_state(game);
        f.save(game);
        f.load(game);
        check(saved_state(game) == read);
    }
    return 0;
}
