// The editor's track list (MENU_EDITOR_TRACKS), the door to the track editor: every track file
// of "tracks\", complete or not, in the five-row window with the selected track's picture, its
// completion and how many cars its grid takes; "Delete" asks first and then removes the track's
// files, "New" and "Load" hand over to the loading screen and leave the menu at once, with no
// slide and no fade. Everything but "New" waits for a track in the list.
#include <string>

#include "game/message_box.hpp"
#include "game/rooms.hpp"
#include "game/test_drive_row.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/menu_draw.hpp"
#include "menu/menu_editor_tracks.hpp"
#include "menu/menu_game.hpp"
#include "menu/menu_screen_rows.hpp"
#include "menu/track_lists.hpp"
#include "menu/track_window_draw.hpp"
#include "trackfile/Loadscreen.hpp"
#include "trackfile/track_file.hpp"

namespace sr {

namespace {

// ---- layout ----
constexpr MenuRect ET_LIST_UP{170, 42, 230, 82};
constexpr MenuRect ET_LIST_DOWN{170, 286, 230, 326};
constexpr MenuRect ET_DELETE{57, 380, 252, 420};
constexpr MenuRect ET_NEW{307, 380, 502, 420};
constexpr MenuRect ET_LOAD{557, 380, 752, 420};

constexpr double kListX = 170;      // the rows' centre; the selected row sits banmove further
constexpr double kFirstRowY = 110;  // the first row's centre, then 37 px apart
constexpr double kListPanelX = 16, kListPanelY = 86;
constexpr double kPictureX = 445, kPictureY = 44;
constexpr double kBezel = 6;        // the picture frame's border
constexpr double kInfoY = 266;      // the box under the picture
constexpr double kCompleteY = 290;  // "Track is Complete" / "Track is Not Complete"
constexpr double kCarsMaxY = 326;   // "8 Cars Max"
constexpr Color kComplete = rgb(126, 214, 122);
constexpr Color kNotComplete = rgb(255, 122, 110);

bool has_tracks(const Meny_controller& m) {
    return m.antal_maps > 0;
}

void draw_button(Draw& d, const MenuRect& r, double dx, std::string_view label,
                 EditorListButton look) {
    d.sprite(d.sprite_id(SPR_EDITOR_LIST_BUTTON), look, r.x1 + dx, r.y1);
    d.set_font("fnt_sansbig");
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    draw_text_fit(d, r.cx() + dx, r.cy(), label, r.w() - 24,
                  look == ELB_DISABLED ? MENU_TEXT_DISABLED : MENU_TEXT);
    menu_pen_reset(d);
}

void draw_editor_tracks(Meny_controller& m, double dx) {
    Draw& d = m.draw();
    const auto& g = m.g();
    const bool tracks = has_tracks(m);

    d.sprite(d.sprite_id(SPR_SINGLE_LISTPANEL), 0, kListPanelX + dx, kListPanelY);
    draw_track_window(m, dx, kListX, kFirstRowY, false);
    draw_stepper(d, ET_LIST_UP, dx, STEP_UP, tracks && g.list > 1);
    draw_stepper(d, ET_LIST_DOWN, dx, STEP_DOWN, tracks && g.list < m.antal_maps);

    d.sprite(d.sprite_id(SPR_SINGLE_PICFRAME), 0, kPictureX - kBezel + dx, kPictureY - kBezel);
    draw_track_picture(m, dx, kPictureX, kPictureY);

    if (tracks) {
        d.sprite(d.sprite_id(SPR_EDITOR_LIST_INFO), 0, kPictureX + dx, kInfoY);
        const double cx = kPictureX + TRACK_PICTURE_W / 2 + dx;
        d.set_font("fnt_sans");
        d.halign = HAlign::Center;
        d.valign = VAlign::Middle;
        const bool complete = m.status != 0;
        draw_text_fit(d, cx, kCompleteY, complete ? TRACK_COMPLETE_TEXT : TRACK_NOT_COMPLETE_TEXT,
                      TRACK_PICTURE_W - 20, complete ? kComplete : kNotComplete);
        draw_text_fit(d, cx, kCarsMaxY, std::to_string(g.grids) + std::string(CARS_MAX_TEXT),
                      TRACK_PICTURE_W - 20, MENU_TEXT);
        menu_pen_reset(d);
    }

    draw_button(d, ET_DELETE, dx, "Delete", tracks ? ELB_DELETE : ELB_DISABLED);
    draw_button(d, ET_NEW, dx, "New", ELB_NEW);
    draw_button(d, ET_LOAD, dx, "Load", tracks ? ELB_LOAD : ELB_DISABLED);
}

// "New" and "Load": the player's row made ready for the test drive, the loading screen made
// without the race flag, and the play room at once. The list's build left `activepath` at
// "tracks\", where the loading screen reads the track.
void open_editor(Meny_controller& m, const std::string& name) {
    if (m.world().room_change_pending()) return;
    scr_reset_p1(m.g());
    Loadscreen& load = m.world().create<Loadscreen>(0, 0);
    load.vald = name;
    m.world().goto_room(ROOM_PLAY);
}

void tap_editor_tracks(Meny_controller& m, double x, double y) {
    const bool tracks = has_tracks(m);
    if (tracks && ET_LIST_UP.contains(x, y)) track_list_up(m);
    if (tracks && ET_LIST_DOWN.contains(x, y)) track_list_down(m);
    const std::string& selected = m.list_array[TRACK_WINDOW_SELECTED];
    if (tracks && ET_DELETE.contains(x, y))
        show_myquestion(m.game(), std::string(DELETE_TRACK_QUESTION) + "\r\n" + selected + "?",
                        POPUP_DELETE_TRACK);
    if (ET_NEW.contains(x, y)) open_editor(m, {});
    if (tracks && ET_LOAD.contains(x, y)) open_editor(m, selected);
}

}  // namespace

void delete_track_answer_step(Meny_controller& m) {
    auto& g = m.g();
    if (g.popup_id != POPUP_DELETE_TRACK || g.popup_answer != POPUP_YES) return;
    // The question named the selected track of this screen: once the screen has gone (a network
    // event may move the menu while the box is open) the answer is not this list's to act on.
    if (m.huvudmeny != MENU_EDITOR_TRACKS) return;
    const std::string& name = m.list_array[TRACK_WINDOW_SELECTED];
    if (m.antal_maps > 0 && !name.empty()) {
        // A name that is not one plain file name (a file of another system's making whose name
        // holds a separator) would lead elsewhere inside "tracks\": nothing is deleted then.
        Storage& storage = m.rt().storage();
        if (is_plain_track_name(name))
            for (std::string_view ending :
                 {TRACK_FILE_ENDING, TRACK_PREVIEW_ENDING, TRACK_MINIMAP_ENDING}) {
                const std::string file = track_file_path(TRACKS_FOLDER, name, ending);
                if (storage.exists(file)) storage.remove(file);
            }
        m.load = 0;
        // The last entry gone, the one above it becomes the selection; otherwise the entry that
        // followed moves into the selected row.
        if (m.antal_maps == g.list) g.list -= 1;
    }
    g.popup_id = POPUP_NONE;
    g.popup_answer.clear();
}

MenuScreenDef screen_editor_tracks_row() {
    MenuScreenDef s;
    s.id = MENU_EDITOR_TRACKS;
    s.name = "editor tracks";
    s.back_to = MENU_MAIN;
    s.draw = draw_editor_tracks;
    s.tap = tap_editor_tracks;
    return s;
}

}  // namespace sr
