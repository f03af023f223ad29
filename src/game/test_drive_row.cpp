/*
 * Copies g.Name into driver row 0 and sets five further columns to fixed values.
 */
#include "game/test_drive_row.hpp"

#include "game/game_globals.hpp"

namespace sr {

void scr_reset_p1(GameGlobals& g) {
    CarRow& row = g.Car[0];
    row.name = g.Name;
    row.car = CAR_MODEL_NEUTRAL;
    row.ai = 0;
    row.type = SEAT_EMPTY;
    row.ready = 0;
    row.socket = SOCKET_NONE;
}

}  // namespace sr
