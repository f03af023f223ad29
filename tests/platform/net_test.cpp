// Networking over loopback: whole messages on TCP, the accept cap, failures, closing, UDP; and the
// frame reader on its own, fed in pieces of every size.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <SFML/Network.hpp>
#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/frame_reader.hpp"
#include "platform/net.hpp"

namespace sr::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Type = NetEvent::Type;

// The contents depend on index and seed, so a shifted, swapped or repeated message compares
// unequal. The i / 251 term breaks the repetition every 256 bytes that i * 131 alone would have,
// so a block lost at such a boundary shows too. For example, pattern(1, 2) is the single byte 14.
// Seeds whose difference is a multiple of 256 give the same bytes, and size 0 gives an empty
// message for every seed.
Bytes pattern(std::size_t size, unsigned seed) {
    Bytes b(size);
    for (std::size_t i = 0; i < size; ++i)
        b[i] = static_cast<std::uint8_t>(i * 131 + std::size_t{seed} * 7 + i / 251);
    return b;
}

// Builds the wire form by hand, the header with the payload length and then the payload, so tests
// can feed a FrameReader or a raw socket without going through Net::send.
Bytes frame(const Bytes& message) {
    Bytes f;
    append_frame_header(f, static_cast<std::uint32_t>(message.size()));
    f.insert(f.end(), message.begin(), message.end());
    return f;
}

// ---- the frame reader ----

TEST(FrameReader, CutsAStreamIntoItsMessagesWhateverThePieces) {
    // Empty messages stand first and last on purpose: they count as messages, and the last one has
    // to be delivered as soon as its header is complete, since no further byte follows to trigger
    // it.
    const std::vector<Bytes> sent = {pattern(0, 1),   pattern(1, 2),     pattern(3, 3),
                                     pattern(300, 4), pattern(70000, 5), pattern(0, 6)};
    Bytes stream;
    for (const Bytes& m : sent) {
        const Bytes f = frame(m);
        stream.insert(stream.end(), f.begin(), f.end());
    }
    // The smallest pieces split headers as well as payloads, 4096 puts several small frames into
    // one piece, and stream.size() feeds everything in a single call.
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5},
                              std::size_t{7}, std::size_t{4096}, stream.size()}) {
        SCOPED_TRACE(piece);
        FrameReader reader(Net::MAX_MESSAGE);
        std::vector<Bytes> got;
        for (std::size_t at = 0; at < stream.size(); at += piece)
            reader.feed(stream.data() + at, std::min(piece, stream.size() - at), got);
        EXPECT_EQ(got, sent);
        EXPECT_FALSE(reader.failed());
        // Nothing may stay behind once the stream ends on a frame boundary.
        EXPECT_EQ(reader.buffered(), 0u);
    }
}

TEST(FrameReader, StopsAtAnOversizedHeaderAfterTheMessagesBeforeIt) {
    // The limit is inclusive: the 16-byte message passes and the header announcing 17 fails the
    // reader.
    FrameReader reader(16);
    Bytes stream = frame(pattern(16, 1));
    append_frame_header(stream, 17);
    // A well-formed frame behind the bad header. It must not come out, neither from this feed nor
    // from the later one, because after a bad length the reader can no longer tell where a frame
    // starts.
    const Bytes after = frame(pattern(2, 2));
    stream.insert(stream.end(), after.begin(), after.end());
    std::vector<Bytes> got;
    reader.feed(stream.data(), stream.size(), got);
    EXPECT_EQ(got, std::vector<Bytes>{pattern(16, 1)});
    EXPECT_TRUE(reader.failed());
    // Failure is final: feeding a valid frame on its own leaves got at the one message from
    // before.
    reader.feed(after.data(), after.size(), got);
    EXPECT_EQ(got.size(), 1u);
}

