// What a read builds: for a race and for the editor, the pieces as a reader makes them, the
// scenery numbered afresh, the cursor at the open end, and nothing left of the track before.
#include <fstream>
#include <iterator>

#include "track_file_fixture.hpp"
#include "trackfile/track_checks.hpp"

namespace sr::test::trackfile {
namespace {

TEST_F(TrackFileTest, ReadForARace) {
    TrackLines t = small_track();
    t["temp_x"] = "99";
    t["done"] = "1";
    put_track("race", t.text());
    g().rail = 1;
    g().natur_nr = 40;
    ASSERT_TRUE(scr_read_track(game(), "tracks\\", "race"));
    EXPECT_EQ(g().nr_of_lanes, 2);
    EXPECT_EQ(g().rail_colour, 1);
    EXPECT_EQ(g().kerb_colour, 2);
    EXPECT_EQ(g().ground, 3);
    EXPECT_EQ(g().this_x, 1384);
    EXPECT_EQ(g().lane, 1);
    EXPECT_EQ(g().gridspots, 8);
    EXPECT_EQ(g().lane_bitar[0], 5);
    EXPECT_EQ(g().lane_bitar[1], 2);
    EXPECT_EQ(g().lane_bitar[2], 0);
    EXPECT_EQ(g().natur_nr, 2);
    EXPECT_EQ(g().rail, 0);
    EXPECT_EQ(g().Loading, 0);
    EXPECT_EQ(g().loaded_map, "race");
    EXPECT_EQ(world().ground(), "bg_race3");

    const obj_bitar* turn = world().get<obj_bitar>(g().bi_at(0, 3));
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->kind_name(), "obj_turn2");
    EXPECT_EQ(turn->ril, 1);
    EXPECT_EQ(turn->antal_kerbs, 1);
    EXPECT_EQ(turn->image_xscale, -1);
    EXPECT_EQ(turn->image_index, 1);
    EXPECT_EQ(turn->temp_x, 67.88225099390856);
    const obj_bitar* filler = world().get<obj_bitar>(g().bi_at(0, 1));
    ASSERT_NE(filler, nullptr);
    EXPECT_EQ(filler->xlength, 10);
    const obj_bitar* junction = world().get<obj_bitar>(g().bi_at(1, 1));
    ASSERT_NE(junction, nullptr);
    EXPECT_EQ(junction->nbr, 1);
    EXPECT_EQ(junction->loaded, 1);
    EXPECT_EQ(junction->way, "l");

    const std::vector<SceneryValues> scenery = {{"obj_tree1", 1, 800, 640, 90, 6},
                                                {"obj_tyrewall", 2, 832.5, -20, 0, 9}};
    EXPECT_EQ(scenery_values(), scenery);

    run(2);
    EXPECT_EQ(turn->draw_ready, 1);  // built its rows in the step after the read
    EXPECT_GT(turn->row_count(SPAR_LEFT), 0);
    EXPECT_NE(turn->temp, NO_HANDLE);  // and its guard rail from the file's flag
}

TEST_F(TrackFileTest, ReadIntoTheEditor) {
    EditorStandIn& editor = open_editor();
    g().natur_nr = 40;
    TrackLines t = small_track();
    t["temp_x"] = "5";
    t["temp_y"] = "-64";
    t["done"] = "1";
    put_track("ed", t.text());
    ASSERT_TRUE(scr_read_track(game(), "tracks\\", "ed"));
    EXPECT_EQ(editor.temp_x, 5);
    EXPECT_EQ(editor.temp_y, -64);
    EXPECT_EQ(editor.course_done, 1);
    EXPECT_EQ(editor.nr, (std::array<int, MAX_LANES>{5, 2, 0, 0}));
    // Lane 1 is current; its newest piece is a junction, whose origin is its open end.
    ASSERT_EQ(editor.cursor_calls, 1);
    EXPECT_EQ(editor.cursor_x, 1202);
    EXPECT_EQ(editor.cursor_y, 1064);
    EXPECT_EQ(editor.cursor_dir, 0);
    EXPECT_EQ(world().ground(), "bg_editor3");
    // Pieces read into the editor are not laid by hand: no probe, the file's kerbs.
    for (const obj_bitar& p : world().each<obj_bitar>()) EXPECT_EQ(p.doit, 0) << p.kind_name();
    EXPECT_EQ(world().get<obj_bitar>(g().bi_at(0, 3))->antal_kerbs, 1);
    // The scenery takes the editor's numbers while it is made, then the file's order.
    std::vector<int> numbers;
    for (const obj_natur_parent& s : world().each<obj_natur_parent>()) numbers.push_back(s.nr);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(g().natur_nr, 2);

    // With lane 0 current the newest piece is the hairpin: the cursor stands at its origin plus
    // the offset of header lines 8 and 9.
    t["lane"] = "0";
    t["dir"] = "180";
    put_track("ed", t.text());
    ASSERT_TRUE(scr_read_track(game(), "tracks\\", "ed"));
    EXPECT_EQ(editor.cursor_x, 1305);
    EXPECT_EQ(editor.cursor_y, 1000 - 64);
    EXPECT_EQ(editor.cursor_dir, 180);
}

TEST_F(TrackFileTest, ANewReadLeavesNothingOfTheTrackBefore) {
    put_track("a", small_track().text());
    ASSERT_TRUE(scr_read_track(game(), "tracks\\", "a"));
    run(2);  // kerbs, rails and shadows stand
    const std::size_t instances = world().all_instances().size();
    ASSERT_GT(instances, world().count<obj_bitar>() + world().count<obj_natur_parent>());
    ASSERT_TRUE(scr_read_track(game(), "tracks\\", "a"));
    run(2);
    EXPECT_EQ(world().all_instances().size(), instances);
    EXPECT_EQ(world().count<obj_bitar>(), 7u);
}

TEST_F(TrackFileTest, TheExampleTrackReads) {
    std::ifstream in(std::filesystem::path(SLOTRACE_SOURCE_DIR) / "copy" / "bubble.map",
                     std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    put_track("bubble", text);
    EXPECT_TRUE(scr_peek_track(storage(), "tracks\\", "bubble").valid);
    ASSERT_TRUE(scr_read_track(game(), "tracks\\", "bubble"));
    EXPECT_EQ(g().nr_of_lanes, 1);
    EXPECT_GT(g().lane_bitar[0], 4);
    EXPECT_TRUE(junctions_paired(game()));
}

}  // namespace
}  // namespace sr::test::trackfile
