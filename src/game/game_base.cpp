/*
 * Constructs the runtime first, then binds `g` to globals it does not own.
 */
#include "game/game_base.hpp"

namespace sr {

GameBase::GameBase(Platform& platform, Assets& assets, GameScope& globals)
    : Runtime(platform, assets), g(globals) {}

GameBase::~GameBase() = default;

}  // namespace sr
