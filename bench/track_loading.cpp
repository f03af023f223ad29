// Reading and building the largest track the editor can make: four lanes of 200 pieces of every
// kind, and 500 scenery objects, read from its file into the play room and set up (rows, kerbs,
// rails and shadows), for a race and for the editor.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/headless_session.hpp"
#include "game/rooms.hpp"
#include "support/scratch_dir.hpp"
#include "track/obj_bitar.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/track_read_target.hpp"

namespace {

constexpr int LANES = 4;
constexpr int PIECES = 200;
constexpr int SCENERY = 500;

// Takes the editor's place as the receiver of what the reader reports. It carries the kind name
// Track_maker and ignores each call, so the editor case does not include the work of a real
// editor.
class EditorStandIn : public sr::Kind<EditorStandIn>, public sr::TrackReadTarget {
  public:
    static constexpr std::string_view kName = "Track_maker";
    void track_header(double, double, int) override {}
    void lane_count(int, int) override {}
    void place_cursor(double, double, double) override {}
};

// The parts of a piece's entry that vary by kind; largest_track fills in the rest. The value of
// extra decides how many lines follow the common ones: two for filler lengths, one for an own
// number, otherwise none.
struct Record {
    const char* name;
    int frame;
    int yscale;
    int extra;  // 0 none, 1 filler lengths, 2 own number
};

// Piece b of lane n: a mix of every kind, junctions where they stay within the lanes.
Record record_for(int lane, int b) {
    static const Record kMix[] = {
        {"obj_rak1", 0, 1, 0},   {"obj_rak2", 0, 1, 0},    {"obj_rak3", 0, 1, 0},
        {"obj_rak4", 0, 1, 0},   {"obj_rak5", 0, 1, 0},    {"obj_turn2", 0, 1, 0},
        {"obj_turn3", 1, -1, 0}, {"obj_turn4", 0, 1, 0},   {"obj_turn5", 1, 1, 0},
        {"obj_turn6", 0, -1, 0}, {"obj_switch1", 0, 1, 0}, {"obj_grid2", 0, 1, 0},
        {"obj_rakN", 32, 1, 1},  {"obj_turn1", 0, 1, 0},
    };
    if (b == 0) return {"obj_grid1", 0, 1, 0};
    // Every fifteenth piece is a junction: 14, 29, up to 194, thirteen in each lane. The index is
    // the same in all lanes, so junctions stand side by side. The outer lanes have a neighbour on
    // one side only and get obj_switch2, mirrored in the last lane; the middle lanes get
    // obj_switch3.
    if (b % 15 == 14) {
        if (lane == 0) return {"obj_switch2", 0, 1, 2};
        if (lane == LANES - 1) return {"obj_switch2", 0, -1, 2};
        return {"obj_switch3", 0, 1, 2};
    }
    // The table has 14 entries and is indexed by the piece number, so piece 15 takes entry 1,
    // obj_rak2.
    return kMix[static_cast<std::size_t>(b) % std::size(kMix)];
}

// Builds the file as a list of lines, one value to a line. The values have no labels, so their
// order and number are the format: one line too many or too few would shift all that follow.
std::string largest_track() {
    std::vector<std::string> l = {
        std::to_string(LANES), "1", "2", "0", "1000", "1000", "0", "0", "0", "0", "1", "8"};
    for (int n = 0; n < LANES; ++n) {
        l.emplace_back();
        l.push_back(std::to_string(PIECES));
        for (int b = 0; b < PIECES; ++b) {
            const Record r = record_for(n, b);
            // Twenty pieces to a row and ten rows to a lane. Piece 45 of lane 2 lies at x 500 + 5
            // * 200 = 1500 and y 300 + 128 + 540 = 968. The small fraction gives two pieces in
            // three a long decimal to format and parse.
            const double x = 500 + (b % 20) * 200;
            const double y = 300 + n * 64 + (b / 20) * 270 + 0.25483399593904 * (b % 3);
            // Only the last lane's junctions are "l"; a mirrored turn also has a negative yscale
            // but stays "r".
            const bool left = r.yscale < 0 && r.extra == 2;
            for (const std::string& v :
                 {std::string(r.name), sr::format_track_number(x), sr::format_track_number(y),
                  std::string("0"), std::string("1"), std::to_string(r.yscale),
                  std::to_string(r.frame), std::string(left ? "l" : "r"), std::string("0"),
                  std::to_string(b % 2), std::string("0"), std::string("0"), std::string("0"),
                  std::to_string(b % 4)})
                l.push_back(v);
            // The filler piece repeats its frame, 32, as the first of its two lengths.
            if (r.extra == 1) {
                l.push_back(std::to_string(r.frame));
                l.push_back("0");
            } else if (r.extra == 2) {
                l.push_back(std::to_string(b));
            }
        }
    }
    l.emplace_back();
    l.push_back(std::to_string(SCENERY));
    l.push_back(std::to_string(SCENERY));
    static const char* kScenery[] = {"obj_tree1",  "obj_tree3", "obj_reklam2", "obj_tyrewall",
                                     "obj_staket", "obj_100",   "obj_mark2"};
    // Five lines per object, 150 objects to a row: the last one, c = 499, stands at x 49 * 32 =
    // 1568, y 2800 + 96 = 2896.
    for (int c = 0; c < SCENERY; ++c) {
        l.push_back(kScenery[c % std::size(kScenery)]);
        l.push_back(std::to_string(32 * (c % 150)));
        l.push_back(std::to_string(32 * (c / 150) + 2800));
        l.push_back(std::to_string(45 * (c % 8)));
        l.push_back(std::to_string(c % 2));
    }
    std::string text;
    for (const std::string& s : l) text += s + "\n";
    return text;
}

void BM_ReadLargestTrack(benchmark::State& state) {
    const bool editor = state.range(0) != 0;
    const sr::test::ScratchDir dir("bench-track-loading");  // a fresh one each run
    sr::Assets assets;
    assets.load(sr::data_dir() / "assets");
    sr::HeadlessOptions o;
    o.storage_dir = dir.path();
    // The session's data folder is the scratch folder too; the shipped assets were already loaded
    // above.
    o.data_dir = dir.path();
    o.seed = 1;
    o.step_clock = true;
    o.record_world = false;
    sr::HeadlessSession s(o, assets);
    sr::Game& game = s.game();
    game.draw_enabled = false;
    game.start_game();
    game.world().goto_room(sr::ROOM_PLAY);
    game.step();
    if (editor) game.world().create<EditorStandIn>(0, 0);
    const std::string text = largest_track();
    // Written once, before the timing. The file name has its extension here, while the reader
    // below is given the folder and the bare name.
    game.storage().save("tracks\\largest.map", std::vector<std::uint8_t>(text.begin(), text.end()));

    for (auto _ : state) {
        if (!sr::scr_read_track(game, "tracks\\", "largest")) {
            state.SkipWithError("the track was refused");
            break;
        }
        game.step();  // set-up: rows, kerbs, rails, shadows
        game.step();  // verdicts; the previous track's instances are freed
    }
    // Counted after the last round's two steps, so the figure is for one track: 4 * 200 = 800 when
    // all pieces were built.
    state.counters["pieces"] = static_cast<double>(game.world().count<sr::obj_bitar>());
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadLargestTrack)->Arg(0)->Arg(1)->ArgName("editor")->Unit(benchmark::kMillisecond);

}  // namespace
