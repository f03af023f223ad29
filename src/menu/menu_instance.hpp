#pragma once
// The base of the menus' kinds (game/layer_instance.hpp); their code reaches the game through
// MenuGame (menu/menu_game.hpp).
#include "game/layer_instance.hpp"

namespace sr {

class MenuGame;
using MenuInstance = LayerInstance<MenuGame>;

}  // namespace sr
