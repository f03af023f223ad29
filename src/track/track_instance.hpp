#pragma once
// The base of the track's kinds (game/layer_instance.hpp); their code reaches the game through
// TrackGame (track/track_game.hpp).
#include "game/layer_instance.hpp"

namespace sr {

class TrackGame;
using TrackInstance = LayerInstance<TrackGame>;

}  // namespace sr
