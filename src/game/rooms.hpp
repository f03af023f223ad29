#pragma once
// The two rooms: the menu room and the play room (races, the editor and its test drive). The
// room table is the game's (top/rooms.cpp); the play room's size is a figure of the track
// (track/track_constants.hpp).
#include <string_view>

namespace sr {

inline constexpr std::string_view ROOM_MENU = "Menyrum";
inline constexpr std::string_view ROOM_PLAY = "Screen";

}  // namespace sr