TEST(FrameReader, HoldsOnlyWhatHasArrivedOfAnAnnouncedFrame) {
    FrameReader reader(Net::MAX_MESSAGE);
    Bytes start;
    append_frame_header(start, static_cast<std::uint32_t>(Net::MAX_MESSAGE));
    // Ten zero bytes of payload follow the header, so the reader knows the full length but has
    // almost none of it.
    start.resize(start.size() + 10);
    std::vector<Bytes> got;
    reader.feed(start.data(), start.size(), got);
    EXPECT_TRUE(got.empty());
    // The announced length alone must not make the reader take memory, or a few bytes from a peer
    // would cost a whole MAX_MESSAGE.
    EXPECT_LT(reader.buffered(), 100u * 1024u);
    // Arriving in full, the frame never costs more than its own length.
    const Bytes rest(Net::MAX_MESSAGE - 10, 0xAB);
    // The ten bytes already fed plus this rest make exactly MAX_MESSAGE, so the frame completes
    // with the last piece and not before.
    for (std::size_t at = 0; at < rest.size(); at += 65536) {
        reader.feed(rest.data() + at, std::min<std::size_t>(65536, rest.size() - at), got);
        EXPECT_LE(reader.buffered(), Net::MAX_MESSAGE + FRAME_HEADER_SIZE);
    }
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].size(), Net::MAX_MESSAGE);
}

// ---- sockets over loopback ----

struct Peer {
    // One side of a conversation. Events gathered by pump pile up in got in order of arrival until
    // a test clears it, so the counts are totals since the last clear. A SocketId means something
    // only to the Net that gave it out.
    Net net;
    std::vector<NetEvent> got;

    // With NO_SOCKET, the default, events of every socket match. The result is a copy, so it stays
    // valid when got is cleared or grows later.
    std::vector<NetEvent> of(Type t, SocketId s = NO_SOCKET) const {
        std::vector<NetEvent> r;
        for (const NetEvent& e : got)
            if (e.type == t && (s == NO_SOCKET || e.socket == s)) r.push_back(e);
        return r;
    }
    std::size_t count(Type t, SocketId s = NO_SOCKET) const { return of(t, s).size(); }
};

