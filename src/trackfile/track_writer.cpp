// Writing a track file from the track model, the scenery of the room and the editor's state.
#include <algorithm>
#include <string>
#include <vector>

#include "track/obj_bitar.hpp"
#include "track/obj_natur_parent.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/trackfile_game.hpp"

namespace sr {
namespace {

// Builds the whole track file in memory, one value per line, and gives it to the storage in a
// single call at the end. The lines carry no labels, so the order of the calls is the file format:
// the header, then the lanes, then the scenery. A missing piece stops the work before the storage
// is touched. Globals reach the writer through a TrackWriteSource, while pieces and scenery are
// read straight from the world.
class TrackText {
  public:
    // The field's type picks the overload: a double goes through format_track_number, an int
    // through std::to_string. Changing a field's type can therefore change the text in the file.
    void number(double v) { lines_.push_back(format_track_number(v)); }
    void number(int v) { lines_.push_back(std::to_string(v)); }
    void text(std::string_view s) { lines_.emplace_back(s); }
    void empty() { lines_.emplace_back(); }
    std::vector<std::string>& lines() { return lines_; }

  private:
    std::vector<std::string> lines_;
};

// Twelve lines in fixed order; moving, adding or dropping one shifts the meaning of every line
// after it.
void header(TrackText& t, const TrackWriteSource& src) {
    t.number(src.nr_of_lanes);
    t.number(src.rail_colour);
    t.number(src.kerb_colour);
    t.number(src.ground);
    t.number(src.this_x);
    t.number(src.this_y);
    t.number(src.dir);
    t.number(src.temp_x);
    t.number(src.temp_y);
    t.number(src.lane);
    t.number(src.course_done);
    t.number(src.gridspots);
}

// A record whose length follows from the piece's name, as the reader takes it apart.
bool piece_record(TrackText& t, const obj_bitar& p) {
    // Looked up before anything is appended, so an unknown kind adds no partial record.
    const PieceRecordKind* kind = piece_record_kind(p.kind_name());
    if (!kind) return false;
    t.text(kind->name);
    t.number(p.x);
    t.number(p.y);
    t.number(p.image_angle);
    t.number(p.image_xscale);
    t.number(p.image_yscale);
    t.number(p.image_index);
    t.text(is_left_side(p.way) ? "l" : "r");  // anything but "l" serves the right side
    t.number(p.grad);
    t.number(p.ril);
    t.number(p.t_dir);
    t.number(p.temp_x);
    t.number(p.temp_y);
    t.number(p.antal_kerbs);
    // Fourteen lines precede this point, so a record has 14 lines, 16 with the two lengths, or 15
    // with the number.
    if (kind->extra == PieceRecordExtra::Lengths) {
        t.number(p.xlength);
        t.number(p.ylength);
    } else if (kind->extra == PieceRecordExtra::Number) {
        t.number(p.nbr);
    }
    return true;
}

// Indexes src.nr without a bounds check and relies on scr_write_track having limited nr_of_lanes
// to MAX_LANES. On false, t may already hold some of the lanes and must be dropped.
bool lanes(TrackText& t, const TrackfileGame& game, const TrackWriteSource& src) {
    for (int n = 0; n < src.nr_of_lanes; ++n) {
        const int count = src.nr[static_cast<std::size_t>(n)];
        if (count < 1) return false;
        t.empty();
        t.number(count);
        for (int b = 0; b < count; ++b) {
            const obj_bitar* p = game.world().get<obj_bitar>(game.g.bi_at(n, b));
            if (!p || !piece_record(t, *p)) return false;
        }
    }
    return true;
}

// The scenery in the order of its serial numbers 1 to natur_nr; numbers of deleted objects are
// passed over, and of two objects with one number the older is written.
void scenery(TrackText& t, const TrackfileGame& game, const TrackWriteSource& src) {
    std::vector<const obj_natur_parent*> objects;
    for (const obj_natur_parent& s : game.world().each<obj_natur_parent>())
        if (s.nr >= 1 && s.nr <= src.natur_nr) objects.push_back(&s);
    // Stability matters: equal numbers keep the world's order, and std::unique then keeps the
    // first of each run. Numbers 3, 1, 3 sort to 1, 3, 3 and leave 1, 3.
    std::stable_sort(
        objects.begin(), objects.end(),
        [](const obj_natur_parent* a, const obj_natur_parent* b) { return a->nr < b->nr; });
    objects.erase(std::unique(objects.begin(), objects.end(),
                              [](const obj_natur_parent* a, const obj_natur_parent* b) {
                                  return a->nr == b->nr;
                              }),
                  objects.end());
    t.empty();
    // The highest serial number and the count of records differ once objects are gone: with 1, 2
    // and 4 left of four, the lines are 4 and 3.
    t.number(src.natur_nr);
    t.number(static_cast<int>(objects.size()));
    for (const obj_natur_parent* s : objects) {
        t.text(s->kind_name());
        t.number(s->x);
        t.number(s->y);
        t.number(s->image_angle);
        t.number(s->image_index);
    }
}

}  // namespace

// Leaves temp_x, temp_y and course_done as TrackWriteSource initialises them; a caller wanting
// other values sets them on the result.
TrackWriteSource track_write_source(const TrackfileGame& game, std::string name) {
    const TrackfileScope& g = game.g;
    TrackWriteSource src;
    src.name = std::move(name);
    src.nr = g.lane_bitar;
    src.nr_of_lanes = g.nr_of_lanes;
    src.rail_colour = g.rail_colour;
    src.kerb_colour = g.kerb_colour;
    src.ground = g.ground;
    src.this_x = g.this_x;
    src.this_y = g.this_y;
    src.dir = g.dir;
    src.lane = g.lane;
    src.gridspots = g.gridspots;
    src.natur_nr = g.natur_nr;
    return src;
}

bool scr_write_track(TrackfileGame& game, const TrackWriteSource& src) {
    if (!is_plain_track_name(src.name)) {
        game.log().line("track not written: \"" + src.name + "\" is not a file name");
        return false;
    }
    if (src.nr_of_lanes < 1 || src.nr_of_lanes > MAX_LANES) return false;
    TrackText t;
    header(t, src);
    if (!lanes(t, game, src)) {
        game.log().line("track not written: a piece of the track model is missing");
        return false;
    }
    scenery(t, game, src);
    const std::string path = track_file_path(TRACKS_FOLDER, src.name, TRACK_FILE_ENDING);
    if (!game.storage().write_lines(path, t.lines())) {
        game.log().line("track file " + path + " could not be written");
        return false;
    }
    return true;
}

// Takes the piece counts from nr but the lanes and piece ids from the globals, so both must
// describe the same track.
int track_grid_spots(const TrackfileGame& game, const std::array<int, MAX_LANES>& nr) {
    const TrackfileScope& g = game.g;
    const int lanes = std::clamp(g.nr_of_lanes, 0, MAX_LANES);
    int spots = GRID_SPOTS_PER_PIECE * lanes;
    // Whether the extra grid pieces count is decided by lane 0 alone, for every lane.
    if (nr[0] > 3) {
        for (int n = 0; n < lanes; ++n) {
            // Only the last piece of each lane is looked at. With two lanes, nr[0] at 4 and both
            // ending in PIECE_GRID2, 8 spots are added; with nr[0] at 3, none.
            const obj_bitar* last =
                game.world().get<obj_bitar>(g.bi_at(n, nr[static_cast<std::size_t>(n)] - 1));
            if (last && last->index == PIECE_GRID2) spots += 4;
        }
    }
    return std::min(spots, MAX_RACERS);
}

}  // namespace sr
