#pragma once
// The player's row of the driver table as the editor's test drive wants it: the editor's track
// list prepares it before it hands over to the loading screen ("New" and "Load").
namespace sr {

struct GameGlobals;

// Row 0 of `Car`: the player's name, the neutral car, driven here, no seat (so no name plate),
// not ready, no connection. The other columns keep their values.
void scr_reset_p1(GameGlobals& g);

}  // namespace sr