// Polls every side, as the game does once a step, until `done` holds or the rounds run out.
bool pump(std::initializer_list<Peer*> peers, const std::function<bool()>& done,
          int rounds = 20000) {
    // The same vector goes to each poll, so the exact event counts in the tests rest on poll
    // replacing its contents instead of adding to them.
    std::vector<NetEvent> events;
    for (int i = 0; i < rounds; ++i) {
        for (Peer* p : peers) {
            p->net.poll(events);
            for (NetEvent& e : events) p->got.push_back(std::move(e));
        }
        // The condition is tested after the polling, so each peer is polled at least once even if
        // it already held. Passing a condition that is simply true therefore means "poll once",
        // and one that is simply false means "poll for all the rounds".
        if (done()) return true;
        // The default 20000 rounds sleep for at least 4 seconds in total before pump gives up,
        // which bounds how long a failing test hangs.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

// Ports are tried from the bottom of this range of 2000 until one can be taken, so a port used by
// another program only costs one more attempt.
constexpr int FIRST_PORT = 47000;
constexpr int LAST_PORT = 48999;

// The loop variable is the caller's port: on success it holds the port that was taken, on failure
// LAST_PORT + 1 together with NO_SOCKET. Callers check the id before they use the port.
SocketId listen_free(Net& net, int max_clients, int& port) {
    for (port = FIRST_PORT; port <= LAST_PORT; ++port) {
        const SocketId s = net.listen(port, max_clients);
        if (s != NO_SOCKET) return s;
    }
    return NO_SOCKET;
}

SocketId udp_listen_free(Net& net, int& port) {
    for (port = FIRST_PORT; port <= LAST_PORT; ++port) {
        const SocketId s = net.udp_listen(port);
        if (s != NO_SOCKET) return s;
    }
    return NO_SOCKET;
}

// A port held by a plain TCP socket: bound, so no other program takes it, and either not
// listening at all (a connect to it is refused) or listening with no room in its queue of
// unaccepted connections (a second connect to it hangs until the timeout).
struct HeldPort {
    // Stays -1 if no port in the range could be held; tests check it before relying on port.
    int fd = -1;
    int port = 0;
    explicit HeldPort(bool listening) {
        for (port = FIRST_PORT; port <= LAST_PORT; ++port) {
            fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(static_cast<std::uint16_t>(port));
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            // The early return leaves the descriptor open, which is what keeps the port taken
            // until the destructor runs. The listen call is reached only when a listening port was
            // asked for.
            if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                (!listening || ::listen(fd, 0) == 0))
                return;
            ::close(fd);
            // Marks the descriptor as closed, so that the destructor does not close that number
            // again if this was the last port tried.
            fd = -1;
        }
    }
    ~HeldPort() {
        if (fd >= 0) ::close(fd);
    }
};

// A host listening for up to seven clients and one client connected to it.
struct Lan : ::testing::Test {
    Peer host, client;
    int port = 0;
    // The listener and at_host belong to host.net, to_host to client.net. The last two are the two
    // ends of the same connection.
    SocketId server = NO_SOCKET, to_host = NO_SOCKET, at_host = NO_SOCKET;

    void SetUp() override {
        server = listen_free(host.net, 7, port);
        ASSERT_NE(server, NO_SOCKET);
        to_host = client.net.connect("127.0.0.1", port);
        // Both sides have to be polled, since each reports its own Connect event only through its
        // own poll.
        ASSERT_TRUE(pump({&host, &client}, [&] {
            return host.count(Type::Connect) == 1 && client.count(Type::Connect) == 1;
        }));
        at_host = host.of(Type::Connect)[0].socket;
        // Tests start from empty lists, so their event counts leave out the connection made here.
        host.got.clear();
        client.got.clear();
    }

    // A plain socket that speaks the framing by hand (or not at all).
    std::unique_ptr<sf::TcpSocket> raw_peer() {
        auto raw = std::make_unique<sf::TcpSocket>();
        // EXPECT and not ASSERT, because ASSERT macros can only be used in functions returning
        // void. The connect can finish before the host polls, as the system completes the
        // handshake for a listening socket.
        EXPECT_EQ(raw->connect(sf::IpAddress::LocalHost, static_cast<unsigned short>(port)),
                  sf::Socket::Done);
        // Events enter host.got only through pump, so this count is still the one from before the
        // new connection, although the socket is already connected. The Connect event stays in
        // host.got afterwards.
        const std::size_t before = host.count(Type::Connect);
        EXPECT_TRUE(pump({&host}, [&] { return host.count(Type::Connect) > before; }));
        return raw;
    }
    // Names the raw peer only when called right after raw_peer, before anyone else connects.
    SocketId last_connected() const { return host.of(Type::Connect).back().socket; }
};

TEST(Net, ConnectEventsNameTheListenerAndThePeer) {
    Peer host, client;
    int port = 0;
    const SocketId server = listen_free(host.net, 7, port);
    ASSERT_NE(server, NO_SOCKET);
    const SocketId to_host = client.net.connect("127.0.0.1", port);
    ASSERT_TRUE(pump({&host, &client}, [&] {
        return host.count(Type::Connect) == 1 && client.count(Type::Connect) == 1;
    }));
    const NetEvent at_host = host.of(Type::Connect)[0];
    // An accepted connection carries the id of its listener and has an id of its own. On the
    // connecting side there is no listener, so server is NO_SOCKET there.
    EXPECT_EQ(at_host.server, server);
    EXPECT_NE(at_host.socket, server);
    EXPECT_EQ(at_host.ip, "127.0.0.1");
    const NetEvent at_client = client.of(Type::Connect)[0];
    EXPECT_EQ(at_client.socket, to_host);
    EXPECT_EQ(at_client.server, NO_SOCKET);
    EXPECT_EQ(at_client.port, port);
    EXPECT_EQ(host.got.size(), 1u);
    EXPECT_EQ(client.got.size(), 1u);
}

TEST_F(Lan, MessagesArriveWholeAloneAndInOrderBothWays) {
    // Sizes just around 64 KiB, empty and tiny messages between large ones, and the largest
    // allowed at the end, where a fault in the framing would spill into the neighbouring message.
    const std::vector<std::size_t> sizes = {
        1, 2, 3, 4, 5, 0, 1000, 65535, 65536, 65537, 1 << 20, 3 << 20, 7, 1, Net::MAX_MESSAGE};
    std::vector<Bytes> to_client, to_server;
    // All sent within one step, from both ends at once.
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        to_client.push_back(pattern(sizes[i], static_cast<unsigned>(i)));
        // The offset of 100 gives the two directions different contents, so a message coming back
        // to its own sender would not pass as the other side's.
        to_server.push_back(pattern(sizes[i], static_cast<unsigned>(i + 100)));
        ASSERT_TRUE(host.net.send(at_host, to_client.back()));
        ASSERT_TRUE(client.net.send(to_host, to_server.back()));
    }
    // One byte over the limit is refused by send itself. The connection lives on, as the counts at
    // the end allow for no extra event.
    EXPECT_FALSE(client.net.send(to_host, Bytes(Net::MAX_MESSAGE + 1)));
    ASSERT_TRUE(pump({&host, &client}, [&] {
        return host.count(Type::Data) >= sizes.size() && client.count(Type::Data) >= sizes.size();
    }));
    auto data_of = [](const std::vector<NetEvent>& events) {
        std::vector<Bytes> r;
        for (const NetEvent& e : events) r.push_back(e.data);
        return r;
    };
    const std::vector<NetEvent> at_host_data = host.of(Type::Data);
    EXPECT_TRUE(data_of(at_host_data) == to_server);
    EXPECT_TRUE(data_of(client.of(Type::Data)) == to_client);
    for (const NetEvent& e : at_host_data) {
        EXPECT_EQ(e.socket, at_host);
        EXPECT_EQ(e.server, server);
    }
    // Data events only: no Disconnect, no duplicate and no second Connect slipped in.
    EXPECT_EQ(host.got.size(), sizes.size());
    EXPECT_EQ(client.got.size(), sizes.size());
}

