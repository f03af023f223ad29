#pragma once
// The base of LAN play's kinds (game/layer_instance.hpp); their code reaches the game through
// NetGame (net/net_game.hpp).
#include "game/layer_instance.hpp"

namespace sr {

class NetGame;
using NetInstance = LayerInstance<NetGame>;

}  // namespace sr
