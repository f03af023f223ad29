#pragma once
// The base of the track files' kinds (game/layer_instance.hpp); their code reaches the game through
// TrackfileGame (trackfile/trackfile_game.hpp).
#include "game/layer_instance.hpp"

namespace sr {

class TrackfileGame;
using TrackfileInstance = LayerInstance<TrackfileGame>;

}  // namespace sr
