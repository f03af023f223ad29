// Time of one step of the track editor on a large track: four lanes of 200 pieces each and 500
// scenery objects, on the headless platform with drawing on (the panel, the minimap with every
// piece, the build lines). Three cases: building track with nothing to do, scenery mode with a
// tap on the world each step (selection of the nearest object among 500), and a piece laid and
// taken back every other step (its probe tested against every piece, the closure check over the
// whole track). A step has 33 ms; the editor should need a small part of that.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/headless_session.hpp"
#include "editor/Track_maker.hpp"
#include "editor/placement.hpp"
#include "game/rooms.hpp"
#include "track/obj_bitar.hpp"
#include "track/obj_natur_parent.hpp"

namespace {

using namespace sr;

constexpr int kPiecesPerLane = 200;
constexpr int kScenery = 500;
// Each lane a rounded rectangle of one-unit straights: two long sides, two short ones and eight
// 45-degree turns, concentric lane by lane.
constexpr int kLongSide = 60, kShortSide = 36;
constexpr double kStartX = 640, kStartY = 64;

void lay_lanes(Game& game, Track_maker& tm) {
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
            if (k >= kPiecesPerLane) return;
            const LaidPiece laid = lay_piece(game, lane, k, kind, "r", end);
            if (!laid.piece) return;
            end = laid.end;
            ++k;
        };
        for (int side = 0; side < 4 && k < kPiecesPerLane; ++side) {
            for (int i = 0; i < (side % 2 == 0 ? kLongSide : kShortSide); ++i) lay(PIECE_RAK1);
            lay(turn);
            lay(turn);
        }
        while (k < kPiecesPerLane) lay(PIECE_RAK1);
        tm.nr[static_cast<std::size_t>(lane)] = k;
        g.lane_bitar[static_cast<std::size_t>(lane)] = k;
        if (lane == 0) {
            g.this_x = end.x;
            g.this_y = end.y;
            g.dir = end.dir;
        }
    }
    g.Loading = 0;
}

void plant_scenery(Game& game) {
    static constexpr const char* kinds[] = {"obj_tree1", "obj_tree3", "obj_reklam2", "obj_tyrewall",
                                            "obj_mark1"};
    game.g.build_grid = 0;
    for (int i = 0; i < kScenery; ++i)
        game.world().create_by_name(kinds[i % 5], 500 + (i % 25) * 160.0, 300 + (i / 25) * 120.0);
}

void BM_EditorStep(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "slotrace-bench-editor";
    std::filesystem::create_directories(dir);
    Assets assets;
    assets.load(data_dir() / "assets");
    HeadlessOptions o;
    o.storage_dir = dir;
    o.seed = 1;
    o.record_world = false;
    HeadlessSession s(o, assets);
    Game& game = s.game();
    game.start_game();
    game.world().goto_room(ROOM_PLAY);
    game.step();

    auto& tm = game.world().create<Track_maker>(0, 0);
    lay_lanes(game, tm);
    plant_scenery(game);
    tm.track_header(0, 0, 0);
    tm.place_cursor(game.g.this_x, game.g.this_y, game.g.dir);
    tm.follow_cursor();
    for (int i = 0; i < 3; ++i) game.step();  // rows, rails, shadows

    const int mode = static_cast<int>(state.range(0));
    if (mode == 1) tm.enter_mode(EDIT_MODE_OBJECTS);
    int pieces = 0;
    for (int n : tm.nr) pieces += n;
    state.SetLabel(std::to_string(pieces) + " pieces, " +
                   std::to_string(game.world().count<obj_natur_parent>()) + " scenery objects");
    std::int64_t i = 0;
    for (auto _ : state) {
        const std::int64_t next = game.step_number() + 1;
        // Scenery: a tap every other step. Track: a piece laid, judged by its probe two steps
        // later, then taken back.
        if (mode == 1 && i % 2 == 0) s.input().tap(next, 400, 300);
        if (mode == 2 && i % 4 == 0) tm.issue(PIECE_RAK1);
        if (mode == 2 && i % 4 == 3) tm.issue(NEXT_PIECE_REMOVE);
        ++i;
        game.step();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EditorStep)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode")->Unit(benchmark::kMillisecond);

}  // namespace
