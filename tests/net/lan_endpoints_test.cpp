// The host and client endpoints on loopback: games in one process stepped together. Seating,
// "Connecting" and the welcome, lobby updates reaching every client, "Server is full", the track
// check and the upload of a home-made track, compaction, and the ways out; then peers that send
// what no game would (malformed, cut short, out of range, oversized, trickling, hostile track
// uploads): nothing crashes or hangs, nothing is written outside tracks, the others stay.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/random.hpp"
#include "game/rooms.hpp"
#include "menu/Meny_controller.hpp"
#include "net/net_codec.hpp"
#include "net/net_menu.hpp"
#include "net/obj_client.hpp"
#include "net/obj_server.hpp"
#include "net/seat_table.hpp"
#include "support/headless_game.hpp"

namespace sr::test {
namespace {

namespace fs = std::filesystem;

// Steps every game once, with a short pause so loopback traffic moves along.
void step_all(std::initializer_list<HeadlessGame*> games, int steps = 1) {
    for (int i = 0; i < steps; ++i) {
        for (HeadlessGame* g : games) g->run(1);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
}

bool step_until(std::initializer_list<HeadlessGame*> games, const std::function<bool()>& done,
                int max_steps = 600) {
    for (int i = 0; i < max_steps; ++i) {
        if (done()) return true;
        step_all(games);
    }
    return done();
}

obj_server& host_game(HeadlessGame& hg) {
    hg.run(2);
    for (int row = 1; row < MAX_RACERS; ++row) {
        hg.g().Car[row].type = SEAT_EMPTY;
        hg.g().Car[row].name = "Bot " + std::to_string(row);
        hg.g().Car[row].car = row;
    }
    hg.g().Name = "Hosta";
    return hg.world().create<obj_server>(0, 0);
}

obj_client& join(HeadlessGame& hg, int port, const std::string& name) {
    hg.run(2);
    hg.g().Name = name;
    hg.g().serverlist = {"127.0.0.1"};
    hg.g().serverport = {port};
    hg.g().servernames = {"Hosta"};
    hg.g().serverpeople = {1};
    hg.g().servercar = {BILSORT_RALLY};
    if (NetMenu* m = net_menu(hg.world())) m->net_selected_serverlist() = 0;
    return hg.world().create<obj_client>(0, 0);
}

obj_client* client_of(HeadlessGame& hg) {
    return hg.world().first<obj_client>();
}

// A raw peer on its own Net: what a hostile device could send.
struct RawPeer {
    Net net;
    SocketId s = NO_SOCKET;
    std::vector<NetEvent> events;
    std::vector<Bytes> got;
    bool closed = false;
    void connect(int port) { s = net.connect("127.0.0.1", port); }
    void poll() {
        net.poll(events);
        for (NetEvent& e : events) {
            if (e.type == NetEvent::Type::Data) got.push_back(e.data);
            if (e.type == NetEvent::Type::Disconnect || e.type == NetEvent::Type::ConnectFailed)
                closed = true;
        }
    }
};

// A plain TCP socket to the host on loopback, beneath the game's framing: it can send a frame
// length past the cap or trickle the bytes of a frame one at a time.
struct RawTcp {
    int fd = -1;
    explicit RawTcp(int port) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~RawTcp() {
        if (fd >= 0) ::close(fd);
    }
    void put(const Bytes& b) {
        if (fd >= 0) (void)::send(fd, b.data(), b.size(), MSG_NOSIGNAL);
    }
    // True once the host has closed the connection (reads what it sent meanwhile).
    bool closed() {
        std::uint8_t buf[4096];
        for (;;) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
            if (n == 0) return true;
            if (n < 0) return errno != EAGAIN && errno != EWOULDBLOCK;
        }
    }
};

void write_track(HeadlessGame& hg, const std::string& name, std::size_t map_bytes, char fill) {
    const fs::path dir = hg.storage_dir() / "tracks";
    fs::create_directories(dir);
    hg.storage().save("tracks\\" + name + ".map",
                      Bytes(map_bytes, static_cast<std::uint8_t>(fill)));
    hg.storage().save("tracks\\" + name + ".png", Bytes(40, 0x50));
    hg.storage().save("tracks\\" + name + "_map.png", Bytes(30, 0x51));
}

struct Lan : ::testing::Test {
    HeadlessGame host, a, b;
    obj_server* server = nullptr;
    void SetUp() override {
        server = &host_game(host);
        ASSERT_NE(server->Server, NO_SOCKET);
    }
    bool seated(HeadlessGame& c) {
        obj_client* cl = client_of(c);
        return cl && cl->welcomed == 1 && c.g().Car[c.g().MyarrayPos].name == c.g().Name &&
               host.g().Car[c.g().MyarrayPos].name == c.g().Name;
    }
};

TEST_F(Lan, AClientIsSeatedWelcomedAndEveryTableShowsTheSameSeats) {
    join(a, server->Server_Port, "Anna");
    ASSERT_TRUE(step_until({&host, &a}, [&] { return seated(a); }));
    EXPECT_EQ(a.g().MyarrayPos, 1);
    EXPECT_EQ(a.g().Networktype, NETWORKTYPE_CLIENT);
    EXPECT_EQ(a.g().Car[0].name, "Hosta");
    EXPECT_EQ(a.g().Car[0].type, SEAT_HOST);
    EXPECT_EQ(a.g().Car[1].type, SEAT_ME);
    EXPECT_EQ(host.g().Car[1].type, SEAT_CLIENT);
    EXPECT_EQ(server->ai_names[1], "Bot 1");

    // The host seats a computer driver, changes laps and difficulty: the client sees each.
    host.g().Car[2].type = SEAT_AI;
    scr_send_serverinfo_to_all(host.world(), 2);
    host.g().antal_varv = 7;
    scr_send_serverinfo_to_all(host.world(), SERVERINFO_LAPS);
    host.g().NetDifficulty = DIFFICULTY_PRO;
    scr_send_serverinfo_to_all(host.world(), SERVERINFO_DIFFICULTY);
    ASSERT_TRUE(step_until({&host, &a}, [&] {
        return a.g().Car[2].type == SEAT_AI && a.g().antal_varv == 7 &&
               a.g().NetDifficulty == DIFFICULTY_PRO;
    }));
    EXPECT_EQ(a.g().Car[2].name, "Bot 2");

    // A second client takes the next empty row; the first learns of it.
    join(b, server->Server_Port, "Bruno");
    ASSERT_TRUE(
        step_until({&host, &a, &b}, [&] { return seated(b) && a.g().Car[3].name == "Bruno"; }));
    EXPECT_EQ(b.g().MyarrayPos, 3);
    EXPECT_EQ(b.g().Car[1].name, "Anna");

    // The first leaves: its row goes back to its computer driver on every table.
    a.world().destroy(*client_of(a));
    ASSERT_TRUE(step_until({&host, &a, &b}, [&] { return b.g().Car[1].type == SEAT_EMPTY; }));
    EXPECT_EQ(host.g().Car[1].name, "Bot 1");
    EXPECT_EQ(b.g().Car[1].name, "Bot 1");
    EXPECT_EQ(host.g().Car[3].name, "Bruno");

    // The host's end: the client is told and leaves.
    host.world().destroy(*server);
    ASSERT_TRUE(step_until({&host, &b}, [&] { return client_of(b) == nullptr; }));
    EXPECT_EQ(b.g().Networktype, NETWORKTYPE_OFFLINE);
    EXPECT_EQ(b.g().popup_string, "Server shut down");
}

TEST_F(Lan, AFullGameTurnsANewConnectionAway) {
    for (int row = 2; row < MAX_RACERS; ++row) host.g().Car[row].type = SEAT_AI;
    join(a, server->Server_Port, "Anna");
    ASSERT_TRUE(step_until({&host, &a}, [&] { return seated(a); }));
    join(b, server->Server_Port, "Bruno");
    ASSERT_TRUE(step_until({&host, &a, &b}, [&] { return client_of(b) == nullptr; }));
    EXPECT_EQ(b.g().popup_string, "Server is full");
    EXPECT_NE(client_of(a), nullptr);
    EXPECT_EQ(host.g().Car[1].name, "Anna");
}

TEST_F(Lan, AHomeMadeTrackIsUploadedStoredUnderTracksAndKnownByItsContent) {
    write_track(host, "Oval", 900, 'h');
    // The client holds another Oval of the same size: a copy with the next suffix is stored.
    join(a, server->Server_Port, "Anna");
    write_track(a, "Oval", 900, 'c');
    ASSERT_TRUE(step_until({&host, &a}, [&] { return seated(a); }));
    host.g().filepath = "tracks\\";
    host.g().selected_track = "Oval";
    scr_send_serverinfo_to_all(host.world(), SERVERINFO_TRACK);
    ASSERT_TRUE(step_until({&host, &a}, [&] { return host.g().Car[1].havetrack == 0; }));
    EXPECT_EQ(a.g().track_ver, " ver1");
    int timer = 0;
    ASSERT_TRUE(step_until({&host, &a}, [&] {
        server->scr_track_upload(timer);
        return host.g().Car[1].havetrack == 1;
    }));
    EXPECT_EQ(a.g().track_ver, " ver1");
    EXPECT_EQ(*a.storage().load("tracks\\Oval ver1.map"), Bytes(900, 'h'));
    EXPECT_EQ(*a.storage().load("tracks\\Oval ver1.png"), Bytes(40, 0x50));
    EXPECT_EQ(*a.storage().load("tracks\\Oval ver1_map.png"), Bytes(30, 0x51));
    EXPECT_EQ(*a.storage().load("tracks\\Oval.map"), Bytes(900, 'c'));

    // Both ready: the ready check holds.
    host.g().Car[0].ready = 1;
    client_of(a)->send(encode(MsgReady{1}));
    ASSERT_TRUE(step_until({&host, &a}, [&] { return scr_everyone_ready(host.g().Car); }));
}

TEST_F(Lan, AHostWithAMissingPictureUploadsNothing) {
    write_track(host, "Half", 100, 'h');
    host.storage().remove("tracks\\Half.png");
    join(a, server->Server_Port, "Anna");
    ASSERT_TRUE(step_until({&host, &a}, [&] { return seated(a); }));
    host.g().filepath = "tracks\\";
    host.g().selected_track = "Half";
    scr_send_serverinfo_to_all(host.world(), SERVERINFO_TRACK);
    int timer = 0;
    step_all({&host, &a}, 80);
    for (int i = 0; i < 80; ++i) server->scr_track_upload(timer);
    step_all({&host, &a}, 20);
    EXPECT_FALSE(a.storage().exists("tracks\\Half.map"));
    EXPECT_EQ(host.g().Car[1].havetrack, 0);
}

TEST_F(Lan, AHostThatLeavesDuringTheRaceStartFadeSendsTheClientBackToTheList) {
    join(a, server->Server_Port, "Anna");
    ASSERT_TRUE(step_until({&host, &a}, [&] { return seated(a); }));
    MsgGrid grid;
    for (int i = 0; i < MAX_RACERS; ++i)
        grid.rows[static_cast<std::size_t>(i)] = {i, host.g().Car[i].name, 0, i + 1,
                                                  host.g().Car[i].type};
    server->send_to_all(encode(grid));
    const NetMenu* menu = net_menu(a.world());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(step_until({&host, &a}, [&] { return client_of(a)->grid.has_value(); }));
    const Meny_controller& m = *a.world().first<Meny_controller>();
    EXPECT_EQ(m.huvudmeny, MENU_FORWARD + MENU_START_NETWORK);  // the fade runs
    EXPECT_GE(m.fade, 0.5);
    host.world().destroy(*server);
    ASSERT_TRUE(step_until({&host, &a}, [&] { return client_of(a) == nullptr; }));
    EXPECT_EQ(m.huvudmeny, MENU_SERVERLIST);
    step_all({&host, &a}, 30);
    EXPECT_EQ(a.world().room().name, ROOM_MENU);
    EXPECT_EQ(a.world().first_named("Loadscreen"), nullptr);
    EXPECT_EQ(a.g().popup_string, "Server shut down");
    EXPECT_EQ(a.g().Networktype, NETWORKTYPE_OFFLINE);
}

TEST(SeatTable, CompactionMovesTheLaterRowsIntoTheEarlierGaps) {
    DriverTable car{};
    const int types[] = {SEAT_HOST, SEAT_EMPTY, SEAT_CLIENT, SEAT_EMPTY,
                         SEAT_AI,   SEAT_EMPTY, SEAT_CLIENT, SEAT_EMPTY};
    for (int i = 0; i < MAX_RACERS; ++i) {
        car[i].type = types[i];
        car[i].name = "r" + std::to_string(i);
        car[i].grid = i + 1;
    }
    SeatAiNames names{};
    std::array<int, MAX_RACERS> prev{};
    scr_network_carsetup(car, names, prev);
    EXPECT_THAT(prev, ::testing::ElementsAre(0, 1, 2, 3, 3, 5, 1, 7));
    EXPECT_EQ(car[1].name, "r6");
    EXPECT_EQ(car[3].name, "r4");
    EXPECT_EQ(car[3].type, SEAT_AI);
    EXPECT_EQ(car[4].type, SEAT_EMPTY);
    EXPECT_EQ(car[1].grid, 2);  // the grid stays with the row

    DriverTable alone{};
    alone[0].type = SEAT_HOST;
    scr_network_carsetup(alone, names, prev);
    EXPECT_THAT(prev, ::testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));

