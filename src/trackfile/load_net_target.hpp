#pragma once
// What the loading screen asks of this device's LAN endpoint once the track stands in network
// play. The host endpoint `obj_server` and the client endpoint `obj_client` inherit this; the
// loading screen finds the endpoint among the instances by its kind name, so a game without one
// (single play, or before the endpoints are made) simply skips the call.
namespace sr {

class LoadNetTarget {
  public:
    virtual ~LoadNetTarget() = default;

    // On a client: the loaded report MSG_LOADED with this device's row `row` goes to the host.
    virtual void send_loaded(int row) = 0;
    // On the host: scr_check_everyone_loaded, which pings the clients once every racing row of the
    // driver table is loaded.
    virtual void check_everyone_loaded() = 0;
};

}  // namespace sr
