#pragma once
// Every shared global of the game. Each part of the game declares its own in its folder and sees
// them through its scope (TrackScope, RaceScope, ...); Globals joins every scope, and so every
// block once, so game code reads them as g.Car, g.Money, g.bi, ...
#include <nlohmann/json_fwd.hpp>

#include "editor/editor_game.hpp"
#include "menu/menu_game.hpp"

namespace sr {

// (the menus see LAN play, so MenuScope brings NetScope with it)
struct Globals : MenuScope, EditorScope {
    // Every global under its name, for the runner's dump.
    void dump(nlohmann::json& out) const;
};

}  // namespace sr
