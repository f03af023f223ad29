#pragma once
// MenuGame: a running game as the menus' code sees it: the runtime, and the globals of the game
// state, the track, the track files, the race, LAN play and the menus.
#include "menu/menu_globals.hpp"
#include "menu/menu_instance.hpp"
#include "net/net_game.hpp"
#include "race/race_game.hpp"

namespace sr {

struct MenuScope : virtual RaceScope, virtual NetScope, virtual MenuGlobals {};

class MenuGame : public virtual RaceGame, public virtual NetGame {
  public:
    MenuScope& g;

  protected:
    MenuGame() : g(scope<MenuScope>()) {}
};

}  // namespace sr
