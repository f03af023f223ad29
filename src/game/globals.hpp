#pragma once
// Every shared global of the game. Each part of the game declares its own in its folder; Globals
// joins them so game code reads them as g.Car, g.Money, g.bi, ...
#include <nlohmann/json_fwd.hpp>

#include "editor/editor_globals.hpp"
#include "game/game_globals.hpp"
#include "menu/menu_globals.hpp"
#include "net/net_globals.hpp"
#include "race/race_globals.hpp"
#include "track/track_globals.hpp"
#include "trackfile/trackfile_globals.hpp"

namespace sr {

struct Globals : GameGlobals,
                 TrackGlobals,
                 TrackfileGlobals,
                 RaceGlobals,
                 MenuGlobals,
                 EditorGlobals,
                 NetGlobals {
    // Every global under its name, for the runner's dump.
    void dump(nlohmann::json& out) const;
};

}  // namespace sr
