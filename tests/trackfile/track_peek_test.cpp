// The menus' peek at header lines 11 and 12, the grid-spot rule the writer stores, and the two
// name forms of the shipped tracks.
#include <set>

#include "track_file_fixture.hpp"

namespace sr::test::trackfile {
namespace {

// One track layout and the number of grid spots expected from it. A lane given as {PIECE_RAK1,
// PIECE_GRID2} is three pieces long, because laying a lane begins with its own obj_grid1.
struct GridCase {
    std::vector<std::vector<int>> lanes;  // kind codes after each lane's obj_grid1
    int spots;
};

// One lane gives 4 spots, or 8 when it has more than 3 pieces and the last is obj_grid2; the cases
// with two or more lanes expect 8 whatever the lanes hold.
TEST_F(TrackFileTest, GridSpotRule) {
    const std::vector<GridCase> cases = {
        {{{PIECE_RAK1, PIECE_RAK1, PIECE_RAK1, PIECE_GRID2}}, 8},  // 5 pieces ending obj_grid2
        {{{PIECE_RAK1, PIECE_RAK1, PIECE_GRID2}}, 8},              // 4 pieces: more than 3
        {{{PIECE_RAK1, PIECE_GRID2}}, 4},                          // 3 pieces
        {{{PIECE_RAK1, PIECE_RAK1, PIECE_RAK1, PIECE_RAK1}}, 4},   // no extra grid piece
        {{{PIECE_GRID2, PIECE_RAK1, PIECE_RAK1, PIECE_RAK1}}, 4},  // the extra grid is not last
        {std::vector<std::vector<int>>(1), 4},
        {std::vector<std::vector<int>>(2), 8},
        {std::vector<std::vector<int>>(4), 8},
        {{{PIECE_RAK1, PIECE_RAK1, PIECE_RAK1, PIECE_GRID2}, {PIECE_GRID2}}, 8},
    };
    for (const GridCase& c : cases) {
        // Cases share one world and track model, so the previous layout must go first. Otherwise a
        // one-lane case after a four-lane one would still find pieces and counts in lanes 1 to 3.
        for (obj_bitar* p : world().each<obj_bitar>().list()) world().destroy(*p);
        g().clear_track_model();
        g().nr_of_lanes = static_cast<int>(c.lanes.size());
        for (std::size_t n = 0; n < c.lanes.size(); ++n) {
            // The constructor already lays obj_grid1 as piece 0 and sets the lane's count to 1;
            // each lay() below adds one more.
            LaneLayer lane(game(), static_cast<int>(n), 1000, 1000 + 64.0 * static_cast<double>(n),
                           0);
            for (int code : c.lanes[n]) lane.lay(code);
        }
        EXPECT_EQ(track_grid_spots(game(), g().lane_bitar), c.spots)
            << c.lanes.size() << " lanes, lane 0 of " << c.lanes[0].size() + 1 << " pieces";
    }
}

struct PeekCase {
    std::string line11, line12;
    bool valid;
    int complete, spots;
};

TEST_F(TrackFileTest, PeekAtLines11And12) {
    const std::vector<PeekCase> cases = {
        {"1", "8", true, 1, 8},      {"0", "4", true, 0, 4},
        {"1", "1", true, 1, 1},      {"1 complete", "8 cars", true, 1, 8},
        {"0.0", " 8.0", true, 0, 8}, {"2", "4", false, 0, 0},
        {"-1", "4", false, 0, 0},    {"0.5", "4", false, 0, 0},
        {"1", "0", false, 0, 0},     {"1", "9", false, 0, 0},
        {"1", "4.5", false, 0, 0},   {"", "8", false, 0, 0},
        {"1", "", false, 0, 0},      {"yes", "8", false, 0, 0},
    };
    for (const PeekCase& c : cases) {
        TrackLines t = small_track();
        t["done"] = c.line11;
        t["grid"] = c.line12;
        // Each case overwrites the same file. The CRLF endings also check that a carriage return
        // does not spoil the number.
        put_track("p", t.text("\r\n"));
        const TrackPeek p = scr_peek_track(storage(), "tracks\\", "p");
        EXPECT_EQ(p.valid, c.valid) << c.line11 << " / " << c.line12;
        EXPECT_EQ(p.complete, c.complete) << c.line11 << " / " << c.line12;
        EXPECT_EQ(p.gridspots, c.spots) << c.line11 << " / " << c.line12;
    }
}

TEST_F(TrackFileTest, PeekReadsTheHeaderOnly) {
    TrackLines t = small_track();
    t["done"] = "1";
    t.lines.resize(12);
    put_track("header only", t.text("\n", false));
    EXPECT_TRUE(scr_peek_track(storage(), "tracks\\", "header only").valid);
    t.lines.resize(11);
    put_track("eleven", t.text());
    put_track("empty", "");
    // A folder bearing a track's file name must be refused like a missing file.
    std::filesystem::create_directories(dir() / "tracks" / "folder.map");
    for (const std::string name : {"eleven", "empty", "folder", "missing", "..\\data\\x"}) {
        const TrackPeek p = scr_peek_track(storage(), "tracks\\", name);
        EXPECT_FALSE(p.valid) << name;
        EXPECT_EQ(p.complete, 0) << name;
    }
}

TEST_F(TrackFileTest, ShippedNamesReachTheSameFiles) {
    for (const auto& [ending, file] : std::vector<std::pair<std::string_view, std::string>>{
             {TRACK_FILE_ENDING, "soft_bends.map"},
             {TRACK_PREVIEW_ENDING, "soft_bends.png"},
             {TRACK_MINIMAP_ENDING, "soft_bends_map.png"}}) {
        // In included, capitals become small letters and spaces become underscores, so both name
        // forms give one file; the folder's own slash is kept.
        EXPECT_EQ(track_file_path("included\\", "Soft bends", ending), "included\\" + file);
        EXPECT_EQ(track_file_path("included\\", "soft_bends", ending), "included\\" + file);
        EXPECT_EQ(track_file_path("included/", "SOFT BENDS", ending), "included/" + file);
    }
    // In tracks the name stays exactly as typed.
    EXPECT_EQ(track_file_path("tracks\\", "Soft bends", TRACK_MINIMAP_ENDING),
              "tracks\\Soft bends_map.png");
    EXPECT_EQ(track_file_path("tracks\\", "My TRACK 2", TRACK_FILE_ENDING),
              "tracks\\My TRACK 2.map");

    TrackLines t = small_track();
    t["done"] = "1";
    put("included", "soft_bends.map", t.text());
    put_track("Green Field", t.text());
    EXPECT_TRUE(scr_peek_track(storage(), "included\\", "Soft bends").valid);
    EXPECT_TRUE(scr_peek_track(storage(), "included\\", "soft_bends").valid);
    EXPECT_FALSE(scr_peek_track(storage(), "tracks\\", "Soft bends").valid);
    EXPECT_TRUE(scr_peek_track(storage(), "tracks\\", "Green Field").valid);
    // Names in tracks are not converted, so "green_field" does not reach "Green Field.map", and
    // neither does a name that differs only in its capitals.
    EXPECT_FALSE(scr_peek_track(storage(), "tracks\\", "green_field").valid);
    EXPECT_FALSE(scr_peek_track(storage(), "tracks\\", "green field").valid);

    ASSERT_TRUE(scr_read_track(game(), "included\\", "Soft bends"));
    // The loaded name stays in the form the caller passed, although both forms open the same file.
    EXPECT_EQ(g().loaded_map, "Soft bends");
    ASSERT_TRUE(scr_read_track(game(), "included\\", "soft_bends"));
    EXPECT_EQ(g().loaded_map, "soft_bends");
    EXPECT_FALSE(scr_read_track(game(), "tracks\\", "soft_bends"));
}

TEST(TrackNames, DisplayNames) {
    EXPECT_EQ(scr_trackname("soft_bends"), "Soft Bends");
    EXPECT_EQ(scr_trackname("Soft bends"), "Soft bends");  // the cup's form stays
    EXPECT_EQ(scr_trackname("green_field"), "Green Field");
    EXPECT_EQ(scr_trackname("sandsnake_gp"), "SandSnake GP");
    EXPECT_EQ(scr_trackname("ufo_raceway"), "UFO Raceway");
    EXPECT_EQ(scr_trackname("a3ring"), "A3ring");
    EXPECT_EQ(scr_trackname("A3ring"), "A3ring");
    // The lookup respects case, and a name it does not know comes back unchanged.
    EXPECT_EQ(scr_trackname("GREEN_FIELD"), "GREEN_FIELD");
    EXPECT_EQ(scr_trackname("my track"), "my track");
    EXPECT_EQ(scr_trackname(""), "");
    // Every display name, opened in included, reaches its own stored name.
    std::set<std::string_view> files;
    for (const ShippedTrackName& t : shipped_track_names()) {
        files.insert(t.file);
        EXPECT_EQ(shipped_track_name(t.display), t.file);
        EXPECT_EQ(scr_trackname(t.file), t.display);
    }
    // The set drops duplicates, so this fails if two entries share a stored name as well as when
    // an entry is added or removed.
    EXPECT_EQ(files.size(), 21u);
}

}  // namespace
}  // namespace sr::test::trackfile
