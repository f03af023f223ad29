// Fuzzes the track file reader with whatever a file from another device or a hand-edited one may
// hold: the input is put into a game's `tracks` folder and read into the play room, for a race or
// for the editor, at a graphics level the input picks. A refused file must leave the room as it
// was. An accepted one is built, lives through its set-up and a few steps of drawing, must pass
// the writer and be read back from what the writer made, and written again to the same text.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.hpp"
#include "game/rooms.hpp"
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

// One game for the whole run, in a scratch folder in memory where the machine has one.
struct FuzzGame : fuzz::ScratchGame {
    FuzzGame() : fuzz::ScratchGame("track") {
        game().world().goto_room(sr::ROOM_PLAY);
        game().step();
        check(game().world().room().name == sr::ROOM_PLAY);
    }

    // Everything a read made goes, so the next input starts from an empty room.
    void clear() {
        sr::World& w = game().world();
        w.destroy_all();
        w.clear_tiles();
        game().g.clear_track_model();
        game().step();
    }
};

FuzzGame& fuzz_game() {
    static FuzzGame g;
    return g;
}

std::string file_text(sr::Storage& storage, const std::string& path) {
    const auto bytes = storage.load(path);
    check(bytes.has_value());
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& fg = fuzz_game();
    sr::Game& game = fg.game();
    sr::World& world = game.world();
    sr::Storage& storage = game.storage();

    game.g.graphic_level = 1 + static_cast<int>(size % 3);
    EditorStandIn* editor = (size / 3) % 2 == 1 ? &world.create<EditorStandIn>(0, 0) : nullptr;
    check(storage.save("tracks\\in.map", std::vector<std::uint8_t>(data, data + size)));

    const std::size_t before = world.all_instances().size();
    if (!sr::scr_read_track(game, "tracks\\", "in")) {
        check(world.all_instances().size() == before);
        fg.clear();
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

    fg.clear();
    return 0;
}