TEST_F(Lan, MessagesSentWhileConnectingFollowTheConnect) {
    Peer late;
    const SocketId s = late.net.connect("127.0.0.1", port);
    // The id returned by connect accepts messages at once, before any poll has reported the
    // connection as up.
    ASSERT_TRUE(late.net.send(s, pattern(5, 1)));
    ASSERT_TRUE(late.net.send(s, pattern(200000, 2)));
    ASSERT_TRUE(pump({&host, &late}, [&] { return host.count(Type::Data) == 2; }));
    // One Connect and two Data events, with the Connect first, so a host hears of a connection
    // before it gets data from it.
    ASSERT_EQ(host.got.size(), 3u);
    EXPECT_EQ(host.got[0].type, Type::Connect);
    EXPECT_EQ(host.got[1].data, pattern(5, 1));
    EXPECT_EQ(host.got[2].data, pattern(200000, 2));
    EXPECT_EQ(host.got[2].socket, host.got[0].socket);
}

TEST_F(Lan, AClientLeavingIsSeenByTheHostAfterItsLastMessage) {
    ASSERT_TRUE(client.net.send(to_host, pattern(3, 9)));
    client.net.close(to_host);
    // A second close of the same id does nothing, while send on it is refused from the first close
    // on.
    client.net.close(to_host);
    EXPECT_FALSE(client.net.send(to_host, pattern(3, 9)));
    // The client is polled too, although it has closed its end, to give a message still queued
    // there the chance to go out.
    ASSERT_TRUE(pump({&host, &client}, [&] { return host.count(Type::Disconnect) == 1; }));
    ASSERT_EQ(host.got.size(), 2u);
    EXPECT_EQ(host.got[0].data, pattern(3, 9));
    EXPECT_EQ(host.got[1].socket, at_host);
    EXPECT_EQ(host.got[1].server, server);
    // The side that closes gets no Disconnect event; only the other side is told.
    EXPECT_TRUE(client.got.empty());
    EXPECT_FALSE(host.net.send(at_host, pattern(1, 1)));
}