    Random r(3);
    scr_shuffle_grid(car, 4, r);
    std::set<int> spots;
    for (int i = 0; i < 4; ++i) spots.insert(car[i].grid);
    EXPECT_EQ(spots, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(car[5].grid, 6);
}

TEST(SeatTable, PlainTrackNames) {
    for (std::string_view ok : {"Oval", "Oval ver1", "my track-2", "Öval"})
        EXPECT_TRUE(plain_track_name(ok)) << ok;
    for (std::string_view bad :
         {"", ".", "..", "../x", "a\\b", "a/b", "C:x", ".hidden", "a\nb", "\xFF"})
        EXPECT_FALSE(plain_track_name(bad)) << bad;
}

// ---- hostile peers ----

struct Hostile : Lan {
    void SetUp() override {
        Lan::SetUp();
        join(a, server->Server_Port, "Anna");
        ASSERT_TRUE(step_until({&host, &a}, [&] { return seated(a); }));
    }
    bool anna_stays() {
        return client_of(a) != nullptr && host.g().Car[1].name == "Anna" &&
               host.g().Car[1].type == SEAT_CLIENT;
    }
};

TEST_F(Hostile, TheHostIgnoresMessagesOutsideTheRulesAndKeepsItsPlayers) {
    RawPeer p;
    p.connect(server->Server_Port);
    ASSERT_TRUE(step_until({&host, &a}, [&] {
        p.poll();
        return host.g().Car[2].type == SEAT_CLIENT;
    }));
    const std::vector<Bytes> bad = {
        {},
        {0xF7, 0x76},
        {0xF7, 0x76, 0xE5, 0x43, 90, 1, 'x', 0},         // another marker
        {0xF7, 0x76, 0xE5, 0x42, 90, 16, 'x', 0},        // the neutral car
        {0xF7, 0x76, 0xE5, 0x42, 90, 200, 'x', 0},       // no such car
        {0xF7, 0x76, 0xE5, 0x42, 90, 3, 'x'},            // a name without its end
        {0xF7, 0x76, 0xE5, 0x42, 90, 3, 0xC0, 0x80, 0},  // not UTF-8
        {0xF7, 0x76, 0xE5, 0x42, 92, 2},                 // ready 2
        {0xF7, 0x76, 0xE5, 0x42, 93, 1},                 // cut short
        {0xF7, 0x76, 0xE5, 0x42, 70, 1},                 // loaded for another's row
        {0xF7, 0x76, 0xE5, 0x42, 50, 1, 2, 3},           // the reserved id
        {0xF7, 0x76, 0xE5, 0x42, 91, 255},
    };
    for (const Bytes& m : bad) p.net.send(p.s, m);
    Bytes long_name = {0xF7, 0x76, 0xE5, 0x42, 90, 2};
    long_name.insert(long_name.end(), 5000, 'n');
    long_name.push_back(0);
    p.net.send(p.s, long_name);
    step_all({&host, &a}, 40);
    p.poll();
    EXPECT_EQ(host.g().Car[2].name, "Connecting");
    EXPECT_EQ(host.g().Car[2].car, CAR_MODEL_NEUTRAL);
    EXPECT_EQ(host.g().Car[2].ready, 0);
    EXPECT_EQ(host.g().Car[1].loaded, 0);
    EXPECT_TRUE(anna_stays());
    // A whole, good join is taken.
    p.net.send(p.s, encode(MsgJoin{5, "Mallory"}));
    ASSERT_TRUE(step_until({&host, &a}, [&] {
        p.poll();
        return a.g().Car[2].name == "Mallory";
    }));
}

TEST_F(Hostile, AFrameLongerThanTheCapClosesThatConnectionOnly) {
    RawPeer p;
    p.connect(server->Server_Port);
    ASSERT_TRUE(step_until({&host, &a}, [&] {
        p.poll();
        return host.g().Car[2].type == SEAT_CLIENT;
    }));
    RawTcp raw(server->Server_Port);
    ASSERT_GE(raw.fd, 0);
    ASSERT_TRUE(step_until({&host, &a}, [&] { return host.g().Car[3].type == SEAT_CLIENT; }));
    // A frame length one past the 4 MiB cap.
    const std::uint32_t len = static_cast<std::uint32_t>(Net::MAX_MESSAGE + 1);
    raw.put({static_cast<std::uint8_t>(len), static_cast<std::uint8_t>(len >> 8),
             static_cast<std::uint8_t>(len >> 16), static_cast<std::uint8_t>(len >> 24), 1, 2});
    ASSERT_TRUE(step_until({&host, &a}, [&] { return raw.closed(); }));
    ASSERT_TRUE(step_until({&host, &a}, [&] { return host.g().Car[3].type == SEAT_EMPTY; }));
    EXPECT_TRUE(anna_stays());
    EXPECT_EQ(host.g().Car[2].type, SEAT_CLIENT);
}

TEST_F(Hostile, ATricklingOrSilentPeerIsClosedAfterTheTimeoutAndItsSeatFreed) {
    server->idle_timeout_ms = 600;
    server->keepalive_steps = 3;
    server->keepalive = 1;
    client_of(a)->idle_timeout_ms = 5000;
    RawTcp silent(server->Server_Port), trickle(server->Server_Port);
    ASSERT_TRUE(step_until({&host, &a}, [&] { return host.g().Car[3].type == SEAT_CLIENT; }));
    // The trickler announces a frame of 100 bytes and sends one byte every 100 ms (the timeout is
    // scaled down from the game's 15 s, the pace with it): never a whole message.
    trickle.put({100, 0, 0, 0});
    const auto start = std::chrono::steady_clock::now();
    bool silent_closed = false, trickle_closed = false;
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(2000) &&
           !(silent_closed && trickle_closed)) {
        trickle.put({0x55});
        for (int i = 0; i < 10; ++i)
            step_all({&host, &a}, 1), std::this_thread::sleep_for(std::chrono::milliseconds(10));
        silent_closed = silent_closed || silent.closed();
        trickle_closed = trickle_closed || trickle.closed();
    }
    EXPECT_TRUE(silent_closed);
    EXPECT_TRUE(trickle_closed);
    EXPECT_EQ(host.g().Car[2].type, SEAT_EMPTY);
    EXPECT_EQ(host.g().Car[3].type, SEAT_EMPTY);
    EXPECT_TRUE(anna_stays());
}

TEST_F(Hostile, TheClientStoresNoTrackOutsideTracksAndIgnoresBadMessages) {
    // The client's host is played by a raw listener this time.
    Net hostnet;
    const SocketId listener = hostnet.listen(HOST_PORT_FIRST + 900, 1);
    ASSERT_NE(listener, NO_SOCKET);
    obj_client& c = join(b, HOST_PORT_FIRST + 900, "Bruno");
    std::vector<NetEvent> ev;
    SocketId peer = NO_SOCKET;
    ASSERT_TRUE(step_until({&b}, [&] {
        hostnet.poll(ev);
        for (const NetEvent& e : ev)
            if (e.type == NetEvent::Type::Connect) peer = e.socket;
        return peer != NO_SOCKET;
    }));
    auto welcome = [](const std::string& folder, const std::string& name, std::int64_t size,
                      std::int64_t hash) {
        MsgWelcome w;
        w.row = 1;
        w.filepath = folder;
        w.selected_track = name;
        w.map_size = size;
        w.map_hash = hash;
        w.seats[0] = {"Evil", 0, SEAT_HOST, 0, 1};
        return encode(w);
    };
    const Bytes map(50, 'm');
    const MsgTrackFiles files{{map, Bytes(3, 1), Bytes(3, 2)}};
    const std::vector<std::pair<std::string, std::string>> names = {
        {"tracks\\", "..\\data\\savedata"},
        {"tracks\\", "../../escape"},
        {"tracks\\", ".."},
        {"data\\", "savedata"},
        {"tracks\\", "A3ring"},
        {"tracks\\", "a/b"},
        {"included\\", "x"},
    };
    for (const auto& [folder, name] : names) {
        hostnet.send(peer, welcome(folder, name, 50, track_hash(map)));
        hostnet.send(peer, encode(files));
    }
    // The sizes past the message, a .map that is not what was announced.
    hostnet.send(peer, welcome("tracks\\", "Fine", 50, track_hash(map)));
    Bytes cut = encode(files);
    cut[5] = 0xFF;
    hostnet.send(peer, cut);
    hostnet.send(peer, encode(MsgTrackFiles{{Bytes(50, 'x'), {}, {}}}));
    // Out-of-range lobby messages.
    hostnet.send(peer, Bytes{0xF7, 0x76, 0xE5, 0x42, 81, 9, 0, 1, 0, 0, 1});
    hostnet.send(peer, Bytes{0xF7, 0x76, 0xE5, 0x42, 83, 0, 0});
    hostnet.send(peer, Bytes{0xF7, 0x76, 0xE5, 0x42, 85, 9});
    hostnet.send(peer, Bytes{0xF7, 0x76, 0xE5, 0x42, 84, 1, 2});
    for (int i = 0; i < 40; ++i) {
        step_all({&b});
        hostnet.poll(ev);
    }
    ASSERT_EQ(client_of(b), &c);
    EXPECT_NE(b.g().antal_varv, 0);
    EXPECT_EQ(b.g().selected_track, "Fine");
    EXPECT_EQ(b.g().Car[1].havetrack, 0);
    // Nothing written outside tracks (data holds the game's own files), nothing under a bad name.
    std::vector<std::string> written;
    for (const auto& e : fs::recursive_directory_iterator(b.storage_dir()))
        if (e.is_regular_file())
            written.push_back(fs::relative(e.path(), b.storage_dir()).string());
    for (const std::string& w : written) {
        EXPECT_TRUE(w.rfind("tracks/", 0) == 0 || w.rfind("data/", 0) == 0) << w;
        EXPECT_EQ(w.find("escape"), std::string::npos) << w;
        EXPECT_EQ(w.find("A3ring"), std::string::npos) << w;
    }
    EXPECT_FALSE(b.storage().exists("tracks\\Fine.map"));
    // The real files of the track it was told of are stored.
    hostnet.send(peer, encode(files));
    ASSERT_TRUE(step_until({&b}, [&] {
        hostnet.poll(ev);
        return b.g().Car[1].havetrack == 1;
    }));
    EXPECT_EQ(*b.storage().load("tracks\\Fine.map"), map);
    hostnet.close(listener);
}

}  // namespace
}  // namespace sr::test
