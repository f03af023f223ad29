/*
 * Checks the text of a track file and builds a TrackFileContent from it, stopping at the first
 * broken rule. Parser draws lines one by one from Lines and runs header, lanes and scenery in that
 * order, while PictureLimits tells it which frames and tile cells the catalogue's pictures allow.
 * A failed check stores its message through fail, and the chains of && and || carry the false up
 * to run. The order of the reads is the file format itself: swapping two of them would put lines
 * into the wrong fields.
 */
#include "trackfile/track_reader_parse.hpp"

#include <cmath>

#include "engine/real.hpp"
#include "game/game_constants.hpp"
#include "platform/assets.hpp"
#include "track/headings.hpp"
#include "track/scenery_table.hpp"
#include "trackfile/track_file.hpp"

namespace sr {
namespace {

// The lines of a text, LF or CR LF ended; the last line may lack its line end.
class Lines {
  public:
    explicit Lines(std::string_view text) : text_(text) {}
    // "a\n" gives the one line "a", while "a\n\n" gives "a" and an empty line. After a last line
    // without a line end pos_ lies one past the size, hence the >= test. The returned view points
    // into the text, so a caller that keeps it must copy it.
    std::optional<std::string_view> next() {
        if (pos_ >= text_.size()) return std::nullopt;
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        std::string_view line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++number_;
        return line;
    }
    // The lines handed out so far, which is also the number of the newest one; asking past the end
    // does not raise it.
    int number() const { return number_; }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int number_ = 0;
};

// An infinity equals its own floor and passes here, so whole tests the range as well.
bool is_whole(double v) {
    return v == std::floor(v);
}

// The pictures' limits: how many frames a picture has and how many cells a tile strip holds.
class PictureLimits {
  public:
    // -1 marks a piece kind whose picture has not been looked up yet.
    explicit PictureLimits(const Assets& assets) : assets_(assets) { piece_frames_.fill(-1); }

    // Frames of a piece kind's picture "spr_" + its name without "obj_" (1 without a picture).
    int piece_frames(const TrackPieceRecord& r) {
        // A negative code turns into a huge unsigned value, so the one comparison covers both ends
        // of the array.
        const auto code = static_cast<std::size_t>(r.code);
        if (code >= piece_frames_.size()) return 1;
        // "obj_grid1" asks for "spr_grid1". The prefix is cut by length alone, so the name must
        // already have passed piece_record_kind, as it has in piece.
        if (piece_frames_[code] < 0)
            piece_frames_[code] =
                frames_of("spr_" + r.kind.substr(std::string_view("obj_").size()));
        return piece_frames_[code];
    }

    // The defaults serve a kind without pictures: frame 0 is its only frame, and no cell test
    // applies.
    struct Scenery {
        int frames = 1;  // of its picture
        int cells = 0;   // of its tile strip; 0 without a strip
    };
    Scenery scenery(const SceneryInfo& info) {
        // The index is the distance from the start of the table, so info must refer to the table's
        // own element; a copy would give a meaningless index.
        const auto k = static_cast<std::size_t>(&info - scenery_table().data());
        if (!scenery_known_[k]) {
            Scenery s;
            const SpriteInfo* pic = assets_.sprite_info(assets_.sprite(info.sprite));
            s.frames = pic ? pic->frames : 1;
            const SpriteInfo* strip =
                assets_.sprite_info(assets_.sprite(scenery_background(info.kind)));
            // The cell size as the race's tiles take it: the table's, else the picture's height.
            const int cell = info.cell > 0 ? info.cell : (pic ? pic->height : 0);
            // Only whole cells count: a strip 200 wide with cells of 32 holds 6. The test of cell
            // also prevents a division by zero.
            if (strip && cell > 0) s.cells = strip->width / cell;
            scenery_[k] = s;
            scenery_known_[k] = true;
        }
        return scenery_[k];
    }

