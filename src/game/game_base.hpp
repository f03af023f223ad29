#pragma once
// GameBase: a running game as the shared game state sees it: the runtime with its world and
// services, and the globals of start-up, profile, options, cars, cups, network state and the
// message box.
//
// Each layer above derives its own from it (TrackGame, TrackfileGame, RaceGame, ...), holding in
// `g` that layer's scope of the shared globals: the blocks of the layers it uses, joined as
// virtual bases. The Game at the top is all of them at once and holds every block once, so a
// track function reads g.bi and g.Car from one object and never sees the race's globals.
//
// Kinds of a layer derive from LayerInstance<that layer's game> (game/layer_instance.hpp), whose
// game() and g() give the owning game as that layer sees it.
#include <nlohmann/json_fwd.hpp>

#include "engine/runtime.hpp"
#include "game/game_globals.hpp"
#include "game/game_instance.hpp"

namespace sr {

// The shared globals as the game state's code sees them; every layer's scope derives from it.
struct GameScope : virtual GameGlobals {
    virtual ~GameScope() = default;
};

class GameBase : public Runtime {
  public:
    GameScope& g;

    // Every shared global and every instance with its fields, as the runner dumps them (only the
    // game at the top knows every block).
    virtual void dump(nlohmann::json& out) const = 0;

  protected:
    // globals: every layer's globals joined in one object, made before this and outliving it.
    GameBase(Platform& platform, Assets& assets, GameScope& globals);
    ~GameBase() override;

    // The joined globals as one layer sees them (a layer's game takes its `g` from here).
    template <class Scope>
    Scope& scope() const {
        return dynamic_cast<Scope&>(g);
    }
};

}  // namespace sr
