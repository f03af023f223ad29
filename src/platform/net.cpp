#include "platform/net.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <SFML/Network.hpp>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <utility>

#include "platform/frame_reader.hpp"

namespace sr {

namespace {

// How much one connection may read in one poll, so that a flooding peer neither stalls the
// step nor piles up events; what is left waits in the socket for the next poll. The messages a
// read completes beyond the poll's cap wait on the connection, and the socket is read again only
// once they are all handed out.
constexpr std::size_t READ_CHUNK = std::size_t{64} * 1024;
constexpr std::size_t READ_BUDGET = std::size_t{1024} * 1024;
constexpr int ACCEPTS_PER_POLL = 64;
constexpr int DATAGRAMS_PER_POLL = 256;
// How long a closed connection keeps delivering what was sent on it.
constexpr std::int64_t LINGER_MS = 3000;
constexpr const char* LAN_BROADCAST = "255.255.255.255";

// SFML keeps the system handle to itself; the connect check and the half-close need it.
class StreamSocket : public sf::TcpSocket {
  public:
    using sf::TcpSocket::getHandle;
};

// A socket bound to the port on every local address, or -1. Done by hand so that a port in
// use is a quiet answer rather than a line on the console, and so that a TCP port can be taken
// again while connections of an earlier game on it are still winding down.
int bound_socket(int type, int port) {
    const int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (type == SOCK_STREAM) {
        // On this system the option never lets two listeners share a port.
        const int yes = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        (type == SOCK_STREAM && ::listen(fd, SOMAXCONN) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// SFML sockets that take over a handle opened above.
class ListenSocket : public sf::TcpListener {
  public:
    bool open(int port) {
        const int fd = bound_socket(SOCK_STREAM, port);
        if (fd < 0) return false;
        setBlocking(false);
        create(fd);
        return true;
    }
};

class DatagramSocket : public sf::UdpSocket {
  public:
    bool open(int port) {
        const int fd = bound_socket(SOCK_DGRAM, port);
        if (fd < 0) return false;
        setBlocking(false);
        create(fd);
        return true;
    }
};

bool valid_port(int port) {
    return port > 0 && port <= 65535;
}

// Dotted IPv4 only: a host name would need a blocking lookup.
bool parse_ipv4(const std::string& text, sf::IpAddress& out) {
    in_addr a{};
    if (::inet_pton(AF_INET, text.c_str(), &a) != 1) return false;
    out = sf::IpAddress(ntohl(a.s_addr));
    return true;
}

enum class ConnectProgress { Pending, Up, Failed };

// Where a non-blocking connect stands. SFML cannot tell, so the socket is asked directly.
ConnectProgress connect_progress(sf::SocketHandle fd) {
    pollfd p{};
    p.fd = fd;
    p.events = POLLOUT;
    const int r = ::poll(&p, 1, 0);
    if (r < 0) return errno == EINTR ? ConnectProgress::Pending : ConnectProgress::Failed;
    if (r == 0) return ConnectProgress::Pending;
    int err = 0;
    socklen_t len = sizeof err;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0)
        return ConnectProgress::Failed;
    if ((p.revents & POLLOUT) == 0) return ConnectProgress::Failed;
    // A connect to a free port of this machine can meet itself (same address and port at both
    // ends); that is no peer.
    sockaddr_in local{}, remote{};
    socklen_t llen = sizeof local, rlen = sizeof remote;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &llen) != 0 ||
        ::getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &rlen) != 0)
        return ConnectProgress::Failed;
    if (local.sin_port == remote.sin_port && local.sin_addr.s_addr == remote.sin_addr.s_addr)
        return ConnectProgress::Failed;
    return ConnectProgress::Up;
}

// Frames waiting to go out on one connection, oldest first.
struct OutQueue {
    std::deque<std::vector<std::uint8_t>> frames;
    std::size_t offset = 0;  // bytes of the front frame already sent
    std::size_t bytes = 0;   // bytes still to send

