#pragma once
// Checks of a track that stands in the room, for the loading screen before it starts a race.
namespace sr {

class Game;

// True when every junction of the track model (obj_switch2, obj_switch3 listed in a lane) has,
// on each side it serves, the partner the passage rules look for there (find_partner): a
// junction of its own kind, listed in the neighbouring lane on that side under its own number,
// that serves the side facing back, so a car leaving on that side arrives on a row that exists.
// A track whose file claims it complete but fails this counts as not complete.
bool junctions_paired(const Game& game);

}  // namespace sr
