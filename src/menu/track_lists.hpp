#pragma once
// The track lists of the menus and their five-row window. The editor list holds every track file
// of "tracks\"; the race list the complete user tracks and then the shipped tracks, each entry
// with its own folder. Row 2 of the window (list_array) is the selected track; `list` counts the
// selection from 1.
#include <string_view>

namespace sr {

class Meny_controller;

inline constexpr std::string_view NO_TRACKS_TEXT = "No Tracks";
inline constexpr int TRACK_WINDOW_ROWS = 5;
inline constexpr int TRACK_WINDOW_SELECTED = 2;

// Builds a list and, when it is not empty, asks for the window's refresh; load becomes 1.
void build_editor_list(Meny_controller& m);
void build_race_list(Meny_controller& m);
// Fills the window around the selection, makes the selected track the chosen one (folder,
// pictures, completion flag and grid spots) and lowers the number of cars to its grid spots.
void refresh_track_window(Meny_controller& m);
// The list's up and down arrows: the selection moves by one within the list.
void track_list_up(Meny_controller& m);
void track_list_down(Meny_controller& m);
// The lists' work of one step (the third and fourth places of the step).
void track_lists_step(Meny_controller& m);

}  // namespace sr