    bool empty() const { return frames.empty(); }
    void push(std::vector<std::uint8_t> frame) {
        bytes += frame.size();
        frames.push_back(std::move(frame));
    }
    // Sends as much as the socket takes; false when the connection is broken.
    bool flush(sf::TcpSocket& socket) {
        while (!frames.empty()) {
            const std::vector<std::uint8_t>& f = frames.front();
            std::size_t sent = 0;
            const sf::Socket::Status st = socket.send(f.data() + offset, f.size() - offset, sent);
            offset += sent;
            bytes -= sent;
            if (offset == f.size()) {
                frames.pop_front();
                offset = 0;
                continue;
            }
            if (st == sf::Socket::NotReady || st == sf::Socket::Partial) return true;
            return false;
        }
        return true;
    }
};

struct Listener {
    std::unique_ptr<ListenSocket> socket;
    int max_clients = 0;
};

struct Connection {
    SocketId server = NO_SOCKET;
    std::unique_ptr<StreamSocket> socket;
    bool connecting = false;
    bool broken = false;  // a send failed; reading finds the end of the stream
    std::int64_t started = 0;
    FrameReader reader{Net::MAX_MESSAGE};
    std::deque<std::vector<std::uint8_t>> ready;  // whole messages not yet handed out
    bool ended = false;  // the stream ended (or went bad) after the messages in `ready`
    OutQueue out;
    std::string ip;
    int port = 0;
};

// A connection closed here that still delivers what was sent on it: flush, then end our side
// of the stream and read until the peer ends its side (so no reset cuts the last bytes off).
struct Closing {
    std::unique_ptr<StreamSocket> socket;
    OutQueue out;
    std::int64_t deadline = 0;
    bool shut = false;
};

enum class ReadEnd { Budget, Idle, Ended };

}  // namespace

struct Net::Impl {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    SocketId next_id = 1;
    std::int64_t connect_timeout = DEFAULT_CONNECT_TIMEOUT_MS;
    std::string broadcast_text = LAN_BROADCAST;
    bool broadcast_valid = true;
    sf::IpAddress broadcast_address = sf::IpAddress::Broadcast;

    std::map<SocketId, Listener> listeners;
    std::map<SocketId, Connection> connections;
    std::map<SocketId, std::unique_ptr<DatagramSocket>> udp_listeners;
    std::vector<Closing> closing;
    std::unique_ptr<sf::UdpSocket> udp_sender;

    std::vector<NetEvent> pending;  // events that arose between polls
    std::vector<std::uint8_t> read_buffer = std::vector<std::uint8_t>(READ_CHUNK);
    std::vector<std::uint8_t> datagram_buffer =
        std::vector<std::uint8_t>(sf::UdpSocket::MaxDatagramSize);
    std::vector<std::vector<std::uint8_t>> messages;

    ~Impl() {
        // Last chance for what was sent: hand it to the system, which sends it after we go.
        for (Closing& c : closing) {
            c.out.flush(*c.socket);
            ::shutdown(c.socket->getHandle(), SHUT_WR);
        }
        for (auto& [id, c] : connections)
            if (!c.connecting && !c.broken) c.out.flush(*c.socket);
    }

