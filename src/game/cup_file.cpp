/*
 * Moves the running cup between the shared globals and its ini file, and decides whether it can be
 * continued. Two flags link the functions: cupdata_unsaved says memory is ahead of the file, so a
 * load writes again instead of reading, and cupdata_damaged says the last read found bad or
 * missing values, which blocks resuming until a save succeeds. Load and save must use the same
 * sections and keys.
 */
#include "game/game_base.hpp"
#include "game/ini_values.hpp"
#include "game/save_files.hpp"

namespace sr {

namespace {

constexpr std::string_view kCup = "Cup";
constexpr int kPointsMax = 1000000;

}  // namespace

void scr_ini_cup_load(GameBase& game) {
    GameGlobals& g = game.g;
    // Reading now would replace the newer cup in memory with the older one on disk. The write is
    // tried once more, and memory is kept whether or not it works.
    if (g.cupdata_unsaved) {
        game.log().line("cup: the last write failed; keeping the cup in memory");
        scr_ini_cup_save(game);
        return;
    }
    Storage& storage = game.storage();
    // Lets a first run without any file pass as undamaged, though its keys cannot be found.
    const bool exists = storage.exists(CUPDATA_FILE);
    IniFile file(storage, CUPDATA_FILE);
    IniValues v(file, game.log(), "cup");
    v.whole(kCup, "Active", 0, 1, g.Cup_active);
    // Nr 0 is what a cup file holds when it was written before any cup was chosen.
    v.whole(kCup, "Nr", 0, CUP_COUNT, g.Running_Cup.nr);
    v.whole(kCup, "TrackNr", 1, CUP_RACES, g.Running_Cup.tracknr);
    v.choice(
        kCup, "Difficulty",
        {DIFFICULTY_PRO, DIFFICULTY_HARD, DIFFICULTY_MEDIUM, DIFFICULTY_EASY, DIFFICULTY_VERY_EASY},
        g.Cup_difficulty);
    for (int i = 0; i < MAX_RACERS; ++i) {
        const std::string sec = numbered("Contestant", i);
        CarRow& row = g.Car[static_cast<std::size_t>(i)];
        v.text(sec, "Name", row.name);
        v.whole(sec, "Car", 0, MODELS_PER_CLASS - 1, row.car);
        // Grid places count from 1, while car models and contestant numbers count from 0.
        v.whole(sec, "Grid", 1, MAX_RACERS, row.grid);
        v.whole(sec, "Ai", 0, 1, row.ai);
        v.whole(sec, "Nr", 0, MAX_RACERS - 1, row.nr);
    }
    for (int i = 0; i < MAX_RACERS; ++i) {
        const std::string sec = numbered("CupInfo", i);
        const auto e = static_cast<std::size_t>(i);
        // Cup_info is indexed by column first and entry second, the reverse of the Car rows above.
        v.whole(sec, "Ai", 0, MAX_RACERS - 1, g.Cup_info[CUPINFO_AI][e]);
        v.whole(sec, "Points", 0, kPointsMax, g.Cup_info[CUPINFO_POINTS][e]);
        v.whole(sec, "LastFinish", 0, MAX_RACERS - 1, g.Cup_info[CUPINFO_LASTFINISH][e]);
        v.whole(sec, "Standnings", 0, MAX_RACERS - 1, g.Cup_info[CUPINFO_STANDINGS][e]);
    }
    // The game always writes every key, so a file that lacks one was cut short or edited.
    g.cupdata_damaged = exists && (v.bad() > 0 || v.missing() > 0);
}

// Writes every key the load asks for. A key added to the load alone would make each saved file
// count as damaged.
void scr_ini_cup_save(GameBase& game) {
    GameGlobals& g = game.g;
    IniFile file(game.storage(), CUPDATA_FILE);
    file.write_real(kCup, "Active", g.Cup_active);
    file.write_real(kCup, "Nr", g.Running_Cup.nr);
    file.write_real(kCup, "TrackNr", g.Running_Cup.tracknr);
    file.write_real(kCup, "Difficulty", g.Cup_difficulty);
    for (int i = 0; i < MAX_RACERS; ++i) {
        const std::string sec = numbered("Contestant", i);
        const CarRow& row = g.Car[static_cast<std::size_t>(i)];
        file.write_string(sec, "Name", row.name);
        file.write_real(sec, "Car", row.car);
        file.write_real(sec, "Grid", row.grid);
        file.write_real(sec, "Ai", row.ai);
        file.write_real(sec, "Nr", row.nr);
    }
    for (int i = 0; i < MAX_RACERS; ++i) {
        const std::string sec = numbered("CupInfo", i);
        const auto e = static_cast<std::size_t>(i);
        file.write_real(sec, "Ai", g.Cup_info[CUPINFO_AI][e]);
        file.write_real(sec, "Points", g.Cup_info[CUPINFO_POINTS][e]);
        file.write_real(sec, "LastFinish", g.Cup_info[CUPINFO_LASTFINISH][e]);
        // The key must stay spelled as in the load, since existing files hold it in this form.
        file.write_real(sec, "Standnings", g.Cup_info[CUPINFO_STANDINGS][e]);
    }
    // The result of close decides whether the save counts. On failure the flag makes the next load
    // try again, and cupdata_damaged keeps its value.
    g.cupdata_unsaved = !file.close();
    if (g.cupdata_unsaved) {
        game.log().line("cup: writing data\\cupdata.ini failed");
    } else {
        // What the file holds now is exactly what memory holds.
        g.cupdata_damaged = false;
    }
}

// Stricter than the load, which accepts Nr 0: an active cup with Nr 0 is not resumable. The cup
// and race ranges match those scr_load_cup demands when resuming, so a cup passed here is not
// refused there.
bool scr_cup_resumable(const GameBase& game) {
    const GameGlobals& g = game.g;
    return g.Cup_active == 1 && !g.cupdata_damaged && g.Running_Cup.nr >= 1 &&
           g.Running_Cup.nr <= CUP_COUNT && g.Running_Cup.tracknr >= 1 &&
           g.Running_Cup.tracknr <= CUP_RACES;
}

}  // namespace sr
