/*
 * Finds the menu by kind name; an object that isn't a NetMenu gives nullptr.
 */
#include "net/net_menu.hpp"

#include "engine/world.hpp"

namespace sr {

NetMenu* net_menu(const World& world) {
    return dynamic_cast<NetMenu*>(world.first_named(NET_MENU_KIND));
}

}  // namespace sr
