// The buttons of the tool panel that leave track and scenery mode: the load dialog, the save
// dialog (with the pictures it stores) and the test drive. The dialogs and the car-class picker
// are kinds of the save and load part, made by name; a game without them leaves the button inert.
#include "editor/Track_maker.hpp"
#include "editor/editor_game.hpp"
#include "engine/runtime.hpp"
#include "game/message_box.hpp"
#include "trackfile/minimap.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/track_pictures.hpp"

namespace sr {
namespace {

// A scratch copy of a picture (nothing reads it back): written when it can be, else left out.
void save_scratch(EditorGame& game, SpriteId s, std::string_view path) {
    if (s < 0) return;
    if (const auto file = game.storage().resolve(path, true))
        game.renderer().sprite_save(s, 0, *file);
}

}  // namespace

void Track_maker::open_load_dialog() {
    if (game()
            .storage()
            .find(std::string(TRACKS_FOLDER) + "*" + std::string(TRACK_FILE_ENDING))
            .empty()) {
        show_mymessage(game(), NO_TRACKS_TO_LOAD_TEXT);
        return;
    }
    if (!world().kinds().has(LOADER_KIND)) return;
    world().create_by_name(LOADER_KIND, 0, 0);
    marked = NO_HANDLE;
    temp_Mode = Mode;
    Mode = EDIT_MODE_DIALOG;
    show_cursor(false);
}

void Track_maker::open_save_dialog() {
    if (!world().kinds().has(SAVER_KIND)) return;
    set_track_ground(world(), BACKGROUND_RACE + g().ground);
    scr_create_minimap(*this, map_w, map_h);
    save_scratch(game(), minimap_spr, TEMP_MINIMAP_FILE);
    temp_Mode = Mode;
    Mode = EDIT_MODE_DIALOG;
    show_cursor(false);
    set_timer(TM_TIMER_SCREENSHOT, 1);
}

void Track_maker::take_track_picture() {
    // The world has been drawn once with the race ground, without the cursor and the build lines.
    scr_create_bild(*this);
    save_scratch(game(), banpic_spr, TEMP_SCREENSHOT_FILE);
    world().create_by_name(SAVER_KIND, 0, 0);
}

EditedTrackLines Track_maker::edited_track_lines() const {
    EditedTrackLines lines;
    lines.nr = nr;
    lines.temp_x = temp_x;
    lines.temp_y = temp_y;
    lines.course_done = course_done;
    return lines;
}

void Track_maker::edited_track_saved(double grid_x, double grid_y) {
    gridx = grid_x;
    gridy = grid_y;
}

bool Track_maker::edited_track_read(std::string_view name) {
    // The file's lanes replace every lane of the editor; a refused file leaves them as they were.
    const auto before = nr;
    nr.fill(0);
    if (!scr_read_track(game(), TRACKS_FOLDER, name)) {
        nr = before;
        return false;
    }
    auto& g = this->g();
    g.next_piece = NEXT_PIECE_NONE;
    g.next_piece_target = NO_HANDLE;
    queued_.clear();
    marked = NO_HANDLE;
    return true;
}

void Track_maker::edited_track_dialog_closed() {
    Mode = temp_Mode;
    if (Mode == EDIT_MODE_TRACK) {
        show_cursor(true);
        follow_cursor();
    }
}

void Track_maker::start_test_drive() {
    if (course_done != 1 || !world().kinds().has(CAR_PICKER_KIND)) return;
    world().create_by_name(CAR_PICKER_KIND, 0, 0);
    temp_Mode = Mode;
    Mode = EDIT_MODE_TEST;
    show_cursor(false);
    set_track_ground(world(), BACKGROUND_RACE + g().ground);
}

}  // namespace sr
