#pragma once
// Game: one running game. It owns the runtime (world, services) and the shared globals, and
// knows every kind and room of the game. Several games can run in one process.
#include "engine/runtime.hpp"
#include "game/globals.hpp"

namespace sr {

class Game : public Runtime {
public:
    Game(Platform& platform, Assets& assets);
    ~Game() override;

    Globals g;

    // Enters the menu room and runs game start.
    void start_game();
    // Every shared global and every instance with its fields, as the runner dumps them.
    void dump(nlohmann::json& out) const;
};

// Registers every kind of the game by name.
void register_all_kinds(KindRegistry& kinds);

}  // namespace sr
