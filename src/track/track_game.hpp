#pragma once
// TrackGame: a running game as the track's code sees it: the runtime, and the globals of the game
// state and of the track (see game/game_base.hpp).
#include "game/game_base.hpp"
#include "track/track_globals.hpp"
#include "track/track_instance.hpp"

namespace sr {

struct TrackScope : virtual GameScope, virtual TrackGlobals {};

class TrackGame : public virtual GameBase {
  public:
    TrackScope& g;

  protected:
    TrackGame() : g(scope<TrackScope>()) {}
};

}  // namespace sr
