#pragma once
// The host's seat table is the driver table `Car`: row 0 the host, rows 1 to 7 empty seats,
// computer seats or joined clients. These work on the table alone, as the host's lobby and race
// start use them.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/driver_table.hpp"

namespace sr {

class Random;

// The computer names the seats had before clients took them, by row (the name column of
// `CAR_COL_AINAME`; the car goes in the row's `aicar`).
using SeatAiNames = std::array<std::string, MAX_RACERS>;

// A player sits in the row: a joined client, the host, or this device's player.
constexpr bool is_human_seat(int type) {
    return type == SEAT_CLIENT || type == SEAT_HOST || type == SEAT_ME;
}

// `scr_everyone_ready`: every human row is ready and holds the track.
bool scr_everyone_ready(const DriverTable& car);

// `scr_network_carsetup`: moves the occupied rows to the front (the last occupied row into the
// lowest empty row before it, again and again) and records in prev_carpos where each row went.
void scr_network_carsetup(DriverTable& car, SeatAiNames& ai_names,
                          std::array<int, MAX_RACERS>& prev_carpos);

// `scr_shuffle_grid`: a random grid order for rows 0 to antal_racers - 1.
void scr_shuffle_grid(DriverTable& car, int antal_racers, Random& random);

// A 32-bit content hash of a track file (FNV-1a), which tells a copy from another track of the
// same name and size.
std::uint32_t track_hash(std::span<const std::uint8_t> bytes);

// A track name that can be a file in a track folder: not empty, no folder separator or drive
// colon, no control character, not "." or "..", no leading dot, well-formed UTF-8.
bool plain_track_name(std::string_view name);

}  // namespace sr