TEST_F(Lan, ClosingTheListenerClosesItsConnectionsAfterTheirLastMessage) {
    // More than the system takes at once, so most of it still waits in the queue at close.
    std::vector<Bytes> goodbye;
    for (unsigned i = 0; i < 4; ++i) {
        goodbye.push_back(pattern(Net::MAX_MESSAGE, i));
        ASSERT_TRUE(host.net.send(at_host, goodbye.back()));
    }
    host.net.close(server);
    host.net.close(server);
    // Refused at once, even though the four goodbyes queued before the close are still on their
    // way to the client.
    EXPECT_FALSE(host.net.send(at_host, pattern(1, 1)));
    ASSERT_TRUE(pump({&host, &client}, [&] { return client.count(Type::Disconnect) == 1; }));
    // Four Data events and then the Disconnect, five in all: the end must not overtake the queued
    // messages.
    ASSERT_EQ(client.got.size(), goodbye.size() + 1);
    for (std::size_t i = 0; i < goodbye.size(); ++i)
        EXPECT_TRUE(client.got[i].data == goodbye[i]) << i;
    EXPECT_EQ(client.got.back().socket, to_host);
    EXPECT_TRUE(host.got.empty());
}

TEST_F(Lan, AnOversizedAnnouncementDisconnectsOnlyThatPeer) {
    auto raw = raw_peer();
    const SocketId bad = last_connected();
    Bytes header;
    append_frame_header(header, static_cast<std::uint32_t>(Net::MAX_MESSAGE + 1));
    // Only 100 bytes of the announced payload follow, so the host has to give up on the header
    // alone and cannot wait for the message to be complete.
    header.resize(header.size() + 100, 0x55);
    ASSERT_EQ(raw->send(header.data(), header.size()), sf::Socket::Done);
    ASSERT_TRUE(pump({&host}, [&] { return host.count(Type::Disconnect, bad) == 1; }));
    EXPECT_EQ(host.count(Type::Data, bad), 0u);

    // The raw peer finds itself cut off.
    raw->setBlocking(false);
    Bytes sink(1024);
    // The condition itself reads from the raw socket. In non-blocking mode the read returns
    // without data until the host's close arrives. Error counts as well as Disconnected, since
    // closing a connection with unread data can reach the peer as a reset.
    ASSERT_TRUE(pump({&host}, [&] {
        std::size_t got = 0;
        const sf::Socket::Status st = raw->receive(sink.data(), sink.size(), got);
        return st == sf::Socket::Disconnected || st == sf::Socket::Error;
    }));

    // The other client carries on both ways.
    ASSERT_TRUE(client.net.send(to_host, pattern(10, 1)));
    ASSERT_TRUE(host.net.send(at_host, pattern(20, 2)));
    ASSERT_TRUE(pump({&host, &client}, [&] {
        return host.count(Type::Data, at_host) == 1 && client.count(Type::Data) == 1;
    }));
    EXPECT_EQ(host.of(Type::Data, at_host)[0].data, pattern(10, 1));
    EXPECT_EQ(client.of(Type::Data)[0].data, pattern(20, 2));
    EXPECT_EQ(host.count(Type::Disconnect, at_host), 0u);
}

TEST_F(Lan, AMessageInDribsArrivesOnceAndAHalfMessageNever) {
    auto raw = raw_peer();
    const SocketId peer = last_connected();
    const Bytes whole = frame(pattern(5, 3));
    for (std::uint8_t b : whole) {
        ASSERT_EQ(raw->send(&b, 1), sf::Socket::Done);
        // Polls the host once after each of the 9 bytes, so the frame reaches the reader in
        // pieces. A byte may arrive after its poll, which is why the wait below is still needed.
        pump({&host}, [] { return true; });
    }
    ASSERT_TRUE(pump({&host}, [&] { return host.count(Type::Data, peer) == 1; }));
    EXPECT_EQ(host.of(Type::Data, peer)[0].data, pattern(5, 3));

    Bytes half = frame(pattern(100, 4));
    // The frame is 104 bytes long, 4 of header and 100 of payload; the cut leaves 46 bytes of
    // payload that can never become a message.
    half.resize(50);
    ASSERT_EQ(raw->send(half.data(), half.size()), sf::Socket::Done);
    raw->disconnect();
    ASSERT_TRUE(pump({&host}, [&] { return host.count(Type::Disconnect, peer) == 1; }));
    EXPECT_EQ(host.count(Type::Data, peer), 1u);
}

