// The save dialog driven as a player drives it: the name typed on the on-screen keyboard (or a
// desktop's keyboard), Enter, the overwrite question, "Track Saved" and "Ok", the back key in
// every state, and names that are refused before anything is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/message_box.hpp"
#include "trackfile/dialog_draw.hpp"
#include "trackfile/dialog_fixture.hpp"
#include "trackfile/track_name_rules.hpp"
#include "trackfile/track_save.hpp"

namespace sr::test::trackfile {
namespace {

class SaverTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (HasFatalFailure()) return;
        lay_track();
    }
    // Types the name on the on-screen keyboard and taps Enter.
    void save_as(std::string_view name) {
        tap_keys(name);
        tap_key('\n');
    }
};

TEST_F(SaverTest, ShowsNothingForTwoStepsThenTheNamePanelWithTheKeyboard) {
    Saver& s = world().create<Saver>(0, 0);
    EXPECT_EQ(world().ground(), "bg_race2");
    hg().run(1);
    EXPECT_EQ(s.shown, 0);
    EXPECT_FALSE(keyboard_open());
    EXPECT_FALSE(hg().shows("Save as"));
    hg().run(1);
    EXPECT_EQ(s.shown, 1);
    EXPECT_TRUE(keyboard_open());
    hg().run(1);
    EXPECT_TRUE(hg().shows("Save as"));
    EXPECT_TRUE(hg().shows("Not Complete"));
    // One lane whose last piece is an extra grid piece, with more than 3 pieces: 8 spots.
    EXPECT_TRUE(hg().shows("Grid spots: 8"));
    EXPECT_EQ(g().gridspots, 8);
    // A new track: the name field is empty (and red).
    EXPECT_EQ(typed(), "");
}

TEST_F(SaverTest, TypedNameIsSavedWithBothPicturesAndOfferedNextTime) {
    open_saver();
    save_as("oval");
    ASSERT_TRUE(hg().shows(SAVE_DONE_TEXT)) << state();
    EXPECT_FALSE(keyboard_open());
    EXPECT_TRUE(has_file("oval.map"));
    EXPECT_TRUE(has_file("oval.png"));
    EXPECT_TRUE(has_file("oval_map.png"));
    const auto lines = hg().storage().read_lines("tracks\\oval.map");
    ASSERT_TRUE(lines);
    EXPECT_EQ((*lines)[11], "8");  // the grid spots shown
    EXPECT_EQ(editor().gridx, 0);  // 1024 modulo 64
    EXPECT_EQ(editor().gridy, 0);
    // Closing by the back key instead of "Ok" would keep the old name; "Ok" takes the new one.
    EXPECT_EQ(g().loaded_map, "");

    tap(OK_BUTTON);
    EXPECT_EQ(saver(), nullptr);
    EXPECT_EQ(editor().closed, 1);
    EXPECT_EQ(g().loaded_map, "oval");
    EXPECT_EQ(world().ground(), "bg_editor2");

    open_saver();
    EXPECT_EQ(typed(), "oval");
}

TEST_F(SaverTest, ExistingNameAsksFirstNoKeepsTypingYesRewrites) {
    put_track_file("oval.map", "old track\n");
    put_track_file("oval.png", "old picture");
    open_saver();
    save_as("oval");
    ASSERT_TRUE(hg().shows(SAVE_EXISTS_TEXT));
    EXPECT_TRUE(hg().shows(SAVE_OVERWRITE_TEXT));
    EXPECT_FALSE(keyboard_open());
    EXPECT_EQ(file_bytes("oval.map"), "old track\n");

    tap(SAVE_NO_BUTTON);
    EXPECT_EQ(saver()->save, SAVE_EDITING);
    EXPECT_TRUE(keyboard_open());
    EXPECT_EQ(typed(), "oval");  // the name stays; the tap that opened the keyboard typed nothing
    hg().run(1);
    EXPECT_EQ(typed(), "oval");
    EXPECT_EQ(file_bytes("oval.map"), "old track\n");

    tap_key('\n');
    ASSERT_TRUE(hg().shows(SAVE_EXISTS_TEXT));
    tap(SAVE_YES_BUTTON);
    EXPECT_TRUE(hg().shows(SAVE_DONE_TEXT));
    EXPECT_NE(file_bytes("oval.map"), "old track\n");
    EXPECT_NE(file_bytes("oval.png"), "old picture");
}

// What the desktop keyboard types while the question is open does not change the name the
// question asked about.
TEST_F(SaverTest, YesWritesTheNameTheQuestionAskedAbout) {
    put_track_file("oval.map", "old track\n");
    open_saver();
    save_as("oval");
    ASSERT_EQ(saver()->save, SAVE_ASK_OVERWRITE);
    hg().type("x");
    tap(SAVE_YES_BUTTON);
    EXPECT_TRUE(hg().shows(SAVE_DONE_TEXT));
    EXPECT_NE(file_bytes("oval.map"), "old track\n");
    EXPECT_FALSE(has_file("ovalx.map"));
}

