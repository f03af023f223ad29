/*
 * Turns the text description of a track into a TrackSpec, stopping at the first mistake with a
 * DescriptionError that names the file and, where one line is to blame, that line.
 * parse_description reads line by line and remembers which block it is in: header keys first, then
 * lanes and scenery, whose lines go to parse_pieces and parse_scenery. These read their words
 * through Words, which builds the error messages. Lanes that follow another lane are only noted
 * while reading; resolve_follow fills them in after the last line. check_junction_sides is a
 * separate step for the caller and needs the lane count and the finished lanes.
 */
#include "lay_tracks/description.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/real.hpp"
#include "track/headings.hpp"
#include "track/scenery_table.hpp"
#include "trackfile/track_checks.hpp"
#include "trackfile/track_file.hpp"

namespace sr::lay {
namespace fs = std::filesystem;

std::string where(const TrackSpec& t, int line) {
    return t.file + ":" + std::to_string(line) + ": ";
}

namespace {

// Splits at blanks, so runs of them give no empty words. A carriage return counts as a blank,
// because std::getline can leave one at the end of a line from a file with CRLF endings.
std::vector<std::string> split_words(std::string_view s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == ' ' || c == '\t' || c == '\r') {
            if (!cur.empty()) out.push_back(std::move(cur));
            // A moved-from string has an unspecified value, so it is emptied before the next word
            // is gathered.
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(std::move(cur));
    return out;
}

std::optional<double> to_number(std::string_view w) {
    double v = 0;
    const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // The whole word must be used up, so "12px" is refused. from_chars also accepts "inf" and
    // "nan", hence the isfinite test; later comparisons can rely on ordinary numbers.
    if (ec != std::errc() || p != w.data() + w.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Gives nothing for an empty word, a value too large for int, or leftover characters: "1.5" stops
// at the point and is refused. The range and repeat-count parsers rely on the empty case to refuse
// "5-" and "*turn3".
std::optional<int> to_int(std::string_view w) {
    int v = 0;
    const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc() || p != w.data() + w.size()) return std::nullopt;
    return v;
}

bool is_heading(double d) {
    return heading_number(d) >= 0;
}

// A small reader of one line's words with messages that point at the line.
class Words {
  public:
    // Takes its own copy of the words, so a caller may go on using its vector, but keeps only a
    // reference to the TrackSpec, which must outlive this object.
    Words(const TrackSpec& t, int line, std::vector<std::string> w)
        : t_(t), line_(line), w_(std::move(w)) {}
    bool done() const { return i_ >= w_.size(); }
    // Needs a word to be left: test done() first, as there is no check here.
    const std::string& peek() const { return w_[i_]; }
    // Hands out the next word and moves past it; `what` names the expected item in the message if
    // the line has ended.
    std::string word(const char* what) {
        if (done()) fail(std::string("missing ") + what);
        return w_[i_++];
    }
    double number(const char* what) {
        const std::string w = word(what);
        const auto v = to_number(w);
        if (!v) fail(std::string(what) + " is not a number: " + w);
        return *v;
    }
    // Both bounds are allowed values. A number too big for int fails with the same message as one
    // out of range.
    int whole(const char* what, int lo, int hi) {
        const std::string w = word(what);
        const auto v = to_int(w);
        if (!v || *v < lo || *v > hi)
            fail(std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " +
                 std::to_string(hi) + ": " + w);
        return *v;
    }
    // Called once a line has been read in full, so that extra words are an error and not silently
    // dropped.
    void end() {
        if (!done()) fail("unexpected \"" + w_[i_] + "\"");
    }
    [[noreturn]] void fail(const std::string& msg) const {
        throw DescriptionError(where(t_, line_) + msg);
    }
    int line() const { return line_; }

  private:
    const TrackSpec& t_;
    int line_;
    std::vector<std::string> w_;
    // Index of the next unread word; it only moves forward.
    std::size_t i_ = 0;
};

// "rak3" or "obj_rak3" to the piece kind's object name and code.
const PieceRecordKind* piece_kind(const std::string& w) {
    // rfind with position 0 tests only the start of the word, so both spellings give the same
    // name. The result is null for an unknown kind, which the caller must test.
    const std::string name = w.rfind("obj_", 0) == 0 ? w : "obj_" + w;
    return piece_record_kind(name);
}

bool takes_kerbs(int code) {
    return code != PIECE_TURN1 && code != PIECE_GRID1 && code != PIECE_RAKN;
}

// The options that follow a piece or the "set" of a lane: r, l, rail, norail, k0 to k3.
struct PieceOptions {
    // An empty option means "not stated", which differs from k0 or norail. parse_pieces needs the
    // difference to choose between a piece's own option, the lane's "set" value and the default.
    std::optional<std::string> side;
    std::optional<int> kerbs;
    std::optional<int> rail;
};
// A later option replaces an earlier one of the same sort, so "k1 k2" gives kerbs 2. The Words
// object serves only to report an unknown option.
PieceOptions piece_options(Words& w, const std::vector<std::string>& words) {
    PieceOptions o;
    for (const std::string& s : words) {
        if (s == "r" || s == "l") {
            o.side = s;
        } else if (s == "rail") {
            o.rail = 1;
        } else if (s == "norail") {
            o.rail = 0;
        } else if (s.size() == 2 && s[0] == 'k' && s[1] >= '0' && s[1] <= '3') {
            o.kerbs = s[1] - '0';
        } else {
            w.fail("unknown piece option \"" + s + "\" (r, l, rail, norail, k0 to k3)");
        }
    }
    return o;
}

// One lane line: pieces separated by commas, each "[N*]kind [options]".
void parse_pieces(TrackSpec& t, std::vector<PieceSpec>& into, int line, const std::string& text,
                  PieceOptions& set) {
    // `set` belongs to the caller and is changed here, so a "set" item affects the pieces after
    // it, also on later lines of the same lane. With "set k2, turn3, turn3 k0" the first turn gets
    // kerbs 2 and the second 0.
    std::stringstream items(text);
    for (std::string item; std::getline(items, item, ',');) {
        std::vector<std::string> words = split_words(item);
        // Empty items are skipped, so a trailing comma or an empty text is no error.
        if (words.empty()) continue;
        Words w(t, line, words);
        std::string head = words[0];
        if (head == "set") {
            const PieceOptions o = piece_options(w, {words.begin() + 1, words.end()});
            if (o.side) set.side = o.side;
            if (o.kerbs) set.kerbs = o.kerbs;
            if (o.rail) set.rail = o.rail;
            continue;
        }
        int times = 1;
        // "3*turn3 k1" has its star at index 1: the part before it gives times = 3, the part after
        // it becomes the kind, and three equal pieces with kerbs 1 are added.
        if (const auto star = head.find('*'); star != std::string::npos) {
            const auto n = to_int(head.substr(0, star));
            if (!n || *n < 1 || *n > 64) w.fail("bad repeat count in \"" + head + "\"");
            times = *n;
            head = head.substr(star + 1);
        }
        const PieceRecordKind* kind = piece_kind(head);
        if (!kind) w.fail("unknown piece kind \"" + head + "\"");
        const PieceOptions o = piece_options(w, {words.begin() + 1, words.end()});
        PieceSpec p;
        p.kind = std::string(kind->name);
        p.code = kind->code;
        p.line = line;
        // A side from "set" counts as given too, so check_junction_sides will not replace it with
        // one worked out from the lane.
        p.side_given = o.side.has_value() || set.side.has_value();
        p.side = o.side.value_or(set.side.value_or("r"));
        // Kerbs and rail from "set" are dropped for pieces that cannot have them, so one "set" can
        // cover a mixed lane. An option written on the piece itself is kept here and refused by
        // the two checks below.
        p.kerbs = o.kerbs.value_or(takes_kerbs(p.code) ? set.kerbs.value_or(0) : 0);
        p.rail = o.rail.value_or(is_turn_code(p.code) ? set.rail.value_or(0) : 0);
        if (p.kerbs > 0 && !takes_kerbs(p.code)) w.fail(head + " has no kerbs");
        if (p.rail > 0 && !is_turn_code(p.code)) w.fail(head + " has no guard rail");
        for (int i = 0; i < times; ++i) into.push_back(p);
    }
}

void parse_scenery(TrackSpec& t, int line, const std::vector<std::string>& words) {
    Words w(t, line, words);
    ScenerySpec s;
    s.line = line;
    std::string head = w.word("scenery kind");
    // Without one of these form words the line places a single object, and the word just read is
    // already the kind.
    if (head == "row" || head == "scatter" || head == "beside") {
        s.form = head == "row"       ? SceneryForm::Row
                 : head == "scatter" ? SceneryForm::Scatter
                                     : SceneryForm::Beside;
        head = w.word("scenery kind");
    }
    // The kinds are one word joined by commas with no blanks, since a blank would end the word and
    // leave the rest to be read as coordinates.
    std::stringstream kinds(head);
    for (std::string k; std::getline(kinds, k, ',');) {
        const std::string name = k.rfind("obj_", 0) == 0 ? k : "obj_" + k;
        if (!scenery_info(name)) w.fail("unknown scenery kind \"" + k + "\"");
        s.kinds.push_back(name);
    }
    if (s.kinds.empty()) w.fail("missing scenery kind");
    if (s.kinds.size() > 1 && s.form != SceneryForm::Scatter)
        w.fail("only a scatter takes several kinds");
    if (s.form == SceneryForm::Beside) {
        // beside KIND lane N pieces A-B left|right DIST every STEP
        if (w.word("lane") != "lane") w.fail("expected \"lane\"");
        s.lane = w.whole("lane number", 0, MAX_LANES - 1);
        if (w.word("pieces") != "pieces") w.fail("expected \"pieces\"");
        const std::string range = w.word("piece numbers");
        const auto dash = range.find('-');
        // Without a dash, substr(0, npos) is the whole word and b repeats a: "5" gives 5 to 5,
        // "3-7" gives 3 to 7. A leading minus leaves an empty first part, which to_int refuses.
        // Unlike in a replacement, 0 is allowed, because the start grid is piece 0.
        const auto a = to_int(range.substr(0, dash));
        const auto b = dash == std::string::npos ? a : to_int(range.substr(dash + 1));
        if (!a || !b || *a < 0 || *b < *a) w.fail("bad piece numbers \"" + range + "\"");
        s.first = *a;
        s.last = *b;
        const std::string side = w.word("side");
        if (side != "left" && side != "right") w.fail("the side is left or right");
        // The side becomes the sign of the offset: "left 40" is stored as 40, "right 40" as -40.
        s.offset = w.number("distance") * (side == "left" ? 1 : -1);
        if (w.word("every") != "every") w.fail("expected \"every\"");
        s.step = w.number("step");
        if (s.step < 16) w.fail("the step is at least 16 px");
    } else {
        s.x1 = w.number("x");
        s.y1 = w.number("y");
    }
    if (s.form == SceneryForm::Row || s.form == SceneryForm::Scatter) {
        s.x2 = w.number("x");
        s.y2 = w.number("y");
        s.count = w.whole("count", 1, 400);
    }
    while (!w.done()) {
        const std::string key = w.word("option");
        if (key == "rot") {
            // done() must come first, as peek() may not be called at the end of the line. A bare
            // "rot" then fails in number() with "missing rotation".
            if (!w.done() && w.peek() == "any") {
                w.word("rotation");
                s.any_rot = true;
                continue;
            }
            const double r = w.number("rotation");
            if (!is_heading(r)) w.fail("rotation must be 0, 45, ..., 315");
            s.rot = static_cast<int>(r);
        } else if (key == "variant") {
            s.variant = w.whole("variant", 1, 4);
        } else if (key == "alt") {
            // The form is part of this and the next two tests, so the scatter-only options on any
            // other form end up as unknown options.
            s.alt = true;
        } else if (key == "clear" && s.form == SceneryForm::Scatter) {
            s.clear = w.number("clearance");
        } else if (key == "spacing" && s.form == SceneryForm::Scatter) {
            s.spacing = w.number("spacing");
        } else if (key == "seed" && s.form == SceneryForm::Scatter) {
            s.seed = static_cast<std::uint32_t>(w.whole("seed", 0, 1 << 30));
        } else {
            w.fail("unknown scenery option \"" + key + "\"");
        }
    }
    // Counted before this entry is added, so the first scatter gets 0 and the third 2. Other forms
    // do not count, so adding a row leaves the numbers alone, while a new scatter shifts those of
    // the scatters after it.
    if (s.form == SceneryForm::Scatter)
        s.ordinal = static_cast<int>(
            std::count_if(t.scenery.begin(), t.scenery.end(),
                          [](const ScenerySpec& o) { return o.form == SceneryForm::Scatter; }));
    t.scenery.push_back(std::move(s));
}

// The 45-degree turn of a radius; nullptr for a radius no turn has.
const PieceRecordKind* turn_of_radius(double r) {
    // The hairpin, obj_turn1, is left out: resolve_follow does not resize it but asks for a
    // replacement.
    for (const char* name : {"obj_turn2", "obj_turn3", "obj_turn4", "obj_turn5", "obj_turn6"}) {
        const PieceRecordKind* kind = piece_record_kind(name);
        const TurnKind* turn = kind ? turn_kind(kind->code) : nullptr;
        if (turn && real_eq(turn->radius, r)) return kind;
    }
    return nullptr;
}

// Fills a following lane from its source. The source is resolved first, so chains such as 2 like 1
// like 0 work. A lane with of < 0 is given or already done, and returns at once.
void resolve_follow(TrackSpec& t, int lane, int depth) {
    LaneFollow& f = t.follow[static_cast<std::size_t>(lane)];
    if (f.of < 0) return;
    // Lanes that follow each other in a ring never reach one with of < 0; a chain longer than the
    // number of possible lanes must be such a ring, and this ends the recursion.
    if (depth > MAX_LANES) throw DescriptionError(where(t, f.line) + "lanes follow each other");
    resolve_follow(t, f.of, depth + 1);
    const std::vector<PieceSpec>& src = t.lane[static_cast<std::size_t>(f.of)];
    if (src.empty())
        throw DescriptionError(where(t, f.line) + "lane " + std::to_string(f.of) +
                               " has no pieces to follow");
    const double across = LANE_SPACING * (lane - f.of);  // how far right of the other lane
    std::vector<PieceSpec> out;
    for (std::size_t i = 0; i < src.size(); ++i) {
        // Pieces are numbered with the start grid as 0, which is not in the list, so index 0 is
        // piece 1.
        const int k = static_cast<int>(i) + 1;
        const Replacement* rep = nullptr;
        for (const Replacement& r : f.replace)
            if (r.from == k) rep = &r;
        // The replacement goes in where its range begins and the rest of the range is skipped. For
        // 3-5, i is 2 here, becomes 4, and the loop step makes it 5, which is piece 6. An empty
        // replacement list therefore removes the pieces.
        if (rep) {
            out.insert(out.end(), rep->pieces.begin(), rep->pieces.end());
            i += static_cast<std::size_t>(rep->to - rep->from);
            continue;
        }
        PieceSpec p = src[i];
        // Messages about a copied piece should point at the "like" line of this lane, not at the
        // line of the other lane.
        p.line = f.line;
        if (const TurnKind* turn = turn_kind(p.code)) {
            // A lane further right is on the inside of a right turn and the outside of a left one.
            // For lane 1 following lane 0, across is LANE_SPACING: a right turn's radius shrinks
            // by that much and a left turn's grows by it.
            const double r = turn->radius + (p.side == "l" ? across : -across);
            const PieceRecordKind* kind = turn_of_radius(r);
            if (!kind)
                throw DescriptionError(where(t, f.line) + "lane " + std::to_string(lane) +
                                       " cannot follow piece " + std::to_string(k) +
                                       ": no turn has the radius " +
                                       std::to_string(static_cast<int>(r)));
            p.kind = std::string(kind->name);
            p.code = kind->code;
        } else if (p.code == PIECE_TURN1) {
            throw DescriptionError(where(t, f.line) + "replace the hairpin at piece " +
                                   std::to_string(k) + " in lane " + std::to_string(lane));
        } else if (p.code == PIECE_SWITCH2) {
            // The source's side need not suit this lane, so it is marked as not given.
            // check_junction_sides then picks it for an outer lane and, for a lane in between,
            // demands one, which a replacement piece can state.
            p.side_given = false;
        }
        // The kerb option changes only pieces that already have kerbs, whereas the rail option
        // applies to each copied turn. Replacement pieces took the `continue` above and keep their
        // own values.
        if (f.kerbs && p.kerbs > 0) p.kerbs = *f.kerbs;
        if (f.rail && is_turn_code(p.code)) p.rail = *f.rail;
        out.push_back(p);
    }
    // A range running past the end, such as 8-12 on a lane of ten pieces, has merely ended the
    // loop above. It is refused here, before the new list is stored.
    for (const Replacement& r : f.replace)
        if (r.to > static_cast<int>(src.size()))
            throw DescriptionError(where(t, r.line) + "lane " + std::to_string(f.of) +
                                   " has no piece " + std::to_string(r.to));
    t.lane[static_cast<std::size_t>(lane)] = std::move(out);
    // Marks the lane as resolved, so a later call, direct or through another lane, does not build
    // it again.
    f.of = -1;
}

}  // namespace

TrackSpec parse_description(const fs::path& file) {
    TrackSpec t;
    t.file = file.string();
    std::ifstream in(file);
    if (!in) throw DescriptionError(t.file + ": cannot be read");
    // Nothing sets this back to Header, so header keys must come before the first "lane" or
    // "scenery" line. Lane and scenery blocks may follow in any order.
    enum class Block { Header, Lane, Scenery } block = Block::Header;
    int lane = -1;
    PieceOptions set;
    int line = 0;
    for (std::string text; std::getline(in, text);) {
        // Counted before blank and comment lines are skipped, so messages carry the real line
        // number.
        ++line;
        if (const auto hash = text.find('#'); hash != std::string::npos) text.resize(hash);
        std::vector<std::string> words = split_words(text);
        if (words.empty()) continue;
        Words w(t, line, words);
        // Refers into `words`, which stays intact because Words was given a copy.
        const std::string& key = words[0];
        if (key == "lane") {
            w.word("lane");
            lane = w.whole("lane number", 0, MAX_LANES - 1);
            if (t.lane_given[static_cast<std::size_t>(lane)]) w.fail("lane given twice");
            t.lane_given[static_cast<std::size_t>(lane)] = true;
            // Defaults from "set" end with their lane.
            set = {};
            block = Block::Lane;
            LaneFollow& f = t.follow[static_cast<std::size_t>(lane)];
            if (!w.done() && w.peek() == "like") {
                w.word("like");
                f.of = w.whole("lane number", 0, MAX_LANES - 1);
                // Only the number is stored, as the followed lane may come later in the file.
                // While `of` is not negative, the lines below this one are read as replacements.
                f.line = line;
                if (f.of == lane) w.fail("a lane cannot follow itself");
                std::vector<std::string> rest;
                while (!w.done()) rest.push_back(w.word("option"));
                const PieceOptions o = piece_options(w, rest);
                if (o.side) w.fail("a following lane takes its sides from the other lane");
                f.kerbs = o.kerbs;
                f.rail = o.rail;
                continue;
            }
            std::string rest;
            while (!w.done()) rest += w.word("piece") + " ";
            parse_pieces(t, t.lane[static_cast<std::size_t>(lane)], line, rest, set);
            continue;
        }
        if (key == "scenery") {
            w.word("scenery");
            w.end();
            block = Block::Scenery;
            continue;
        }
        if (block == Block::Lane && t.follow[static_cast<std::size_t>(lane)].of >= 0) {
            // "piece K: pieces" or "pieces A-B: pieces"
            const auto colon = text.find(':');
            if ((key != "piece" && key != "pieces") || colon == std::string::npos)
                w.fail(
                    "a following lane lists replacements: \"piece K: ...\" or \"pieces A-B: ...\"");
            // The key is exactly "piece" or "pieces" here, so the colon lies behind it and the
            // length cannot wrap below zero. "pieces 3-5: turn2" leaves " 3-5 " without its last
            // blank, which must split into one word; "3 - 5" is refused.
            const std::string range =
                text.substr(text.find(key) + key.size(), colon - text.find(key) - key.size());
            const std::vector<std::string> r = split_words(range);
            if (r.size() != 1) w.fail("bad piece number");
            Replacement rep;
            rep.line = line;
            const auto dash = r[0].find('-');
            const auto a = to_int(r[0].substr(0, dash));
            const auto b = dash == std::string::npos ? a : to_int(r[0].substr(dash + 1));
            if (!a || !b || *a < 1 || *b < *a) w.fail("bad piece number \"" + r[0] + "\"");
            rep.from = *a;
            rep.to = *b;
            // Starts empty for each replacement line, so a "set" there reaches no further than
            // that line.
            PieceOptions none;
            parse_pieces(t, rep.pieces, line, text.substr(colon + 1), none);
            t.follow[static_cast<std::size_t>(lane)].replace.push_back(std::move(rep));
            continue;
        }
        if (block == Block::Lane) {
            parse_pieces(t, t.lane[static_cast<std::size_t>(lane)], line, text, set);
            continue;
        }
        if (block == Block::Scenery) {
            parse_scenery(t, line, words);
            continue;
        }
        // Steps over the key, so that the branches below start at its first value.
        w.word("key");
        if (key == "track") {
            t.name = w.word("track name");
            if (!w.done()) {
                if (w.word("in") != "in") w.fail("expected \"in included\" or \"in copy\"");
                t.folder = w.word("folder");
                if (t.folder != "included" && t.folder != "copy")
                    w.fail("the folder is included or copy");
            }
            // The name must already be in the form shipped_track_name gives; it is refused, not
            // converted.
            if (!is_plain_track_name(t.name) || shipped_track_name(t.name) != t.name)
                w.fail("a shipped track is stored in lower case with underscores: " + t.name);
        } else if (key == "lanes") {
            t.lanes = w.whole("lane count", 1, MAX_LANES);
        } else if (key == "ground") {
            t.ground = w.whole("ground", 0, 3);
        } else if (key == "kerb_colour") {
            t.kerb_colour = w.whole("kerb colour", 0, 3);
        } else if (key == "rail_colour") {
            t.rail_colour = w.whole("rail colour", 0, 3);
        } else if (key == "start") {
            t.start_x = w.number("start x");
            t.start_y = w.number("start y");
            if (w.word("heading") != "heading") w.fail("expected \"heading\"");
            t.start_dir = w.number("start heading");
            // Odd heading numbers are the diagonals, such as 45 degrees, at which a track cannot
            // start.
            if (!is_heading(t.start_dir) || heading_number(t.start_dir) % 2 == 1)
                w.fail("the start heading is 0, 90, 180 or 270");
            t.has_start = true;
        } else if (key == "preview") {
            t.preview_x = w.number("preview x");
            t.preview_y = w.number("preview y");
            if (!w.done()) {
                if (w.word("zoom") != "zoom") w.fail("expected \"zoom\"");
                t.zoom = w.whole("zoom level", 0, 3);
            }
            t.has_preview = true;
        } else {
            w.fail("unknown key \"" + key + "\"");
        }
        w.end();
    }
    if (t.name.empty()) throw DescriptionError(t.file + ": no \"track\" line");
    // The "lanes" key refuses 0, so 0 here can only mean that the line was absent.
    if (t.lanes == 0) throw DescriptionError(t.file + ": no \"lanes\" line");
    if (!t.has_start) throw DescriptionError(t.file + ": no \"start\" line");
    // Must run before the checks below, since a following lane has no pieces until it is resolved.
    // Lanes beyond the lane count are resolved as well and refused afterwards.
    for (int n = 0; n < MAX_LANES; ++n) resolve_follow(t, n, 0);
    for (int n = 0; n < MAX_LANES; ++n) {
        const bool wanted = n < t.lanes;
        if (wanted && t.lane[static_cast<std::size_t>(n)].empty())
            throw DescriptionError(t.file + ": lane " + std::to_string(n) + " has no pieces");
        if (!wanted && t.lane_given[static_cast<std::size_t>(n)])
            throw DescriptionError(t.file + ": lane " + std::to_string(n) +
                                   " is beyond the lane count");
    }
    if (!t.has_preview) {
        t.preview_x = t.start_x;
        t.preview_y = t.start_y;
    }
    return t;
}

// Junction sides follow from the lane as the editor gives them; what the reader would refuse is
// refused here.
void check_junction_sides(TrackSpec& t) {
    for (int n = 0; n < t.lanes; ++n) {
        for (PieceSpec& p : t.lane[static_cast<std::size_t>(n)]) {
            // Lane 0 is the leftmost. The single-lane case is refused next for both junction
            // kinds, so past that check a junction's lane is never first and last at once.
            const bool first = n == 0, last = n == t.lanes - 1;
            if ((p.code == PIECE_SWITCH2 || p.code == PIECE_SWITCH3) && t.lanes == 1)
                throw DescriptionError(where(t, p.line) + "a junction needs a second lane");
            // On a track with two lanes both are outer ones, so this kind needs at least three.
            if (p.code == PIECE_SWITCH3 && (first || last))
                throw DescriptionError(where(t, p.line) +
                                       "a two-sided junction lies between two lanes");
            if (p.code != PIECE_SWITCH2) continue;
            // An outer lane has a neighbour on one side only, which settles the side: right from
            // lane 0, left from the last lane.
            if (!p.side_given) {
                if (first) p.side = "r";
                if (last) p.side = "l";
                if (!first && !last)
                    throw DescriptionError(where(t, p.line) + "give the junction's side");
            }
            // Catches a side that was written out, or came from "set", and points away from the
            // neighbouring lanes; the sides chosen above pass.
            if ((first && p.side == "l") || (last && p.side == "r"))
                throw DescriptionError(where(t, p.line) + "the junction leads out of the lanes");
        }
    }
}

}  // namespace sr::lay