    std::int64_t millis() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - start)
            .count();
    }

    static NetEvent event(NetEvent::Type type, SocketId id, const Connection& c) {
        NetEvent ev;
        ev.type = type;
        ev.server = c.server;
        ev.socket = id;
        ev.ip = c.ip;
        ev.port = c.port;
        return ev;
    }

    void drop_pending(SocketId id) {
        std::erase_if(pending,
                      [id](const NetEvent& ev) { return ev.socket == id || ev.server == id; });
    }

    void linger(Connection& c) {
        if (c.connecting || c.broken) return;
        Closing cl;
        cl.socket = std::move(c.socket);
        cl.out = std::move(c.out);
        cl.deadline = millis() + LINGER_MS;
        closing.push_back(std::move(cl));
    }

    int accepted_count(SocketId server) const {
        return static_cast<int>(
            std::count_if(connections.begin(), connections.end(),
                          [server](const auto& kv) { return kv.second.server == server; }));
    }

    void poll_connecting(std::vector<NetEvent>& out) {
        const std::int64_t now = millis();
        for (auto it = connections.begin(); it != connections.end();) {
            Connection& c = it->second;
            if (!c.connecting) {
                ++it;
                continue;
            }
            ConnectProgress p = connect_progress(c.socket->getHandle());
            if (p == ConnectProgress::Pending && now - c.started >= connect_timeout)
                p = ConnectProgress::Failed;
            if (p == ConnectProgress::Pending) {
                ++it;
            } else if (p == ConnectProgress::Failed) {
                out.push_back(event(NetEvent::Type::ConnectFailed, it->first, c));
                it = connections.erase(it);
            } else {
                c.connecting = false;
                out.push_back(event(NetEvent::Type::Connect, it->first, c));
                if (!c.out.flush(*c.socket)) c.broken = true;
                ++it;
            }
        }
    }

    void poll_listeners(std::vector<NetEvent>& out) {
        for (auto& [id, l] : listeners) {
            for (int n = 0; n < ACCEPTS_PER_POLL; ++n) {
                auto socket = std::make_unique<StreamSocket>();
                socket->setBlocking(false);
                if (l.socket->accept(*socket) != sf::Socket::Done) break;
                // Beyond the cap the connection is let go at once, unseen by the game.
                if (accepted_count(id) >= l.max_clients) continue;
                const SocketId cid = next_id++;
                Connection c;
                c.server = id;
                c.ip = socket->getRemoteAddress().toString();
                c.port = socket->getRemotePort();
                c.socket = std::move(socket);
                out.push_back(event(NetEvent::Type::Connect, cid, c));
                connections.emplace(cid, std::move(c));
            }
        }
    }

    // Hands out up to `room` of the connection's waiting messages as Data events; how many.
    static std::size_t hand_out(SocketId id, Connection& c, std::size_t room,
                                std::vector<NetEvent>& out) {
        std::size_t n = 0;
        for (; n < room && !c.ready.empty(); ++n) {
            NetEvent ev = event(NetEvent::Type::Data, id, c);
            ev.data = std::move(c.ready.front());
            c.ready.pop_front();
            out.push_back(std::move(ev));
        }
        return n;
    }

    // Hands out the connection's messages, up to this poll's cap, first those that earlier polls
    // held back, then what the socket has, within this poll's share of bytes. Ended only once
    // the stream's end has been met and every message before it handed out.
    ReadEnd read(SocketId id, Connection& c, std::vector<NetEvent>& out) {
        std::size_t budget = READ_BUDGET;
        std::size_t count = 0;
        for (;;) {
            count += hand_out(id, c, Net::MESSAGES_PER_POLL - count, out);
            if (count >= Net::MESSAGES_PER_POLL) return ReadEnd::Budget;
            if (c.ended) return ReadEnd::Ended;
            if (budget == 0) return ReadEnd::Budget;
            std::size_t got = 0;
            const sf::Socket::Status st =
                c.socket->receive(read_buffer.data(), std::min(budget, read_buffer.size()), got);
            if (st == sf::Socket::NotReady) return ReadEnd::Idle;
            if (st != sf::Socket::Done || got == 0) {
                c.ended = true;
                continue;
            }
            budget -= got;
            messages.clear();
            c.reader.feed(read_buffer.data(), got, messages);
            for (std::vector<std::uint8_t>& m : messages) c.ready.push_back(std::move(m));
            if (c.reader.failed()) c.ended = true;
        }
    }

    void poll_connections(std::vector<NetEvent>& out) {
        for (auto it = connections.begin(); it != connections.end();) {
            Connection& c = it->second;
            if (c.connecting) {
                ++it;
                continue;
            }
            if (!c.broken && !c.out.flush(*c.socket)) c.broken = true;
            const ReadEnd end = read(it->first, c, out);
            if (end == ReadEnd::Ended || (c.broken && end == ReadEnd::Idle)) {
                out.push_back(event(NetEvent::Type::Disconnect, it->first, c));
                it = connections.erase(it);
            } else {
                ++it;
            }
        }
    }

    void poll_closing() {
        const std::int64_t now = millis();
        std::erase_if(closing, [&](Closing& c) {
            if (now >= c.deadline) return true;
            if (!c.out.flush(*c.socket)) return true;
            if (!c.out.empty()) return false;
            if (!c.shut) {
                ::shutdown(c.socket->getHandle(), SHUT_WR);
                c.shut = true;
            }
            for (std::size_t budget = READ_BUDGET; budget > 0;) {
                std::size_t got = 0;
                const sf::Socket::Status st = c.socket->receive(
                    read_buffer.data(), std::min(budget, read_buffer.size()), got);
                if (st == sf::Socket::NotReady) return false;
                if (st != sf::Socket::Done || got == 0) return true;
                budget -= got;
            }
            return false;
        });
    }

    void poll_datagrams(std::vector<NetEvent>& out) {
        for (auto& [id, socket] : udp_listeners) {
            for (int n = 0; n < DATAGRAMS_PER_POLL; ++n) {
                std::size_t got = 0;
                sf::IpAddress from;
                unsigned short from_port = 0;
                if (socket->receive(datagram_buffer.data(), datagram_buffer.size(), got, from,
                                    from_port) != sf::Socket::Done)
                    break;
                NetEvent ev;
                ev.type = NetEvent::Type::Datagram;
                ev.socket = id;
                ev.data.assign(datagram_buffer.begin(),
                               datagram_buffer.begin() + static_cast<std::ptrdiff_t>(got));
                ev.ip = from.toString();
                ev.port = from_port;
                out.push_back(std::move(ev));
            }
        }
    }
};

Net::Net() : impl_(std::make_unique<Impl>()) {}
Net::~Net() = default;

