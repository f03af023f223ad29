#pragma once
#include <string_view>

#include "track/track_constants.hpp"

namespace sr {

class World;

// The two rooms: the menu room and the play room (races, the editor and its test drive).
inline constexpr std::string_view ROOM_MENU = "Menyrum";
inline constexpr std::string_view ROOM_PLAY = "Screen";
inline constexpr double PLAY_ROOM_WIDTH = 78 * TRACK_UNIT;   // 4992
inline constexpr double PLAY_ROOM_HEIGHT = 47 * TRACK_UNIT;  // 3008

void register_rooms(World& world);

}  // namespace sr
