// Steps per second of a whole race: eight cars on the longest shipped four-lane track (when no
// shipped track has four lanes, a four-lane circuit as large as the play room allows, laid with
// the editor's placement rule), the player's car on a fixed part throttle from GO on, on the
// headless platform with drawing off and on (with the motion blur option on, as the game starts,
// and off). The game needs 30 steps a second; the target is 20,000.
#include <benchmark/benchmark.h>

#include <string>

#include "app/headless_session.hpp"
#include "editor/placement.hpp"
#include "game/rooms.hpp"
#include "race/Race_controller.hpp"
#include "race/grid.hpp"
#include "race/obj_car.hpp"
#include "support/scratch_dir.hpp"
#include "track/obj_bitar.hpp"
#include "trackfile/track_checks.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/track_names.hpp"

namespace {

using namespace sr;

// The largest four-lane circuit that fits the build area: a rounded rectangle of right-hand
// turns, concentric lane by lane (lane 0 outside on turn5, lane 3 inside on turn2), with long
// straights of five units.
constexpr int kLongSide = 9;   // rak5 pieces after the start piece on the top and bottom sides
constexpr int kShortSide = 5;  // rak5 pieces on the left and right sides
// Lane 0's start piece: the left turns' outer edge then keeps BUILD_MARGIN_X, the top one
// BUILD_MARGIN_Y.
constexpr double kStartX = 1088, kStartY = 256;

void lay_circuit(Game& game) {
    Globals& g = game.g;
    g.Loading = 1;
    g.nr_of_lanes = MAX_LANES;
    lay_start_grid(game, kStartX, kStartY, 0, "r", MAX_LANES);
    for (int lane = 0; lane < MAX_LANES; ++lane) {
        const int turn = PIECE_TURN5 - lane;
        const TrackPoint p = start_grid_origin(kStartX, kStartY, 0, lane);
        OpenEnd end{p.x, p.y, 0, 0, 0};
        int k = 1;
        auto lay = [&](int kind) {
            const LaidPiece laid = lay_piece(game, lane, k, kind, "r", end);
            if (laid.piece) {
                end = laid.end;
                ++k;
            }
        };
        for (int side = 0; side < 4; ++side) {
            const bool long_side = side % 2 == 0;
            const int straights = long_side ? kLongSide : kShortSide;
            for (int i = 0; i < straights; ++i) lay(PIECE_RAK5);
            if (side == 2) lay(PIECE_RAK4);  // the start piece's length on the other side
            lay(turn);
            lay(turn);
        }
        g.lane_bitar[static_cast<std::size_t>(lane)] = k;
    }
    g.Loading = 0;
}

// Points along lane 0's left slot: the length of a lap.
int lap_points(const Game& game) {
    int points = 0;
    for (int k = 0; k < game.g.lane_bitar[0]; ++k)
        if (const auto* p = game.world().get<obj_bitar>(game.g.bi_at(0, k)))
            points += p->row_count(SPAR_LEFT);
    return points;
}

// The shipped four-lane track with the longest lap, read into the play room; false when none.
bool load_longest_shipped(Game& game) {
    std::string best;
    int best_points = 0;
    for (const ShippedTrackName& t : shipped_track_names()) {
        // Only a track the loading screen would race: read, four lanes, every junction paired.
        if (!scr_read_track(game, INCLUDED_FOLDER, t.file)) continue;
        if (game.g.nr_of_lanes != MAX_LANES || !junctions_paired(game)) continue;
        game.step();  // the pieces build their rows
        const int points = lap_points(game);
        if (points > best_points) {
            best_points = points;
            best = std::string(t.file);
        }
    }
    return !best.empty() && scr_read_track(game, INCLUDED_FOLDER, best);
}

void BM_RaceSteps(benchmark::State& state) {
    const test::ScratchDir dir("bench-race");  // a fresh one each run: nothing carried over
    Assets assets;
    assets.load(data_dir() / "assets");
    HeadlessOptions o;
    o.storage_dir = dir.path();
    o.seed = 1;
    o.record_world = false;
    HeadlessSession s(o, assets);
    Game& game = s.game();
    game.draw_enabled = state.range(0) != 0;
    game.start_game();
    game.world().goto_room(ROOM_PLAY);
    game.step();

    const bool shipped = load_longest_shipped(game);
    if (!shipped) lay_circuit(game);
    game.step();  // the pieces build their rows

    Globals& g = game.g;
    g.sound_on = 0;
    g.blur_enabled = static_cast<int>(state.range(1));  // the motion blur option
    g.Car[0].car = 0;
    scr_blanda_ai(game);
    if (state.range(2) != 0) g.Car[0].ai = 1;  // a computer driver in the player's seat too
    g.antal_racers = MAX_RACERS;
    g.antal_varv = 1000;
    auto& rc = game.world().create<Race_controller>(0, 0);
    // A fixed part throttle: "Accelerate Up", "Size Small", gas 0.6 at y 376.
    g.invert_controls = 1;
    g.accel_size = 0;
    s.input().press(game.step_number() + 1, 0, 700, 376);
    while (g.GO == 0) game.step();

    int pieces = 0;
    for (int n : g.lane_bitar) pieces += n;
    state.SetLabel((shipped ? g.loaded_map : std::string("laid")) + " track, " +
                   std::to_string(pieces) + " pieces, lap " + std::to_string(lap_points(game)) +
                   " points, " + std::to_string(rc.nr_cars) + " cars");
    for (auto _ : state) game.step();
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (const obj_car* me = rc.player_car()) {
        state.counters["player_lap"] = me->lap;
        state.counters["player_crashed"] = me->crash != CRASH_ON_TRACK;
    }
}
BENCHMARK(BM_RaceSteps)
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Args({1, 0, 0})
    ->Args({1, 1, 1})
    ->ArgNames({"draw", "blur", "all_ai"})
    ->MinTime(3);

}  // namespace
