#pragma once
// EditorGame: a running game as the editor's code sees it: the runtime, and the globals of the
// game state, the track, the track files and the editor.
#include "editor/editor_globals.hpp"
#include "editor/editor_instance.hpp"
#include "trackfile/trackfile_game.hpp"

namespace sr {

struct EditorScope : virtual TrackfileScope, virtual EditorGlobals {};

class EditorGame : public virtual TrackfileGame {
  public:
    EditorScope& g;

  protected:
    EditorGame() : g(scope<EditorScope>()) {}
};

}  // namespace sr
