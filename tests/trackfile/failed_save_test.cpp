// A save that cannot be written: the dialog says the track was not saved (never "Track Saved"),
// lets the name be typed again, and every file of the track stays as it was, with no temporary
// file left behind. Storage that cannot take a write is made here without permissions (the tests
// may run as root): a cap on the size of files written, a folder where a file must go, `tracks`
// itself a file, and a picture the editor has not made.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "trackfile/dialog_draw.hpp"
#include "trackfile/dialog_fixture.hpp"
#include "trackfile/track_save.hpp"

namespace sr::test::trackfile {
namespace {

namespace fs = std::filesystem;

// While it lives no file can grow beyond a few bytes: the storage is full.
class FullStorage {
  public:
    FullStorage() {
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit small = old_;
        small.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullStorage() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }

  private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

class FailedSaveTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (HasFatalFailure()) return;
        lay_track();
    }
    void put_old_track() {
        put_track_file("oval.map", "the old track\n");
        put_track_file("oval.png", "the old picture");
        put_track_file("oval_map.png", "the old minimap");
    }
    // Types the name, confirms, and answers "Yes" when asked; the save runs in `during`.
    void save_oval(const std::function<void()>& during = {}) {
        open_saver();
        hg().game().input().text() = "oval";
        tap_key('\n');
        if (saver()->save != SAVE_ASK_OVERWRITE) return;
        if (during) {
            hg().input().press(hg().next_step(), 0, SAVE_YES_BUTTON.centre_x(),
                               SAVE_YES_BUTTON.centre_y());
            during();
            hg().release();
        } else {
            tap(SAVE_YES_BUTTON);
        }
    }
    void expect_not_saved(TrackSaveFault fault) {
        ASSERT_NE(saver(), nullptr);
        EXPECT_EQ(g().popup_string, track_save_message(fault));
        EXPECT_FALSE(hg().shows(SAVE_DONE_TEXT));
        EXPECT_EQ(saver()->save, SAVE_EDITING);
        EXPECT_TRUE(keyboard_open());
        EXPECT_EQ(typed(), "oval");
        EXPECT_EQ(editor().gridx, -1);  // the editor heard of no save
    }
};

TEST_F(FailedSaveTest, FullStorageLeavesTheOldTrackWhole) {
    put_old_track();
    const FolderFiles before = tracks_files();
    save_oval([&] {
        FullStorage full;
        hg().run(1);  // "Yes" is pressed and the track written in this step
    });
    expect_not_saved(TrackSaveFault::Storage);
    EXPECT_EQ(tracks_files(), before);
}

TEST_F(FailedSaveTest, PictureThatCannotBeWrittenLeavesTheOldTrackWhole) {
    put_old_track();
    fs::remove(tracks_dir() / "oval_map.png");
    fs::create_directory(tracks_dir() / "oval_map.png");  // a folder where the minimap goes
    const FolderFiles before = tracks_files();
    save_oval();
    expect_not_saved(TrackSaveFault::Storage);
    EXPECT_EQ(tracks_files(), before);
}

TEST_F(FailedSaveTest, MinimapNotMadeIsNotSaved) {
    put_old_track();
    const FolderFiles before = tracks_files();
    editor().minimap.set(NO_SPRITE);
    save_oval();
    expect_not_saved(TrackSaveFault::Picture);
    EXPECT_EQ(tracks_files(), before);
}

TEST_F(FailedSaveTest, TracksFolderThatCannotBeWrittenIsNotSaved) {
    fs::remove_all(tracks_dir());
    std::ofstream(tracks_dir()) << "not a folder";
    save_oval();
    expect_not_saved(TrackSaveFault::Storage);
    std::ifstream in(tracks_dir(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a folder");
}

// After a failed save the player can try again, and a save that works then replaces all three.
TEST_F(FailedSaveTest, NextSaveAfterAFailureWritesAllThree) {
    put_old_track();
    editor().minimap.set(NO_SPRITE);
    save_oval();
    ASSERT_EQ(g().popup_string, track_save_message(TrackSaveFault::Picture));
    hg().key(Key::Escape);  // closes the message
    editor().make_pictures();
    tap_key('\n');
    ASSERT_EQ(saver()->save, SAVE_ASK_OVERWRITE);
    tap(SAVE_YES_BUTTON);
    EXPECT_TRUE(hg().shows(SAVE_DONE_TEXT));
    EXPECT_NE(file_bytes("oval.map"), "the old track\n");
    EXPECT_NE(file_bytes("oval.png"), "the old picture");
    EXPECT_NE(file_bytes("oval_map.png"), "the old minimap");
}

}  // namespace
}  // namespace sr::test::trackfile
