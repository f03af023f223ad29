#pragma once
// The rows of the screen table that the screen files fill in: each screen file defines its row
// function, and menu_screens.cpp puts the rows into the table.
#include "menu/menu_screens.hpp"

namespace sr {

MenuScreenDef screen_main_row();              // screen_main.cpp
MenuScreenDef screen_editor_tracks_row();     // screen_editor_tracks.cpp
MenuScreenDef screen_options_row();           // screen_options.cpp
MenuScreenDef screen_options_controls_row();  // screen_options.cpp
MenuScreenDef screen_options_graphics_row();  // screen_options.cpp
MenuScreenDef screen_shop_row();              // screen_shop.cpp
MenuScreenDef screen_carselect_row();         // screen_carselect.cpp
MenuScreenDef screen_cups_row();              // screen_cups.cpp
MenuScreenDef screen_cups_rally_row();        // screen_cups.cpp
MenuScreenDef screen_cups_stock_row();        // screen_cups.cpp
MenuScreenDef screen_cups_formula_row();      // screen_cups.cpp
MenuScreenDef screen_cuprace_row();           // screen_cuprace.cpp
MenuScreenDef screen_singleplayer_row();      // screen_singleplayer.cpp
MenuScreenDef screen_trackselect_row();       // screen_trackselect.cpp
MenuScreenDef screen_serverlist_row();        // screen_serverlist.cpp
MenuScreenDef screen_lobby_row();             // screen_lobby.cpp
MenuScreenDef screen_lobby_track_row();       // screen_lobby.cpp
MenuScreenDef screen_lobby_car_row();         // screen_lobby.cpp

}  // namespace sr
