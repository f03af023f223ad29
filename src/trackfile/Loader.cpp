/*
 * Runs the load dialog as a small state machine: build the list, let the player choose, then
 * confirm. Touches only record a wish in `list`, `refresh` or `vald`, and the update does the file
 * work and rebuilds the visible rows. Both drawing and the load button use those rows, so a change
 * of `list` counts only after a refresh. The selection is a shared global counted from 1, while
 * `tracks` is indexed from 0.
 */
#include "trackfile/Loader.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/message_box.hpp"
#include "trackfile/Loadscreen.hpp"
#include "trackfile/dialog_draw.hpp"
#include "trackfile/edited_track.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/track_pictures.hpp"
#include "trackfile/trackfile_game.hpp"

namespace sr {

namespace {

constexpr std::string_view kFont = "fnt_sans";
constexpr std::string_view kBigFont = "fnt_sansbig";
constexpr double kDepth = -1000;
constexpr double kRowTextW = LOAD_ROW_BAR_W - 20;

int arrow_frame(int arrow, bool greyed) {
    return arrow + (greyed ? ARROW_GREYED : 0);
}

}  // namespace

void Loader::on_create() {
    depth = kDepth;
    load = LOADER_LISTING;
    refresh = 0;
    vald.clear();
    g().list = 1;
}

int Loader::track_count() const {
    // Before the list is built `tracks` lacks even its end entry, and the clamp then gives 0
    // instead of -1.
    return std::max(0, static_cast<int>(tracks.size()) - 1);
}

void Loader::on_step() {
    // The dialog cannot outlive the editor. This test also covers `read_chosen`, which uses the
    // editor without checking for null.
    if (!find_edited_track(world())) {
        world().destroy(*this);
        return;
    }
    if (load == LOADER_LISTING) {
        build_list();
        refresh = 1;
        load = LOADER_CHOOSING;
    } else if (load == LOADER_CHOOSING && !vald.empty()) {
        read_chosen();
    }
    // Comes last so that a list built in this same step already has its window and pictures when
    // it is drawn.
    if (refresh == 1) refresh_window();
}

void Loader::build_list() {
    tracks.clear();
    Storage& storage = game().storage();
    const std::string folder = g().workingpath + std::string(TRACKS_FOLDER);
    if (storage.dir_exists(folder)) {
        for (std::string file : storage.find(folder + "*" + std::string(TRACK_FILE_ENDING))) {
            // Cuts the ending off, so "oval.map" is listed as "oval"; `refresh_window` and
            // `read_chosen` pass on this short name.
            file.resize(file.size() - TRACK_FILE_ENDING.size());
            // A name that is no plain file name (a backslash made on another system, or only
            // ".map", whose empty name would end the list) cannot be opened by its name.
            if (!is_plain_track_name(file)) continue;
            tracks.push_back(std::move(file));
        }
    }
    // Added even when the folder is absent or holds no tracks, so `tracks` then has one empty
    // entry and `track_count` gives 0.
    tracks.emplace_back();
}

void Loader::refresh_window() {
    auto& g = this->g();
    const int count = static_cast<int>(tracks.size());
    for (int row = 0; row < LOAD_ROWS; ++row) {
        // With `list` at 1 the five rows ask for entries -1 to 3: the first two stay blank and the
        // middle one shows the first track.
        const int entry = g.list - LOAD_SELECTED_ROW + row;  // 1-based
        rows[static_cast<std::size_t>(row)] =
            entry >= 1 && entry <= count ? tracks[static_cast<std::size_t>(entry - 1)] : "";
    }
    const std::string& selected = rows[LOAD_SELECTED_ROW];
    if (!selected.empty()) {
        scr_load_track_pictures(game(), g.workingpath + std::string(TRACKS_FOLDER), selected);
    } else {
        // With no track selected, both pictures fall back to placeholders, so nothing of an
        // earlier selection remains on show.
        g.ban_bild.bind(game().renderer(), game().assets());
        g.ban_map.bind(game().renderer(), game().assets());
        g.ban_bild.set(game().assets().sprite(NO_PICTURE_SPRITE));
        g.ban_map.set(game().assets().sprite(NO_MINIMAP_SPRITE));
    }
    refresh = 0;
}

void Loader::read_chosen() {
    // The choice is used once: a file the reader refuses is not read again every step.
    const std::string chosen = std::move(vald);
    // A moved-from string may still hold text, so only this clear makes sure that `on_step` sees
    // no choice next time.
    vald.clear();
    EditedTrack* editor = find_edited_track(world());
    if (editor->edited_track_read(chosen)) {
        load = LOADER_DONE;
    } else {
        // `load` stays at LOADER_CHOOSING here, so the list remains usable after the message.
        show_mymessage(game(), LOAD_REFUSED_TEXT);
    }
}

void Loader::close_dialog() {
    // The editor is told before the dialog goes, and skipped if it no longer exists.
    if (EditedTrack* editor = find_edited_track(world())) editor->edited_track_dialog_closed();
    world().destroy(*this);
}

void Loader::on_touch_pressed(TouchEvent& e) {
    if (e.touch != 0 || e.consumed()) return;
    // The button areas are in screen coordinates, so the touch's world point is converted first.
    const ScreenPoint p = dialog_screen_point(*this, e.wx, e.wy);
    auto& g = this->g();
    if (load == LOADER_CHOOSING) {
        if (LOAD_UP_ARROW.contains(p.x, p.y)) {
            e.consume();
            g.list = std::max(1, g.list - 1);
            refresh = 1;
        } else if (LOAD_DOWN_ARROW.contains(p.x, p.y)) {
            e.consume();
            // The inner limit stops at the last track, the outer one at 1: with no tracks, min(0,
            // 2) gives 0 and the selection still ends at 1.
            g.list = std::max(1, std::min(track_count(), g.list + 1));
            refresh = 1;
        } else if (LOAD_BUTTON.contains(p.x, p.y)) {
            e.consume();
            // Takes the name from the visible middle row. If that row is blank, `vald` stays empty
            // and the update reads nothing.
            vald = rows[LOAD_SELECTED_ROW];
        }
    } else if (load == LOADER_DONE && OK_BUTTON.contains(p.x, p.y)) {
        e.consume();
        close_dialog();
    }
}

void Loader::on_key_pressed(KeyPress& k) {
    // While the message box is open the press is the box's alone.
    if (!k.input || !k.input->is_back(k.key) || k.consumed() || g().PAUSE == 1) return;
    k.consume();
    close_dialog();
}

void Loader::on_draw_screen() {
    if (load == LOADER_CHOOSING) {
        draw_list();
    } else if (load == LOADER_DONE) {
        draw_done_box(draw(), LOAD_DONE_TEXT);
    }
}

void Loader::draw_list() {
    Draw& d = draw();
    const auto& g = this->g();
    draw_dialog_panel(d, SPR_LOAD_PANEL, LOAD_PANEL);
    const SpriteId arrow = d.sprite_id(SPR_LIST_ARROW);
    d.sprite(arrow, arrow_frame(ARROW_UP, g.list <= 1), LOAD_UP_ARROW.left, LOAD_UP_ARROW.top);
    // With no tracks 1 >= 0 holds, so both arrows are grey. Grey arrows still take touches; the
    // limits in `on_touch_pressed` hold the selection in place.
    d.sprite(arrow, arrow_frame(ARROW_DOWN, g.list >= track_count()), LOAD_DOWN_ARROW.left,
             LOAD_DOWN_ARROW.top);

    d.set_font(kFont);
    for (int row = 0; row < LOAD_ROWS; ++row) {
        const double y = LOAD_FIRST_ROW_Y + row * LOAD_ROW_GAP;
        const bool selected = row == LOAD_SELECTED_ROW;
        d.color = selected ? ROW_BAR_SELECTED : ROW_BAR;
        d.alpha = selected ? ROW_BAR_SELECTED_ALPHA : ROW_BAR_ALPHA;
        d.rect(LOAD_ROW_X - LOAD_ROW_BAR_W / 2, y - LOAD_ROW_BAR_H / 2,
               LOAD_ROW_X + LOAD_ROW_BAR_W / 2, y + LOAD_ROW_BAR_H / 2);
        const std::string& entry = rows[static_cast<std::size_t>(row)];
        if (!entry.empty())
            draw_dialog_text(d, LOAD_ROW_X, y, entry, kRowTextW, DIALOG_TEXT, HAlign::Center,
                             LOAD_ROW_ALPHA[static_cast<std::size_t>(row)]);
    }
    // The row bars leave their own colour and alpha set, which would otherwise carry over into
    // what is drawn next.
    d.color = C_WHITE;
    d.alpha = 1;
    draw_dialog_picture(d, g.ban_bild, g.ban_map, LOAD_PICTURE);
    draw_dialog_button(d, SPR_GO_BUTTON, 0, LOAD_BUTTON, LOAD_BUTTON_TEXT, kBigFont);
    d.set_font(kFont);
}

void Loader::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