  private:
    int frames_of(const std::string& sprite) const {
        const SpriteInfo* info = assets_.sprite_info(assets_.sprite(sprite));
        return info ? info->frames : 1;
    }
    const Assets& assets_;
    std::array<int, PIECE_RAKN + 1> piece_frames_{};
    std::array<Scenery, SCENERY_KINDS> scenery_{};
    std::array<bool, SCENERY_KINDS> scenery_known_{};
};

// Serves a single run, since lines_ is used up and error_ moved out by it.
class Parser {
  public:
    Parser(std::string_view text, const Assets& assets) : lines_(text), limits_(assets) {}

    // The content is built in a local and moved out only when all three parts pass, so a refused
    // file yields no partial track. The line number is filled in either way; after a refusal it
    // names the line last read.
    TrackParseResult run() {
        TrackParseResult out;
        TrackFileContent c;
        if (header(c) && lanes(c) && scenery(c)) out.content = std::move(c);
        out.line = lines_.number();
        out.error = std::move(error_);
        return out;
    }

  private:
    // Returns false so that a check can end with "return fail(...)". Callers return at once on
    // false, so the first message is the one that survives.
    bool fail(std::string what) {
        error_ = std::move(what);
        return false;
    }
    bool line(std::string_view& out, std::string_view what) {
        const auto l = lines_.next();
        if (!l) return fail("the file ends before " + std::string(what));
        out = *l;
        return true;
    }
    // Consumes a line without looking at its text; only its presence is required.
    bool skip(std::string_view what) {
        std::string_view l;
        return line(l, what);
    }
    bool number(double& v, std::string_view what) {
        std::string_view l;
        if (!line(l, what)) return false;
        const auto n = read_track_number(l);
        if (!n) return fail(std::string(what) + " is not a number");
        v = *n;
        return true;
    }
    // The range is tested on the double, because converting a value that does not fit an int is
    // undefined. From 0 to 3, the value 2 passes while 2.5 and 4 are refused; v changes only on
    // success.
    bool whole(int& v, int lo, int hi, std::string_view what) {
        double d = 0;
        if (!number(d, what)) return false;
        if (!is_whole(d) || d < lo || d > hi)
            return fail(std::string(what) + " is not a whole number from " + std::to_string(lo) +
                        " to " + std::to_string(hi));
        v = static_cast<int>(d);
        return true;
    }
    bool whole(double& v, int lo, int hi, std::string_view what) {
        int i = 0;
        if (!whole(i, lo, hi, what)) return false;
        v = i;
        return true;
    }
    // A length from 0 up to (not including) hi: the editor lays fillers of any real length that
    // brings a lane back onto its grid, fractions included after diagonal pieces.
    bool length(double& v, double hi, std::string_view what) {
        if (!number(v, what)) return false;
        // Phrased as the negation of the accepted range, so a NaN would be refused too.
        if (!(v >= 0 && v < hi))
            return fail(std::string(what) + " is not a length from 0 to below " +
                        std::to_string(static_cast<int>(hi)));
        return true;
    }
    bool coordinate(double& v, std::string_view what) {
        if (!number(v, what)) return false;
        if (std::fabs(v) > MAX_TRACK_COORDINATE)
            return fail(std::string(what) + " lies far outside the room");
        return true;
    }
    bool heading(double& v, std::string_view what) {
        if (!number(v, what)) return false;
        // Only membership is tested here; the record keeps the angle as read, not the heading's
        // number.
        if (heading_number(v) < 0) return fail(std::string(what) + " is not one of the headings");
        return true;
    }
    bool name(std::string& v, std::string_view what) {
        std::string_view l;
        if (!line(l, what)) return false;
        v = std::string(l);
        return true;
    }

    // The lane count has to be read before the current lane, whose upper bound it sets: with 3
    // lanes the current lane is 0, 1 or 2.
    bool header(TrackFileContent& c) {
        return whole(c.nr_of_lanes, 1, MAX_LANES, "the lane count") &&
               whole(c.rail_colour, 0, 3, "the guard-rail colour") &&
               whole(c.kerb_colour, 0, 3, "the kerb colour") &&
               whole(c.ground, 0, 3, "the ground") && coordinate(c.this_x, "the open end's x") &&
               coordinate(c.this_y, "the open end's y") &&
               heading(c.dir, "the open end's heading") &&
               coordinate(c.temp_x, "the newest piece's x offset") &&
               coordinate(c.temp_y, "the newest piece's y offset") &&
               whole(c.lane, 0, c.nr_of_lanes - 1, "the current lane") &&
               whole(c.course_done, 0, 1, "the complete flag") &&
               whole(c.gridspots, 1, MAX_RACERS, "the grid spots");
    }

