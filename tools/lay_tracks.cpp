// Lays the shipped tracks from their descriptions and writes each as the editor would save it: the
// track file and its two pictures, made by the game's own code in the game's play room.
//
//   lay_tracks [--out DIR] [--map-only | --check] [--overview DIR] [--list] [--quiet]
//              DESCRIPTION.txt...
//
// Each description (format: tools/tracks/README.md) names a track, its lanes, start grid, ground,
// colours, the pieces of every lane and the scenery. The pieces are laid one after another at the
// open end of their lane with the editor's placement rule; then the tool checks what the editor's
// closure check checks (every lane closes, every junction has a partner), what the loading screen
// checks before it races a track (a car leaving every junction arrives on a junction beside it
// that faces back) and what the editor's placement probe would (no piece on top of another, all
// inside the build area), and writes DIR/<folder>/<name>.map with <name>.png and <name>_map.png
// beside it (DIR defaults to "."; <folder> is "included" or "copy" as the description says).
//
// The pictures are drawn in a real window, so run it where one can open (xvfb-run -a ...).
// --map-only writes the track files alone without a window; --check writes nothing; --overview
// also draws the whole room of each track into DIR/<name>_room.png to look at; --list prints the
// pieces of every lane with their numbers (the start grid is piece 0). Exit status
// 1 when a description is wrong or a track does not pass the checks (nothing is written for it).

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/headless_session.hpp"
#include "game/rooms.hpp"
#include "lay_tracks/laying.hpp"
#include "platform/sfml/sfml_platform.hpp"
#include "trackfile/minimap.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/track_pictures.hpp"