SocketId Net::listen(int port, int max_clients) {
    if (!valid_port(port)) return NO_SOCKET;
    Listener l;
    l.socket = std::make_unique<ListenSocket>();
    if (!l.socket->open(port)) return NO_SOCKET;
    l.max_clients = std::max(0, max_clients);
    const SocketId id = impl_->next_id++;
    impl_->listeners.emplace(id, std::move(l));
    return id;
}

SocketId Net::connect(const std::string& ip, int port) {
    const SocketId id = impl_->next_id++;
    Connection c;
    c.ip = ip;
    c.port = port;
    c.connecting = true;
    c.started = impl_->millis();
    c.socket = std::make_unique<StreamSocket>();
    c.socket->setBlocking(false);
    sf::IpAddress address;
    bool failed = !valid_port(port) || !parse_ipv4(ip, address);
    if (!failed) {
        const sf::Socket::Status st = c.socket->connect(address, static_cast<unsigned short>(port));
        failed = st != sf::Socket::Done && st != sf::Socket::NotReady;
    }
    if (failed) {
        impl_->pending.push_back(Impl::event(NetEvent::Type::ConnectFailed, id, c));
        return id;
    }
    impl_->connections.emplace(id, std::move(c));
    return id;
}

void Net::set_connect_timeout(std::int64_t ms) {
    impl_->connect_timeout = std::max<std::int64_t>(0, ms);
}

bool Net::send(SocketId s, const std::vector<std::uint8_t>& message) {
    if (message.size() > MAX_MESSAGE) return false;
    auto it = impl_->connections.find(s);
    if (it == impl_->connections.end() || it->second.broken) return false;
    Connection& c = it->second;
    if (c.out.bytes + FRAME_HEADER_SIZE + message.size() > MAX_QUEUED) {
        // The peer has stopped reading; holding ever more for it would have no end.
        impl_->pending.push_back(Impl::event(NetEvent::Type::Disconnect, s, c));
        impl_->connections.erase(it);
        return false;
    }
    std::vector<std::uint8_t> frame;
    frame.reserve(FRAME_HEADER_SIZE + message.size());
    append_frame_header(frame, static_cast<std::uint32_t>(message.size()));
    frame.insert(frame.end(), message.begin(), message.end());
    const bool was_empty = c.out.empty();
    c.out.push(std::move(frame));
    if (was_empty && !c.connecting && !c.out.flush(*c.socket)) c.broken = true;
    return true;
}

void Net::close(SocketId s) {
    Impl& m = *impl_;
    if (auto l = m.listeners.find(s); l != m.listeners.end()) {
        m.listeners.erase(l);
        for (auto it = m.connections.begin(); it != m.connections.end();) {
            if (it->second.server == s) {
                m.linger(it->second);
                m.drop_pending(it->first);
                it = m.connections.erase(it);
            } else {
                ++it;
            }
        }
    } else if (auto c = m.connections.find(s); c != m.connections.end()) {
        m.linger(c->second);
        m.connections.erase(c);
    } else {
        m.udp_listeners.erase(s);
    }
    m.drop_pending(s);
}

SocketId Net::udp_listen(int port) {
    if (!valid_port(port)) return NO_SOCKET;
    auto socket = std::make_unique<DatagramSocket>();
    if (!socket->open(port)) return NO_SOCKET;
    const SocketId id = impl_->next_id++;
    impl_->udp_listeners.emplace(id, std::move(socket));
    return id;
}

bool Net::udp_send(int port, const std::vector<std::uint8_t>& datagram) {
    Impl& m = *impl_;
    if (!valid_port(port) || !m.broadcast_valid || datagram.size() > sf::UdpSocket::MaxDatagramSize)
        return false;
    if (!m.udp_sender) {
        m.udp_sender = std::make_unique<sf::UdpSocket>();
        m.udp_sender->setBlocking(false);
    }
    return m.udp_sender->send(datagram.data(), datagram.size(), m.broadcast_address,
                              static_cast<unsigned short>(port)) == sf::Socket::Done;
}

void Net::set_broadcast_target(const std::string& ip) {
    impl_->broadcast_text = ip;
    impl_->broadcast_valid = parse_ipv4(ip, impl_->broadcast_address);
}

const std::string& Net::broadcast_target() const {
    return impl_->broadcast_text;
}

void Net::poll(std::vector<NetEvent>& out) {
    Impl& m = *impl_;
    out.clear();
    out.swap(m.pending);
    m.poll_connecting(out);
    m.poll_listeners(out);
    m.poll_connections(out);
    m.poll_closing();
    m.poll_datagrams(out);
}

std::int64_t Net::millis() const {
    return impl_->millis();
}

}  // namespace sr