    bool lanes(TrackFileContent& c) {
        for (int n = 0; n < c.nr_of_lanes; ++n) {
            int count = 0;
            // The count is bounded before it sizes the vector. Its minimum of 1 leaves no lane
            // empty, which lets the reader take the newest piece at size - 1.
            if (!skip("a lane block") || !whole(count, 1, MAX_LANE_PIECES, "a lane's piece count"))
                return false;
            auto& lane = c.lanes[static_cast<std::size_t>(n)];
            lane.resize(static_cast<std::size_t>(count));
            for (int b = 0; b < count; ++b)
                if (!piece(c, n, b, count, lane[static_cast<std::size_t>(b)])) return false;
        }
        return true;
    }

    // Fourteen lines are common to every kind, from the name to the kerbs; a filler adds two and a
    // junction one. The name comes first because it decides which rules and extra lines apply.
    bool piece(const TrackFileContent& c, int lane, int b, int count, TrackPieceRecord& r) {
        if (!name(r.kind, "a piece name")) return false;
        const PieceRecordKind* kind = piece_record_kind(r.kind);
        if (!kind) return fail("\"" + r.kind + "\" is not a piece");
        r.code = kind->code;
        if (b == 0 && r.code != PIECE_GRID1) return fail("piece 0 of a lane is not obj_grid1");
        if (!coordinate(r.x, "a piece's x") || !coordinate(r.y, "a piece's y") ||
            !number(r.image_angle, "a piece's rotation"))
            return false;
        // -90 becomes 270 and 450 becomes 90, and the record keeps the reduced value. Other kinds
        // keep their rotation as read.
        if (r.code == PIECE_TURN1) {
            // The hairpin's rows follow its rotation: any whole turn more or less is the same.
            r.image_angle = fmod_floor(r.image_angle, 360);
            if (heading_number(r.image_angle) < 0)
                return fail("a hairpin's rotation is not one of the headings");
        }
        if (!scale(r.image_xscale, "a piece's x scale") ||
            !scale(r.image_yscale, "a piece's y scale") ||
            !frame(r.image_index, limits_.piece_frames(r), "a piece's frame"))
            return false;
        if (!name(r.way, "a piece's side")) return false;
        // junction relies on this test: it compares with "l" only and takes anything else for the
        // right side.
        if (r.way != "r" && r.way != "l") return fail("a piece's side is neither r nor l");
        if (!heading(r.grad, "a piece's entry heading") ||
            !whole(r.ril, 0, 1, "a piece's guard-rail flag") ||
            !heading(r.t_dir, "a piece's exit heading") ||
            !coordinate(r.temp_x, "a piece's x offset") ||
            !coordinate(r.temp_y, "a piece's y offset") ||
            !whole(r.antal_kerbs, KERBS_NONE, KERBS_BOTH, "a piece's kerbs"))
            return false;
        switch (kind->extra) {
            case PieceRecordExtra::Lengths:
                return filler(r);
            case PieceRecordExtra::Number:
                return junction(c, lane, b, count, r);
            case PieceRecordExtra::None:
                break;
        }
        return true;
    }

    // Pictures are drawn for a scale of 1 or -1 (mirrored) only.
    bool scale(double& v, std::string_view what) {
        if (!number(v, what)) return false;
        if (v != 1 && v != -1) return fail(std::string(what) + " is neither 1 nor -1");
        return true;
    }
    bool frame(double& v, int frames, std::string_view what) {
        // A picture of 4 frames admits 0 to 3, one of a single frame only 0.
        return whole(v, 0, frames - 1, what);
    }

