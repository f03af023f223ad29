// Game discovery: the lists of discovered games (entries, updates, expiry and the choice that
// follows its game), the listener on the first free announcement port, the announcement to all
// forty ports, and two games in one process on loopback, one announcing every 60 steps and the
// other finding it, seeing it change and forgetting it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "net/discovery.hpp"
#include "net/net_codec.hpp"
#include "net/net_game.hpp"
#include "support/headless_game.hpp"

namespace sr::test {
namespace {

using ::testing::ElementsAre;

constexpr SocketId LISTENER = 5;

NetEvent datagram(const std::string& ip, const Bytes& data, SocketId socket = LISTENER) {
    NetEvent ev;
    ev.type = NetEvent::Type::Datagram;
    ev.socket = socket;
    ev.data = data;
    ev.ip = ip;
    ev.port = 40000;
    return ev;
}

NetEvent announcement(const std::string& ip, const std::string& name, int seats = 2,
                      int cls = BILSORT_RALLY, int port = 50001) {
    return datagram(ip, encode(ServerAnnounce{name, seats, cls, port}));
}

// The lists and the list screen's counters and choice, without sockets.
struct Lists {
    NetScope g;
    std::vector<int> server_timedout;
    int selected = SERVERLIST_NONE;
    Lists() { g.broadcast_server = LISTENER; }
    bool receive(const NetEvent& ev) { return scr_receive_announcement(ev, g, server_timedout); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) scr_expire_servers(g, server_timedout, selected);
    }
};

TEST(Discovery, OneEntryPerAddressAndPortWhoseNameStaysThatOfItsFirstAnnouncement) {
    Lists l;
    EXPECT_TRUE(l.receive(announcement("10.0.0.2", "Anna", 1, BILSORT_STOCK, 50001)));
    EXPECT_TRUE(l.receive(announcement("10.0.0.3", "Bruno", 4, BILSORT_RALLY, 50002)));
    l.steps(100);
    EXPECT_TRUE(l.receive(announcement("10.0.0.2", "Renamed", 3, BILSORT_FORMULA, 50001)));
    EXPECT_THAT(l.g.serverlist, ElementsAre("10.0.0.2", "10.0.0.3"));
    EXPECT_THAT(l.g.servernames, ElementsAre("Anna", "Bruno"));
    EXPECT_THAT(l.g.serverpeople, ElementsAre(3, 4));
    EXPECT_THAT(l.g.servercar, ElementsAre(BILSORT_FORMULA, BILSORT_RALLY));
    EXPECT_THAT(l.g.serverport, ElementsAre(50001, 50002));
    EXPECT_THAT(l.server_timedout, ElementsAre(SERVER_TIMEOUT, SERVER_TIMEOUT - 100));
    // Another game port of the same address is another game (two games of one device, or every
    // game of one process on loopback).
    EXPECT_TRUE(l.receive(announcement("10.0.0.2", "Cleo", 2, BILSORT_RALLY, 50009)));
    EXPECT_THAT(l.g.serverlist, ElementsAre("10.0.0.2", "10.0.0.3", "10.0.0.2"));
    EXPECT_THAT(l.g.servernames, ElementsAre("Anna", "Bruno", "Cleo"));
}

TEST(Discovery, WhatIsNoAnnouncementChangesNothing) {
    Lists l;
    ASSERT_TRUE(l.receive(announcement("10.0.0.2", "Anna", 2)));
    NetEvent data = announcement("10.0.0.2", "Anna", 5);
    data.type = NetEvent::Type::Data;
    Bytes bad_class = encode(ServerAnnounce{"Anna", 5, 2, 50001});
    bad_class[bad_class.size() - 3] = 3;
    const std::vector<NetEvent> ignored = {
        datagram("10.0.0.2", {}),
        datagram("10.0.0.2", {0x41, 0x42}),
        datagram("10.0.0.2", bad_class),
        datagram("10.0.0.9", Bytes(40, 0x41)),
        datagram("10.0.0.2", encode(ServerAnnounce{"Anna", 5, 1, 50001}), LISTENER + 1),
        data,
    };
    for (const NetEvent& ev : ignored) EXPECT_FALSE(l.receive(ev));
    // A device that hosts or has joined hears no announcements, nor one without a listener.
    for (int type : {NETWORKTYPE_HOST, NETWORKTYPE_CLIENT}) {
        l.g.Networktype = type;
        EXPECT_FALSE(l.receive(announcement("10.0.0.2", "Anna", 5)));
    }
    l.g.Networktype = NETWORKTYPE_OFFLINE;
    l.g.broadcast_server = -1;
    EXPECT_FALSE(l.receive(datagram("10.0.0.2", encode(ServerAnnounce{"Anna", 5, 1, 50001}), -1)));
    EXPECT_THAT(l.g.serverlist, ElementsAre("10.0.0.2"));
    EXPECT_THAT(l.g.serverpeople, ElementsAre(2));
}

TEST(Discovery, AGameIsForgottenOnceItsCounterRunsOutAndTheChoiceFollowsItsGame) {
    Lists l;
    l.receive(announcement("10.0.0.1", "First"));
    l.steps(10);
    l.receive(announcement("10.0.0.2", "Second"));
    l.steps(10);
    l.receive(announcement("10.0.0.3", "Third"));
    l.selected = 1;
    // The first goes 150 steps after its announcement; the chosen game is now the first entry.
    l.steps(SERVER_TIMEOUT - 20 - 1);
    EXPECT_EQ(l.g.serverlist.size(), 3u);
    l.steps(1);
    EXPECT_THAT(l.g.servernames, ElementsAre("Second", "Third"));
    EXPECT_THAT(l.server_timedout, ElementsAre(10, 20));
    EXPECT_EQ(l.selected, 0);
    // The chosen game announces again; the third, behind it, goes without moving the choice.
    l.receive(announcement("10.0.0.2", "Second"));
    l.steps(20);
    EXPECT_THAT(l.g.servernames, ElementsAre("Second"));
    EXPECT_EQ(l.selected, 0);
    // The chosen one goes: nothing is chosen.
    l.steps(SERVER_TIMEOUT - 20);
    EXPECT_TRUE(l.g.serverlist.empty());
    EXPECT_TRUE(l.g.servernames.empty() && l.g.serverpeople.empty() && l.g.servercar.empty() &&
                l.g.serverport.empty() && l.server_timedout.empty());
    EXPECT_EQ(l.selected, SERVERLIST_NONE);
}

TEST(Discovery, EveryGameCountsDownHoweverLongTheList) {
    Lists l;
    for (int i = 0; i < 12; ++i)
        l.receive(announcement("10.0.1." + std::to_string(i), "G" + std::to_string(i)));
    EXPECT_EQ(l.server_timedout.size(), 12u);
    l.steps(50);
    // The tenth announces again: it outlives the others, which leave together.
    l.receive(announcement("10.0.1.9", "G9"));
    l.selected = 9;
    l.steps(SERVER_TIMEOUT - 50);
    EXPECT_THAT(l.g.serverlist, ElementsAre("10.0.1.9"));
    EXPECT_EQ(l.selected, 0);
    l.steps(50);
    EXPECT_TRUE(l.g.serverlist.empty());
}

TEST(Discovery, CountersMissingBesideTheListsAreMadeGood) {
    Lists l;
    l.receive(announcement("10.0.0.1", "A"));
    l.receive(announcement("10.0.0.2", "B"));
    // A new menu controller starts with no counters; one left over for a cleared list goes.
    l.server_timedout.clear();
    l.steps(1);
    EXPECT_THAT(l.server_timedout, ElementsAre(SERVER_TIMEOUT - 1, SERVER_TIMEOUT - 1));
    l.g.serverlist.clear();
    l.g.servernames.clear();
    l.g.serverpeople.clear();
    l.g.servercar.clear();
    l.g.serverport.clear();
    l.receive(announcement("10.0.0.3", "C"));
    EXPECT_THAT(l.server_timedout, ElementsAre(SERVER_TIMEOUT));
}

// ---- sockets, on loopback only ----

// Polls a Net until `done` holds (or about two seconds pass).
bool pump(Net& net, std::vector<NetEvent>& got, const std::function<bool()>& done) {
    std::vector<NetEvent> events;
    for (int i = 0; i < 2000; ++i) {
        net.poll(events);
        for (NetEvent& e : events) got.push_back(std::move(e));
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Every announcement port that was free, held by one Net of the test.
struct HeldPorts {
    Net net;
    std::vector<int> ports;
    std::vector<SocketId> sockets;
    HeldPorts() {
        net.set_broadcast_target("127.0.0.1");
        for (int k = 0; k < ANNOUNCE_PORTS; ++k) {
            const SocketId s = net.udp_listen(announce_port(k));
            if (s == NO_SOCKET) continue;
            ports.push_back(announce_port(k));
            sockets.push_back(s);
        }
    }
    void release(std::size_t i) {
        net.close(sockets[i]);
        sockets[i] = NO_SOCKET;
    }
};

TEST(DiscoverySockets, TheListenerTakesTheFirstFreeAnnouncementPort) {
    HeldPorts held;
    ASSERT_GE(held.ports.size(), 3u) << "too few free announcement ports";
    Net net;
    NetGlobals g;
    std::vector<int> counters{SERVER_TIMEOUT};
    int selected = 0;
    g.serverlist = {"10.0.0.1"};
    g.servernames = {"A"};
    g.serverpeople = {1};
    g.servercar = {0};
    g.serverport = {50001};

    // Every port taken: no listener, an empty list.
    scr_create_broadcast_server(net, g, counters, selected);
    EXPECT_EQ(g.broadcast_server, NO_SOCKET);
    EXPECT_TRUE(g.serverlist.empty() && counters.empty());
    EXPECT_EQ(selected, SERVERLIST_NONE);

    held.release(1);
    held.release(2);
    scr_create_broadcast_server(net, g, counters, selected);
    ASSERT_NE(g.broadcast_server, NO_SOCKET);
    const SocketId listener = g.broadcast_server;
    scr_create_broadcast_server(net, g, counters, selected);  // one listener is enough
    EXPECT_EQ(g.broadcast_server, listener);
    // It took the lower of the two free ports: the higher one is still free.
    EXPECT_NE(held.net.udp_listen(held.ports[2]), NO_SOCKET);
    ASSERT_TRUE(held.net.udp_send(held.ports[1], {1, 2, 3}));
    std::vector<NetEvent> got;
    ASSERT_TRUE(pump(net, got, [&] { return !got.empty(); }));
    EXPECT_EQ(got[0].socket, listener);

    scr_delete_broadcast_server(net, g, counters, selected);
    EXPECT_EQ(g.broadcast_server, NO_SOCKET);
    EXPECT_NE(held.net.udp_listen(held.ports[1]), NO_SOCKET);  // the port is free again
}

TEST(DiscoverySockets, AnAnnouncementGoesToEveryOneOfTheFortyPorts) {
    HeldPorts held;
    ASSERT_FALSE(held.ports.empty());
    Net host;
    host.set_broadcast_target("127.0.0.1");
    GameGlobals g;
    g.Name = "Ann";
    g.antal_racers = 3;
    g.bil_sort = BILSORT_STOCK;
    EXPECT_EQ(scr_announce_game(host, g, 50007), ANNOUNCE_PORTS);
    std::vector<NetEvent> got;
    ASSERT_TRUE(pump(held.net, got, [&] { return got.size() == held.ports.size(); }));
    std::set<SocketId> reached;
    for (const NetEvent& ev : got) {
        reached.insert(ev.socket);
        EXPECT_EQ(ev.ip, "127.0.0.1");
        EXPECT_EQ(decode<ServerAnnounce>(ev.data), (ServerAnnounce{"Ann", 3, 1, 50007}));
    }
    EXPECT_EQ(reached.size(), held.ports.size());
}

// ---- two games on loopback ----

// Stands in for the host endpoint: announces the game on its timer, every 60 steps.
class test_announcer : public Kind<test_announcer, NetInstance> {
  public:
    static constexpr std::string_view kName = "test_announcer";
    int port = 50001;
    int sent = 0;
    void on_create() override { set_timer(0, ANNOUNCE_INTERVAL); }
    void on_timer(int) override {
        scr_announce_game(game().net(), g(), port);
        ++sent;
        set_timer(0, ANNOUNCE_INTERVAL);
    }
};

// Stands in for the LAN game list: takes announcements and runs the expiry each step.
class test_game_list : public Kind<test_game_list, NetInstance> {
  public:
    static constexpr std::string_view kName = "test_game_list";
    std::vector<int> server_timedout;
    int selected_serverlist = SERVERLIST_NONE;
    void on_network(const NetEvent& ev) override {
        scr_receive_announcement(ev, g(), server_timedout);
    }
    void on_step() override { scr_expire_servers(g(), server_timedout, selected_serverlist); }
};

TEST(DiscoveryGames, AGameFindsAnotherAnnouncingOnLoopbackAndForgetsItWhenItStops) {
    HeadlessGame host, finder;
    host.start();
    finder.start();
    ASSERT_EQ(host.game().net().broadcast_target(), "127.0.0.1");
    NetGlobals& seen = finder.g();
    test_game_list& list = finder.world().create<test_game_list>(0, 0);
    scr_create_broadcast_server(finder.game().net(), seen, list.server_timedout,
                                list.selected_serverlist);
    ASSERT_NE(seen.broadcast_server, NO_SOCKET);

    host.g().Name = "Hostess Åsa";
    host.g().antal_racers = 3;
    host.g().bil_sort = BILSORT_STOCK;
    test_announcer& announcer = host.world().create<test_announcer>(0, 0);
    announcer.port = 50004;
    const Handle announcer_id = announcer.id();
    auto both = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            host.run(1);
            finder.run(1);
        }
    };

    // A malformed datagram on every announcement port changes nothing.
    Net stranger;
    stranger.set_broadcast_target("127.0.0.1");
    for (int k = 0; k < ANNOUNCE_PORTS; ++k) stranger.udp_send(announce_port(k), {0x41, 0x42});

    // The first announcement goes out 60 steps after the game opened.
    both(ANNOUNCE_INTERVAL - 1);
    EXPECT_TRUE(seen.serverlist.empty());
    both(1);
    EXPECT_EQ(announcer.sent, 1);
    EXPECT_THAT(seen.serverlist, ElementsAre("127.0.0.1"));
    EXPECT_THAT(seen.servernames, ElementsAre("Hostess Åsa"));
    EXPECT_THAT(seen.serverpeople, ElementsAre(3));
    EXPECT_THAT(seen.servercar, ElementsAre(BILSORT_STOCK));
    EXPECT_THAT(seen.serverport, ElementsAre(50004));

    // The next one updates the seats and the class; the name stays.
    host.g().Name = "Renamed";
    host.g().antal_racers = 5;
    host.g().bil_sort = BILSORT_FORMULA;
    both(ANNOUNCE_INTERVAL);
    EXPECT_EQ(announcer.sent, 2);
    EXPECT_THAT(seen.servernames, ElementsAre("Hostess Åsa"));
    EXPECT_THAT(seen.serverpeople, ElementsAre(5));
    EXPECT_THAT(seen.servercar, ElementsAre(BILSORT_FORMULA));
    EXPECT_THAT(seen.serverport, ElementsAre(50004));
    list.selected_serverlist = 0;

    // The host stops announcing: the game goes 150 list steps after its last announcement
    // arrived (the step that took it counted).
    host.world().destroy(announcer_id);
    both(SERVER_TIMEOUT - 2);
    EXPECT_THAT(seen.serverlist, ElementsAre("127.0.0.1"));
    both(1);
    EXPECT_TRUE(seen.serverlist.empty());
    EXPECT_EQ(list.selected_serverlist, SERVERLIST_NONE);

    scr_delete_broadcast_server(finder.game().net(), seen, list.server_timedout,
                                list.selected_serverlist);
    EXPECT_EQ(seen.broadcast_server, NO_SOCKET);
}

}  // namespace
}  // namespace sr::test
