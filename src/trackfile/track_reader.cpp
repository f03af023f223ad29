// Reading a track file into the play room: the whole file is checked first (track_reader_parse),
// and only a file that passes builds anything.
#include <string>

#include "track/obj_bitar.hpp"
#include "track/obj_natur_parent.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/track_read_target.hpp"
#include "trackfile/track_reader_parse.hpp"
#include "trackfile/trackfile_game.hpp"

namespace sr {
namespace {

constexpr std::string_view EDITOR_CONTROLLER = "Track_maker";

// What an earlier track left in the room goes before the new one is built (the pieces take their
// kerbs and rails with them, the scenery its shadows).
void clear_room_track(World& world) {
    for (obj_bitar* p : world.each<obj_bitar>().list()) world.destroy(*p);
    for (obj_natur_parent* s : world.each<obj_natur_parent>().list()) world.destroy(*s);
}

void set_piece(TrackfileScope& g, obj_bitar& p, const TrackPieceRecord& r) {
    p.x = r.x;
    p.y = r.y;
    p.image_angle = r.image_angle;
    p.image_xscale = r.image_xscale;
    p.image_yscale = r.image_yscale;
    p.image_index = r.image_index;
    p.way = r.way;
    p.grad = r.grad;
    // The rail flag passes through the editor's rail option, which is off after every piece.
    g.rail = r.ril;
    p.ril = g.rail;
    g.rail = 0;
    p.t_dir = r.t_dir;
    p.temp_x = r.temp_x;
    p.temp_y = r.temp_y;
    p.antal_kerbs = r.antal_kerbs;
    if (r.code == PIECE_RAKN) {
        p.xlength = r.xlength;
        p.ylength = r.ylength;
    } else if (r.code == PIECE_SWITCH2 || r.code == PIECE_SWITCH3) {
        p.nbr = r.nbr;
    }
}

void build_lanes(TrackfileGame& game, const TrackFileContent& c, TrackReadTarget* editor) {
    TrackfileScope& g = game.g;
    World& world = game.world();
    for (int n = 0; n < c.nr_of_lanes; ++n) {
        const auto& lane = c.lanes[static_cast<std::size_t>(n)];
        const int count = static_cast<int>(lane.size());
        g.lane_bitar[static_cast<std::size_t>(n)] = count;
        if (editor) editor->lane_count(n, count);
        for (int b = 0; b < count; ++b) {
            const TrackPieceRecord& r = lane[static_cast<std::size_t>(b)];
            Instance* made = world.create_by_name(r.kind, 0, 0);
            auto* piece = dynamic_cast<obj_bitar*>(made);
            if (!piece) {
                // Every piece name of the file is a registered kind; a game without it can only
                // leave the place empty.
                if (made) world.destroy(*made);
                continue;
            }
            g.bi_set(n, b, piece->id());
            set_piece(g, *piece, r);
        }
    }
}

void build_scenery(TrackfileGame& game, const TrackFileContent& c) {
    World& world = game.world();
    int serial = 0;
    for (const TrackSceneryRecord& s : c.scenery) {
        ++serial;
        Instance* made = world.create_by_name(s.kind, 0, 0);
        auto* obj = dynamic_cast<obj_natur_parent*>(made);
        if (!obj) {
            if (made) world.destroy(*made);
            continue;
        }
        obj->nr = serial;
        obj->x = s.x;
        obj->y = s.y;
        obj->image_angle = s.image_angle;
        obj->image_index = s.image_index;
    }
    game.g.natur_nr = static_cast<int>(c.scenery.size());
}

// The open end of the current lane: the newest piece's origin for a straight-type piece (its
// origin is its exit end), plus the header's offset for a turn.
void place_editor_cursor(const TrackfileGame& game, const TrackFileContent& c,
                         TrackReadTarget& editor) {
    const auto& lane = c.lanes[static_cast<std::size_t>(c.lane)];
    const Handle h = game.g.bi_at(c.lane, static_cast<int>(lane.size()) - 1);
    const obj_bitar* p = game.world().get<obj_bitar>(h);
    if (!p) return;
    double x = p->x, y = p->y;
    if (is_turn_code(p->index)) {
        x += c.temp_x;
        y += c.temp_y;
    }
    editor.place_cursor(x, y, c.dir);
}

void build_track(TrackfileGame& game, const TrackFileContent& c, std::string_view name) {
    TrackfileScope& g = game.g;
    World& world = game.world();
    Instance* controller = world.first_named(EDITOR_CONTROLLER);
    auto* editor = dynamic_cast<TrackReadTarget*>(controller);

    clear_room_track(world);
    g.Loading = 1;
    g.clear_track_model();

    g.nr_of_lanes = c.nr_of_lanes;
    g.rail_colour = c.rail_colour;
    g.kerb_colour = c.kerb_colour;
    g.ground = c.ground;
    g.this_x = c.this_x;
    g.this_y = c.this_y;
    g.dir = c.dir;
    g.lane = c.lane;
    g.gridspots = c.gridspots;
    if (editor) editor->track_header(c.temp_x, c.temp_y, c.course_done);

    build_lanes(game, c, editor);
    build_scenery(game, c);
    g.Loading = 0;

    if (editor) place_editor_cursor(game, c, *editor);
    set_track_ground(world, (controller ? BACKGROUND_EDITOR : BACKGROUND_RACE) + c.ground);
    g.loaded_map = std::string(name);
}

}  // namespace

bool scr_read_track(TrackfileGame& game, std::string_view folder, std::string_view name) {
    const std::string path = track_file_path(folder, name, TRACK_FILE_ENDING);
    const auto bytes = game.storage().load(path, MAX_TRACK_FILE_BYTES);
    if (!bytes) {
        game.log().line("track file " + path + " cannot be opened");
        return false;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    const TrackParseResult parsed = parse_track_file(text, game.assets());
    if (!parsed.content) {
        game.log().line("track file " + path + " refused at line " + std::to_string(parsed.line) +
                        ": " + parsed.error);
        return false;
    }
    build_track(game, *parsed.content, name);
    return true;
}

}  // namespace sr
