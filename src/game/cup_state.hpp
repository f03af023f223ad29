#pragma once
// The running cup as the shared state holds it: `Running_Cup` (four track names, then the cup's
// numbers), `Cup_info` (per racer: number, points, last place, standing) and `Price_list`.
#include <array>
#include <string>
#include <vector>

#include "game/game_constants.hpp"

namespace sr {

struct RunningCup {
    std::array<std::string, RUNCUP_TRACKS> track{};  // slots RUNCUP_TRACK + 0 to 3
    int nr = 0;                                      // RUNCUP_NR
    int tracknr = 0;                                 // RUNCUP_TRACKNR
    int car_class = 0;                               // RUNCUP_CLASS
    int racers = 0;                                  // RUNCUP_RACERS
    std::array<int, CUP_RACES> laps{};               // RUNCUP_LAPS + 0 to 3

    // The number slots by code (RUNCUP_NR to RUNCUP_LAPS + 3); the track slots and codes outside
    // read as 0 and are not written.
    int get(int slot) const;
    void set(int slot, int value);
};

// Cup_info[row][entry], rows CUPINFO_*, one entry per racer.
using CupInfo = std::array<std::array<int, MAX_RACERS>, CUPINFO_ROWS>;
// Price_list[row], rows PRICE_*; each row as long as the cup's prizes.
using PriceList = std::array<std::vector<int>, PRICE_ROWS>;

}  // namespace sr