TEST_F(SaverTest, EmptyNameIsRefusedAndBackClosesTheMessageFirst) {
    open_saver();
    const FolderFiles before = tracks_files();
    tap_key('\n');
    EXPECT_TRUE(hg().shows("Enter track name"));
    EXPECT_EQ(g().PAUSE, 1);
    EXPECT_EQ(saver()->save, SAVE_EDITING);
    hg().key(Key::Escape);
    EXPECT_EQ(g().PAUSE, 0);
    ASSERT_NE(saver(), nullptr);
    hg().key(Key::Escape);
    EXPECT_EQ(saver(), nullptr);
    EXPECT_EQ(editor().closed, 1);
    EXPECT_EQ(tracks_files(), before);
}

// Names that would not stay one plain file, or whose files would be another track's or the
// editor's scratch pictures: the message says why and nothing is written.
TEST_F(SaverTest, RefusedNameShowsWhyAndWritesNothing) {
    const struct {
        const char* name;
        TrackNameProblem problem;
    } cases[] = {
        {"a/b", TrackNameProblem::Separator},
        {"..", TrackNameProblem::Dots},
        {"why?", TrackNameProblem::Character},
        {"oval_map", TrackNameProblem::MinimapEnding},
        {"temp", TrackNameProblem::ScratchPicture},
        {"temp_screenshot", TrackNameProblem::ScratchPicture},
    };
    open_saver();
    const FolderFiles before = tracks_files();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hg().game().input().text() = c.name;
        tap_key('\n');
        EXPECT_EQ(g().popup_string, track_name_message(c.problem));
        EXPECT_EQ(saver()->save, SAVE_EDITING);
        EXPECT_EQ(typed(), c.name);  // kept for mending
        hg().key(Key::Escape);       // closes the message only
        ASSERT_NE(saver(), nullptr);
        EXPECT_TRUE(keyboard_open());
    }
    EXPECT_EQ(tracks_files(), before);
}

TEST_F(SaverTest, BackInAnyStateBeforeTheWriteChangesNoFile) {
    put_track_file("oval.map", "old track\n");
    const FolderFiles before = tracks_files();
    const struct {
        const char* what;
        const char* typed;  // then Enter, unless null
    } cases[] = {{"typing", nullptr}, {"the question", "oval"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open_saver();
        if (c.typed) save_as(c.typed);
        hg().key(Key::Escape);
        EXPECT_EQ(saver(), nullptr);
        EXPECT_FALSE(keyboard_open());
        EXPECT_EQ(world().ground(), "bg_editor2");
        EXPECT_EQ(tracks_files(), before);
    }
    EXPECT_EQ(editor().closed, 2);
    EXPECT_EQ(g().loaded_map, "");
}

TEST_F(SaverTest, BackAfterTrackSavedKeepsTheFilesAndTheOldName) {
    g().loaded_map = "first";
    open_saver();
    hg().game().input().text() = "second";
    tap_key('\n');
    ASSERT_TRUE(hg().shows(SAVE_DONE_TEXT));
    hg().key(Key::Escape);
    EXPECT_EQ(saver(), nullptr);
    EXPECT_TRUE(has_file("second.map"));
    EXPECT_EQ(g().loaded_map, "first");
}

// On a desktop Backspace edits the name and Escape is the back key; the typed characters come
// from the real keyboard and its Enter confirms.
TEST_F(SaverTest, DesktopBackspaceDeletesACharacterAndKeepsTheDialog) {
    open_saver();
    hg().type("ovalx");
    hg().key(Key::Backspace);
    ASSERT_NE(saver(), nullptr);
    EXPECT_EQ(typed(), "oval");
    hg().key(Key::Enter);
    EXPECT_TRUE(hg().shows(SAVE_DONE_TEXT));
    EXPECT_TRUE(has_file("oval.map"));
}

// The editor's scratch pictures belong to no track: the load list does not show them, and no
// name that can be saved has them as its pictures.
TEST_F(SaverTest, ScratchPicturesBelongToNoTrack) {
    ASSERT_TRUE(scr_save_scratch_picture(game(), editor().minimap, TRACK_SCRATCH_MINIMAP));
    ASSERT_TRUE(scr_save_scratch_picture(game(), editor().preview, TRACK_SCRATCH_PREVIEW));
    EXPECT_TRUE(has_file("temp_map.png"));
    EXPECT_TRUE(has_file("temp_screenshot.png"));
    for (const char* name : {"temp", "temp_map", "temp_screenshot"})
        EXPECT_NE(track_name_refusal(name), TrackNameProblem::None) << name;
    open_saver();
    hg().game().input().text() = "oval";
    tap_key('\n');
    tap(OK_BUTTON);
    Loader& l = open_loader();
    EXPECT_EQ(l.tracks, (std::vector<std::string>{"bubble", "oval", ""}));
}

class PhoneSaverTest : public DialogTest {
  protected:
    PhoneSaverTest() : DialogTest(OsType::Android) {}
};

// On a phone Backspace is the back button: it closes the dialog unsaved.
TEST_F(PhoneSaverTest, BackButtonClosesTheDialogWhileTyping) {
    lay_track();
    open_saver();
    tap_keys("ov");
    hg().key(Key::Backspace);
    EXPECT_EQ(saver(), nullptr);
    EXPECT_EQ(editor().closed, 1);
    EXPECT_FALSE(has_file("ov.map"));
}

}  // namespace
}  // namespace sr::test::trackfile
