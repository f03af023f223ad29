/*
 * Runs the editor's save dialog as a small state machine held in `save`. Touches and Enter move
 * the state on; on_step then checks the name, writes the track or closes, so that work happens in
 * one place and in a fixed order. The typed text lives in the input's shared buffer, while `name`
 * is the copy taken at confirmation that the question, the write and a retry rely on. The editor
 * is looked up afresh at each use, and no pointer to it is kept between steps.
 */
#include "trackfile/Saver.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/message_box.hpp"
#include "game/obj_keyboard.hpp"
#include "track/obj_bitar.hpp"
#include "trackfile/dialog_draw.hpp"
#include "trackfile/edited_track.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/track_name_rules.hpp"
#include "trackfile/track_save.hpp"
#include "trackfile/trackfile_game.hpp"

namespace sr {

namespace {

constexpr int kShowTimer = 0;
constexpr std::string_view kFont = "fnt_sans";
constexpr std::string_view kBigFont = "fnt_sansbig";
// In front of what the editor draws in screen space.
constexpr double kDepth = -1000;
// The typed name keeps this far from the ends of its bar; the caret blinks at this period.
constexpr double kNameInset = 8;
constexpr std::int64_t kCaretBlink = 15;

}  // namespace

// The ground number is an offset added to a race or an editor base, so on_destroy can switch the
// look back with the same number.
void Saver::on_create() {
    depth = kDepth;
    save = SAVE_EDITING;
    shown = 0;
    set_track_ground(world(), BACKGROUND_RACE + g().ground);
    rt().input().text() = g().loaded_map;
    name = g().loaded_map;
    set_timer(kShowTimer, SAVE_SHOW_DELAY);
}

// Ok, the back key and a vanished editor all end in world().destroy, so the clean-up sits here and
// not with each of them.
void Saver::on_destroy() {
    keyboard_close(world());
    set_track_ground(world(), BACKGROUND_EDITOR + g().ground);
}

void Saver::on_timer(int n) {
    if (n != kShowTimer) return;
    shown = 1;
    // keyboard_commit does not look at `shown`, so the name may be confirmed before this timer
    // fires; the keyboard opens only if it is still being typed.
    if (save == SAVE_EDITING) open_keyboard();
    const EditedTrack* editor = find_edited_track(world());
    g().gridspots =
        track_grid_spots(game(), editor ? editor->edited_track_lines().nr : g().lane_bitar);
}

void Saver::on_step() {
    if (!find_edited_track(world())) {
        // Nothing to save from once the editor has gone.
        world().destroy(*this);
        // write() uses the editor without a null test and relies on this return.
        return;
    }
    // Enter's confirmation, the write and the closing each follow on at once.
    if (save == SAVE_CONFIRMED) confirm();
    // The order of the tests lets one step run from confirmation to the written file: confirm()
    // sets SAVE_WRITING for a new name and this test picks it up. write() ends in SAVE_DONE or
    // back in SAVE_EDITING, so closing still waits for a tap on Ok.
    if (save == SAVE_WRITING) write();
    if (save == SAVE_CLOSING) close_dialog();
}

void Saver::confirm() {
    name = rt().input().text();
    // The name rules come first because the name is about to become part of a path.
    if (const TrackNameProblem p = track_name_refusal(name); p != TrackNameProblem::None) {
        refuse(track_name_message(p));
        return;
    }
    if (game().storage().exists(track_file_path(TRACKS_FOLDER, name, TRACK_FILE_ENDING))) {
        // No keyboard stands under the question; "No" or a failed write opens it again. For a new
        // name it stays open until the write has succeeded.
        keyboard_close(world());
        save = SAVE_ASK_OVERWRITE;
        return;
    }
    save = SAVE_WRITING;
}

void Saver::write() {
    EditedTrack* editor = find_edited_track(world());
    TrackfileGame& game = this->game();
    TrackWriteSource src = track_write_source(game, name);
    const EditedTrackLines lines = editor->edited_track_lines();
    // These four values are the editor's own and are set after track_write_source, so they win
    // over whatever it filled in.
    src.nr = lines.nr;
    src.temp_x = lines.temp_x;
    src.temp_y = lines.temp_y;
    src.course_done = lines.course_done;
    const TrackSaveFault fault =
        scr_save_track(game, src, editor->edited_track_preview(), editor->edited_track_minimap());
    if (fault != TrackSaveFault::None) {
        refuse(track_save_message(fault));
        return;
    }
    // The editor gets the start piece's offset within one track unit: a piece at 2.25 units gives
    // 0.25 of a unit. std::fmod keeps the sign, so a negative position gives a negative offset or
    // zero.
    if (const obj_bitar* start = world().get<obj_bitar>(g().bi_at(0, 0)))
        editor->edited_track_saved(std::fmod(start->x, TRACK_UNIT),
                                   std::fmod(start->y, TRACK_UNIT));
    save = SAVE_DONE;
    keyboard_close(world());
}

void Saver::close_dialog() {
    // The back key's way out skips this assignment, so it leaves loaded_map as it was.
    g().loaded_map = name;
    if (EditedTrack* editor = find_edited_track(world())) editor->edited_track_dialog_closed();
    world().destroy(*this);
}

void Saver::open_keyboard() {
    // A refused name can come back here with its keyboard still open; this keeps it from getting a
    // second one.
    if (world().first<obj_keyboard>()) return;
    const View& v = rt().view();
    world().create<obj_keyboard>(v.x, v.y + v.h);
}

// Shared way back to typing for a bad name and for a failed write.
void Saver::refuse(std::string_view message) {
    show_mymessage(game(), message);
    save = SAVE_EDITING;
    // The name stays as typed (also when the real keyboard typed on while a question was open).
    rt().input().text() = name;
    // Before the show delay is over, the timer opens the keyboard instead.
    if (shown == 1) open_keyboard();
}

void Saver::keyboard_commit() {
    // Enter counts only while the name is typed, so one pressed during the question or after the
    // save changes nothing.
    if (save == SAVE_EDITING) save = SAVE_CONFIRMED;
}

void Saver::on_touch_pressed(TouchEvent& e) {
    if (e.touch != 0 || e.consumed()) return;
    const ScreenPoint p = dialog_screen_point(*this, e.wx, e.wy);
    // A tap beside both answers leaves the question open: x = 400 lies between "No", which ends at
    // 378, and "Yes", which starts at 425. "Yes" writes under `name`, the name that was asked
    // about, whatever the buffer holds by then.
    if (save == SAVE_ASK_OVERWRITE) {
        if (SAVE_NO_BUTTON.contains(p.x, p.y)) {
            // The press is used up, so the keyboard that opens under it types nothing.
            e.consume();
            save = SAVE_EDITING;
            rt().input().text() = name;
            open_keyboard();
        } else if (SAVE_YES_BUTTON.contains(p.x, p.y)) {
            e.consume();
            save = SAVE_WRITING;
        }
    } else if (save == SAVE_DONE && OK_BUTTON.contains(p.x, p.y)) {
        e.consume();
        save = SAVE_CLOSING;
    }
}

void Saver::on_key_pressed(KeyPress& k) {
    // While the message box is open the press is the box's alone.
    if (!k.input || !k.input->is_back(k.key) || k.consumed() || g().PAUSE == 1) return;
    // A desktop's Backspace edits the name being typed; Escape is its back key.
    if (k.key == Key::Backspace && !rt().system().is_phone() && save == SAVE_EDITING) return;
    // Using up the press keeps the same back key from also acting on handlers that check for
    // consumed presses.
    k.consume();
    if (EditedTrack* editor = find_edited_track(world())) editor->edited_track_dialog_closed();
    world().destroy(*this);
}

void Saver::on_draw_screen() {
    if (shown == 0) return;
    switch (save) {
        case SAVE_EDITING:
        case SAVE_CONFIRMED:
            draw_name_panel();
            break;
        case SAVE_ASK_OVERWRITE:
            draw_question();
            break;
        case SAVE_DONE:
            draw_done_box(draw(), SAVE_DONE_TEXT);
            break;
        default:
            break;
    }
}

void Saver::draw_name_panel() {
    Draw& d = draw();
    const EditedTrack* editor = find_edited_track(world());
    draw_dialog_panel(d, SPR_SAVE_PANEL, SAVE_PANEL);
    d.set_font(kFont);
    const double text_w = SAVE_NAME_BAR.right - SAVE_TEXT_X;
    draw_dialog_text(d, SAVE_TEXT_X, SAVE_TITLE_Y, SAVE_TITLE_TEXT, text_w, DIALOG_TEXT);

    // The name field: red while empty, green once something is typed, with the typed name.
    const std::string& typed = rt().input().text();
    d.color = typed.empty() ? NAME_BAR_EMPTY : NAME_BAR_NAMED;
    d.alpha = SAVE_NAME_BAR_ALPHA;
    d.rect(SAVE_NAME_BAR.left, SAVE_NAME_BAR.top, SAVE_NAME_BAR.right, SAVE_NAME_BAR.bottom);
    // The bar is 228 wide, which leaves 212 for the name, starting at x = 164.
    const double room = SAVE_NAME_BAR.width() - 2 * kNameInset;
    const double name_x = SAVE_NAME_BAR.left + kNameInset;
    draw_dialog_text(d, name_x, SAVE_NAME_BAR.centre_y(), typed, room, DIALOG_TEXT);
    // The caret shows for 15 steps and hides for the next 15.
    if (save == SAVE_EDITING && (world().step_number() / kCaretBlink) % 2 == 0) {
        // Follows the squeezing in draw_dialog_text: a name 300 wide is drawn 212 wide, so the
        // caret stands at 378 to 380, still inside the bar's right end at 384.
        const double shown_w = std::min(d.text_width(typed), room);
        d.color = DIALOG_TEXT;
        d.alpha = 1;
        d.rect(name_x + shown_w + 2, SAVE_NAME_BAR.top + 6, name_x + shown_w + 4,
               SAVE_NAME_BAR.bottom - 6);
    }

    draw_dialog_text(d, SAVE_TEXT_X, SAVE_INFO_Y, SAVE_INFO_TEXT, text_w, DIALOG_TEXT_MUTED);
    const bool complete = editor && editor->edited_track_lines().course_done == 1;
    draw_dialog_text(d, SAVE_TEXT_X, SAVE_COMPLETE_Y,
                     complete ? SAVE_COMPLETE_TEXT : SAVE_NOT_COMPLETE_TEXT, text_w,
                     complete ? DIALOG_TEXT_GOOD : DIALOG_TEXT_BAD);
    draw_dialog_text(d, SAVE_TEXT_X, SAVE_GRID_Y,
                     std::string(SAVE_GRID_TEXT) + std::to_string(g().gridspots), text_w,
                     DIALOG_TEXT);
    if (editor)
        draw_dialog_picture(d, editor->edited_track_preview(), editor->edited_track_minimap(),
                            SAVE_PICTURE);
    d.color = C_WHITE;
    d.alpha = 1;
}

void Saver::draw_question() {
    Draw& d = draw();
    draw_dialog_panel(d, SPR_LITTLE_BOX, LITTLE_BOX);
    d.set_font(kFont);
    // Leaves 8 free on each side of the box: 320 - 16 = 304.
    const double room = LITTLE_BOX.width() - 16;
    draw_dialog_text(d, LITTLE_BOX.centre_x(), LITTLE_BOX_LINE1_Y, SAVE_EXISTS_TEXT, room,
                     DIALOG_TEXT, HAlign::Center);
    draw_dialog_text(d, LITTLE_BOX.centre_x(), LITTLE_BOX_LINE2_Y, SAVE_OVERWRITE_TEXT, room,
                     DIALOG_TEXT, HAlign::Center);
    draw_dialog_button(d, SPR_ANSWER_BUTTON, ANSWER_KEEP, SAVE_NO_BUTTON, SAVE_NO_TEXT, kFont);
    draw_dialog_button(d, SPR_ANSWER_BUTTON, ANSWER_OVERWRITE, SAVE_YES_BUTTON, SAVE_YES_TEXT,
                       kFont);
}

void Saver::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
