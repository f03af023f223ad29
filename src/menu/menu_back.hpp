#pragma once
// The back key of the menus (the phone's back button, Backspace; Escape on a desktop).
namespace sr {

class Meny_controller;

// The back key on the current screen: asks for the backward slide the screen table names, with
// the adjustments for a running cup and network play, or ends the program on the main menu.
// Does nothing in states without a screen (race starts, requests).
void menu_back_key(Meny_controller& m);

}  // namespace sr
