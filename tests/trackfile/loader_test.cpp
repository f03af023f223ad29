// The load dialog driven by taps: the list of the player's track files with the selected one's
// pictures, the arrows, "Load" reading the track into the editor, "Track Loaded", the back key,
// and a file the reader refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/message_box.hpp"
#include "trackfile/Loadscreen.hpp"
#include "trackfile/dialog_draw.hpp"
#include "trackfile/dialog_fixture.hpp"

namespace sr::test::trackfile {
namespace {

namespace fs = std::filesystem;
using Rows = std::array<std::string, LOAD_ROWS>;

class LoaderTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (HasFatalFailure()) return;
        // Only the tracks a test puts there (game start copied the example track in).
        fs::remove_all(tracks_dir());
        fs::create_directories(tracks_dir());
        lay_track();
    }
    // A complete two-lane track with scenery, as a file of `tracks`.
    void put_small_track(const std::string& name) {
        TrackLines t = small_track();
        t["done"] = "1";
        put_track_file(name + ".map", t.text());
    }
    int pieces() { return static_cast<int>(world().count<obj_bitar>()); }
    int scenery() { return static_cast<int>(world().count<obj_natur_parent>()); }
};

TEST_F(LoaderTest, ListsEveryTrackFileWithTheFirstSelected) {
    // Besides the track files: other files, and names that cannot be opened by their name.
    for (const char* f :
         {"b.map", "a.map", "c.map", "notes.txt", "d.png", "e_map.png", ".map", "we\\ird.map"})
        put_track_file(f, "x");
    Loader& l = open_loader();
    EXPECT_EQ(l.load, LOADER_CHOOSING);
    EXPECT_EQ(l.tracks, (std::vector<std::string>{"a", "b", "c", ""}));
    EXPECT_EQ(g().list, 1);
    EXPECT_EQ(l.rows, (Rows{"", "", "a", "b", "c"}));
    hg().run(1);
    EXPECT_TRUE(hg().shows(LOAD_BUTTON_TEXT));
    EXPECT_TRUE(hg().shows("a"));

    // The down arrow stops at the last track: two rows above it, empty rows below.
    for (int i = 0; i < 4; ++i) tap(LOAD_DOWN_ARROW);
    EXPECT_EQ(g().list, 3);
    EXPECT_EQ(l.rows, (Rows{"a", "b", "c", "", ""}));
    for (int i = 0; i < 4; ++i) tap(LOAD_UP_ARROW);
    EXPECT_EQ(g().list, 1);
    EXPECT_EQ(l.rows, (Rows{"", "", "a", "b", "c"}));
}

TEST_F(LoaderTest, PicturesOfTheSelectedTrackOrTheirPlaceholders) {
    put_track_file("a.map", "x");
    put_track_file("b.map", "x");
    ASSERT_TRUE(
        image_ops::save_png(image_ops::filled(480, 320, rgb(1, 2, 3), 1), tracks_dir() / "b.png"));
    open_loader();
    const Assets& assets = game().assets();
    EXPECT_EQ(g().ban_bild.get(), assets.sprite(NO_PICTURE_SPRITE));
    EXPECT_EQ(g().ban_map.get(), assets.sprite(NO_MINIMAP_SPRITE));
    tap(LOAD_DOWN_ARROW);
    const SpriteInfo* shown = assets.sprite_info(g().ban_bild.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->dynamic);
    EXPECT_EQ(g().ban_map.get(), assets.sprite(NO_MINIMAP_SPRITE));
}

TEST_F(LoaderTest, WithOneTrackTheArrowsDoNothing) {
    put_track_file("only.map", "x");
    Loader& l = open_loader();
    tap(LOAD_DOWN_ARROW);
    tap(LOAD_UP_ARROW);
    EXPECT_EQ(g().list, 1);
    EXPECT_EQ(l.rows, (Rows{"", "", "only", "", ""}));
}