// One read of 64 KiB of 5-byte frames completes some 13,000 messages: a poll hands out at most
// its cap of them, and the rest follow in later polls, in order, though no byte arrives any more;
// the end of the stream comes after the last of them.
TEST_F(Lan, AFloodOfSmallMessagesIsHandedOutACapAPoll) {
    auto raw = raw_peer();
    const SocketId peer = last_connected();
    // Drops the Connect event of the raw peer, so that the total at the end counts only the
    // messages and the Disconnect.
    host.got.clear();
    // 13109 frames of 5 bytes are 65545 bytes, 9 more than 64 KiB. A full first read thus
    // completes 13107 messages and ends one byte into the next frame.
    constexpr std::size_t kFirst = 13109, kSecond = 700;
    // Each message is the low byte of its running number, and from carries the numbering on across
    // floods, so a lost or swapped message shows up at its index. The send blocks while the host
    // is not polled, so a flood has to fit into the system's socket buffers.
    auto flood = [&](std::size_t n, std::size_t from) {
        Bytes stream;
        for (std::size_t i = from; i < from + n; ++i) {
            const Bytes f = frame(Bytes{static_cast<std::uint8_t>(i)});
            stream.insert(stream.end(), f.begin(), f.end());
        }
        ASSERT_EQ(raw->send(stream.data(), stream.size()), sf::Socket::Done);
    };
    // Polls until `n` messages came or the rounds run out; the most one poll handed out.
    std::vector<NetEvent> events;
    // Here n is the total since host.got was cleared, not the number still to come, so the second
    // call passes the sum of both floods. It polls by hand instead of using pump because it needs
    // the number of messages in each single poll.
    auto drain = [&](std::size_t n) {
        std::size_t most = 0;
        for (int round = 0; round < 20000 && host.count(Type::Data, peer) < n; ++round) {
            host.net.poll(events);
            most = std::max<std::size_t>(
                most, std::count_if(events.begin(), events.end(),
                                    [](const NetEvent& e) { return e.type == Type::Data; }));
            for (NetEvent& e : events) host.got.push_back(std::move(e));
            // Sleeps only after an empty poll, as messages held back by the cap can be fetched
            // right away.
            if (events.empty()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return most;
    };

    flood(kFirst, 0);
    // Equality shows two things: no poll went over the cap, and at least one reached it, so the
    // cap was really put to work.
    EXPECT_EQ(drain(kFirst), Net::MESSAGES_PER_POLL);
    // Then a second flood and the end of the stream at once.
    flood(kSecond, kFirst);
    raw->disconnect();
    // Only an upper bound here, because the second flood may arrive spread over several polls.
    EXPECT_LE(drain(kFirst + kSecond), Net::MESSAGES_PER_POLL);
    // The Disconnect may already have come during drain; then this pump ends after its first
    // round.
    ASSERT_TRUE(pump({&host}, [&] { return host.count(Type::Disconnect, peer) == 1; }));

    const std::vector<NetEvent> data = host.of(Type::Data, peer);
    ASSERT_EQ(data.size(), kFirst + kSecond);
    for (std::size_t i = 0; i < data.size(); ++i)
        ASSERT_EQ(data[i].data, Bytes{static_cast<std::uint8_t>(i)}) << i;
    EXPECT_EQ(host.got.back().type, Type::Disconnect);
    EXPECT_EQ(host.got.size(), kFirst + kSecond + 1);
}

TEST_F(Lan, APeerThatStopsReadingIsLetGo) {
    auto raw = raw_peer();
    // The raw socket is kept open and is simply not read, so the Disconnect below has to come from
    // the host and not from the peer leaving.
    const SocketId stuck = last_connected();
    const Bytes big = pattern(Net::MAX_MESSAGE, 1);
    int sent = 0;
    while (sent < 100 && host.net.send(stuck, big)) ++sent;
    // Fewer than 100 means that send refused at some point. Without the limit in the loop, a queue
    // that grew without end would keep the test running until memory ran out.
    EXPECT_LT(sent, 100);
    // The refusal must not come too early either: at least half of MAX_QUEUED has to be accepted
    // first.
    EXPECT_GE(static_cast<std::size_t>(sent) * Net::MAX_MESSAGE, Net::MAX_QUEUED / 2);
    ASSERT_TRUE(pump({&host}, [&] { return host.count(Type::Disconnect, stuck) == 1; }));
    // The reading client is untouched.
    ASSERT_TRUE(host.net.send(at_host, pattern(4, 4)));
    ASSERT_TRUE(pump({&host, &client}, [&] { return client.count(Type::Data) == 1; }));
}

TEST(Net, TheAcceptCapRefusesConnectionsBeyondIt) {
    Peer host, a, b, c, d;
    int port = 0;
    ASSERT_NE(listen_free(host.net, 2, port), NO_SOCKET);
    a.net.connect("127.0.0.1", port);
    b.net.connect("127.0.0.1", port);
    ASSERT_TRUE(pump({&host, &a, &b}, [&] { return host.count(Type::Connect) == 2; }));

    c.net.connect("127.0.0.1", port);
    // The refused client sees a Disconnect and not a ConnectFailed, as the system accepts the TCP
    // connection before the host turns it away. The host reports nothing about it.
    ASSERT_TRUE(pump({&host, &a, &b, &c}, [&] { return c.count(Type::Disconnect) == 1; }));
    EXPECT_EQ(host.count(Type::Connect), 2u);
    EXPECT_EQ(c.count(Type::Data), 0u);

    // A place freed is a place to take.
    a.net.close(a.of(Type::Connect)[0].socket);
    ASSERT_TRUE(pump({&host, &a, &b}, [&] { return host.count(Type::Disconnect) == 1; }));
    d.net.connect("127.0.0.1", port);
    // Three is the running total of a, b and d; only two of them are connected at this point.
    ASSERT_TRUE(pump({&host, &b, &d}, [&] { return host.count(Type::Connect) == 3; }));
    EXPECT_EQ(d.count(Type::Disconnect), 0u);
    EXPECT_EQ(b.count(Type::Disconnect), 0u);
}

TEST(Net, ConnectFailsOnAClosedPortAndOnAddressesItCannotUse) {
    HeldPort closed(false);
    ASSERT_GE(closed.fd, 0);
    const int closed_port = closed.port;
    struct Case {
        std::string ip;
        int port;
    };
    // In order: a port nobody listens on, text that is no address, an empty address, port 0, a
    // port above 65535, and an address with a part above 255.
    const std::vector<Case> cases = {{"127.0.0.1", closed_port}, {"not an address", closed_port},
                                     {"", closed_port},          {"127.0.0.1", 0},
                                     {"127.0.0.1", 70000},       {"300.1.1.1", closed_port}};
    Peer client;
    std::vector<SocketId> ids;
    // Even an address or port that cannot be used yields an id of its own, and the failure arrives
    // later as an event. Callers thus handle a bad address and a refused connection in the same
    // way.
    for (const Case& c : cases) ids.push_back(client.net.connect(c.ip, c.port));
    ASSERT_TRUE(pump({&client}, [&] { return client.count(Type::ConnectFailed) == cases.size(); }));
    EXPECT_EQ(client.got.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].ip + ":" + std::to_string(cases[i].port));
        EXPECT_EQ(client.count(Type::ConnectFailed, ids[i]), 1u);
        EXPECT_FALSE(client.net.send(ids[i], pattern(1, 1)));
    }
}