namespace {

namespace fs = std::filesystem;
using namespace sr;
using namespace sr::lay;

struct Options {
    fs::path out = ".";
    bool pictures = true;
    bool write = true;
    bool quiet = false;
    fs::path overview;  // when set: a picture of the whole room per track, to look at
    bool list = false;  // print every lane's pieces with their numbers
};

// ---- writing ----

// The header the editor would save: the open end of lane 0 (the current lane), its newest
// piece's offset, the verdict of the closure check and the grid spots.
bool write_map(Game& game, const TrackSpec& t, const LaidTrack& laid) {
    Globals& g = game.g;
    g.lane = 0;
    g.this_x = laid.lane0_end.x;
    g.this_y = laid.lane0_end.y;
    g.dir = laid.lane0_end.dir;
    g.gridspots = laid.gridspots;
    g.natur_nr = laid.scenery;
    TrackWriteSource src = track_write_source(game, t.name);
    src.nr = laid.nr;
    src.temp_x = laid.lane0_end.temp_x;
    src.temp_y = laid.lane0_end.temp_y;
    src.course_done = laid.course_done;
    return scr_write_track(game, src);
}

// The pictures the editor makes before its save dialog: the minimap of the whole room and the
// preview, the middle of one frame drawn with the race ground.
bool write_pictures(Game& game, const TrackSpec& t) {
    const RoomDef& room = game.world().room();
    const double map_w = room.width / MINIMAP_DIVISOR, map_h = room.height / MINIMAP_DIVISOR;
    const double xs = MINIMAP_PIECE_DIVISOR / room.width * map_w;
    const double ys = MINIMAP_PIECE_DIVISOR / room.height * map_h;
    SpriteHolder minimap, preview;
    scr_create_minimap(game, map_w, map_h, xs, ys, minimap);

    View& view = game.view();
    view.follow = 0;
    view.w = 544 + 256.0 * t.zoom;
    view.h = view.w * 480 / 800;
    view.x = std::clamp(t.preview_x - view.w / 2, 0.0, room.width - view.w);
    view.y = std::clamp(t.preview_y - view.h / 2, 0.0, room.height - view.h);
    game.step();
    scr_create_bild(game, 800, 480, preview);
    const bool ok =
        scr_save_track_pictures(game, TRACKS_FOLDER, t.name, preview.get(), minimap.get());
    return ok;
}

// The whole room in one frame, for whoever edits a description.
void write_overview(Game& game, const fs::path& dir, const std::string& name) {
    const RoomDef& room = game.world().room();
    View& view = game.view();
    view.follow = 0;
    view.x = 0;
    view.y = 0;
    view.w = room.width;
    view.h = room.width * 480 / 800;
    game.step();
    Renderer& r = game.renderer();
    const SpriteId s = r.sprite_from_world_frame(0, 0, 800, 480, 0, 0);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (s < 0 || !r.sprite_save(s, 0, dir / (name + "_room.png")))
        std::fprintf(stderr, "%s: no overview written\n", name.c_str());
    if (s >= 0) r.sprite_free(s);
}

bool copy_out(const fs::path& from_dir, const fs::path& to_dir, const std::string& name,
              bool pictures) {
    std::error_code ec;
    fs::create_directories(to_dir, ec);
    std::vector<std::string> files{name + ".map"};
    if (pictures) {
        files.push_back(name + ".png");
        files.push_back(name + "_map.png");
    }
    for (const std::string& f : files) {
        fs::copy_file(from_dir / f, to_dir / f, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            std::fprintf(stderr, "cannot write %s: %s\n", (to_dir / f).c_str(),
                         ec.message().c_str());
            return false;
        }
    }
    return true;
}

std::string code_names(const std::set<int>& codes) {
    std::string s;
    for (int c : codes) s += std::to_string(c) + " ";
    return s;
}

// Every lane's pieces with their numbers (the start grid is 0) and where their exits lie.
void list_lanes(const Game& game, const TrackSpec& t, const LaidTrack& laid) {
    for (int n = 0; n < t.lanes; ++n) {
        std::printf("%s lane %d:", t.name.c_str(), n);
        for (int k = 0; k < laid.nr[static_cast<std::size_t>(n)]; ++k) {
            const obj_bitar* p = game.world().get<obj_bitar>(game.g.bi_at(n, k));
            if (!p) continue;
            const OpenEnd e = open_end_of(*p);
            const bool sided = is_turn_code(p->index) || p->index == PIECE_SWITCH2;
            std::printf(" %d:%s%s(%.0f,%.0f)", k, std::string(p->kind_name()).c_str() + 4,
                        sided ? (is_left_side(p->way) ? "l" : "r") : "", e.x, e.y);
        }
        std::printf("\n");
    }
}

struct Coverage {
    std::set<int> codes, grounds, kerb_colours, rail_colours, kerb_settings;
    bool rails = false;
};

// Lays one track in a fresh game on the platform and writes its files. False on any problem.
bool lay_track(Platform& platform, Assets& assets, const fs::path& storage, TrackSpec t,
               const Options& opt, Coverage& cover) {
    check_junction_sides(t);
    Game game(platform, assets);
    game.fixed_seed = 1;
    game.start_game();
    game.world().goto_room(ROOM_PLAY);
    game.step();
    if (game.world().room().name != ROOM_PLAY) {
        std::fprintf(stderr, "%s: the play room did not open\n", t.file.c_str());
        return false;
    }
    Globals& g = game.g;
    g.graphic_level = GRAPHICS_HIGH;
    g.nr_of_lanes = t.lanes;
    g.ground = t.ground;
    g.kerb_colour = t.kerb_colour;
    g.rail_colour = t.rail_colour;
    g.clear_track_model();
    set_track_ground(game.world(), BACKGROUND_RACE + t.ground);

    Problems problems;
    LaidTrack laid;
    g.Loading = 1;
    lay_lanes(game, t, laid, problems);
    g.Loading = 0;
    // Set-up: the pieces build their rows, kerbs and rails.
    game.step();
    game.step();
    if (opt.list) list_lanes(game, t, laid);
    check_track(game, t, laid, problems);

    laid.scenery = place_scenery(game, t, problems);
    game.step();  // shadows

    if (laid.course_done != 1 && problems.empty())
        problems.add(t.file + ": the closure check does not pass");
    if (!problems.empty()) {
        for (const std::string& p : problems.list) std::fprintf(stderr, "%s\n", p.c_str());
        game.end();
        return false;
    }
    if (!opt.quiet)
        std::printf(
            "%-16s %d lane%s, pieces %d/%d/%d/%d, lap %.0f px, %d grid spots, %d scenery, "
            "pieces within (%.0f, %.0f)-(%.0f, %.0f); kinds %s\n",
            t.name.c_str(), t.lanes, t.lanes > 1 ? "s" : " ", laid.nr[0], laid.nr[1], laid.nr[2],
            laid.nr[3], laid.lap, laid.gridspots, laid.scenery, laid.extent.left, laid.extent.top,
            laid.extent.right, laid.extent.bottom, code_names(laid.codes).c_str());
    cover.codes.insert(laid.codes.begin(), laid.codes.end());
    cover.kerb_settings.insert(laid.kerb_settings.begin(), laid.kerb_settings.end());
    cover.grounds.insert(t.ground);
    if (!laid.kerb_settings.empty()) cover.kerb_colours.insert(t.kerb_colour);
    if (laid.rails) cover.rail_colours.insert(t.rail_colour);
    cover.rails = cover.rails || laid.rails;

    bool ok = true;
    if (opt.write) {
        ok = write_map(game, t, laid);
        if (ok && opt.pictures) ok = write_pictures(game, t);
        if (ok && opt.pictures && !opt.overview.empty()) write_overview(game, opt.overview, t.name);
        if (ok) ok = copy_out(storage / "tracks", opt.out / t.folder, t.name, opt.pictures);
        if (!ok) std::fprintf(stderr, "%s: the track could not be written\n", t.file.c_str());
    }
    game.end();
    return ok;
}

void report_coverage(const Coverage& c) {
    const int kinds[] = {PIECE_RAK1,    PIECE_RAK2,    PIECE_RAK3,  PIECE_RAK4,
                         PIECE_RAK5,    PIECE_TURN1,   PIECE_TURN2, PIECE_TURN3,
                         PIECE_TURN4,   PIECE_TURN5,   PIECE_TURN6, PIECE_SWITCH1,
                         PIECE_SWITCH2, PIECE_SWITCH3, PIECE_GRID2, PIECE_RAKN};
    std::string missing;
    for (int k : kinds)
        if (!c.codes.count(k)) missing += " piece " + std::to_string(k);
    for (int v = 0; v <= 3; ++v) {
        if (!c.grounds.count(v)) missing += " ground " + std::to_string(v);
        if (!c.kerb_colours.count(v)) missing += " kerb colour " + std::to_string(v);
        if (!c.rail_colours.count(v)) missing += " rail colour " + std::to_string(v);
    }
    for (int v = 1; v <= 3; ++v)
        if (!c.kerb_settings.count(v)) missing += " kerb setting " + std::to_string(v);
    if (missing.empty())
        std::printf("the tracks use every piece kind, ground, kerb and rail colour\n");
    else
        std::printf("not used by these tracks:%s\n", missing.c_str());
}

fs::path make_storage() {
    std::random_device rd;
    for (;;) {
        const fs::path p = fs::temp_directory_path() / ("lay_tracks-" + std::to_string(rd()));
        std::error_code ec;
        if (fs::create_directory(p, ec)) return p;
        if (ec) throw fs::filesystem_error("cannot make a temporary folder", p, ec);
    }
}

int usage() {
    std::fprintf(stderr,
                 "usage: lay_tracks [--out DIR] [--map-only | --check] [--overview DIR] [--list] "
                 "[--quiet] DESCRIPTION.txt...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) {
            opt.out = argv[++i];
        } else if (a == "--overview" && i + 1 < argc) {
            opt.overview = argv[++i];
        } else if (a == "--map-only") {
            opt.pictures = false;
        } else if (a == "--check") {
            opt.write = false;
            opt.pictures = false;
        } else if (a == "--list") {
            opt.list = true;
        } else if (a == "--quiet") {
            opt.quiet = true;
        } else if (!a.empty() && a[0] == '-') {
            return usage();
        } else {
            files.emplace_back(a);
        }
    }
    if (files.empty()) return usage();

