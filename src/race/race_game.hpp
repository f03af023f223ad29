#pragma once
// RaceGame: a running game as the race's code sees it: the runtime, and the globals of the game
// state, the track, the track files and the race.
#include "race/race_globals.hpp"
#include "race/race_instance.hpp"
#include "trackfile/trackfile_game.hpp"

namespace sr {

struct RaceScope : virtual TrackfileScope, virtual RaceGlobals {};

class RaceGame : public virtual TrackfileGame {
  public:
    RaceScope& g;

  protected:
    RaceGame() : g(scope<RaceScope>()) {}
};

}  // namespace sr
