// Writing a track and reading it back gives the same track, value for value and bit for bit, in a
// file whose length is what the layout says.
#include <cfloat>
#include <cmath>
#include <limits>
#include <set>

#include "track_file_fixture.hpp"

namespace sr::test::trackfile {
namespace {

// Lines of a file with these record lengths per lane and this many scenery records.
int layout_lines(const std::vector<std::vector<PieceValues>>& lanes, int scenery) {
    int n = TRACK_HEADER_LINES;
    for (const auto& lane : lanes) {
        n += 2;
        for (const PieceValues& p : lane) n += piece_record_lines(p.kind);
    }
    return n + 3 + SCENERY_RECORD_LINES * scenery;
}

using Rows = std::vector<std::pair<RowArray, RowArray>>;
Rows rows_of(const World& world, const Globals& g, int lanes) {
    Rows out;
    for (int n = 0; n < lanes; ++n)
        for (int k = 0; k < g.lane_bitar[static_cast<std::size_t>(n)]; ++k) {
            const obj_bitar* p = world.get<obj_bitar>(g.bi_at(n, k));
            if (p) out.emplace_back(p->ptx, p->pty);
        }
    return out;
}

class RoundTripTest : public TrackFileTest {
  protected:
    // Writes the room's track under `name`, checks the file's length and reads it back.
    void write_and_read(const TrackWriteSource& src, int scenery_records) {
        before_.clear();
        for (int n = 0; n < src.nr_of_lanes; ++n) before_.push_back(lane_values(n));
        rows_before_ = rows_of(world(), g(), src.nr_of_lanes);
        ASSERT_TRUE(scr_write_track(game(), src));
        const auto lines = file_lines("tracks\\" + src.name + ".map");
        EXPECT_EQ(static_cast<int>(lines.size()), layout_lines(before_, scenery_records));
        ASSERT_TRUE(scr_read_track(game(), "tracks\\", src.name));
    }
    void expect_same_lanes(int lanes) {
        ASSERT_EQ(static_cast<int>(before_.size()), lanes);
        for (int n = 0; n < lanes; ++n)
            EXPECT_EQ(lane_values(n), before_[static_cast<std::size_t>(n)]);
        run(2);  // set-up: the rows are built again from what was read
        const Rows after = rows_of(world(), g(), lanes);
        ASSERT_EQ(after.size(), rows_before_.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].first, rows_before_[i].first) << "piece " << i;
            EXPECT_EQ(after[i].second, rows_before_[i].second) << "piece " << i;
        }
    }
    std::vector<std::vector<PieceValues>> before_;
    Rows rows_before_;
};

TEST_F(RoundTripTest, OneLaneTrackIntoTheEditor) {
    LaneLayer lane(game(), 0, 2048, 1472, 0);
    lane.lay(PIECE_RAK3);
    lane.lay(PIECE_TURN2, "r");  // now diagonal: fractional coordinates
    lane.lay(PIECE_RAK2);
    lane.lay(PIECE_TURN2, "r");
    lane.lay(PIECE_RAK1);
    lane.lay(PIECE_GRID2);
    run(2);  // the pieces stand as the editor's do when it saves
    g().nr_of_lanes = 1;
    g().rail_colour = 2;
    g().kerb_colour = 1;
    g().ground = 3;
    g().this_x = lane.open_x();
    g().this_y = lane.open_y();
    g().dir = lane.dir();
    g().lane = 0;
    g().gridspots = 4;
    TrackWriteSource src = track_write_source(game(), "Oval one");
    src.temp_x = 0.1;
    src.temp_y = -45.25483399593904;
    src.course_done = 1;
    g().rail = 1;

    EditorStandIn& editor = open_editor();
    write_and_read(src, 0);
    expect_same_lanes(1);
    EXPECT_EQ(g().nr_of_lanes, 1);
    EXPECT_EQ(g().rail_colour, 2);
    EXPECT_EQ(g().kerb_colour, 1);
    EXPECT_EQ(g().ground, 3);
    EXPECT_EQ(bits(g().this_x), bits(src.this_x));
    EXPECT_EQ(bits(g().this_y), bits(src.this_y));
    EXPECT_EQ(g().dir, 270);
    EXPECT_EQ(g().gridspots, 4);
    EXPECT_EQ(bits(editor.temp_x), bits(0.1));
    EXPECT_EQ(bits(editor.temp_y), bits(-45.25483399593904));
    EXPECT_EQ(editor.course_done, 1);
    EXPECT_EQ(editor.nr[0], 7);
    EXPECT_EQ(g().lane_bitar[0], 7);
    // The newest piece is straight-type: the cursor stands at its origin.
    ASSERT_EQ(editor.cursor_calls, 1);
    EXPECT_EQ(bits(editor.cursor_x), bits(src.this_x));
    EXPECT_EQ(bits(editor.cursor_y), bits(src.this_y));
    EXPECT_EQ(editor.cursor_dir, 270);
    EXPECT_EQ(g().rail, 0);
    EXPECT_EQ(g().Loading, 0);
    EXPECT_EQ(g().loaded_map, "Oval one");
    EXPECT_EQ(world().ground(), "bg_editor3");
    EXPECT_EQ(world().count<obj_bitar>(), 7u);  // the pieces written were replaced, not added to
}

