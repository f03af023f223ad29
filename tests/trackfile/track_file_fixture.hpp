#pragma once
// A headless game in the play room for the tests of the track file: its own temporary folder holds
// `tracks` and `data` and also stands in for the installed folders (`included`, `copy`), so tests
// can put shipped tracks there. Pieces are laid lane by lane where the editor lays them; a stand-in
// editor controller receives what the reader gives the editor.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/headless_session.hpp"
#include "editor/placement.hpp"
#include "game/rooms.hpp"
#include "support/headless_game.hpp"
#include "support/scratch_dir.hpp"
#include "track/obj_bitar.hpp"
#include "track/obj_natur_parent.hpp"
#include "track/piece_geometry.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/track_read_target.hpp"

namespace sr::test::trackfile {

// Stands in for the editor controller: keeps what the reader hands it.
class EditorStandIn : public Kind<EditorStandIn>, public TrackReadTarget {
  public:
    static constexpr std::string_view kName = "Track_maker";
    double temp_x = 0, temp_y = 0;
    int course_done = 0;
    std::array<int, MAX_LANES> nr{};
    int cursor_calls = 0;
    double cursor_x = 0, cursor_y = 0, cursor_dir = 0;

    void track_header(double tx, double ty, int done) override {
        temp_x = tx;
        temp_y = ty;
        course_done = done;
    }
    void lane_count(int lane, int n) override { nr[static_cast<std::size_t>(lane)] = n; }
    void place_cursor(double x, double y, double dir) override {
        ++cursor_calls;
        cursor_x = x;
        cursor_y = y;
        cursor_dir = dir;
    }
    void dump_fields(nlohmann::json& out) const override {
        out["temp_x"] = temp_x;
        out["temp_y"] = temp_y;
        out["course_done"] = course_done;
        out["nr"] = nr;
        out["cursor"] = {cursor_calls, cursor_x, cursor_y, cursor_dir};
    }
};

inline std::uint64_t bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

inline std::string kind_name_of(int code) {
    for (const PieceRecordKind& k : piece_record_kinds())
        if (k.code == code) return std::string(k.name);
    return {};
}

// A track file as its lines, each kept under a key so that a test can change one field.
class TrackLines {
  public:
    void add(const std::string& key, std::string value) {
        at_[key] = lines.size();
        lines.push_back(std::move(value));
    }
    std::size_t index(const std::string& key) const {
        const auto it = at_.find(key);
        EXPECT_NE(it, at_.end()) << "no line " << key;
        return it == at_.end() ? 0 : it->second;
    }
    std::string& operator[](const std::string& key) { return lines[index(key)]; }
    bool has(const std::string& key) const { return at_.count(key) > 0; }

    std::string text(const std::string& eol = "\n", bool final_eol = true) const {
        std::string out;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            out += lines[i];
            if (i + 1 < lines.size() || final_eol) out += eol;
        }
        return out;
    }

    std::vector<std::string> lines;

  private:
    std::map<std::string, std::size_t> at_;
};

// One piece record; keys are prefix + ".name", ".x", ... ".extra1", ".extra2".
struct PieceText {
    std::string name;
    std::string x = "1000", y = "1000", angle = "0", xscale = "1", yscale = "1", frame = "0";
    std::string way = "r", grad = "0", ril = "0", t_dir = "0", temp_x = "0", temp_y = "0",
                kerbs = "0";
    std::vector<std::string> extra = {};
};
inline void add_piece(TrackLines& t, const std::string& prefix, const PieceText& p) {
    t.add(prefix + ".name", p.name);
    t.add(prefix + ".x", p.x);
    t.add(prefix + ".y", p.y);
    t.add(prefix + ".angle", p.angle);
    t.add(prefix + ".xscale", p.xscale);
    t.add(prefix + ".yscale", p.yscale);
    t.add(prefix + ".frame", p.frame);
    t.add(prefix + ".way", p.way);
    t.add(prefix + ".grad", p.grad);
    t.add(prefix + ".ril", p.ril);
    t.add(prefix + ".t_dir", p.t_dir);
    t.add(prefix + ".temp_x", p.temp_x);
    t.add(prefix + ".temp_y", p.temp_y);
    t.add(prefix + ".kerbs", p.kerbs);
    for (std::size_t i = 0; i < p.extra.size(); ++i)
        t.add(prefix + ".extra" + std::to_string(i + 1), p.extra[i]);
}

