#pragma once
// The table of menu screens: one row per screen of the state machine `huvudmeny`, holding where
// its back key leads and the functions that draw it and take its taps. The controller owns the
// frame (slides, the back key, the work of every step, fades); each screen lives in a file of its
// own (screen_main.cpp, screen_options.cpp, screen_shop.cpp, ...) and is reached only through
// its row here, so a new screen is a new file and one filled-in row.
#include <string_view>

namespace sr {

class Meny_controller;

// Where a screen's back key leads when it does not lead to another screen.
inline constexpr int BACK_NOWHERE = 0;        // the key does nothing
inline constexpr int BACK_ENDS_PROGRAM = -1;  // the main menu: the program ends

struct MenuScreenDef {
    int id = 0;  // MENU_*
    std::string_view name;
    // The screen the back key asks a backward slide to, or BACK_NOWHERE / BACK_ENDS_PROGRAM.
    int back_to = BACK_NOWHERE;
    // Draws the screen; every x is offset by dx (the slide). Not called while the name is typed.
    void (*draw)(Meny_controller&, double dx) = nullptr;
    // A tap at (x, y) while the screen is at rest and no box is open.
    void (*tap)(Meny_controller&, double x, double y) = nullptr;
    // The screen's own arrival work of a forward slide, run in the step the screen becomes the
    // state, after the work the controller does on every arrival (menu_slide.cpp).
    void (*arrive)(Meny_controller&) = nullptr;
    // What the back key does on this screen besides asking for its slide (sending to peers,
    // closing endpoints); runs before the request is adjusted by the controller's rules.
    void (*leave_back)(Meny_controller&) = nullptr;
    // What asking for this screen does at once, besides the slide: run for every back request
    // to it, and for the network game list also by the main menu's "Multiplayer" and by the
    // menu's creation after a network game (every way that list opens discovery).
    void (*on_request)(Meny_controller&) = nullptr;
    // The screen's own work in every step while it is the state (the step's fifth place).
    void (*step)(Meny_controller&) = nullptr;
};

// The row of a screen (1 to 18), or nullptr for any other state (requests, race starts).
const MenuScreenDef* menu_screen(int id);

}  // namespace sr
