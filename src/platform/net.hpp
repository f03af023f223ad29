#pragma once
// Networking: TCP listeners and connections carrying whole messages, UDP datagrams, and events
// delivered between steps. Real sockets in both backends, non-blocking, polled once per step, no
// threads.
//
// Framing on the TCP byte stream: each message is a u32 little-endian length followed by that
// many bytes. Messages up to MAX_MESSAGE bytes; a peer that announces more is disconnected.
//
// Ids are small integers from 1 upward, never reused within one Net. Events of one connection
// come in the order they happened: its Connect first, then its messages, then its Disconnect.
// Several Net objects in one process are independent of each other.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sr {

using SocketId = int;
inline constexpr SocketId NO_SOCKET = -1;

struct NetEvent {
    enum class Type {
        Connect,        // a listener accepted a client (server, socket), or our connect succeeded
        ConnectFailed,  // our connect gave up (socket)
        Disconnect,     // a connection ended (socket; server for accepted ones)
        Data,           // one whole message on a connection (socket, data)
        Datagram,       // one UDP datagram (socket = the UDP listener, data, ip, port)
    };
    Type type = Type::Data;
    SocketId server = NO_SOCKET;  // the listener of an accepted connection
    SocketId socket = NO_SOCKET;
    std::vector<std::uint8_t> data;
    std::string ip;  // the peer's address as text ("127.0.0.1")
    int port = 0;
};

class Net {
  public:
    static constexpr std::size_t MAX_MESSAGE = 4u * 1024u * 1024u;
    // Bytes waiting to go out on one connection, beyond which the peer counts as stuck and is
    // disconnected.
    static constexpr std::size_t MAX_QUEUED = 8 * MAX_MESSAGE;
    static constexpr std::int64_t DEFAULT_CONNECT_TIMEOUT_MS = 3000;
    // Messages of one connection handed out by one poll at most; the rest wait for later polls
    // (which hand them out whether or not more bytes arrive), so a flood of small messages
    // never piles up thousands of events in one step.
    static constexpr std::size_t MESSAGES_PER_POLL = 256;

    Net();
    ~Net();
    Net(const Net&) = delete;
    Net& operator=(const Net&) = delete;

    // A TCP listener on the port accepting at most max_clients at once; NO_SOCKET on failure.
    SocketId listen(int port, int max_clients);
    // Starts a connection to a dotted IPv4 address without blocking; a Connect or ConnectFailed
    // event follows (ConnectFailed also for an address that is not in dotted form, so no name
    // lookup ever blocks the game).
    SocketId connect(const std::string& ip, int port);
    // How long connect() waits for the peer before ConnectFailed.
    void set_connect_timeout(std::int64_t ms);
    // Queues one whole message; false when the connection is gone or the message too big.
    // Messages sent while the connection is still being made go out once it is up.
    bool send(SocketId s, const std::vector<std::uint8_t>& message);
    // Closes a connection or a listener (and its accepted connections). Harmless twice. No
    // events come for the id afterwards; messages already sent on a closed connection are still
    // delivered for a short while before the socket is really let go.
    void close(SocketId s);

    // A UDP socket bound to the port for receiving datagrams; NO_SOCKET on failure.
    SocketId udp_listen(int port);
    // Sends a datagram (up to 65507 bytes) to the broadcast target at the port.
    bool udp_send(int port, const std::vector<std::uint8_t>& datagram);
    // Where udp_send goes: the LAN broadcast address in the game, 127.0.0.1 in tests.
    void set_broadcast_target(const std::string& ip);
    const std::string& broadcast_target() const;

    // Moves pending I/O along and replaces `out` with what happened since the last poll.
    void poll(std::vector<NetEvent>& out);
    // Milliseconds on a steady clock since this Net was made.
    std::int64_t millis() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sr
