#pragma once
// Game: one running game. It owns the runtime (world, services) and the shared globals of every
// layer, is every layer's game at once (MenuGame, EditorGame, NetGame and the layers below them),
// and knows every kind and room of the game. Several games can run in one process.
#include "top/globals.hpp"

namespace sr {

// The globals are made before the runtime and outlive it: a base listed first.
struct GlobalsHolder {
    Globals g;
};

class Game : private virtual GlobalsHolder,
             public virtual MenuGame,
             public virtual EditorGame,
             public virtual NetGame {
  public:
    Game(Platform& platform, Assets& assets);
    ~Game() override;

    using GlobalsHolder::g;

    // Enters the menu room and runs game start.
    void start_game();
    void dump(nlohmann::json& out) const override;
};

// Registers every kind of the game by name.
void register_all_kinds(KindRegistry& kinds);
// Adds the game's two rooms (game/rooms.hpp) to the world.
void register_rooms(World& world);

using TopInstance = LayerInstance<Game>;

}  // namespace sr
