#pragma once
// The base of the editor's kinds (game/layer_instance.hpp); their code reaches the game through
// EditorGame (editor/editor_game.hpp).
#include "game/layer_instance.hpp"

namespace sr {

class EditorGame;
using EditorInstance = LayerInstance<EditorGame>;

}  // namespace sr
