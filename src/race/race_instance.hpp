#pragma once
// The base of the race's kinds (game/layer_instance.hpp); their code reaches the game through
// RaceGame (race/race_game.hpp).
#include "game/layer_instance.hpp"

namespace sr {

class RaceGame;
using RaceInstance = LayerInstance<RaceGame>;

}  // namespace sr
