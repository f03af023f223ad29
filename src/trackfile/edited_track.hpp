#pragma once
// What the save and load dialogs need of the editor controller. `Track_maker` derives from this
// beside its Kind base; a dialog finds it among the instances of the room (find_edited_track).
//
// The rest of the track a dialog reads and writes is shared state: the track model (`bi`,
// `lane_bitar`, `nr_of_lanes`), the header globals, the scenery objects of the room, `gridspots`
// and `loaded_map`.
//
// The back key while a dialog is open belongs to the dialog: the editor leaves it alone in
// EDIT_MODE_DIALOG (it still removes cars, and still lets the message box take the press first).
// The dialog closes itself and tells the editor through edited_track_dialog_closed. So a desktop's
// Backspace can edit the name being typed without the editor taking its mode back under the
// open dialog.
#include <array>
#include <string_view>

#include "engine/instance.hpp"
#include "track/track_constants.hpp"

namespace sr {

// What the track file takes from the editor controller rather than from the shared globals.
struct EditedTrackLines {
    std::array<int, MAX_LANES> nr{};  // pieces per lane
    double temp_x = 0, temp_y = 0;    // origin of the current lane's newest piece to its open end
    int course_done = 0;              // the circuit is closed
};

class EditedTrack {
  public:
    virtual ~EditedTrack() = default;

    // `nr`, `temp_x`, `temp_y` and `course_done` of the editor.
    virtual EditedTrackLines edited_track_lines() const = 0;
    // The pictures made for the save dialog: the 480 x 320 track picture (`banpic_spr`) and the
    // minimap (`minimap_spr`); NO_SPRITE while one has not been made.
    virtual SpriteId edited_track_preview() const = 0;
    virtual SpriteId edited_track_minimap() const = 0;
    // The track has been saved: the grid phase of the start piece of lane 0 (`gridx`, `gridy`).
    virtual void edited_track_saved(double gridx, double gridy) = 0;
    // Reads "tracks\" + name + ".map" into the editor (scr_read_track, which hands the editor's
    // lines and its cursor to the TrackReadTarget of the editor), with whatever the editor resets
    // for a new track of its own. False when the reader refuses the file: then nothing of the
    // editor or its track has changed.
    virtual bool edited_track_read(std::string_view name) = 0;
    // A dialog has ended, by its "Ok" or by the back key: `Mode` = `temp_Mode`, and in
    // EDIT_MODE_TRACK the cursor and its side buttons show again and the view follows the cursor.
    virtual void edited_track_dialog_closed() = 0;
};

// The editor controller of the room; nullptr when there is none.
EditedTrack* find_edited_track(const World& world);

}  // namespace sr