    // Both lengths stand in the file whatever the heading, but only the one along the heading must
    // be above zero.
    bool filler(TrackPieceRecord& r) {
        if (!length(r.xlength, FILLER_MAX_LENGTH + 1, "a filler's length") ||
            !length(r.ylength, FILLER_MAX_LENGTH + 1, "a filler's length"))
            return false;
        // The heading has already been checked, so h is not negative. Numbers 0 and 4 use xlength,
        // 2 and 6 use ylength: lengths 0 and 64 pass with h = 2 and are refused with h = 0.
        const int h = heading_number(r.grad);
        if (h % 2 == 1) return fail("a filler lies on a diagonal heading");
        const double length = h % 4 == 0 ? r.xlength : r.ylength;
        if (length == 0) return fail("a filler has no length on its heading");
        return true;
    }

    bool junction(const TrackFileContent& c, int lane, int b, int count, TrackPieceRecord& r) {
        if (!whole(r.nbr, 0, count - 1, "a junction's number")) return false;
        // The piece at index 4 must carry the number 4, matching the place under which the reader
        // registers it.
        if (r.nbr != b) return fail("a junction's number is not its place in its lane");
        const int last = c.nr_of_lanes - 1;
        const bool left = r.way == "l";
        if (c.nr_of_lanes == 1) return fail("a junction lies on a track of one lane");
        if (r.code == PIECE_SWITCH3 && (lane == 0 || lane == last))
            return fail("a two-sided junction lies on the first or the last lane");
        // The left side needs a lane with a lower number, the right side one with a higher. On
        // three lanes, "l" is refused on lane 0 and "r" on lane 2, and a two-sided junction fits
        // lane 1 only; on two lanes it fits nowhere.
        if (r.code == PIECE_SWITCH2 && ((left && lane == 0) || (!left && lane == last)))
            return fail("a junction leads out of the track's lanes");
        return true;
    }

    // The two skipped lines must exist although their text is not used. A count of 0 is valid and
    // leaves the list empty.
    bool scenery(TrackFileContent& c) {
        int count = 0;
        if (!skip("the scenery block") || !skip("the scenery number") ||
            !whole(count, 0, MAX_SCENERY_OBJECTS, "the scenery count"))
            return false;
        c.scenery.resize(static_cast<std::size_t>(count));
        for (TrackSceneryRecord& s : c.scenery)
            if (!scenery_object(s)) return false;
        return true;
    }

    bool scenery_object(TrackSceneryRecord& s) {
        if (!name(s.kind, "a scenery name")) return false;
        const SceneryInfo* info = scenery_info(s.kind);
        if (!info) return fail("\"" + s.kind + "\" is not scenery");
        const PictureLimits::Scenery lim = limits_.scenery(*info);
        if (!coordinate(s.x, "a scenery object's x") || !coordinate(s.y, "a scenery object's y") ||
            !number(s.image_angle, "a scenery object's rotation"))
            return false;
        // Only kinds whose tile column follows the angle have their rotation restricted.
        if (info->column == TileColumn::ByAngle && !tile_angle(s.image_angle, lim.cells))
            return fail("a scenery object's rotation lies outside its tile strip");
        int frames = lim.frames;
        // Here the frame also picks the tile cell, so the smaller count rules: 8 frames over a
        // strip of 6 cells admit 0 to 5. Without a strip the picture alone decides.
        if (info->column == TileColumn::ByFrame && lim.cells > 0 && lim.cells < frames)
            frames = lim.cells;
        return frame(s.image_index, frames, "a scenery object's frame");
    }

    // A rotation that picks a tile cell by eighths of a turn: 0, 45, ... 360 (which counts as 0),
    // within the strip.
    static bool tile_angle(double a, int cells) {
        if (a < 0 || a > 360 || std::fmod(a, 45) != 0) return false;
        // 315 gives cell 7 and so needs a strip of at least 8 cells, while 4 cells reach up to
        // 135. With cells at 0, every eighth of a turn passes.
        const int cell = a == 360 ? 0 : static_cast<int>(a / 45);
        return cells <= 0 || cell < cells;
    }

    Lines lines_;
    PictureLimits limits_;
    std::string error_;
};

}  // namespace

// The result owns copies of its strings, so the text need not outlive the call.
TrackParseResult parse_track_file(std::string_view text, const Assets& assets) {
    return Parser(text, assets).run();
}

}  // namespace sr
