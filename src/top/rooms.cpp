/*
 * Adds the 800 by 480 menu room, which holds one start-up object, and the play room, which is
 * given no contents.
 */
#include "game/rooms.hpp"
#include "engine/world.hpp"
#include "top/game.hpp"
#include "track/track_constants.hpp"

namespace sr {

void register_rooms(World& world) {
    RoomDef menu;
    menu.name = std::string(ROOM_MENU);
    menu.width = 800;
    menu.height = 480;
    menu.background_color = rgb(20, 40, 70);
    // The string has to match Gamestart::kName.
    menu.contents.push_back({"Gamestart", 0, 0});
    world.add_room(menu);

    RoomDef play;
    play.name = std::string(ROOM_PLAY);
    play.width = PLAY_ROOM_WIDTH;
    play.height = PLAY_ROOM_HEIGHT;
    play.background_color = rgb(60, 110, 50);
    world.add_room(play);
}

}  // namespace sr
