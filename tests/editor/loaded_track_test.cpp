// A track read into the editor from its file, as the editor's track list loads it: the pieces, the
// counts and the cursor from the file, the grid phase from its start piece, and a filler laid
// after diagonal pieces written and read back.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/editor_fixture.hpp"
#include "engine/real.hpp"

namespace sr::test {
namespace {

class LoadedTrackTest : public EditorTest {
  protected:
    // What the save dialog writes from the editor.
    bool save(const std::string& name) {
        TrackWriteSource src = track_write_source(game(), name);
        src.nr = tm().nr;
        src.temp_x = tm().temp_x;
        src.temp_y = tm().temp_y;
        src.course_done = tm().course_done;
        return scr_write_track(game(), src);
    }
    // "Load" on the track list, and the steps until the loading screen has read the file.
    void load(const std::string& name) {
        open_editor(name);
        ASSERT_TRUE(hg.run_until([&] { return cursor() != nullptr; }, 20));
        hg.run(3);
    }
};

TEST_F(LoadedTrackTest, TheEditorTakesTheTrackItsCursorAndTheGridOfItsStartPiece) {
    // A track whose start lies off the 64-px grid, 40 px on each axis, ending on a diagonal.
    start_track(1, 1000, 1000, 0);
    prelay("rak1 turn2:l rak1");
    ASSERT_EQ(g().dir, 45);
    const double end_x = g().this_x, end_y = g().this_y;
    ASSERT_TRUE(save("offgrid"));

    load("offgrid");
    EXPECT_EQ(tm().TM_Start, 1);
    EXPECT_EQ(tm().Mode, EDIT_MODE_TRACK);
    EXPECT_EQ(count(0), 4);
    EXPECT_EQ(g().loaded_map, "offgrid");
    EXPECT_DOUBLE_EQ(tm().gridx, 40);
    EXPECT_DOUBLE_EQ(tm().gridy, 40);
    EXPECT_NEAR(cursor()->x, end_x, 1e-9);
    EXPECT_NEAR(cursor()->y, end_y, 1e-9);
    EXPECT_EQ(cursor()->heading, 45);
    EXPECT_TRUE(cursor()->visible);
    EXPECT_EQ(game().view().follow, cursor()->id());
    EXPECT_EQ(world().ground(), "bg_editor0");

    // Back to heading 0 and the filler: the open end lands on a grid line of this track.
    lay(PIECE_TURN2, "r");
    ASSERT_EQ(g().dir, 0);
    const double before_filler = g().this_x;
    tap_control(PanelControl::Tab1);
    tap_slot(6);
    hg.run(3);
    ASSERT_EQ(count(0), 6);
    const obj_bitar& filler = *piece(0, 5);
    EXPECT_EQ(filler.index, PIECE_RAKN);
    EXPECT_NEAR(fmod_floor(g().this_x - 40, 64), 0, 1e-6);
    // Its length has a fraction; it keeps the points it builds, and the file reads back.
    const double length = filler.x - before_filler;
    EXPECT_GT(std::fabs(length - std::round(length)), 0.01);
    EXPECT_EQ(filler.xlength, std::round(filler.xlength));
    EXPECT_EQ(filler.row_count(SPAR_LEFT), filler.xlength);
    const double filler_x = filler.x, filler_len = filler.xlength;
    ASSERT_TRUE(save("offgrid"));

    load("offgrid");
    ASSERT_EQ(count(0), 6);
    EXPECT_DOUBLE_EQ(piece(0, 5)->x, filler_x);
    EXPECT_EQ(piece(0, 5)->xlength, filler_len);
    EXPECT_NEAR(cursor()->x, g().this_x, 1e-9);
    // On the grid already: the filler button lays nothing more.
    tap_slot(6);
    hg.run(3);
    EXPECT_EQ(count(0), 6);
}

}  // namespace
}  // namespace sr::test
