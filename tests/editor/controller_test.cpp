// The editor controller: the state its creation resets, the keys N and M, the lane switch, the
// back key in its order, the quit question and the load button without tracks.
#include <gtest/gtest.h>

#include "editor/editor_fixture.hpp"
#include "editor/obj_nextside.hpp"
#include "game/obj_keyboard.hpp"

namespace sr::test {
namespace {

using ControllerTest = EditorTest;

TEST_F(ControllerTest, CreationResetsTheEditorStateAndEmptiesTheTrack) {
    ASSERT_TRUE(hg.start_in_play_room());
    Globals& g = this->g();
    g.lane = 2;
    g.this_x = g.this_y = 77;
    g.dir = 135;
    g.next_piece = PIECE_RAK2;
    g.lr = "l";
    g.rail = g.build_over = g.Loading = 1;
    g.kerbs = KERBS_BOTH;
    g.natur_nr = 9;
    g.rotate = 90;
    g.build_grid = 0;
    g.loaded_map = "old";
    g.bil_sort = BILSORT_FORMULA;
    g.bi_set(1, 3, 12345);
    g.lane_bitar = {4, 4, 4, 4};
    world().create<Track_maker>(0, 0);
    EXPECT_EQ(g.Editor, 1);
    for (int lane = 0; lane < MAX_LANES; ++lane) {
        EXPECT_EQ(g.bi_at(lane, 0), NO_HANDLE);
        EXPECT_EQ(g.bi_at(lane, 3), NO_HANDLE);
        EXPECT_EQ(g.lane_bitar[static_cast<std::size_t>(lane)], 0);
        EXPECT_EQ(count(lane), 0);
    }
    EXPECT_EQ(g.lane, 0);
    EXPECT_EQ(g.this_x, 0);
    EXPECT_EQ(g.this_y, 0);
    EXPECT_EQ(g.dir, 135);  // the set-up or the file gives the heading
    EXPECT_EQ(g.next_piece, NEXT_PIECE_NONE);
    EXPECT_EQ(g.lr, "r");
    EXPECT_EQ(g.rail, 0);
    EXPECT_EQ(g.kerbs, KERBS_NONE);
    EXPECT_EQ(g.natur_nr, 0);
    EXPECT_EQ(g.rotate, 0);
    EXPECT_EQ(g.build_grid, 1);
    EXPECT_EQ(g.build_over, 0);
    EXPECT_EQ(g.Loading, 0);
    EXPECT_EQ(g.loaded_map, "");
    EXPECT_EQ(g.bil_sort, BILSORT_RALLY);
    const Track_maker& t = tm();
    EXPECT_EQ(t.TM_Start, 0);
    EXPECT_EQ(t.Mode, EDIT_MODE_TRACK);
    EXPECT_EQ(t.Tmenu, 1);
    EXPECT_EQ(t.zoom_level(), 1);
    EXPECT_EQ(t.natur, NATUR_NONE);
    EXPECT_EQ(t.map_w, PLAY_ROOM_WIDTH / 20);
    EXPECT_NEAR(t.xs, 0.8, 1e-12);
    EXPECT_NEAR(t.ys, 0.8, 1e-12);
}

TEST_F(ControllerTest, KeysNAndMChooseTheSideInEveryMode) {
    ASSERT_TRUE(hg.start_in_play_room());
    world().create<Track_maker>(0, 0);  // before the start grid
    hg.key(Key::N);
    EXPECT_EQ(g().lr, "l");
    hg.key(Key::M);
    EXPECT_EQ(g().lr, "r");
    for (int mode : {EDIT_MODE_OBJECTS, EDIT_MODE_TEST, EDIT_MODE_DIALOG, EDIT_MODE_TRACK}) {
        tm().Mode = mode;
        hg.key(Key::N);
        EXPECT_EQ(g().lr, "l") << mode;
        hg.key(Key::M);
        EXPECT_EQ(g().lr, "r") << mode;
    }
}

TEST_F(ControllerTest, TheSideButtonsBesideTheCursorChooseTheSide) {
    start_track(1, START_X, START_Y, 90);
    lay(PIECE_TURN3, "r");  // heading 45: the buttons stand across the diagonal
    const auto* left = world().first<obj_nextl>();
    const auto* right = world().first<obj_nextr>();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    hg.run(1);
    EXPECT_EQ(left->x, cursor()->x);
    EXPECT_EQ(left->image_angle, 45);
    // Left of heading 45 is up and to the left.
    EXPECT_LT(left->centre_x(), cursor()->x);
    EXPECT_LT(left->centre_y(), cursor()->y);
    tap_world(left->centre_x(), left->centre_y());
    EXPECT_EQ(g().lr, "l");
    tap_world(right->centre_x(), right->centre_y());
    EXPECT_EQ(g().lr, "r");
    // Hidden with the cursor outside track mode, they take no taps.
    tap_control(PanelControl::SceneryTab);
    EXPECT_FALSE(left->visible);
    tap_world(left->centre_x(), left->centre_y());
    EXPECT_EQ(g().lr, "r");
    tap_control(PanelControl::TrackTab);
    EXPECT_TRUE(left->visible);
    EXPECT_TRUE(cursor()->visible);
}

TEST_F(ControllerTest, LaneSwitchTakesTheOpenEndOfTheSelectedLane) {
    start_track(3, START_X, START_Y, 0);
    lay(PIECE_RAK2);
    const double lane0_x = g().this_x, lane0_y = g().this_y;
    // Lane down twice: lane 2, at its start piece two spacings to the right (+y at heading 0).
    tap_control(PanelControl::LaneDown);
    tap_control(PanelControl::LaneDown);
    EXPECT_EQ(g().lane, 2);
    EXPECT_EQ(g().this_x, START_X);
    EXPECT_EQ(g().this_y, START_Y + 128);
    EXPECT_EQ(cursor()->y, START_Y + 128);
    lay(PIECE_TURN3, "l");
    EXPECT_EQ(count(2), 2);
    EXPECT_EQ(count(0), 2);
    const double lane2_x = g().this_x, lane2_y = g().this_y, lane2_dir = g().dir;
    EXPECT_EQ(lane2_dir, 45);
    EXPECT_NE(tm().temp_x, 0);  // a turn's origin is not its open end
    // Down from the last lane wraps to lane 0, exactly where it was left.
    tap_control(PanelControl::LaneDown);
    EXPECT_EQ(g().lane, 0);
    EXPECT_EQ(g().this_x, lane0_x);
    EXPECT_EQ(g().this_y, lane0_y);
    EXPECT_EQ(g().dir, 0);
    EXPECT_EQ(tm().temp_x, 0);
    EXPECT_EQ(cursor()->x, lane0_x);
    // Up from lane 0 wraps to the last lane.
    tap_control(PanelControl::LaneUp);
    EXPECT_EQ(g().lane, 2);
    EXPECT_EQ(g().this_x, lane2_x);
    EXPECT_EQ(g().this_y, lane2_y);
    EXPECT_EQ(g().dir, lane2_dir);
    EXPECT_EQ(cursor()->heading, lane2_dir);
}

TEST_F(ControllerTest, BackKeyClosesWhatIsOpenFirst) {
    start_track(1);
    // The message box takes the press alone.
    show_mymessage(game(), "Hello");
    hg.key(Key::Escape);
    EXPECT_EQ(g().PAUSE, 0);
    EXPECT_NE(g().popup_id, POPUP_QUIT_EDITOR);
    // Then the help overlay.
    tap_control(PanelControl::Help);
    ASSERT_EQ(tm().helping, 1);
    hg.key(Key::Escape);
    EXPECT_EQ(tm().helping, 0);
    EXPECT_EQ(g().PAUSE, 0);
    // Then the quit question, in track and in scenery mode.
    for (int mode : {EDIT_MODE_TRACK, EDIT_MODE_OBJECTS}) {
        tm().enter_mode(mode);
        hg.key(Key::Escape);
        EXPECT_EQ(g().PAUSE, 1) << mode;
        EXPECT_EQ(g().popup_id, POPUP_QUIT_EDITOR);
        EXPECT_EQ(g().popup_string, "Return to Menu?\r\n(remember to save your track)");
        tap(490, 280);  // "No"
        EXPECT_EQ(g().popup_answer, "No");
        hg.run(2);
        ASSERT_TRUE(has_editor());
        EXPECT_EQ(tm().Mode, mode);
    }
}

TEST_F(ControllerTest, BackKeyEndsATestDriveWithoutAQuestion) {
    start_track(1);
    game().view().w = 1312;
    tm().viewer()->zoom_level = 3;
    struct Case {
        int mode, from;
        double view_w;
    };
    for (const Case c : {Case{EDIT_MODE_TEST, EDIT_MODE_OBJECTS, 800},
                         Case{EDIT_MODE_TEST, EDIT_MODE_TRACK, 800}}) {
        tm().temp_Mode = c.from;
        tm().enter_mode(c.mode);
        world().ground() = "bg_race0";
        hg.key(Key::Escape);
        EXPECT_EQ(g().PAUSE, 0);
        EXPECT_EQ(tm().Mode, c.from);
        EXPECT_EQ(game().view().w, c.view_w);
        EXPECT_EQ(tm().zoom_level(), 1);
        EXPECT_EQ(world().ground(), "bg_editor0");
        EXPECT_EQ(cursor()->visible, c.from == EDIT_MODE_TRACK);
    }
}

// The open dialog takes the back key itself; the editor only removes the cars and keeps its mode
// until the dialog says it has closed.
TEST_F(ControllerTest, BackKeyInADialogLeavesTheModeToTheDialog) {
    start_track(1);
    tm().temp_Mode = EDIT_MODE_TRACK;
    tm().enter_mode(EDIT_MODE_DIALOG);
    tm().show_cursor(false);
    world().ground() = "bg_race0";
    hg.key(Key::Escape);
    EXPECT_EQ(tm().Mode, EDIT_MODE_DIALOG);
    EXPECT_EQ(g().popup_id, POPUP_NONE);
    EXPECT_FALSE(cursor()->visible);
    tm().edited_track_dialog_closed();
    EXPECT_EQ(tm().Mode, EDIT_MODE_TRACK);
    EXPECT_TRUE(cursor()->visible);
    EXPECT_EQ(game().view().follow, cursor()->id());
}

TEST_F(ControllerTest, YesLeavesForTheEditorsTrackList) {
    start_track(2);
    hg.key(Key::Escape);
    hg.press(310, 280);  // "Yes": the editor goes in the step of the answer
    EXPECT_EQ(g().Editor, 0);
    EXPECT_EQ(g().ReturnRoom, MENU_EDITOR_TRACKS);
    EXPECT_EQ(g().antal_racers, 7);
    EXPECT_EQ(g().popup_id, POPUP_NONE);
    EXPECT_EQ(g().popup_answer, "");
    EXPECT_FALSE(has_editor());
    EXPECT_EQ(world().count<obj_bitar>(), 0u);
    hg.release();
    EXPECT_EQ(world().room().name, ROOM_MENU);
}

TEST_F(ControllerTest, DesktopBackspaceEditsATypedNameAndEscapeIsBack) {
    start_track(1);
    world().create<obj_keyboard>(0, 0);
    hg.key(Key::Backspace);
    EXPECT_EQ(g().PAUSE, 0);
    hg.key(Key::Escape);
    EXPECT_EQ(g().popup_id, POPUP_QUIT_EDITOR);
}

class PhoneControllerTest : public EditorTest {
  protected:
    PhoneControllerTest() : EditorTest(phone()) {}
    static HeadlessGameOptions phone() {
        HeadlessGameOptions o;
        o.os = OsType::Android;
        return o;
    }
};

TEST_F(PhoneControllerTest, BackButtonIsBackWhileTheKeyboardIsUp) {
    start_track(1);
    world().create<obj_keyboard>(0, 0);
    hg.key(Key::Backspace);
    EXPECT_EQ(g().popup_id, POPUP_QUIT_EDITOR);
}

TEST_F(ControllerTest, LoadWithoutTracksSaysSoAndStays) {
    start_track(1);
    for (const std::string& f : hg.storage().find("tracks\\*.map"))
        hg.storage().remove("tracks\\" + f);
    for (int mode : {EDIT_MODE_TRACK, EDIT_MODE_OBJECTS}) {
        tm().enter_mode(mode);
        tap_control(PanelControl::Load);
        EXPECT_EQ(g().popup_string, "No tracks exist");
        EXPECT_EQ(tm().Mode, mode);
        close_message();
    }
}

}  // namespace
}  // namespace sr::test
