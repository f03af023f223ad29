// Fuzzes the track file reader with whatever a file from another device or a hand-edited one may
// hold: the input is put into the `tracks` folder of a game started afresh for it and read into
// the play room, for a race or for the editor, at a graphics level the input picks. A refused file
// must leave the room as it was. An accepted one is built, lives through its set-up and a few
// steps of drawing, must pass the writer and be read back from what the writer made, and written
// again to the same text. A track read for a race that the loading screen would race is then
// raced for a few dozen steps by a full field of computer drivers, so the cars' collisions with
// the pieces, the rails, the scenery and each other meet whatever the file laid.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.hpp"
#include "game/rooms.hpp"
#include "race/Race_controller.hpp"
#include "race/grid.hpp"
#include "race/obj_car.hpp"
#include "track/obj_bitar.hpp"
#include "track/obj_natur_parent.hpp"
#include "trackfile/track_checks.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/track_read_target.hpp"

namespace {

namespace fs = std::filesystem;

using fuzz::check;

// Receives what the reader gives the editor.
class EditorStandIn : public sr::Kind<EditorStandIn>, public sr::TrackReadTarget {
  public:
    static constexpr std::string_view kName = "Track_maker";
    double temp_x = 0, temp_y = 0;
    int course_done = 0;
    std::array<int, sr::MAX_LANES> nr{};
    void track_header(double tx, double ty, int done) override {
        temp_x = tx;
        temp_y = ty;
        course_done = done;
    }
    void lane_count(int lane, int n) override { nr[static_cast<std::size_t>(lane)] = n; }
    void place_cursor(double, double, double) override {}
};

// A game started afresh in the play room.
struct FuzzGame : fuzz::ScratchGame {
    FuzzGame() : fuzz::ScratchGame("track") {
        game().world().goto_room(sr::ROOM_PLAY);
        game().step();
        check(game().world().room().name == sr::ROOM_PLAY);
    }
};

constexpr int kRaceSteps = 40;

// The race the loading screen would start on the track now in the room: a full field of
// computer drivers (the player's row driven by the computer too), let go at once.
void race(sr::Game& game) {
    sr::Globals& g = game.g;
    // The pieces build their rows with their first timer, as they do behind the loading screen.
    for (int i = 0; i < 2; ++i) game.step();
    g.sound_on = 0;
    g.Car[0].car = 0;
    sr::scr_blanda_ai(game);
    g.antal_racers = sr::MAX_RACERS;
    g.Car[0].ai = 1;
    game.world().create<sr::Race_controller>(0, 0);
    g.GO = 1;
    for (int i = 0; i < kRaceSteps; ++i) {
        game.step();
        for (const sr::obj_car& car : game.world().each<sr::obj_car>())
            check(std::isfinite(car.x) && std::isfinite(car.y));
    }
}

std::string file_text(sr::Storage& storage, const std::string& path) {
    const auto bytes = storage.load(path);
    check(bytes.has_value());
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame fg;
    sr::Game& game = fg.game();
    sr::World& world = game.world();
    sr::Storage& storage = game.storage();

    game.g.graphic_level = 1 + static_cast<int>(size % 3);
    // The size picks the editor or a race (the seeds *_race.map are complete tracks with blank
    // lines added after their end, so they are read for a race).
    EditorStandIn* editor = (size / 3) % 2 == 1 ? &world.create<EditorStandIn>(0, 0) : nullptr;
    check(storage.save("tracks\\in.map", std::vector<std::uint8_t>(data, data + size)));

    const std::size_t before = world.all_instances().size();
    if (!sr::scr_read_track(game, "tracks\\", "in")) {
        check(world.all_instances().size() == before);
        return 0;
    }
    check(game.g.Loading == 0 && game.g.rail == 0 && game.g.loaded_map == "in");
    for (int n = 0; n < game.g.nr_of_lanes; ++n)
        check(world.get<sr::obj_bitar>(game.g.bi_at(n, 0)) != nullptr);
    game.draw_enabled = true;
    for (int i = 0; i < 3; ++i) game.step();
    sr::junctions_paired(game);

    // What was read goes out through the writer and comes back through the reader unchanged.
    sr::TrackWriteSource src = sr::track_write_source(game, "out");
    if (editor) {
        src.nr = editor->nr;
        src.temp_x = editor->temp_x;
        src.temp_y = editor->temp_y;
        src.course_done = editor->course_done;
    }
    const std::size_t pieces = world.count<sr::obj_bitar>();
    check(sr::scr_write_track(game, src));
    const std::string first = file_text(storage, "tracks\\out.map");
    check(sr::scr_read_track(game, "tracks\\", "out"));
    check(world.count<sr::obj_bitar>() == pieces);
    check(sr::scr_write_track(game, src));
    check(file_text(storage, "tracks\\out.map") == first);

    if (!editor && sr::scr_peek_track(storage, "tracks\\", "in").complete == 1 &&
        sr::junctions_paired(game)) {
        game.draw_enabled = false;
        race(game);
    }
    return 0;
}
