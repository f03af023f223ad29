#pragma once
// The base of the game state's kinds (game/layer_instance.hpp); their code reaches the game through
// GameBase (game/game_base.hpp).
#include "game/layer_instance.hpp"

namespace sr {

class GameBase;
using GameInstance = LayerInstance<GameBase>;

}  // namespace sr