TEST(Net, ConnectGivesUpAfterItsTimeout) {
    HeldPort full(true);
    ASSERT_GE(full.fd, 0);
    Peer filler, client;
    // This connection takes the only place in the queue of the held port. Nothing ever accepts it,
    // so the next connect gets no answer.
    filler.net.connect("127.0.0.1", full.port);
    ASSERT_TRUE(pump({&filler}, [&] { return filler.count(Type::Connect) == 1; }));

    client.net.set_connect_timeout(200);
    const SocketId s = client.net.connect("127.0.0.1", full.port);
    ASSERT_TRUE(client.net.send(s, pattern(3, 3)));
    // Waits for an event of whatever type, so a connection that unexpectedly succeeded ends the
    // wait and fails the type check at once.
    ASSERT_TRUE(pump({&client}, [&] { return !client.got.empty(); }));
    EXPECT_EQ(client.got[0].type, Type::ConnectFailed);
    EXPECT_EQ(client.got[0].socket, s);
    EXPECT_GE(client.net.millis(), 200);
}

TEST(Net, IdsAreNeverReusedAndClosingAnythingIsHarmless) {
    HeldPort closed(false);
    Peer p;
    int port = 0;
    std::vector<SocketId> ids;
    // Each socket is closed before the next one is opened, which is when a reused id would appear.
    // The list covers TCP listeners, an outgoing connection and a UDP listener, as they share one
    // set of ids.
    ids.push_back(listen_free(p.net, 7, port));
    p.net.close(ids.back());
    ids.push_back(p.net.connect("127.0.0.1", closed.port));
    p.net.close(ids.back());
    ids.push_back(udp_listen_free(p.net, port));
    p.net.close(ids.back());
    ids.push_back(listen_free(p.net, 7, port));
    for (SocketId s : ids) {
        EXPECT_GE(s, 0);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), s), 1);
    }
    // Three kinds of id that name nothing open: no socket, one closed long ago, and one that was
    // never given out.
    p.net.close(NO_SOCKET);
    p.net.close(ids[0]);
    p.net.close(12345);
    ASSERT_TRUE(pump({&p}, [] { return true; }));
    EXPECT_TRUE(p.got.empty());  // nothing comes for a connection closed before it was up
}

