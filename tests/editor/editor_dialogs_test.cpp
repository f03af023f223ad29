// The panel's save and load buttons with the real dialogs: the pictures the save dialog stores,
// the editor's mode while a dialog is open, and a track saved by name and read back into the
// editor, which writes the same file again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "editor/editor_fixture.hpp"
#include "game/keyboard_layout.hpp"
#include "trackfile/Loader.hpp"
#include "trackfile/Saver.hpp"
#include "trackfile/dialog_layout.hpp"

namespace sr::test {
namespace {

class EditorDialogsTest : public EditorTest {
  protected:
    std::filesystem::path tracks_dir() { return hg.storage_dir() / "tracks"; }
    std::string file_bytes(const std::string& file) {
        std::ifstream in(tracks_dir() / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool has_file(const std::string& file) {
        return std::filesystem::is_regular_file(tracks_dir() / file);
    }
    void tap_key(char c) {
        const double top = 480 - KEYBOARD_DESIGN_H;
        if (c == '\n') {
            hg.tap(KEY_ENTER_AT.x, top + KEY_ENTER_AT.y);
            return hg.run(1);
        }
        for (const KeyboardRow& row : KEYBOARD_ROWS) {
            const auto k = row.letters.find(c);
            if (k != std::string_view::npos)
                return hg.tap(row.start_x + static_cast<double>(k) * KEYBOARD_KEY_STEP,
                              top + row.y);
        }
        ADD_FAILURE() << "no key for " << c;
    }
    void tap(const ScreenRect& r) { hg.tap(r.centre_x(), r.centre_y()); }
    // The save button and the step after it, which cuts the track picture and opens the dialog.
    void open_save() {
        tap_control(PanelControl::Save);
        hg.run(1 + SAVE_SHOW_DELAY);
    }
    // A closed one-lane circuit.
    void lay_circuit() {
        start_track(1);
        prelay("rak4 4*turn2 3*rak4 4*turn2 grid2");
        hg.run(2);
        ASSERT_EQ(tm().course_done, 1);
    }
};

TEST_F(EditorDialogsTest, SaveButtonMakesThePicturesAndHandsTheEditorToTheDialog) {
    lay_circuit();
    tap_control(PanelControl::Save);
    EXPECT_EQ(tm().Mode, EDIT_MODE_DIALOG);
    EXPECT_EQ(tm().temp_Mode, EDIT_MODE_TRACK);
    EXPECT_FALSE(cursor()->visible);
    EXPECT_EQ(world().ground(), "bg_race0");
    EXPECT_GE(static_cast<SpriteId>(tm().minimap_spr), 0);
    EXPECT_TRUE(has_file("temp_map.png"));
    hg.run(1);
    EXPECT_GE(static_cast<SpriteId>(tm().banpic_spr), 0);
    EXPECT_TRUE(has_file("temp_screenshot.png"));
    ASSERT_NE(world().first<Saver>(), nullptr);

    // The back key belongs to the dialog: it ends, the editor has its mode and cursor back and
    // no question was asked.
    hg.run(SAVE_SHOW_DELAY);
    hg.key(Key::Escape);
    hg.run(1);
    EXPECT_EQ(world().first<Saver>(), nullptr);
    EXPECT_EQ(tm().Mode, EDIT_MODE_TRACK);
    EXPECT_TRUE(cursor()->visible);
    EXPECT_EQ(g().popup_id, POPUP_NONE);
    EXPECT_EQ(world().ground(), "bg_editor0");
    EXPECT_FALSE(has_file("ring.map"));
}

TEST_F(EditorDialogsTest, ATrackSavedByNameIsReadBackAndWrittenTheSame) {
    lay_circuit();
    const double end_x = cursor()->x, end_y = cursor()->y;
    const int pieces = count(0);
    open_save();
    for (char c : std::string("ring\n")) tap_key(c);
    ASSERT_EQ(world().first<Saver>()->save, SAVE_DONE);
    tap(OK_BUTTON);
    hg.run(1);
    ASSERT_EQ(world().first<Saver>(), nullptr);
    EXPECT_EQ(tm().Mode, EDIT_MODE_TRACK);
    EXPECT_TRUE(has_file("ring.png"));
    EXPECT_TRUE(has_file("ring_map.png"));
    const std::string written = file_bytes("ring.map");
    ASSERT_FALSE(written.empty());

    // The closing piece taken back, then the load button brings the saved circuit back.
    command(NEXT_PIECE_REMOVE);
    hg.run(2);
    ASSERT_EQ(tm().course_done, 0);
    ASSERT_EQ(g().PAUSE, 0);
    tap_control(PanelControl::Load);
    EXPECT_EQ(tm().Mode, EDIT_MODE_DIALOG);
    hg.run(1);
    // The example track is in the list too.
    for (int i = 0; i < 4 && world().first<Loader>()->rows[LOAD_SELECTED_ROW] != "ring"; ++i) {
        tap(LOAD_DOWN_ARROW);
        hg.run(1);
    }
    ASSERT_EQ(world().first<Loader>()->rows[LOAD_SELECTED_ROW], "ring");
    tap(LOAD_BUTTON);
    hg.run(1);
    ASSERT_EQ(world().first<Loader>()->load, LOADER_DONE);
    tap(OK_BUTTON);
    hg.run(2);
    EXPECT_EQ(world().first<Loader>(), nullptr);
    EXPECT_EQ(tm().Mode, EDIT_MODE_TRACK);
    EXPECT_EQ(tm().course_done, 1);
    EXPECT_EQ(count(0), pieces);
    EXPECT_NEAR(cursor()->x, end_x, 1e-9);
    EXPECT_NEAR(cursor()->y, end_y, 1e-9);
    EXPECT_TRUE(cursor()->visible);

    // Saved again under its own name: the question first, then the same bytes.
    open_save();
    tap_key('\n');
    ASSERT_EQ(world().first<Saver>()->save, SAVE_ASK_OVERWRITE);
    tap(SAVE_YES_BUTTON);
    hg.run(1);
    EXPECT_EQ(file_bytes("ring.map"), written);
}

}  // namespace
}  // namespace sr::test
