#pragma once
// LayerInstance: the base of the kinds of one layer of the game. Its game() gives the game that
// owns the instance as that layer sees it (GameBase, TrackGame, RaceGame, ...; see
// game/game_base.hpp) and g() that layer's scope of the shared globals. A kind's header needs only
// this and its layer's name for the base (game/game_instance.hpp, track/track_instance.hpp, ...);
// the code that calls game() or g() includes the layer's game.
#include "engine/instance.hpp"

namespace sr {

// Base of the kinds of one layer: the game that owns the instance, as that layer sees it. The
// game is looked up once per instance; an instance in a runtime that is not such a game (an
// engine test's bare Runtime) gets std::bad_cast instead of a wrong cast.
template <class LayerGame>
class LayerInstance : public Instance {
  public:
    using KindsBase = LayerInstance;
    using Parent = Instance;

    LayerGame& game() const {
        if (!game_) game_ = &dynamic_cast<LayerGame&>(rt());
        return *game_;
    }
    auto& g() const { return game().g; }

  private:
    mutable LayerGame* game_ = nullptr;
};

}  // namespace sr
