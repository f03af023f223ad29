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
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless_session.hpp"
#include "editor/closure.hpp"
#include "editor/placement.hpp"
#include "engine/assets.hpp"
#include "engine/collision.hpp"
#include "engine/real.hpp"
#include "engine/sprite_holder.hpp"
#include "game/game.hpp"
#include "game/game_constants.hpp"
#include "game/rooms.hpp"
#include "platform/sfml/sfml_platform.hpp"
#include "track/headings.hpp"
#include "track/obj_bitar.hpp"
#include "track/obj_natur_parent.hpp"
#include "track/passage.hpp"
#include "track/piece_geometry.hpp"
#include "track/scenery_table.hpp"
#include "trackfile/minimap.hpp"
#include "trackfile/track_checks.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/track_pictures.hpp"

namespace {

namespace fs = std::filesystem;
using namespace sr;

// ===================================== descriptions =====================================

struct PieceSpec {
    std::string kind;  // "obj_rak3"
    int code = 0;
    std::string side = "r";
    bool side_given = false;
    int kerbs = KERBS_NONE;
    int rail = 0;
    int line = 0;
};

enum class SceneryForm { One, Row, Scatter, Beside };

struct ScenerySpec {
    SceneryForm form = SceneryForm::One;
    std::vector<std::string> kinds;  // one kind, or the kinds a scatter picks from in turn
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int count = 1;
    int rot = 0;
    bool any_rot = false;  // each object of a scatter turned at random
    int variant = 1;       // tyre wall 1 to 4
    bool alt = false;      // obj_tree1's second picture
    double clear = -1;     // scatter: free ground kept around the track (-1: by kind)
    double spacing = 0;    // scatter: distance kept from other scenery
    std::uint32_t seed = 1;
    int ordinal = 0;  // scatter: its number among the track's scatters (with the seed, its draw)
    // beside: along pieces first..last of a lane, this far to its left (negative: right) of the
    // centre line, one object every `step` px, turned with the lane
    int lane = 0, first = 0, last = 0;
    double offset = 0, step = 0;
    int line = 0;
};

// A lane laid like another one beside it: the same pieces, each 45-degree turn one size smaller
// per lane on the inside of the turn and one size larger on the outside, with some of the pieces
// (counted as in the other lane, the start grid being piece 0) replaced.
struct Replacement {
    int from = 0, to = 0;
    std::vector<PieceSpec> pieces;
    int line = 0;
};
struct LaneFollow {
    int of = -1;  // the lane it follows; -1: its pieces are given
    std::optional<int> kerbs;
    std::optional<int> rail;
    std::vector<Replacement> replace;
    int line = 0;
};

struct TrackSpec {
    std::string file;  // the description's path, for messages
    std::string name;
    std::string folder = "included";
    int lanes = 0;
    int ground = 0, kerb_colour = 0, rail_colour = 0;
    bool has_start = false;
    double start_x = 0, start_y = 0, start_dir = 0;
    bool has_preview = false;
    double preview_x = 0, preview_y = 0;
    int zoom = 3;
    std::array<std::vector<PieceSpec>, MAX_LANES> lane;
    std::array<bool, MAX_LANES> lane_given{};
    std::array<LaneFollow, MAX_LANES> follow{};
    std::vector<ScenerySpec> scenery;
};

class DescriptionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::string where(const TrackSpec& t, int line) {
    return t.file + ":" + std::to_string(line) + ": ";
}

std::vector<std::string> split_words(std::string_view s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == ' ' || c == '\t' || c == '\r') {
            if (!cur.empty()) out.push_back(std::move(cur));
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
    if (ec != std::errc() || p != w.data() + w.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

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
    Words(const TrackSpec& t, int line, std::vector<std::string> w)
        : t_(t), line_(line), w_(std::move(w)) {}
    bool done() const { return i_ >= w_.size(); }
    const std::string& peek() const { return w_[i_]; }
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
    int whole(const char* what, int lo, int hi) {
        const std::string w = word(what);
        const auto v = to_int(w);
        if (!v || *v < lo || *v > hi)
            fail(std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " +
                 std::to_string(hi) + ": " + w);
        return *v;
    }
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
    std::size_t i_ = 0;
};

// "rak3" or "obj_rak3" to the piece kind's object name and code.
const PieceRecordKind* piece_kind(const std::string& w) {
    const std::string name = w.rfind("obj_", 0) == 0 ? w : "obj_" + w;
    return piece_record_kind(name);
}

bool takes_kerbs(int code) {
    return code != PIECE_TURN1 && code != PIECE_GRID1 && code != PIECE_RAKN;
}

// The options that follow a piece or the "set" of a lane: r, l, rail, norail, k0 to k3.
struct PieceOptions {
    std::optional<std::string> side;
    std::optional<int> kerbs;
    std::optional<int> rail;
};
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
    std::stringstream items(text);
    for (std::string item; std::getline(items, item, ',');) {
        std::vector<std::string> words = split_words(item);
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
        p.side_given = o.side.has_value() || set.side.has_value();
        p.side = o.side.value_or(set.side.value_or("r"));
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
    if (head == "row" || head == "scatter" || head == "beside") {
        s.form = head == "row"       ? SceneryForm::Row
                 : head == "scatter" ? SceneryForm::Scatter
                                     : SceneryForm::Beside;
        head = w.word("scenery kind");
    }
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
        const auto a = to_int(range.substr(0, dash));
        const auto b = dash == std::string::npos ? a : to_int(range.substr(dash + 1));
        if (!a || !b || *a < 0 || *b < *a) w.fail("bad piece numbers \"" + range + "\"");
        s.first = *a;
        s.last = *b;
        const std::string side = w.word("side");
        if (side != "left" && side != "right") w.fail("the side is left or right");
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
    if (s.form == SceneryForm::Scatter)
        s.ordinal = static_cast<int>(
            std::count_if(t.scenery.begin(), t.scenery.end(),
                          [](const ScenerySpec& o) { return o.form == SceneryForm::Scatter; }));
    t.scenery.push_back(std::move(s));
}

// The 45-degree turn of a radius; nullptr for a radius no turn has.
const PieceRecordKind* turn_of_radius(double r) {
    for (const char* name : {"obj_turn2", "obj_turn3", "obj_turn4", "obj_turn5", "obj_turn6"}) {
        const PieceRecordKind* kind = piece_record_kind(name);
        const TurnKind* turn = kind ? turn_kind(kind->code) : nullptr;
        if (turn && real_eq(turn->radius, r)) return kind;
    }
    return nullptr;
}

void resolve_follow(TrackSpec& t, int lane, int depth) {
    LaneFollow& f = t.follow[static_cast<std::size_t>(lane)];
    if (f.of < 0) return;
    if (depth > MAX_LANES) throw DescriptionError(where(t, f.line) + "lanes follow each other");
    resolve_follow(t, f.of, depth + 1);
    const std::vector<PieceSpec>& src = t.lane[static_cast<std::size_t>(f.of)];
    if (src.empty())
        throw DescriptionError(where(t, f.line) + "lane " + std::to_string(f.of) +
                               " has no pieces to follow");
    const double across = LANE_SPACING * (lane - f.of);  // how far right of the other lane
    std::vector<PieceSpec> out;
    for (std::size_t i = 0; i < src.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const Replacement* rep = nullptr;
        for (const Replacement& r : f.replace)
            if (r.from == k) rep = &r;
        if (rep) {
            out.insert(out.end(), rep->pieces.begin(), rep->pieces.end());
            i += static_cast<std::size_t>(rep->to - rep->from);
            continue;
        }
        PieceSpec p = src[i];
        p.line = f.line;
        if (const TurnKind* turn = turn_kind(p.code)) {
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
            p.side_given = false;
        }
        if (f.kerbs && p.kerbs > 0) p.kerbs = *f.kerbs;
        if (f.rail && is_turn_code(p.code)) p.rail = *f.rail;
        out.push_back(p);
    }
    for (const Replacement& r : f.replace)
        if (r.to > static_cast<int>(src.size()))
            throw DescriptionError(where(t, r.line) + "lane " + std::to_string(f.of) +
                                   " has no piece " + std::to_string(r.to));
    t.lane[static_cast<std::size_t>(lane)] = std::move(out);
    f.of = -1;
}

TrackSpec parse_description(const fs::path& file) {
    TrackSpec t;
    t.file = file.string();
    std::ifstream in(file);
    if (!in) throw DescriptionError(t.file + ": cannot be read");
    enum class Block { Header, Lane, Scenery } block = Block::Header;
    int lane = -1;
    PieceOptions set;
    int line = 0;
    for (std::string text; std::getline(in, text);) {
        ++line;
        if (const auto hash = text.find('#'); hash != std::string::npos) text.resize(hash);
        std::vector<std::string> words = split_words(text);
        if (words.empty()) continue;
        Words w(t, line, words);
        const std::string& key = words[0];
        if (key == "lane") {
            w.word("lane");
            lane = w.whole("lane number", 0, MAX_LANES - 1);
            if (t.lane_given[static_cast<std::size_t>(lane)]) w.fail("lane given twice");
            t.lane_given[static_cast<std::size_t>(lane)] = true;
            set = {};
            block = Block::Lane;
            LaneFollow& f = t.follow[static_cast<std::size_t>(lane)];
            if (!w.done() && w.peek() == "like") {
                w.word("like");
                f.of = w.whole("lane number", 0, MAX_LANES - 1);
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
        w.word("key");
        if (key == "track") {
            t.name = w.word("track name");
            if (!w.done()) {
                if (w.word("in") != "in") w.fail("expected \"in included\" or \"in copy\"");
                t.folder = w.word("folder");
                if (t.folder != "included" && t.folder != "copy")
                    w.fail("the folder is included or copy");
            }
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
    if (t.lanes == 0) throw DescriptionError(t.file + ": no \"lanes\" line");
    if (!t.has_start) throw DescriptionError(t.file + ": no \"start\" line");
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
            const bool first = n == 0, last = n == t.lanes - 1;
            if ((p.code == PIECE_SWITCH2 || p.code == PIECE_SWITCH3) && t.lanes == 1)
                throw DescriptionError(where(t, p.line) + "a junction needs a second lane");
            if (p.code == PIECE_SWITCH3 && (first || last))
                throw DescriptionError(where(t, p.line) +
                                       "a two-sided junction lies between two lanes");
            if (p.code != PIECE_SWITCH2) continue;
            if (!p.side_given) {
                if (first) p.side = "r";
                if (last) p.side = "l";
                if (!first && !last)
                    throw DescriptionError(where(t, p.line) + "give the junction's side");
            }
            if ((first && p.side == "l") || (last && p.side == "r"))
                throw DescriptionError(where(t, p.line) + "the junction leads out of the lanes");
        }
    }
}

// ===================================== laying =====================================

struct Options {
    fs::path out = ".";
    bool pictures = true;
    bool write = true;
    bool quiet = false;
    fs::path overview;  // when set: a picture of the whole room per track, to look at
    bool list = false;  // print every lane's pieces with their numbers
};

struct Problems {
    std::vector<std::string> list;
    void add(std::string s) { list.push_back(std::move(s)); }
    bool empty() const { return list.empty(); }
};

struct LaidTrack {
    std::array<int, MAX_LANES> nr{};
    OpenEnd lane0_end;
    int course_done = 0;
    int gridspots = 0;
    int scenery = 0;
    std::set<int> codes;
    std::set<int> kerb_settings;
    bool rails = false;
    double lap = 0;  // lane 0's length along its left slot
    Box extent;      // of all pieces
};

// Lays every lane piece by piece at its open end, as the editor lays them while a file is being
// read: no probes, the kerbs and rails of the description.
void lay_lanes(Game& game, const TrackSpec& t, LaidTrack& out, Problems& problems) {
    Globals& g = game.g;
    const double gridx = std::fmod(t.start_x, TRACK_UNIT), gridy = std::fmod(t.start_y, TRACK_UNIT);
    lay_start_grid(game, t.start_x, t.start_y, t.start_dir, "r", t.lanes);
    for (int n = 0; n < t.lanes; ++n) {
        const TrackPoint p = start_grid_origin(t.start_x, t.start_y, t.start_dir, n);
        OpenEnd end{p.x, p.y, normalize_heading(t.start_dir), 0, 0};
        int k = 1;
        for (const PieceSpec& want : t.lane[static_cast<std::size_t>(n)]) {
            FillerRest rest;
            if (want.code == PIECE_RAKN) {
                rest = filler_rest(end.dir, end.x, end.y, gridx, gridy, t.start_dir);
                if (!rest.place) {
                    problems.add(where(t, want.line) + "lane " + std::to_string(n) +
                                 ": no filler fits here (diagonal heading, or already on the "
                                 "grid)");
                    continue;
                }
            }
            const LaidPiece laid =
                lay_piece(game, n, k, want.code, want.side, end, rest.xrest, rest.yrest);
            if (!laid.piece) {
                problems.add(where(t, want.line) + want.kind + " cannot be laid here");
                continue;
            }
            laid.piece->antal_kerbs = want.kerbs;
            laid.piece->ril = want.rail;
            out.codes.insert(want.code);
            if (want.kerbs > 0) out.kerb_settings.insert(want.kerbs);
            if (want.rail > 0) out.rails = true;
            end = laid.end;
            ++k;
        }
        out.nr[static_cast<std::size_t>(n)] = k;
        g.lane_bitar[static_cast<std::size_t>(n)] = k;
        if (n == 0) out.lane0_end = end;
    }
}

double row_length(const obj_bitar& p, int row) {
    const auto& xs = p.ptx[static_cast<std::size_t>(row)];
    const auto& ys = p.pty[static_cast<std::size_t>(row)];
    double len = 0;
    for (std::size_t i = 1; i < xs.size(); ++i)
        len += std::hypot(xs[i] - xs[i - 1], ys[i] - ys[i - 1]);
    return len;
}

// Two pieces lie on each other. Straight pieces on the axis headings are boxes; those of parallel
// lanes touch, and after a diagonal stretch their edges sit at fractions of a pixel where rounding
// must not count as an overlap.
bool pieces_overlap(const Assets& assets, const obj_bitar& a, const obj_bitar& b) {
    const Shape sa = instance_shape(assets, a), sb = instance_shape(assets, b);
    if (!sa.valid() || !sb.valid()) return false;
    auto boxed = [](const Shape& s) { return s.mask->box && s.sina == 0; };
    if (boxed(sa) && boxed(sb))
        return real_lt(sa.box.left, sb.box.right) && real_lt(sb.box.left, sa.box.right) &&
               real_lt(sa.box.top, sb.box.bottom) && real_lt(sb.box.top, sa.box.bottom);
    return shapes_meet(sa, sb);
}

// What the editor would refuse or not finish: open lanes, unpaired junctions, pieces on top of
// each other or outside the build area.
void check_track(Game& game, const TrackSpec& t, LaidTrack& out, Problems& problems) {
    const Globals& g = game.g;
    const Assets& assets = game.assets();
    for (int n = 0; n < t.lanes; ++n) {
        const int count = out.nr[static_cast<std::size_t>(n)];
        if (lane_closed(game, n, count)) continue;
        const obj_bitar* first = game.world().get<obj_bitar>(g.bi_at(n, 0));
        const obj_bitar* last = game.world().get<obj_bitar>(g.bi_at(n, count - 1));
        std::ostringstream msg;
        msg << t.file << ": lane " << n << " does not close";
        if (first && last && !first->ptx[0].empty() && !last->ptx[0].empty()) {
            const TrackPoint start = start_grid_origin(t.start_x, t.start_y, t.start_dir, n);
            const OpenEnd end = open_end_of(*last);
            const double sl = 256;
            const int h = heading_number_normalized(t.start_dir);
            const double fx = h == 0 ? 1 : h == 4 ? -1 : 0, fy = h == 2 ? -1 : h == 6 ? 1 : 0;
            msg << ": its open end is (" << end.x << ", " << end.y << ") heading " << end.dir
                << ", its start grid begins at (" << start.x - sl * fx << ", " << start.y - sl * fy
                << ") heading " << t.start_dir << "; gap of the left slot ("
                << last->ptx[0].back() - first->ptx[0].front() << ", "
                << last->pty[0].back() - first->pty[0].front() << ")";
        }
        problems.add(msg.str());
    }
    std::vector<const obj_bitar*> pieces;
    for (const obj_bitar& p : game.world().each<obj_bitar>()) pieces.push_back(&p);
    for (const obj_bitar* p : pieces)
        if ((p->index == PIECE_SWITCH2 || p->index == PIECE_SWITCH3) && !junction_paired(game, *p))
            problems.add(t.file + ": the junction at (" + std::to_string(p->x) + ", " +
                         std::to_string(p->y) + ") has no junction beside it");
    for (const UnpairedJunction& j : unpaired_junctions(game))
        problems.add(t.file + ": the loading screen would not race it: the junction at lane " +
                     std::to_string(j.lane) + ", piece " + std::to_string(j.piece) +
                     ", toward the " + (j.side == JunctionSide::Left ? "left" : "right") + ": " +
                     j.why);
    const RoomDef& room = game.world().room();
    auto lane_of = [&](const obj_bitar* p) {
        char at[64];
        std::snprintf(at, sizeof at, " at (%.1f, %.1f)", p->x, p->y);
        for (int n = 0; n < MAX_LANES; ++n)
            for (int k = 0; k < out.nr[static_cast<std::size_t>(n)]; ++k)
                if (g.bi_at(n, k) == p->id())
                    return std::to_string(n) + "/" + std::to_string(k) + at;
        return std::string("?") + at;
    };
    out.extent = Box{1e300, 1e300, -1e300, -1e300};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Box b = instance_box(assets, *pieces[i]);
        out.extent.left = std::min(out.extent.left, b.left);
        out.extent.top = std::min(out.extent.top, b.top);
        out.extent.right = std::max(out.extent.right, b.right);
        out.extent.bottom = std::max(out.extent.bottom, b.bottom);
        if (b.left < BUILD_MARGIN_X || b.right > room.width - BUILD_MARGIN_X ||
            b.top < BUILD_MARGIN_Y || b.bottom > room.height - BUILD_MARGIN_Y)
            problems.add(t.file + ": piece " + lane_of(pieces[i]) + " (" +
                         std::string(pieces[i]->kind_name()) + ") leaves the build area");
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            if (pieces_overlap(assets, *pieces[i], *pieces[j]))
                problems.add(t.file + ": piece " + lane_of(pieces[i]) + " (" +
                             std::string(pieces[i]->kind_name()) + ") lies on piece " +
                             lane_of(pieces[j]) + " (" + std::string(pieces[j]->kind_name()) + ")");
    }
    out.course_done = circuit_closed(game, t.lanes, out.nr);
    out.gridspots = track_grid_spots(game, out.nr);
    for (int k = 0; k < out.nr[0]; ++k)
        if (const obj_bitar* p = game.world().get<obj_bitar>(g.bi_at(0, k)))
            out.lap += row_length(*p, SPAR_LEFT);
}

// ---- scenery ----

double snap(double v) {
    return std::round(v / SCENERY_GRID) * SCENERY_GRID;
}

class SceneryPlacer {
  public:
    SceneryPlacer(Game& game, const TrackSpec& t, Problems& problems)
        : game(game), t(t), problems(problems) {}

    Game& game;
    const TrackSpec& t;
    Problems& problems;
    int serial = 0;
    std::vector<std::pair<double, double>> placed;

    bool is_ground_cover(const std::string& kind) const { return kind.rfind("obj_mark", 0) == 0; }
    bool is_tree(const std::string& kind) const { return kind.rfind("obj_tree", 0) == 0; }

    // Creates the object as a track reader does: its serial number, position, rotation and the
    // frame the editor would have given it.
    obj_natur_parent* create(const std::string& kind, double x, double y, int rot, int variant,
                             bool alt, bool on_grid = true) {
        const SceneryInfo* info = scenery_info(kind);
        Instance* inst = game.world().create_by_name(kind, 0, 0);
        auto* s = dynamic_cast<obj_natur_parent*>(inst);
        if (!s || !info) {
            if (inst) game.world().destroy(*inst);
            return nullptr;
        }
        s->nr = ++serial;
        s->x = on_grid ? snap(x) : std::round(x);
        s->y = on_grid ? snap(y) : std::round(y);
        s->image_angle = info->turns ? rot : 0;
        switch (info->frame_rule) {
            case PlacedFrame::Fixed:
                s->image_index = info->frame;
                break;
            case PlacedFrame::TreeRandom:
                s->image_index = alt ? 6 : 0;
                break;
            case PlacedFrame::TyreWall:
                s->image_index = rot / 45 + 8 * (variant - 1);
                break;
            case PlacedFrame::Fence:
                s->image_index = rot / 45;
                break;
        }
        placed.emplace_back(s->x, s->y);
        return s;
    }

    bool meets_track(const Instance& s) {
        const Assets& a = game.assets();
        for (const obj_bitar& p : game.world().each<obj_bitar>())
            if (instances_meet(a, s, p)) return true;
        return false;
    }

    bool near_track(double x, double y, double clear) {
        const Assets& a = game.assets();
        for (const obj_bitar& p : game.world().each<obj_bitar>())
            if (shape_meets_circle(instance_shape(a, p), x, y, clear)) return true;
        return false;
    }

    bool near_scenery(double x, double y, double spacing) const {
        for (const auto& [px, py] : placed)
            if (std::hypot(px - x, py - y) < spacing) return true;
        return false;
    }

    void place_checked(const ScenerySpec& s, const std::string& kind, double x, double y, int rot,
                       bool on_grid = true) {
        obj_natur_parent* obj = create(kind, x, y, rot, s.variant, s.alt, on_grid);
        if (!obj) return;
        const RoomDef& room = game.world().room();
        if (obj->x < 0 || obj->y < 0 || obj->x > room.width || obj->y > room.height)
            problems.add(where(t, s.line) + kind + " lies outside the room");
        else if (!is_ground_cover(kind) && meets_track(*obj))
            problems.add(where(t, s.line) + kind + " at (" + std::to_string(obj->x) + ", " +
                         std::to_string(obj->y) + ") lies on the track");
    }

    void scatter(const ScenerySpec& s) {
        // The tool's own generator: the same scenery every time a description is laid.
        std::uint32_t h = 2166136261u;
        for (char c : t.name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
        std::mt19937 rng(h ^ (s.seed * 2654435761u) ^
                         (static_cast<std::uint32_t>(s.ordinal) * 40503u));
        auto unit = [&] { return static_cast<double>(rng()) / 4294967296.0; };
        const RoomDef& room = game.world().room();
        int made = 0;
        for (int tries = 0; made < s.count && tries < s.count * 60; ++tries) {
            const std::string& kind = s.kinds[static_cast<std::size_t>(made) % s.kinds.size()];
            const double x = snap(s.x1 + unit() * (s.x2 - s.x1));
            const double y = snap(s.y1 + unit() * (s.y2 - s.y1));
            const int rot = s.any_rot ? 45 * static_cast<int>(rng() % 8) : s.rot;
            const bool alt = s.alt || (kind == "obj_tree1" && rng() % 2 == 1);
            const double clear = s.clear >= 0 ? s.clear : is_tree(kind) ? 72 : 48;
            if (x < 64 || y < 64 || x > room.width - 64 || y > room.height - 64) continue;
            if (near_track(x, y, clear) || near_scenery(x, y, s.spacing)) continue;
            create(kind, x, y, rot, s.variant, alt);
            ++made;
        }
        if (made < s.count)
            std::fprintf(stderr, "%sonly %d of %d scattered objects found room\n",
                         where(t, s.line).c_str(), made, s.count);
    }

    void place(const ScenerySpec& s) {
        switch (s.form) {
            case SceneryForm::One:
                place_checked(s, s.kinds[0], s.x1, s.y1, s.rot);
                break;
            case SceneryForm::Row:
                for (int i = 0; i < s.count; ++i) {
                    const double f = s.count == 1 ? 0 : static_cast<double>(i) / (s.count - 1);
                    place_checked(s, s.kinds[0], s.x1 + f * (s.x2 - s.x1), s.y1 + f * (s.y2 - s.y1),
                                  s.rot);
                }
                break;
            case SceneryForm::Scatter:
                scatter(s);
                break;
            case SceneryForm::Beside:
                beside(s);
                break;
        }
    }

    // Objects along a run of a lane's pieces, measured along its centre line: straights from
    // their entry to their exit, 45-degree turns round their arc; each turned to the lane's
    // heading there (to the nearest 45 degrees) plus the given rotation.
    void beside(const ScenerySpec& s) {
        const Globals& g = game.g;
        double to_next = s.step / 2;  // distance along the run to the next object
        for (int k = s.first; k <= s.last; ++k) {
            const obj_bitar* p = game.world().get<obj_bitar>(g.bi_at(s.lane, k));
            if (!p) {
                problems.add(where(t, s.line) + "lane " + std::to_string(s.lane) +
                             " has no piece " + std::to_string(k));
                return;
            }
            const double d = p->grad;
            const double fx = std::cos(deg_to_rad(d)), fy = -std::sin(deg_to_rad(d));
            if (const TurnKind* turn = turn_kind(p->index)) {
                const bool left = is_left_side(p->way);
                const double from =
                    left ? d - 90 : d + 90;  // angle of the entry seen from the centre
                const double sweep = left ? 45 : -45;
                const double r = turn->radius + (left ? -s.offset : s.offset);
                const double length = turn->radius * PI / 4;
                for (; to_next <= length; to_next += s.step) {
                    const double a = from + sweep * to_next / length;
                    const double heading = left ? a + 90 : a - 90;
                    put(s, p->x + r * std::cos(deg_to_rad(a)), p->y - r * std::sin(deg_to_rad(a)),
                        heading);
                }
                to_next -= length;
                continue;
            }
            const StraightKind* straight = straight_kind(p->index);
            if (!straight) {
                problems.add(where(t, s.line) + "piece " + std::to_string(k) +
                             " is a hairpin: nothing stands beside it");
                return;
            }
            const double length = p->index == PIECE_RAKN ? filler_points(d, p->xlength, p->ylength)
                                                         : straight->length;
            const double ex = p->x - length * fx, ey = p->y - length * fy;  // its entry
            for (; to_next <= length; to_next += s.step)
                put(s, ex + to_next * fx + s.offset * fy, ey + to_next * fy - s.offset * fx, d);
            to_next -= length;
        }
    }

    void put(const ScenerySpec& s, double x, double y, double heading) {
        int rot = static_cast<int>(fmod_floor(std::round(heading / 45) * 45 + s.rot, 360));
        // Boards with writing on them face the right way up.
        if (has_writing(s.kinds[0]) && rot >= 135 && rot <= 225) rot -= 180;
        place_checked(s, s.kinds[0], x, y, rot, false);
    }

    static bool has_writing(const std::string& kind) {
        for (const char* k :
             {"obj_reklam1", "obj_reklam2", "obj_reklam3", "obj_reklam4", "obj_reklam5",
              "obj_reklam6", "obj_reklam7", "obj_50", "obj_100", "obj_150", "obj_200"})
            if (kind == k) return true;
        return false;
    }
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

    SceneryPlacer scenery{game, t, problems};
    g.Loading = 1;
    for (const ScenerySpec& s : t.scenery) scenery.place(s);
    g.Loading = 0;
    laid.scenery = scenery.serial;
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
