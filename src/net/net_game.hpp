#pragma once
// NetGame: a running game as the LAN code sees it: the runtime, and the globals of the game state
// and of LAN play.
#include "game/game_base.hpp"
#include "net/net_globals.hpp"
#include "net/net_instance.hpp"

namespace sr {

struct NetScope : virtual GameScope, virtual NetGlobals {};

class NetGame : public virtual GameBase {
  public:
    NetScope& g;

  protected:
    NetGame() : g(scope<NetScope>()) {}
};

}  // namespace sr
