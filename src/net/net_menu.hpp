#pragma once
// What the LAN endpoints ask of the menu, which lies above them: the menu controller implements
// this, and the endpoints find it by its kind name (NET_MENU_KIND) through the world, so LAN play
// needs no menu header.
#include <string_view>
#include <vector>

namespace sr {

class World;

inline constexpr std::string_view NET_MENU_KIND = "Meny_controller";

class NetMenu {
  public:
    virtual ~NetMenu() = default;
    // The discovery list's expiry counters and choice (discovery.hpp).
    virtual std::vector<int>& net_server_timedout() = 0;
    virtual int& net_selected_serverlist() = 0;
    virtual int net_selected_serverlist() const = 0;
    // The host's track choice is on show: uploads wait, a welcome names the default track.
    virtual bool net_on_track_choice() const = 0;
    // The menu opens the LAN game list at once, without a slide, and stops a race-start fade.
    virtual void net_show_serverlist() = 0;
    // The track of the game changed (`filepath`, `selected_track`): its pictures are loaded.
    virtual void net_track_changed() = 0;
    // The host's grid arrived: the menu starts the network race fade.
    virtual void net_start_network_race() = 0;
};

// The menu controller of the world as LAN play sees it, or nullptr when there is none.
NetMenu* net_menu(const World& world);

}  // namespace sr
