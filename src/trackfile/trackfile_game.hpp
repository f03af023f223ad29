#pragma once
// TrackfileGame: a running game as the code of the track files and the loading screen sees it: the
// runtime, and the globals of the game state, the track and the track files.
#include "track/track_game.hpp"
#include "trackfile/trackfile_globals.hpp"
#include "trackfile/trackfile_instance.hpp"

namespace sr {

struct TrackfileScope : virtual TrackScope, virtual TrackfileGlobals {};

class TrackfileGame : public virtual TrackGame {
  public:
    TrackfileScope& g;

  protected:
    TrackfileGame() : g(scope<TrackfileScope>()) {}
};

}  // namespace sr
