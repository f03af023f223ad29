#include "menu/menu_screens.hpp"

#include <array>

#include "game/game_constants.hpp"
#include "menu/menu_screen_rows.hpp"

namespace sr {

namespace {

// A screen whose file is still to come: its place in the routing of the back key, nothing drawn.
MenuScreenDef bare(int id, std::string_view name, int back_to) {
    MenuScreenDef s;
    s.id = id;
    s.name = name;
    s.back_to = back_to;
    return s;
}

// Every screen, in the order of its number. Where the back key leads is part of each row; the
// adjustments that depend on the cup and network state are the controller's (menu_back.cpp).
std::array<MenuScreenDef, 18> build_table() {
    return {
        screen_main_row(),
        screen_editor_tracks_row(),
        screen_singleplayer_row(),
        screen_cups_row(),
        screen_cups_rally_row(),
        screen_cups_stock_row(),
        screen_cups_formula_row(),
        screen_shop_row(),
        screen_carselect_row(),
        screen_trackselect_row(),
        screen_cuprace_row(),
        screen_options_row(),
        screen_options_controls_row(),
        screen_options_graphics_row(),
        screen_serverlist_row(),
        screen_lobby_row(),
        screen_lobby_track_row(),
        screen_lobby_car_row(),
    };
}

}  // namespace

const MenuScreenDef* menu_screen(int id) {
    static const std::array<MenuScreenDef, 18> table = build_table();
    if (id < 1 || id > static_cast<int>(table.size())) return nullptr;
    const MenuScreenDef& s = table[static_cast<std::size_t>(id - 1)];
    return s.id == id ? &s : nullptr;
}

}  // namespace sr