TEST_F(LoaderTest, LoadReadsTheChosenTrackIntoTheEditor) {
    put_small_track("small");
    open_loader();
    EXPECT_EQ(pieces(), 5);
    tap(LOAD_BUTTON);
    ASSERT_EQ(loader()->load, LOADER_DONE);
    EXPECT_TRUE(hg().shows(LOAD_DONE_TEXT));
    // Nothing of the earlier track is left; the file's track, scenery and editor lines are in.
    EXPECT_EQ(pieces(), 7);
    EXPECT_EQ(scenery(), 2);
    EXPECT_EQ(g().nr_of_lanes, 2);
    EXPECT_EQ(g().lane, 1);
    EXPECT_EQ(g().natur_nr, 2);
    EXPECT_EQ(editor().lines.nr[0], 5);
    EXPECT_EQ(editor().lines.nr[1], 2);
    EXPECT_EQ(editor().lines.course_done, 1);
    EXPECT_EQ(editor().cursor_calls, 1);
    EXPECT_EQ(g().loaded_map, "small");
    EXPECT_EQ(g().rail, 0);
    EXPECT_EQ(world().ground(), "bg_editor3");

    tap(OK_BUTTON);
    EXPECT_EQ(loader(), nullptr);
    EXPECT_EQ(editor().closed, 1);
    EXPECT_EQ(pieces(), 7);
}

TEST_F(LoaderTest, BackAfterTrackLoadedKeepsTheTrack) {
    put_small_track("small");
    open_loader();
    tap(LOAD_BUTTON);
    ASSERT_EQ(loader()->load, LOADER_DONE);
    hg().key(Key::Escape);
    EXPECT_EQ(loader(), nullptr);
    EXPECT_EQ(editor().closed, 1);
    EXPECT_EQ(pieces(), 7);
    EXPECT_EQ(g().loaded_map, "small");
}

TEST_F(LoaderTest, BackWhileChoosingLoadsNothing) {
    put_small_track("small");
    open_loader();
    hg().key(Key::Backspace);  // nothing is typed here, so Backspace is back on a desktop too
    EXPECT_EQ(loader(), nullptr);
    EXPECT_EQ(editor().closed, 1);
    EXPECT_EQ(editor().reads, 0);
    EXPECT_EQ(pieces(), 5);
}

// A file the reader refuses: the player is told, the choice is cleared so it is not read again
// every step, and the editor's track stays as it was.
TEST_F(LoaderTest, RefusedFileKeepsTheEditorsTrack) {
    TrackLines broken = small_track();
    broken["lanes"] = "5";
    put_track_file("broken.map", broken.text());
    Loader& l = open_loader();
    const std::vector<PieceValues> before = [&] {
        std::vector<PieceValues> v;
        for (const obj_bitar& p : world().each<obj_bitar>()) v.push_back(values_of(p));
        return v;
    }();
    const auto lane_bitar = g().lane_bitar;
    tap(LOAD_BUTTON);
    hg().run(5);
    EXPECT_EQ(editor().reads, 1);
    EXPECT_EQ(l.vald, "");
    EXPECT_EQ(l.load, LOADER_CHOOSING);
    EXPECT_EQ(g().popup_string, LOAD_REFUSED_TEXT);
    EXPECT_TRUE(hg().shows(LOAD_REFUSED_TEXT));
    std::vector<PieceValues> after;
    for (const obj_bitar& p : world().each<obj_bitar>()) after.push_back(values_of(p));
    EXPECT_EQ(after, before);
    EXPECT_EQ(g().lane_bitar, lane_bitar);
    EXPECT_EQ(scenery(), 2);
    EXPECT_EQ(g().loaded_map, "");

    // The back key closes the message first; the dialog stays for another choice.
    hg().key(Key::Escape);
    EXPECT_EQ(g().PAUSE, 0);
    EXPECT_NE(loader(), nullptr);
}

}  // namespace
}  // namespace sr::test::trackfile
