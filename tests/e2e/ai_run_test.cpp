// Whole races of computer drivers on every shipped track: a single race opened the way the menu
// opens one (as the runner's --track does), "Start" tapped, and every seat of the field, the
// player's too, driven by the computer. At every difficulty every driver drives its full distance
// within a bound, and the field's mean finishing time grows from "Pro" to "Very Easy". Drawing is
// off: only the race's logic runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "game/rooms.hpp"
#include "race/grid.hpp"
#include "race/obj_car.hpp"
#include "support/headless_game.hpp"
#include "top/game.hpp"
#include "trackfile/Loadscreen.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/track_names.hpp"

namespace sr::test {
namespace {

constexpr int START_TAP_STEP = 14;  // "Start" shows from step 13 (docs/runner.md)
constexpr std::int64_t START_BOUND = 600;
// Steps from GO by which every driver must be home. The slowest field on the longest track
// needs under 3000 (three laps at "Very Easy"); a driver that stalls or circles for ever does not
// make 6000.
constexpr std::int64_t FINISH_BOUND = 6000;
constexpr std::uint64_t SEED = 1;

struct Outcome {
    bool refused = false;  // the loading screen would not race the track
    bool started = false;
    int grids = MAX_RACERS, cars = 0;
    std::vector<std::int64_t> finished_at;  // steps from GO, one per car home
    std::vector<std::string> unfinished;    // what the cars still out there were doing
    double mean() const {
        if (finished_at.empty()) return 0;
        return std::accumulate(finished_at.begin(), finished_at.end(), 0.0) /
               static_cast<double>(finished_at.size());
    }
};

std::string describe(const obj_car& c) {
    return "racer " + std::to_string(c.Ai) + ": lap " + std::to_string(c.lap) + ", finish " +
           std::to_string(c.finish) + ", piece " + std::to_string(c.bit) + " of lane " +
           std::to_string(c.bana) + ", row " + std::to_string(c.spar) + ", crash " +
           std::to_string(c.crash) + ", speed " + std::to_string(c.hastighet) + ", gas " +
           std::to_string(c.gas);
}

// A single race on a shipped track as the menus start it, at the player's difficulty, with all
// the seats given to computer drivers.
Outcome race(std::string_view track, double difficulty) {
    HeadlessGameOptions o;
    o.seed = SEED;
    o.record_world = false;
    HeadlessGame hg(o);
    hg.game().draw_enabled = false;
    hg.run(1);

    Globals& g = hg.g();
    g.cup_nr = CUPNR_NONE;
    g.Networkplay = 0;
    g.Difficulty = difficulty;
    scr_blanda_ai(hg.game());
    g.filepath = std::string(INCLUDED_FOLDER);
    g.activepath = std::string(INCLUDED_FOLDER);
    const TrackPeek peek = scr_peek_track(hg.storage(), INCLUDED_FOLDER, track);
    if (peek.valid) {
        g.grids = peek.gridspots;
        g.antal_racers = std::min(g.antal_racers, g.grids);
    }
    scr_reverse_grid(hg.game());
    g.Car[0].ai = 1;  // the player's seat too
    Loadscreen& ls = hg.world().create<Loadscreen>(0, 0);
    ls.race = 1;
    ls.vald = std::string(track);
    hg.world().goto_room(ROOM_PLAY);
    hg.input().tap(START_TAP_STEP, 400, 420);

    Outcome out;
    out.grids = g.grids;
    // A track the loading screen will not race sends the game back to the menu room.
    bool in_play = false;
    hg.run_until(
        [&] {
            const bool play = hg.world().room().name == ROOM_PLAY;
            out.refused = in_play && !play;
            in_play = in_play || play;
            return g.GO == 1 || out.refused;
        },
        START_BOUND);
    if (g.GO != 1) return out;
    out.started = true;
    const std::int64_t go = hg.step_number();

    std::vector<obj_car*> cars;
    for (obj_car& c : hg.world().each<obj_car>()) cars.push_back(&c);
    out.cars = static_cast<int>(cars.size());
    std::vector<std::int64_t> home(cars.size(), -1);
    hg.run_until(
        [&] {
            bool all = true;
            for (std::size_t i = 0; i < cars.size(); ++i) {
                // Home: the full distance driven, not a place handed out early.
                if (home[i] < 0 && cars[i]->finish == 1 && cars[i]->lap > g.antal_varv)
                    home[i] = hg.step_number() - go;
                all = all && home[i] >= 0;
            }
            return all;
        },
        FINISH_BOUND);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (home[i] >= 0)
            out.finished_at.push_back(home[i]);
        else
            out.unfinished.push_back(describe(*cars[i]));
    }
    return out;
}

struct Level {
    const char* name;
    double d;
};
constexpr std::array<Level, 5> kLevels = {{{"Pro", DIFFICULTY_PRO},
                                           {"Hard", DIFFICULTY_HARD},
                                           {"Medium", DIFFICULTY_MEDIUM},
                                           {"Easy", DIFFICULTY_EASY},
                                           {"Very Easy", DIFFICULTY_VERY_EASY}}};

class AiRun : public ::testing::TestWithParam<ShippedTrackName> {};

TEST_P(AiRun, EveryDriverFinishesAtEveryDifficultyAndHarderIsFaster) {
    const std::string_view track = GetParam().file;
    std::vector<double> means;
    for (const Level& l : kLevels) {
        const Outcome o = race(track, l.d);
        ASSERT_FALSE(o.refused) << "the loading screen does not race " << track;
        ASSERT_TRUE(o.started) << l.name << ": the race never got to GO";
        EXPECT_EQ(o.cars, std::min(o.grids, MAX_RACERS)) << l.name;
        EXPECT_EQ(o.finished_at.size(), static_cast<std::size_t>(o.cars)) << l.name;
        for (const std::string& u : o.unfinished) ADD_FAILURE() << l.name << ": " << u;
        means.push_back(o.mean());
    }
    for (std::size_t i = 1; i < means.size(); ++i)
        EXPECT_LT(means[i - 1], means[i]) << kLevels[i - 1].name << " " << means[i - 1]
                                          << " against " << kLevels[i].name << " " << means[i];
}

INSTANTIATE_TEST_SUITE_P(Shipped, AiRun, ::testing::ValuesIn(shipped_track_names()),
                         [](const auto& info) { return std::string(info.param.file); });

}  // namespace
}  // namespace sr::test
