// The reader's check: a file that breaks a rule anywhere is refused whole and the track that was
// there stays exactly as it was; the oddities a file may carry are read as the game means them.
#include <functional>

#include "track_file_fixture.hpp"
#include "trackfile/track_reader_parse.hpp"

namespace sr::test::trackfile {
namespace {

using Changes = std::vector<std::pair<std::string, std::string>>;

TrackLines changed(const Changes& changes) {
    TrackLines t = small_track();
    for (const auto& [key, value] : changes) t[key] = value;
    return t;
}

// A game in the editor with a track already read, which every refused file must leave alone.
class RefusalTest : public TrackFileTest {
  protected:
    void SetUp() override {
        open_editor();
        TrackLines prev = small_track();
        prev["ground"] = "1";
        put_track("prev", prev.text());
        ASSERT_TRUE(scr_read_track(game(), "tracks\\", "prev"));
        before_ = state();
    }
    // The file is refused, for the reason given, and nothing changed.
    void expect_refused(const std::string& text, const std::string& reason,
                        const std::string& what) {
        const TrackParseResult r = parse_track_file(text, game().assets());
        EXPECT_FALSE(r.content.has_value()) << what;
        EXPECT_NE(r.error.find(reason), std::string::npos)
            << what << ": refused for \"" << r.error << "\" at line " << r.line;
        put_track("bad", text);
        EXPECT_FALSE(scr_read_track(game(), "tracks\\", "bad")) << what;
        EXPECT_EQ(state(), before_) << what;
    }
    std::string before_;
};

TEST_F(RefusalTest, TheSmallTrackItselfIsAccepted) {
    const TrackParseResult r = parse_track_file(small_track().text(), game().assets());
    EXPECT_TRUE(r.content.has_value()) << r.error << " at line " << r.line;
}

struct RefusedCase {
    Changes changes;
    std::string reason;
};

TEST_F(RefusalTest, EachRuleOfTheCheck) {
    const std::vector<RefusedCase> cases = {
        // the header
        {{{"lanes", "0"}}, "lane count"},
        {{{"lanes", "5"}}, "lane count"},
        {{{"lanes", "1.5"}}, "lane count"},
        {{{"lanes", "two"}}, "lane count is not a number"},
        {{{"lanes", ""}}, "lane count is not a number"},
        {{{"lanes", "inf"}}, "lane count is not a number"},
        {{{"lanes", "nan"}}, "lane count is not a number"},
        {{{"lanes", "1e999"}}, "lane count is not a number"},
        {{{"lanes", "+-2"}}, "lane count is not a number"},
        {{{"rail", "4"}}, "guard-rail colour"},
        {{{"kerb", "-1"}}, "kerb colour"},
        {{{"ground", "0.5"}}, "ground"},
        {{{"this_x", "x"}}, "open end's x is not a number"},
        {{{"this_y", "-inf"}}, "open end's y is not a number"},
        {{{"dir", "360"}}, "open end's heading"},
        {{{"dir", "-45"}}, "open end's heading"},
        {{{"dir", "10"}}, "open end's heading"},
        {{{"temp_x", "nan"}}, "x offset is not a number"},
        {{{"temp_y", "?"}}, "y offset is not a number"},
        {{{"lane", "2"}}, "current lane"},
        {{{"lane", "-1"}}, "current lane"},
        {{{"done", "2"}}, "complete flag"},
        {{{"grid", "0"}}, "grid spots"},
        {{{"grid", "9"}}, "grid spots"},
        // lanes
        {{{"L0.count", "0"}}, "piece count"},
        {{{"L1.count", "1.5"}}, "piece count"},
        {{{"L0.count", "-3"}}, "piece count"},
        {{{"L0.count", "4097"}}, "piece count"},
        {{{"L0.P0.name", "obj_rak1"}}, "not obj_grid1"},
        {{{"L1.P0.name", "obj_grid2"}}, "not obj_grid1"},
        // piece records
        {{{"L0.P1.name", "obj_rak6"}}, "is not a piece"},
        {{{"L0.P1.name", "obj_rakn"}}, "is not a piece"},
        {{{"L0.P1.name", "obj_tree1"}}, "is not a piece"},
        {{{"L0.P1.name", "obj_rakN "}}, "is not a piece"},
        {{{"L0.P2.way", "R"}}, "side"},
        {{{"L0.P2.way", ""}}, "side"},
        {{{"L0.P3.grad", "30"}}, "entry heading"},
        {{{"L0.P3.t_dir", "-315"}}, "exit heading"},
        {{{"L0.P3.ril", "2"}}, "guard-rail flag"},
        {{{"L0.P3.kerbs", "4"}}, "kerbs"},
        {{{"L0.P3.kerbs", "1.5"}}, "kerbs"},
        {{{"L0.P1.extra1", "64"}}, "filler's length"},
        {{{"L0.P1.extra2", "-1"}}, "filler's length"},
        {{{"L0.P1.extra1", "-0.5"}}, "filler's length"},
        {{{"L0.P2.extra1", "5"}}, "junction's number"},
        {{{"L0.P2.extra1", "x"}}, "junction's number is not a number"},
        // junctions that lead out of the lanes
        {{{"L0.P2.way", "l"}}, "out of the track's lanes"},
        {{{"L1.P1.way", "r"}}, "out of the track's lanes"},
        {{{"L0.P2.name", "obj_switch3"}}, "first or the last lane"},
        {{{"lanes", "1"}, {"lane", "0"}}, "track of one lane"},
        // scenery
        {{{"S.count", "-1"}}, "scenery count"},
        {{{"S.count", "1.5"}}, "scenery count"},
        {{{"S.count", "8193"}}, "scenery count"},
        {{{"S1.name", "obj_tree7"}}, "is not scenery"},
        {{{"S2.name", "obj_skugga"}}, "is not scenery"},
        {{{"S2.name", "obj_rak1"}}, "is not scenery"},
        // what else outside input must not bring in
        {{{"L0.P3.x", "inf"}}, "piece's x is not a number"},
        {{{"L0.P3.temp_y", "nan"}}, "piece's y offset is not a number"},
        {{{"S1.x", "-inf"}}, "scenery object's x is not a number"},
        {{{"L0.P3.x", "1e308"}}, "piece's x lies far outside the room"},
        {{{"L0.P2.y", "-19968.5"}}, "piece's y lies far outside the room"},
        {{{"L0.P3.temp_x", "1e300"}}, "piece's x offset lies far outside the room"},
        {{{"this_y", "-1e308"}}, "open end's y lies far outside the room"},
        {{{"temp_x", "20000"}}, "newest piece's x offset lies far outside the room"},
        {{{"S2.y", "1e308"}}, "scenery object's y lies far outside the room"},
        {{{"L0.P1.grad", "45"}, {"L0.P1.t_dir", "45"}}, "diagonal"},
        {{{"L0.P1.extra1", "0"}}, "no length on its heading"},
        {{{"L0.P1.grad", "90"}, {"L0.P1.t_dir", "90"}}, "no length on its heading"},
        {{{"L0.P0.frame", "1"}}, "piece's frame"},
        {{{"L0.P3.frame", "2"}}, "piece's frame"},
        {{{"L0.P3.frame", "-1"}}, "piece's frame"},
        {{{"L0.P3.frame", "0.5"}}, "piece's frame"},
        {{{"L0.P1.frame", "64"}}, "piece's frame"},
        {{{"L0.P3.xscale", "0"}}, "x scale"},
        {{{"L0.P3.yscale", "2"}}, "y scale"},
        {{{"L0.P3.xscale", "-1.5"}}, "x scale"},
        {{{"L0.P4.angle", "10"}}, "hairpin"},
        {{{"S1.angle", "30"}}, "tile strip"},
        {{{"S1.angle", "405"}}, "tile strip"},
        {{{"S1.angle", "-45"}}, "tile strip"},
        {{{"S1.frame", "7"}}, "scenery object's frame"},
        {{{"S2.frame", "32"}}, "scenery object's frame"},
        {{{"S1.frame", "1.5"}}, "scenery object's frame"},
        {{{"L0.P2.extra1", "1"}}, "not its place in its lane"},
        {{{"L1.P1.extra1", "0"}}, "not its place in its lane"},
    };
    for (const RefusedCase& c : cases) {
        std::string what;
        for (const auto& [key, value] : c.changes) what += key + "=\"" + value + "\" ";
        expect_refused(changed(c.changes).text(), c.reason, what);
    }
}

TEST_F(RefusalTest, TruncationAtEveryLine) {
    const TrackLines t = small_track();
    for (std::size_t keep = 0; keep < t.lines.size(); ++keep) {
        TrackLines cut;
        cut.lines.assign(t.lines.begin(), t.lines.begin() + static_cast<std::ptrdiff_t>(keep));
        expect_refused(cut.text(), "the file ends before",
                       "first " + std::to_string(keep) + " lines");
    }
}

TEST_F(RefusalTest, JunkLinesInTheMiddle) {
    const TrackLines t = small_track();
    for (const std::string key : {"ground", "L0.P2.x", "L1", "S1.name", "L1.P1.extra1"}) {
        TrackLines junk = t;
        junk.lines.insert(junk.lines.begin() + static_cast<std::ptrdiff_t>(t.index(key)), "junk");
        expect_refused(junk.text(), "", "junk before " + key);
    }
}

TEST_F(RefusalTest, MissingFileAndFolder) {
    EXPECT_FALSE(scr_read_track(game(), "tracks\\", "no such track"));
    EXPECT_FALSE(scr_read_track(game(), "included\\", "prev"));
    EXPECT_FALSE(scr_read_track(game(), "tracks\\", "..\\..\\etc\\passwd"));
    std::filesystem::create_directories(dir() / "tracks" / "folder.map");
    EXPECT_FALSE(scr_read_track(game(), "tracks\\", "folder"));
    EXPECT_EQ(state(), before_);
}

TEST_F(RefusalTest, MorePiecesOrSceneryThanARoomHolds) {
    // Lane 0 of MAX_LANE_PIECES straights is read; one more is refused.
    auto lane_of = [](int pieces) {
        TrackLines t;
        for (const std::string v : {"1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "4"})
            t.lines.push_back(v);
        t.lines.push_back("");
        t.lines.push_back(std::to_string(pieces));
        for (int k = 0; k < pieces; ++k) {
            t.lines.push_back(k == 0 ? "obj_grid1" : "obj_rak1");
            for (const std::string v :
                 {"0", "0", "0", "1", "1", "0", "r", "0", "0", "0", "0", "0", "0"})
                t.lines.push_back(v);
        }
        return t;
    };
    auto with_scenery = [](TrackLines t, int objects) {
        t.lines.push_back("");
        t.lines.push_back("0");
        t.lines.push_back(std::to_string(objects));
        for (int c = 0; c < objects; ++c)
            for (const std::string v : {"obj_50", "10", "10", "0", "0"}) t.lines.push_back(v);
        return t;
    };
    const TrackLines most = lane_of(MAX_LANE_PIECES);
    EXPECT_TRUE(parse_track_file(with_scenery(most, MAX_SCENERY_OBJECTS).text(), game().assets())
                    .content.has_value());
    expect_refused(with_scenery(lane_of(MAX_LANE_PIECES + 1), 0).text(), "piece count",
                   "one piece too many");
    expect_refused(with_scenery(most, MAX_SCENERY_OBJECTS + 1).text(), "scenery count",
                   "one scenery object too many");
}

struct OddCase {
    std::string what;
    std::function<void(TrackLines&)> edit;
    std::function<void(Globals&, World&)> check;
};

class OddityTest : public TrackFileTest {};

const obj_bitar* piece(const Globals& g, const World& w, int lane, int k) {
    return w.get<obj_bitar>(g.bi_at(lane, k));
}

TEST_F(OddityTest, AcceptedOddities) {
    auto set = [](std::string key, std::string value) {
        return [key, value](TrackLines& t) { t[key] = value; };
    };
    const std::vector<OddCase> cases = {
        {"a lane count with words after it", set("lanes", "2 lanes"),
         [](Globals& g, World&) { EXPECT_EQ(g.nr_of_lanes, 2); }},
        {"blanks, a plus sign, a unit", set("this_x", " \t+1384px"),
         [](Globals& g, World&) { EXPECT_EQ(g.this_x, 1384); }},
        {"a whole number written with a fraction", set("grid", "8.000"),
         [](Globals& g, World&) { EXPECT_EQ(g.gridspots, 8); }},
        {"an exponent", set("this_y", "1.5e3"),
         [](Globals& g, World&) { EXPECT_EQ(g.this_y, 1500); }},
        {"scenery far off the room, within four of its widths", set("S2.x", "-19968"),
         [](Globals&, World& w) { EXPECT_EQ(w.count<obj_natur_parent>(), 2u); }},
        {"a hairpin turned once more", set("L0.P4.angle", "540"),
         [](Globals& g, World& w) { EXPECT_EQ(piece(g, w, 0, 4)->image_angle, 180); }},
        {"a hairpin turned backwards", set("L0.P4.angle", "-90"),
         [](Globals& g, World& w) { EXPECT_EQ(piece(g, w, 0, 4)->image_angle, 270); }},
        {"text on the lines the reader skips",
         [](TrackLines& t) {
             t["L0"] = "lane zero";
             t["L1"] = "12";
             t["S"] = "scenery";
             t["S.nr"] = "many";
         },
         [](Globals& g, World&) { EXPECT_EQ(g.natur_nr, 2); }},
        {"scenery turned a whole turn", set("S1.angle", "360"), nullptr},
        {"a ground cover at an odd angle",
         [](TrackLines& t) {
             t["S1.name"] = "obj_mark1";
             t["S1.angle"] = "30";
             t["S1.frame"] = "2";
         },
         nullptr},
        // The editor lays fillers of fractional length once a lane has run on a diagonal.
        {"a filler of fractional length", set("L0.P1.extra1", "10.980664016243736"),
         [](Globals& g, World& w) { EXPECT_EQ(piece(g, w, 0, 1)->xlength, 10.980664016243736); }},
        {"a filler with its other length set", set("L0.P1.extra2", "63"),
         [](Globals& g, World& w) { EXPECT_EQ(piece(g, w, 0, 1)->ylength, 63); }},
        {"trailing junk after the last record",
         [](TrackLines& t) {
             t.lines.push_back("obj_tree1");
             t.lines.push_back("garbage");
             t.lines.push_back("");
         },
         [](Globals&, World& w) { EXPECT_EQ(w.count<obj_natur_parent>(), 2u); }},
        {"a scenery count of 0 before records", set("S.count", "0"),
         [](Globals& g, World& w) {
             EXPECT_EQ(w.count<obj_natur_parent>(), 0u);
             EXPECT_EQ(g.natur_nr, 0);
         }},
    };
    for (const OddCase& c : cases) {
        TrackLines t = small_track();
        c.edit(t);
        put_track("odd", t.text());
        EXPECT_TRUE(scr_read_track(game(), "tracks\\", "odd")) << c.what;
        if (c.check) c.check(g(), world());
    }
}

TEST_F(OddityTest, LineEndsAreReadAlike) {
    const TrackLines t = small_track();
    std::vector<std::vector<PieceValues>> lanes;
    std::vector<SceneryValues> scenery;
    for (const auto& [eol, final_eol] : std::vector<std::pair<std::string, bool>>{
             {"\n", true}, {"\r\n", true}, {"\n", false}, {"\r\n", false}}) {
        put_track("ends", t.text(eol, final_eol));
        ASSERT_TRUE(scr_read_track(game(), "tracks\\", "ends"));
        std::vector<std::vector<PieceValues>> now = {lane_values(0), lane_values(1)};
        if (lanes.empty()) {
            lanes = now;
            scenery = scenery_values();
            ASSERT_EQ(scenery.size(), 2u);
            EXPECT_EQ(scenery[1].frame, 9);  // the last line, with or without its end
        }
        EXPECT_EQ(now, lanes);
        EXPECT_EQ(scenery_values(), scenery);
    }
}

}  // namespace
}  // namespace sr::test::trackfile
