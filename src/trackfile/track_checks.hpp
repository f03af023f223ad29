#pragma once
// Checks of a track that stands in the room, for the loading screen before it starts a race.
#include <string>
#include <vector>

#include "track/partner.hpp"

namespace sr {

class TrackfileGame;

// A side of a junction from which a car would not arrive where it should.
struct UnpairedJunction {
    int lane = 0;
    int piece = 0;  // its number in the lane
    JunctionSide side = JunctionSide::Right;
    std::string why;
};

// Every junction of the track model (obj_switch2, obj_switch3 listed in a lane) followed, on each
// side it serves, the way a car leaving it goes: by the passage rules to the partner of its own
// kind beside it, or, when there is none, to the piece of its own number in the neighbouring lane
// (wrapping to piece 0 past the lane's end). That piece must be a junction that serves the side
// facing back, so the car's arrival row exists, and it must lie beside the junction (its origin
// within PARTNER_TOLERANCE of the partner point), so the arrival row starts where the leaving row
// ends. Lists the sides that fail, in lane and piece order.
std::vector<UnpairedJunction> unpaired_junctions(const TrackfileGame& game);

// True when no junction fails the test above. A track whose file claims it complete but fails it
// counts as not complete.
bool junctions_paired(const TrackfileGame& game);

}  // namespace sr