// A small file that keeps every rule: two lanes; lane 0 holds a start grid, a filler, a
// junction to the right, a turn and a hairpin; lane 1 a start grid and a junction to the left;
// then a tree and a tyre wall. Keys: header "lanes" ... "grid"; lane n "L<n>", "L<n>.count",
// piece b "L<n>.P<b>..."; scenery "S", "S.nr", "S.count", object c "S<c>...".
inline TrackLines small_track() {
    TrackLines t;
    t.add("lanes", "2");
    t.add("rail", "1");
    t.add("kerb", "2");
    t.add("ground", "3");
    t.add("this_x", "1384");
    t.add("this_y", "1000");
    t.add("dir", "0");
    t.add("temp_x", "0");
    t.add("temp_y", "0");
    t.add("lane", "1");
    t.add("done", "0");
    t.add("grid", "8");

    t.add("L0", "");
    t.add("L0.count", "5");
    add_piece(t, "L0.P0", {.name = "obj_grid1"});
    add_piece(t, "L0.P1", {.name = "obj_rakN", .x = "1010", .extra = {"10", "0"}});
    add_piece(t, "L0.P2", {.name = "obj_switch2", .x = "1202", .extra = {"2"}});
    add_piece(t, "L0.P3",
              {.name = "obj_turn2",
               .x = "1202",
               .y = "1096",
               .xscale = "-1",
               .frame = "1",
               .ril = "1",
               .t_dir = "315",
               .temp_x = "67.88225099390856",
               .temp_y = "-67.88225099390856",
               .kerbs = "1"});
    add_piece(t, "L0.P4", {.name = "obj_turn1", .x = "1300", .t_dir = "180"});
    t.add("L1", "");
    t.add("L1.count", "2");
    add_piece(t, "L1.P0", {.name = "obj_grid1", .y = "1064"});
    add_piece(t, "L1.P1",
              {.name = "obj_switch2",
               .x = "1202",
               .y = "1064",
               .yscale = "-1",
               .way = "l",
               .extra = {"1"}});

    t.add("S", "");
    t.add("S.nr", "7");
    t.add("S.count", "2");
    t.add("S1.name", "obj_tree1");
    t.add("S1.x", "800");
    t.add("S1.y", "640");
    t.add("S1.angle", "90");
    t.add("S1.frame", "6");
    t.add("S2.name", "obj_tyrewall");
    t.add("S2.x", "832.5");
    t.add("S2.y", "-20");
    t.add("S2.angle", "0");
    t.add("S2.frame", "9");
    return t;
}

// Lays pieces along one lane where the editor lays them, listing them in the track model.
class LaneLayer {
  public:
    LaneLayer(Game& game, int lane, double x, double y, double dir)
        : game_(game), lane_(lane), x_(x), y_(y), dir_(dir) {
        obj_bitar& p = make(PIECE_GRID1, x, y);
        p.image_angle = dir;
        p.grad = dir;
        p.t_dir = dir;
    }
    // The next piece at the open end; returns it. Kerbs and rails vary from piece to piece so a
    // round trip sees different values.
    obj_bitar& lay(int code, const std::string& lr = "r", double xrest = 0, double yrest = 0) {
        const PiecePlacement at = piece_placement(code, lr, dir_, x_, y_, xrest, yrest);
        EXPECT_TRUE(at.placed) << "code " << code << " at heading " << dir_;
        obj_bitar& p = make(code, at.x, at.y);
        p.image_angle = at.image_angle;
        p.image_xscale = at.image_xscale;
        p.image_yscale = at.image_yscale;
        p.image_index = at.image_index;
        p.way = lr;
        p.grad = dir_;
        p.t_dir = at.t_dir;
        p.temp_x = at.temp_x;
        p.temp_y = at.temp_y;
        p.antal_kerbs = count_ % 4;
        p.ril = is_turn_code(code) || code == PIECE_TURN1 ? count_ % 2 : 0;
        if (code == PIECE_RAKN) {
            p.xlength = xrest;
            p.ylength = yrest;
        }
        x_ = at.x + at.temp_x;
        y_ = at.y + at.temp_y;
        dir_ = at.t_dir;
        return p;
    }
    double open_x() const { return x_; }
    double open_y() const { return y_; }
    double dir() const { return dir_; }
    int count() const { return count_; }

  private:
    obj_bitar& make(int code, double x, double y) {
        Instance* inst = game_.world().create_by_name(kind_name_of(code), x, y);
        auto* p = dynamic_cast<obj_bitar*>(inst);
        EXPECT_NE(p, nullptr) << "code " << code;
        p->nbr = count_;
        game_.g.bi_set(lane_, count_, p->id());
        ++count_;
        game_.g.lane_bitar[static_cast<std::size_t>(lane_)] = count_;
        return *p;
    }
    Game& game_;
    int lane_;
    double x_, y_, dir_;
    int count_ = 0;
};

