// The editor's track list in the window, drawn by the real renderer: the example track with its
// picture, completion and grid, and the list with no track. Each is saved under
// screenshots/editor_list_<case>.png for people to look at and checked to show its buttons, rows
// and picture rather than an empty backdrop.
#include <gtest/gtest.h>

#include "top/game.hpp"
#include "window/menu_shots.hpp"

namespace sr {
namespace {

class EditorListWindowTest : public test::MenuShotTest {
  protected:
    EditorListWindowTest() : MenuShotTest("editor_list") {}
};

TEST_F(EditorListWindowTest, TheExampleTrackAndAnEmptyList) {
    // The game copied the example track into "tracks" at its start.
    menu_->load = 0;
    const Image list = shoot(MENU_EDITOR_TRACKS, "example");
    EXPECT_EQ(menu_->list_array[2], "bubble");
    EXPECT_GT(lit(list, 57, 380, 752, 420), 600);  // "Delete", "New", "Load"
    int amber = 0;                                 // the selected row's text
    for (int y = 170; y < 200; ++y)
        for (int x = 170; x < 380; ++x) {
            const test::Rgba p = test::pixel(list, x, y);
            amber += p.r > 200 && p.g > 170 && p.b < 150 ? 1 : 0;
        }
    EXPECT_GT(amber, 40);
    EXPECT_GT(lit(list, 445, 270, 761, 345), 300);  // "Track is Complete", "4 Cars Max"

    for (const std::string& f : game_->storage().find("tracks\\*"))
        game_->storage().remove("tracks\\" + f);
    menu_->load = 0;
    const Image empty = shoot(MENU_EDITOR_TRACKS, "empty");
    EXPECT_EQ(menu_->list_array[2], "No Tracks");
    EXPECT_LT(lit(empty, 445, 270, 761, 345), 40);  // no completion, no " Cars Max"
}

}  // namespace
}  // namespace sr
