#pragma once
// obj_client: the endpoint of a device that joins a discovered game. It connects to the host,
// introduces its player, keeps the local copy of the host's seat table, track, laps and
// difficulty, checks whether it holds the host's track and stores the host's copy when it does
// not, and leaves when the host closes the game, goes away, or races a class this player owns no
// car of. It survives the changes of room; while it exists `Networktype` is NETWORKTYPE_CLIENT.
//
// A copy of a home-made track is known by name, size and the host's content hash (track_hash).
// Received files are written only as the three files of one plain track name inside "tracks\"
// (never over a shipped track's name), each through a temporary file and a rename, and only
// when the .map matches what the host announced.
//
// A host that closes the connection, or that delivers no whole message for `idle_timeout_ms`
// (it pings every KEEPALIVE_STEPS steps), is taken as gone: "Server shut down".
#include <cstdint>
#include <optional>
#include <string>

#include "engine/field_list.hpp"
#include "net/net_instance.hpp"
#include "net/net_messages.hpp"
#include "platform/net.hpp"

namespace sr {

inline constexpr std::string_view NOT_OWNED_LINE1 = "You dont own the car sort that";
inline constexpr std::string_view NOT_OWNED_LINE2 = "the server have selected";
// The copies of one track name a device keeps (" ver1" to " ver" this) before it stops storing.
inline constexpr int TRACK_VER_MAX = 99;

class obj_client : public Kind<obj_client, NetInstance> {
  public:
    static constexpr std::string_view kName = "obj_client";

    std::string IPAddress;
    int port = 0;
    SocketId Socket = NO_SOCKET;
    int welcomed = 0;  // 1 once the host's welcome arrived
    // The host's .map size and content hash of the track it named last.
    std::int64_t host_map_size = 0;
    std::int64_t host_map_hash = 0;
    int can_store = 0;  // 1 when track_ver names a free file the host's copy may be stored as
    std::int64_t last_heard = 0;
    std::int64_t idle_timeout_ms = 15000;
    // The host's grid, kept for the race start.
    std::optional<MsgGrid> grid;

    void on_create() override;
    void on_destroy() override;
    void on_game_end() override;
    void on_step() override;
    void on_network(const NetEvent& ev) override;
    void dump_fields(nlohmann::json& out) const override;

    // `ReceivedPacket_Client`.
    void ReceivedPacket_Client(const Bytes& data);
    // `scr_client_check_track`.
    void scr_client_check_track(bool force, std::int64_t size, std::int64_t hash);
    // `scr_disconnect`: ends the endpoint and returns to the LAN game list.
    void scr_disconnect();
    void send(const Bytes& message);

    SR_FIELDS(IPAddress, port, Socket, welcomed, host_map_size, host_map_hash, can_store,
              idle_timeout_ms)

  private:
    void welcome(const MsgWelcome& w);
    void store_track_files(const TrackFilesData& files);
    void lost_host();
    void close();
    bool closed_ = false;
};

}  // namespace sr