// What a piece holds, to compare before a write with after a read.
struct PieceValues {
    std::string kind;
    std::array<double, 12> reals{};  // x, y, angle, xscale, yscale, frame, grad, t_dir, temp_x,
                                     // temp_y, xlength, ylength
    std::string way;
    int ril = 0, antal_kerbs = 0, nbr = 0;
    bool operator==(const PieceValues& o) const {
        for (std::size_t i = 0; i < reals.size(); ++i)
            if (bits(reals[i]) != bits(o.reals[i])) return false;
        return kind == o.kind && way == o.way && ril == o.ril && antal_kerbs == o.antal_kerbs &&
               nbr == o.nbr;
    }
};
inline PieceValues values_of(const obj_bitar& p) {
    PieceValues v;
    v.kind = std::string(p.kind_name());
    const bool filler = p.index == PIECE_RAKN;
    const bool junction = p.index == PIECE_SWITCH2 || p.index == PIECE_SWITCH3;
    v.reals = {p.x,
               p.y,
               p.image_angle,
               p.image_xscale,
               p.image_yscale,
               p.image_index,
               p.grad,
               p.t_dir,
               p.temp_x,
               p.temp_y,
               filler ? p.xlength : 0,
               filler ? p.ylength : 0};
    v.way = p.way;
    v.ril = p.ril;
    v.antal_kerbs = p.antal_kerbs;
    v.nbr = junction ? p.nbr : 0;
    return v;
}
inline std::ostream& operator<<(std::ostream& os, const PieceValues& v) {
    os << v.kind << " way " << v.way << " ril " << v.ril << " kerbs " << v.antal_kerbs << " nbr "
       << v.nbr << " [";
    for (double r : v.reals) os << format_track_number(r) << " ";
    return os << "]";
}

struct SceneryValues {
    std::string kind;
    int nr = 0;
    double x = 0, y = 0, angle = 0, frame = 0;
    bool operator==(const SceneryValues& o) const {
        return kind == o.kind && nr == o.nr && bits(x) == bits(o.x) && bits(y) == bits(o.y) &&
               bits(angle) == bits(o.angle) && bits(frame) == bits(o.frame);
    }
};
inline std::ostream& operator<<(std::ostream& os, const SceneryValues& v) {
    return os << v.kind << " #" << v.nr << " (" << v.x << ", " << v.y << ") " << v.angle << " "
              << v.frame;
}

class TrackFileTest : public ::testing::Test {
  protected:
    TrackFileTest() {
        HeadlessOptions o;
        o.storage_dir = dir_;
        o.data_dir = dir_;
        o.seed = 1;
        o.step_clock = true;
        o.record_world = false;
        session_ = std::make_unique<HeadlessSession>(o, shared_assets());
        game().start_game();
        world().goto_room(ROOM_PLAY);
        game().step();
    }

    Game& game() { return session_->game(); }
    Globals& g() { return game().g; }
    World& world() { return game().world(); }
    Storage& storage() { return game().storage(); }
    const std::filesystem::path& dir() const { return dir_; }
    void run(int steps = 1) {
        for (int i = 0; i < steps; ++i) game().step();
    }
    EditorStandIn& open_editor() { return world().create<EditorStandIn>(0, 0); }

    // Puts a file into a folder of the storage (tracks, included, copy), bytes as given.
    void put(const std::string& folder, const std::string& file, const std::string& bytes) {
        std::filesystem::create_directories(dir_ / folder);
        std::ofstream(dir_ / folder / file, std::ios::binary) << bytes;
    }
    void put_track(const std::string& name, const std::string& text) {
        put("tracks", name + ".map", text);
    }
    std::vector<std::string> file_lines(const std::string& path) {
        return storage().read_lines(path).value_or(std::vector<std::string>{});
    }

    std::vector<PieceValues> lane_values(int lane) {
        std::vector<PieceValues> out;
        for (int k = 0; k < g().lane_bitar[static_cast<std::size_t>(lane)]; ++k) {
            const obj_bitar* p = world().get<obj_bitar>(g().bi_at(lane, k));
            EXPECT_NE(p, nullptr) << "lane " << lane << " piece " << k;
            if (p) out.push_back(values_of(*p));
        }
        return out;
    }
    std::vector<SceneryValues> scenery_values() {
        std::vector<SceneryValues> out;
        for (const obj_natur_parent& s : world().each<obj_natur_parent>())
            out.push_back(
                {std::string(s.kind_name()), s.nr, s.x, s.y, s.image_angle, s.image_index});
        return out;
    }
    obj_natur_parent& place_scenery(const std::string& kind, int nr, double x, double y,
                                    double angle, double frame) {
        auto* s = dynamic_cast<obj_natur_parent*>(world().create_by_name(kind, 0, 0));
        EXPECT_NE(s, nullptr) << kind;
        s->nr = nr;
        s->x = x;
        s->y = y;
        s->image_angle = angle;
        s->image_index = frame;
        return *s;
    }

    // Everything a read could change: the globals, every instance with its fields, the ground.
    std::string state() {
        nlohmann::json j = nlohmann::json::object();
        game().dump(j);
        return j.dump() + "|" + world().ground();
    }

  private:
    ScratchDir scratch_{"trackfile"};  // declared first: removed after the session has ended
    const std::filesystem::path dir_ = scratch_.path();
    std::unique_ptr<HeadlessSession> session_;
};

}  // namespace sr::test::trackfile
