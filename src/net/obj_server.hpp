#pragma once
// obj_server: the endpoint of the hosting device. It opens the game's TCP port, seats up to seven
// clients in the rows of the driver table `Car`, keeps every client's copy of the seat table,
// track, laps and difficulty current, handles the clients' lobby messages, announces the game
// every ANNOUNCE_INTERVAL steps, and closes the game for everybody when it ends. It survives the
// changes of room; while it exists `Networktype` is NETWORKTYPE_HOST.
//
// A connection that delivers no whole message for `idle_timeout_ms` is closed and its seat given
// back, so peers that connect and say nothing, or trickle a byte at a time, cannot hold seats.
// The host pings every connection every KEEPALIVE_STEPS steps and a client answers each ping at
// once, so a living client is never idle that long.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/field_list.hpp"
#include "net/net_instance.hpp"
#include "net/net_messages.hpp"
#include "net/seat_table.hpp"
#include "platform/net.hpp"

namespace sr {

inline constexpr int HOST_MAX_CLIENTS = 7;
inline constexpr int KEEPALIVE_STEPS = 60;
inline constexpr std::int64_t NET_IDLE_TIMEOUT_MS = 15000;
inline constexpr std::string_view REASON_SHUT_DOWN = "Server shut down";
inline constexpr std::string_view REASON_FULL = "Server is full";
inline constexpr std::string_view REASON_PAUSED = "Server inactivated his/her game";
inline constexpr std::string_view CONNECTING_NAME = "Connecting";
// `scr_send_serverinfo_to_all` beyond the rows 0 to 7.
inline constexpr int SERVERINFO_TRACK = 8;
inline constexpr int SERVERINFO_LAPS = 9;
inline constexpr int SERVERINFO_DIFFICULTY = 10;
// The most bytes of the three track files the host uploads (the message must fit the framing).
inline constexpr std::size_t TRACK_UPLOAD_MAX_BYTES = Net::MAX_MESSAGE - 17;

enum ServerTimer : int { SERVER_TIMER_ANNOUNCE = 0, SERVER_TIMER_FILE_BUFFER = 1 };

class obj_server : public Kind<obj_server, NetInstance> {
  public:
    static constexpr std::string_view kName = "obj_server";

    SocketId Server = NO_SOCKET;
    int Server_Port = 0;
    std::vector<SocketId> SocketList;
    std::array<double, MAX_RACERS> Ping{-1, -1, -1, -1, -1, -1, -1, -1};
    SeatAiNames ai_names{};  // the computer name each client's row had before it
    // Millisecond clock of the last whole message of each connection of SocketList.
    std::vector<std::int64_t> last_heard;
    std::int64_t idle_timeout_ms = NET_IDLE_TIMEOUT_MS;
    int keepalive_steps = KEEPALIVE_STEPS;
    int keepalive = KEEPALIVE_STEPS;  // steps to the next keep-alive ping
    // 1 while the host may upload track files (`File_Buffer` exists in the menu).
    int file_buffer = 0;
    // The track the clients were last told of: welcomes and uploads carry it, so a client never
    // stores one track's files under another's name while the host browses its track choice.
    std::string told_folder, told_track;

    void on_create() override;
    void on_destroy() override;
    void on_game_end() override;
    void on_room_start() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_network(const NetEvent& ev) override;
    void dump_fields(nlohmann::json& out) const override;

    // ---- the seat table ----
    // The row that holds the connection, -1 for none.
    int row_of(SocketId s) const;
    // Seats a new connection and welcomes it; false when no seat is free.
    bool scr_addplayer(SocketId s);
    // Gives the row of a closed connection back to its computer driver.
    void scr_removeplayer(SocketId s);
    // Changes the row of the connection (an empty name or -1 leaves a field) and sends it.
    void scr_addplayerinfo(SocketId s, const std::string& name, int car, int ready, int have_track);
    void send_serverinfo_to_all(int n);
    // The host's track upload, run every step of its menu (send_track_timer is the menu's).
    void scr_track_upload(int& send_track_timer);
    // Stops the announcements and the uploads for the race start.
    void stop_for_race();

    // ---- sending ----
    void send_to(SocketId s, const Bytes& message);
    void send_to_all(const Bytes& message, SocketId except = NO_SOCKET);
    // The welcome for a row, as the lobby stands.
    MsgWelcome welcome_for(int row) const;
    // The folder, name, .map size and hash of the track the clients are told of.
    MsgTrack track_message() const;

    SR_FIELDS(Server, Server_Port, SocketList, Ping, ai_names, idle_timeout_ms, file_buffer,
              told_folder, told_track)

  private:
    void received(const Bytes& data, SocketId s);
    void drop(SocketId s);
    void close_all(std::string_view reason);
    bool closed_ = false;
};

// `scr_send_serverinfo_to_all`: nothing when this game hosts no endpoint.
void scr_send_serverinfo_to_all(World& world, int n);

}  // namespace sr