TEST_F(RoundTripTest, EveryPieceKindOnThreeLanesWithScenery) {
    LaneLayer l0(game(), 0, 1600, 1200, 0);
    l0.lay(PIECE_RAKN, "r", 17, 0);
    l0.lay(PIECE_RAK1);
    l0.lay(PIECE_TURN2, "r");
    l0.lay(PIECE_RAK2);
    l0.lay(PIECE_RAK3);
    l0.lay(PIECE_TURN3, "r");
    l0.lay(PIECE_RAK4);
    l0.lay(PIECE_TURN4, "r");
    l0.lay(PIECE_RAK5);
    l0.lay(PIECE_TURN5, "l");
    l0.lay(PIECE_TURN6, "r");
    l0.lay(PIECE_SWITCH1);
    l0.lay(PIECE_SWITCH2, "r");
    l0.lay(PIECE_GRID2);
    l0.lay(PIECE_TURN1, "l");
    l0.lay(PIECE_TURN1, "r");
    LaneLayer l1(game(), 1, 1600, 1264, 0);
    l1.lay(PIECE_SWITCH3);
    l1.lay(PIECE_SWITCH2, "l");
    l1.lay(PIECE_SWITCH2, "r");
    LaneLayer l2(game(), 2, 1600, 1328, 0);
    l2.lay(PIECE_RAKN, "r", 5, 0);
    l2.lay(PIECE_SWITCH2, "l");
    // Scenery numbered with gaps (2, 5 and 9 of 10): deleted objects leave their numbers unused.
    place_scenery("obj_tree1", 5, 100.5, 200, 45, 6);
    place_scenery("obj_tyrewall", 2, 300, -45.25483399593904, 0, 17);
    place_scenery("obj_mark2", 9, 4000, 2900, 315, 1);
    place_scenery("obj_reklam12", 0, 10, 10, 0, 11);  // no number: not written
    place_scenery("obj_staket", 11, 10, 10, 90, 2);   // beyond the running number: not written
    run(2);
    g().nr_of_lanes = 3;
    g().lane = 2;
    g().this_x = l2.open_x();
    g().this_y = l2.open_y();
    g().dir = l2.dir();
    g().natur_nr = 10;
    g().gridspots = 8;
    const std::vector<SceneryValues> kept = {
        {"obj_tyrewall", 1, 300, -45.25483399593904, 0, 17},
        {"obj_tree1", 2, 100.5, 200, 45, 6},
        {"obj_mark2", 3, 4000, 2900, 315, 1},
    };

    write_and_read(track_write_source(game(), "all kinds"), 3);
    std::set<std::string> kinds;
    for (const auto& lane : before_)
        for (const PieceValues& p : lane) kinds.insert(p.kind);
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(PIECE_RECORD_KINDS));
    // Read back in file order, numbered 1 to the count.
    EXPECT_EQ(scenery_values(), kept);
    EXPECT_EQ(g().natur_nr, 3);
    EXPECT_EQ(world().ground(), "bg_race0");
    expect_same_lanes(3);
}

TEST_F(RoundTripTest, SceneryCountLineEqualsTheRecordsWritten) {
    LaneLayer lane(game(), 0, 1000, 1000, 90);
    place_scenery("obj_50", 3, 1, 2, 90, 0);
    place_scenery("obj_100", 1, 3, 4, 180, 1);
    g().natur_nr = 4;
    ASSERT_TRUE(scr_write_track(game(), track_write_source(game(), "signs")));
    const auto lines = file_lines("tracks\\signs.map");
    ASSERT_EQ(lines.size(), 12u + 2 + 14 + 3 + 10);
    EXPECT_EQ(lines[28], "");
    EXPECT_EQ(lines[29], "4");  // the running number
    EXPECT_EQ(lines[30], "2");  // the count
    EXPECT_EQ(lines[31], "obj_100");
    EXPECT_EQ(lines[36], "obj_50");
}

TEST(TrackNumbers, ReadBackExactly) {
    const double values[] = {0,
                             -0.0,
                             1,
                             -1,
                             2560,
                             45.25483399593904,
                             -67.88225099390856,
                             0.1,
                             1.0 / 3,
                             1e21,
                             123456789012345680000.0,
                             9007199254740993.0,
                             DBL_MAX,
                             -DBL_MAX,
                             DBL_MIN,
                             std::nextafter(1.0, 2.0)};
    for (const double v : values) {
        const std::string text = format_track_number(v);
        const auto back = read_track_number(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(bits(*back), bits(v)) << text;
    }
    EXPECT_EQ(format_track_number(2560), "2560");
    EXPECT_EQ(format_track_number(45.25483399593904), "45.25483399593904");
}

TEST_F(TrackFileTest, WriterRefusesWhatCannotBeAFileOrATrack) {
    LaneLayer lane(game(), 0, 1000, 1000, 0);
    lane.lay(PIECE_RAK1);
    put_track("kept", "old\n");
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "a/b", "a\\b", "a\nb"})
        EXPECT_FALSE(scr_write_track(game(), track_write_source(game(), name))) << name;

    // A listed piece that is gone, or a lane that counts none: nothing is written.
    TrackWriteSource src = track_write_source(game(), "kept");
    src.nr[0] = 3;
    EXPECT_FALSE(scr_write_track(game(), src));
    src.nr[0] = 0;
    EXPECT_FALSE(scr_write_track(game(), src));
    EXPECT_EQ(file_lines("tracks\\kept.map"), std::vector<std::string>{"old"});

    // A name with spaces and capitals is kept exactly.
    ASSERT_TRUE(scr_write_track(game(), track_write_source(game(), "My Track")));
    EXPECT_TRUE(std::filesystem::exists(dir() / "tracks" / "My Track.map"));
}

}  // namespace
}  // namespace sr::test::trackfile
