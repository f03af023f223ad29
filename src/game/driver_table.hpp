#pragma once
// A row of the driver table `Car`: who sits in a car of the race, which car it drives, where it
// starts and, in network play, the seat's state. The CAR_COL_* codes still address the columns
// for code that copies or sends them generically.
#include <array>
#include <string>

#include "game/game_constants.hpp"

namespace sr {

struct CarRow {
    std::string name;          // CAR_COL_NAME
    int car = 0;               // CAR_COL_CAR
    int grid = 0;              // CAR_COL_GRID
    int ai = 0;                // CAR_COL_AI
    int nr = 0;                // CAR_COL_NR
    int type = SEAT_EMPTY;     // CAR_COL_TYPE
    int ready = 0;             // CAR_COL_READY
    int havetrack = 0;         // CAR_COL_HAVETRACK
    int ainame = 0;            // CAR_COL_AINAME
    int aicar = 0;             // CAR_COL_AICAR
    int socket = SOCKET_NONE;  // CAR_COL_SOCKET
    int loaded = 0;            // CAR_COL_LOADED

    // The number columns by code (CAR_COL_CAR to CAR_COL_LOADED). The name column and codes
    // outside the table read as 0 and are not written.
    int get(int col) const;
    void set(int col, int value);
};

using DriverTable = std::array<CarRow, MAX_RACERS>;

}  // namespace sr
