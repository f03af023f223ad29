#pragma once
// Saver: the editor's save dialog. The track's name is typed on the on-screen keyboard (on a
// desktop also on the real keyboard) into the typed-text buffer, which starts as `loaded_map`;
// Enter confirms it. A name that cannot be a track's file name is refused with a message that
// says why (track_name_rules.hpp); a name of an existing track asks before it is overwritten;
// then the track file and its two pictures are written (track_save.hpp) and "Track Saved" is
// shown, or, when the write fails, a message that the track was not saved and the name is typed
// again. "Ok" closes the dialog, and the name becomes `loaded_map`, offered next time. The back
// key closes it in any state without saving more; on a desktop, Backspace while the name is typed
// deletes a character instead (Escape is the back key).
//
// The editor creates it one step after its save button, with its track picture and minimap made
// (EditedTrack); nothing of the dialog shows in its first two steps. While it is open the ground
// shows the race look; it returns to the editor look when the dialog ends.
#include <string>

#include "engine/field_list.hpp"
#include "game/keyboard_owner.hpp"
#include "trackfile/trackfile_instance.hpp"

namespace sr {

class EditedTrack;

enum SaveState : int {
    SAVE_EDITING = 0,        // the name is typed on the keyboard
    SAVE_CONFIRMED = 1,      // Enter: the name is checked at the next update
    SAVE_ASK_OVERWRITE = 2,  // the name's track exists: overwrite it?
    SAVE_WRITING = 3,        // the files are written in this update
    SAVE_DONE = 4,           // "Track Saved"
    SAVE_CLOSING = 5,        // "Ok": the dialog ends in this update
};

// Steps after its creation before the dialog shows, opens the keyboard and counts grid spots.
inline constexpr int SAVE_SHOW_DELAY = 2;

class Saver : public Kind<Saver, TrackfileInstance>, public KeyboardOwner {
  public:
    static constexpr std::string_view kName = "Saver";

    int save = SAVE_EDITING;
    int shown = 0;     // 1 from SAVE_SHOW_DELAY steps after creation
    std::string name;  // the name confirmed with Enter, which the question and the write use

    void on_create() override;
    void on_destroy() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_touch_pressed(TouchEvent& e) override;
    void on_key_pressed(KeyPress& k) override;
    void on_draw_screen() override;
    void keyboard_commit() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(save, shown, name)

  private:
    void confirm();
    void write();
    void close_dialog();
    void open_keyboard();
    // Shows the message and lets the name be typed again.
    void refuse(std::string_view message);
    void draw_name_panel();
    void draw_question();
};

}  // namespace sr