TEST(Net, ADatagramReachesTheListenerWithTheSendersAddress) {
    Peer listener, sender;
    EXPECT_EQ(sender.net.broadcast_target(), "255.255.255.255");
    sender.net.set_broadcast_target("not an address");
    // The setter takes any text; a target that is no address shows only when udp_send returns
    // false.
    EXPECT_FALSE(sender.net.udp_send(50000, pattern(3, 1)));
    sender.net.set_broadcast_target("127.0.0.1");
    EXPECT_EQ(sender.net.broadcast_target(), "127.0.0.1");

    int port = 0;
    const SocketId udp = udp_listen_free(listener.net, port);
    ASSERT_NE(udp, NO_SOCKET);
    // 70000 bytes exceed what a UDP datagram can carry, and unlike a TCP message it is not split
    // up but refused.
    EXPECT_FALSE(sender.net.udp_send(port, Bytes(70000)));
    ASSERT_TRUE(sender.net.udp_send(port, pattern(7, 2)));
    ASSERT_TRUE(sender.net.udp_send(port, pattern(32, 3)));
    ASSERT_TRUE(pump({&listener}, [&] { return listener.count(Type::Datagram) == 2; }));
    ASSERT_EQ(listener.got.size(), 2u);
    const NetEvent& first = listener.got[0];
    EXPECT_EQ(first.socket, udp);
    EXPECT_EQ(first.data, pattern(7, 2));
    EXPECT_EQ(first.ip, "127.0.0.1");
    EXPECT_GT(first.port, 0);
    // The event carries the port the sender sends from, which is where a reply would have to go,
    // not the port it was received on.
    EXPECT_NE(first.port, port);
    EXPECT_EQ(listener.got[1].data, pattern(32, 3));
    EXPECT_EQ(listener.got[1].port, first.port);  // one socket sends them all

    listener.net.close(udp);
    ASSERT_TRUE(sender.net.udp_send(port, pattern(7, 2)));
    // The reference first points into this vector and must not be used from here on.
    listener.got.clear();
    // The condition does not come true, so all 50 rounds run, at least 10 ms, to give a stray
    // datagram time to arrive. The result is false by design and is not checked.
    pump(
        {&listener}, [] { return false; }, 50);
    EXPECT_TRUE(listener.got.empty());
}

}  // namespace
}  // namespace sr::test
