#include "game/game_globals.hpp"

#include <nlohmann/json.hpp>

namespace sr {

void GameGlobals::dump(nlohmann::json& /*out*/) const {}

}  // namespace sr
