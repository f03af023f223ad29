/*
 * Turns the contents of the track folders into the list a menu shows, and keeps the visible rows
 * and the chosen track's data in step with g.list. Two controller flags drive it: load at 0 lets
 * track_lists_step build a list, and lista_om at 1 makes it refresh the window. Builds and arrows
 * only raise lista_om; since the step builds first and refreshes second, a new list shows in the
 * same step. antal_maps must match the length of map_array, because it bounds every lookup there.
 */
#include "menu/track_lists.hpp"

#include <string>

#include "menu/Meny_controller.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_game.hpp"
#include "menu/menu_slide.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/track_pictures.hpp"

namespace sr {

namespace {

constexpr std::string_view kMapPattern = "*.map";

// The track names of a folder's files ending in ".map", in the order the search gives them.
std::vector<std::string> track_names_in(const Storage& storage, std::string_view folder) {
    std::vector<std::string> out;
    for (std::string file : storage.find(std::string(folder) + std::string(kMapPattern))) {
        // A file named by the ending alone would give an empty track name, which the window treats
        // as an empty row.
        if (file.size() <= TRACK_FILE_ENDING.size()) continue;
        file.resize(file.size() - TRACK_FILE_ENDING.size());
        out.push_back(std::move(file));
    }
    return out;
}

void clear_list(Meny_controller& m) {
    m.map_array[0].clear();
    m.map_array[1].clear();
}

// Names in map_array[0] and folders in map_array[1] are paired by index, so both grow together.
void add_entry(Meny_controller& m, std::string name, std::string_view folder) {
    m.map_array[0].push_back(std::move(name));
    m.map_array[1].emplace_back(folder);
}

// Steps 2 to 5 of a build.
void finish_build(Meny_controller& m, bool editor) {
    MenuScope& g = m.g();
    m.antal_maps = static_cast<int>(m.map_array[0].size());
    if (m.antal_maps == 0) {
        // The text takes the selected row. lista_om is not raised in this branch, because a
        // refresh with no tracks would blank all five rows.
        m.list_array = {"", "", std::string(NO_TRACKS_TEXT), "", ""};
        g.ban_bild.bind(m.rt().renderer(), m.rt().assets());
        g.ban_map.bind(m.rt().renderer(), m.rt().assets());
        g.ban_bild.set(m.rt().assets().sprite(NO_PICTURE_SPRITE));
        g.ban_map.set(m.rt().assets().sprite(NO_TRACKS_SPRITE));
        if (editor) m.notracks = 1;
    } else {
        m.notracks = 0;
        // The selection survives from an earlier list, so it is fitted to this one: 9 with six
        // tracks becomes 6, and 0 becomes 1.
        if (g.list > m.antal_maps) g.list = m.antal_maps;
        if (g.list < 1) g.list = 1;
        m.lista_om = 1;
    }
    // Set for an empty list too, or the folders would be searched again on every step.
    m.load = 1;
}

}  // namespace

void build_editor_list(Meny_controller& m) {
    clear_list(m);
    m.g().activepath = std::string(TRACKS_FOLDER);
    for (std::string& name : track_names_in(m.rt().storage(), TRACKS_FOLDER))
        add_entry(m, std::move(name), TRACKS_FOLDER);
    finish_build(m, true);
}

void build_race_list(Meny_controller& m) {
    MenuScope& g = m.g();
    const Storage& storage = m.rt().storage();
    clear_list(m);
    g.activepath = std::string(TRACKS_FOLDER);
    for (std::string& name : track_names_in(storage, TRACKS_FOLDER)) {
        const TrackPeek peek = scr_peek_track(storage, TRACKS_FOLDER, name);
        // Only user tracks are opened and checked; the shipped ones below are added unread. The
        // name is moved away only after the peek has used it.
        if (peek.valid && peek.complete != 0) add_entry(m, std::move(name), TRACKS_FOLDER);
    }
    g.activepath = std::string(INCLUDED_FOLDER);
    for (std::string& name : track_names_in(storage, INCLUDED_FOLDER))
        add_entry(m, std::move(name), INCLUDED_FOLDER);
    finish_build(m, false);
}

void refresh_track_window(Meny_controller& m) {
    MenuScope& g = m.g();
    for (int row = 0; row < TRACK_WINDOW_ROWS; ++row) {
        // With list at 1, rows 0 and 1 get positions -1 and 0 and stay empty, row 2 shows track 1,
        // and rows 3 and 4 show tracks 2 and 3.
        const int pos = g.list - TRACK_WINDOW_SELECTED + row;  // counted from 1
        m.list_array[static_cast<std::size_t>(row)] =
            pos >= 1 && pos <= m.antal_maps ? m.map_array[0][static_cast<std::size_t>(pos - 1)]
                                            : std::string();
    }
    // Cleared before the range check, so a selection outside the list is not retried on every
    // step.
    m.lista_om = 0;
    if (g.list < 1 || g.list > m.antal_maps) return;
    const std::size_t i = static_cast<std::size_t>(g.list - 1);
    const std::string& name = m.map_array[0][i];
    g.filepath = m.map_array[1][i];
    if (g.Networkplay == 1) g.selected_track = name;
    scr_load_track_pictures(m.game(), g.filepath, name);
    const TrackPeek peek = scr_peek_track(m.rt().storage(), g.filepath, name);
    m.status = peek.complete;
    // An unreadable track leaves the previous grid count and number of cars. Otherwise 8 cars on a
    // 6-spot grid become 6, and a later, larger grid does not raise them again.
    if (peek.valid) {
        g.grids = peek.gridspots;
        if (g.antal_racers > g.grids) g.antal_racers = g.grids;
    }
}

void track_list_up(Meny_controller& m) {
    MenuScope& g = m.g();
    g.list = g.list - 1 < 1 ? 1 : g.list - 1;
    m.lista_om = 1;
}

void track_list_down(Meny_controller& m) {
    MenuScope& g = m.g();
    g.list = g.list + 1 > m.antal_maps ? m.antal_maps : g.list + 1;
    m.lista_om = 1;
}

void track_lists_step(Meny_controller& m) {
    const int state = m.huvudmeny;
    if (m.load == 0) {
        // During a backward request huvudmeny holds the request, not a screen's number, so
        // pre_meny is what identifies the editor's list.
        const bool editor_back = is_backward_request(state) && m.pre_meny == MENU_EDITOR_TRACKS;
        if (state == MENU_EDITOR_TRACKS || editor_back)
            build_editor_list(m);
        else if (state == MENU_TRACKSELECT || state == MENU_LOBBY_TRACK)
            build_race_list(m);
    }
    if (m.lista_om == 1) refresh_track_window(m);
}

}  // namespace sr