    std::vector<TrackSpec> tracks;
    bool ok = true;
    for (const fs::path& f : files) {
        try {
            tracks.push_back(parse_description(f));
        } catch (const DescriptionError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            ok = false;
        }
    }
    if (!ok) return 1;

    Assets assets;
    if (!assets.load(data_dir() / "assets")) {
        std::fprintf(stderr, "the game's assets cannot be read from %s\n",
                     (data_dir() / "assets").c_str());
        return 1;
    }
    const fs::path storage = make_storage();
    std::unique_ptr<Platform> platform;
    if (opt.pictures) {
        SfmlOptions so;
        so.storage_dir = storage;
        so.vsync = false;
        platform = make_sfml_platform(so, assets);
    } else {
        HeadlessOptions ho;
        ho.storage_dir = storage;
        ho.step_clock = true;
        ho.record_world = false;
        ho.seed = 1;
        platform = make_headless_platform(ho, assets);
    }
    Coverage cover;
    for (TrackSpec& t : tracks) {
        try {
            ok = lay_track(*platform, assets, storage, std::move(t), opt, cover) && ok;
        } catch (const DescriptionError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            ok = false;
        }
    }
    if (!opt.quiet && tracks.size() > 1) report_coverage(cover);
    platform.reset();
    std::error_code ec;
    fs::remove_all(storage, ec);
    return ok ? 0 : 1;
}
