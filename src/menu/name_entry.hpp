#pragma once
// Typing the player's name on the single-player screen: the name panel rises from y 400 to y 100,
// the on-screen keyboard opens under it, Enter commits the typed text as the name, and the back
// key cancels. While the name is typed the screen shows only the name panel.
namespace sr {

class Meny_controller;

inline constexpr double NAME_PANEL_START = 400;  // where the panel starts to rise
inline constexpr double NAME_PANEL_TOP = 100;    // where it stops and the keyboard opens
inline constexpr double NAME_PANEL_REST = 440;   // its place on the single-player screen
inline constexpr double NAME_PANEL_STEP = 25;

// The name row's tap: starts typing with the current name in the typed-text buffer.
void start_name_entry(Meny_controller& m);
// The panel's rise and the keyboard's opening (the tenth place of the step).
void name_entry_step(Meny_controller& m);
// Enter: the typed text becomes the name, of the player's driver row too; the keyboard closes.
void commit_name_entry(Meny_controller& m);
// The back key while typing: the keyboard closes and the name stays as it was.
void cancel_name_entry(Meny_controller& m);
// The name panel: "Name:" and the text being typed, at y name_move.
void draw_name_panel(Meny_controller& m, double dx);

}  // namespace sr
