#pragma once
// Shared globals of the race, under their game names. The race controller sets the race flags
// back to 0 when it is created; the cars and the finishing scripts raise them.
#include <nlohmann/json_fwd.hpp>

#include "engine/field_list.hpp"

namespace sr {

struct RaceGlobals {
    int GO = 0;             // 1 once the start lights are out: the clock runs, the cars drive
    int End = 0;            // 1 once the race is being decided (a car completed the distance)
    int P1_Finished = 0;    // 1 once this device's player has finished
    int P1_Finish_pos = 0;  // the player's place, from 1; 0 while racing

    void dump(nlohmann::json& out) const;

    SR_FIELDS(GO, End, P1_Finished, P1_Finish_pos)
};

}  // namespace sr
