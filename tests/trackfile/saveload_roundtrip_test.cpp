// A track saved through the save dialog and loaded back through the load dialog is the same
// track: saved again, its file is byte for byte the first one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trackfile/dialog_draw.hpp"
#include "trackfile/dialog_fixture.hpp"

namespace sr::test::trackfile {
namespace {

class SaveLoadRoundTrip : public DialogTest {
  protected:
    void save_through_dialog(std::string_view name) {
        open_saver();
        hg().game().input().text().clear();
        tap_keys(name);
        tap_key('\n');
        ASSERT_TRUE(hg().shows(SAVE_DONE_TEXT)) << state();
        tap(OK_BUTTON);
        ASSERT_EQ(saver(), nullptr);
    }
    std::vector<PieceValues> pieces() {
        std::vector<PieceValues> v;
        for (int k = 0; k < g().lane_bitar[0]; ++k)
            if (const obj_bitar* p = world().get<obj_bitar>(g().bi_at(0, k)))
                v.push_back(values_of(*p));
        return v;
    }
    std::vector<SceneryValues> scenery() {
        std::vector<SceneryValues> v;
        for (const obj_natur_parent& s : world().each<obj_natur_parent>())
            v.push_back({std::string(s.kind_name()), s.nr, s.x, s.y, s.image_angle, s.image_index});
        return v;
    }
};

TEST_F(SaveLoadRoundTrip, SavedThenLoadedThenSavedAgainGivesTheSameFile) {
    lay_track();
    editor().lines.course_done = 1;
    editor().lines.temp_x = 12.5;  // kept by the editor, not by the pieces
    const std::vector<PieceValues> laid = pieces();
    const std::vector<SceneryValues> placed = scenery();
    save_through_dialog("one");
    EXPECT_EQ(g().loaded_map, "one");

    // Another track stands in the editor when the saved one is loaded back.
    editor().lines = {};
    for (obj_bitar& p : world().each<obj_bitar>()) world().destroy(p);
    g().clear_track_model();
    hg().run(1);

    Loader& l = open_loader();
    while (l.rows[LOAD_SELECTED_ROW] != "one" && g().list < l.track_count()) tap(LOAD_DOWN_ARROW);
    ASSERT_EQ(l.rows[LOAD_SELECTED_ROW], "one");
    tap(LOAD_BUTTON);
    ASSERT_TRUE(hg().shows(LOAD_DONE_TEXT));
    tap(OK_BUTTON);
    hg().run(2);  // the pieces build their rows
    EXPECT_EQ(pieces(), laid);
    EXPECT_EQ(scenery(), placed);
    EXPECT_EQ(editor().lines.course_done, 1);
    EXPECT_EQ(editor().lines.temp_x, 12.5);

    save_through_dialog("two");
    const std::string first = file_bytes("one.map");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(file_bytes("two.map"), first);
}

}  // namespace
}  // namespace sr::test::trackfile
