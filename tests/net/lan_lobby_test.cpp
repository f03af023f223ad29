// LAN play through the menus, as players would: a host creates a game, a second game finds it on
// the network game list through announcements sent to 127.0.0.1, joins, and both lobbies show
// the same seats; the host's seat taps, laps and difficulty reach the client; both get ready; a
// third game joins and leaves; the host's back key ends the game and the client shows
// "Server shut down" on the game list.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "menu/Meny_controller.hpp"
#include "net/obj_client.hpp"
#include "net/obj_server.hpp"
#include "support/headless_game.hpp"

namespace sr::test {
namespace {

void step_all(std::initializer_list<HeadlessGame*> games, int steps = 1) {
    for (int i = 0; i < steps; ++i) {
        for (HeadlessGame* g : games) g->run(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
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

Meny_controller& menu(HeadlessGame& hg) {
    return *hg.world().first<Meny_controller>();
}

// Starts a game whose player owns two rally cars, on the main menu.
void start_player(HeadlessGame& hg, const std::string& name) {
    hg.run(3);
    hg.g().Name = name;
    hg.g().Carsowned[BILSORT_RALLY] = {0, 3};
    ASSERT_TRUE(hg.run_until([&] { return menu(hg).at_rest(); }));
}

void open_list(HeadlessGame& hg) {
    hg.tap(397, 200);  // "Multiplayer"
    ASSERT_TRUE(
        hg.run_until([&] { return menu(hg).at_rest() && menu(hg).huvudmeny == MENU_SERVERLIST; }));
}

// The list's row of the host's game (other test programs running beside this one announce to
// loopback too).
int row_of_game(HeadlessGame& hg, int port) {
    const std::vector<int>& ports = hg.g().serverport;
    for (int i = 0; i < static_cast<int>(ports.size()) && i < 8; ++i)
        if (ports[i] == port) return i;
    return -1;
}

void join_game(HeadlessGame& hg, int port) {
    const int row = row_of_game(hg, port);
    ASSERT_GE(row, 0);
    hg.tap(400, 110 + 37 * row);
    EXPECT_EQ(menu(hg).selected_serverlist, row);
    hg.tap(652, 430);  // "Join"
}

bool in_lobby(HeadlessGame& hg) {
    return menu(hg).at_rest() && menu(hg).huvudmeny == MENU_LOBBY;
}

TEST(LanLobby, PlayersFindJoinAndSeeTheSameLobby) {
    HeadlessGame host, a, b;
    start_player(host, "Hosta");
    start_player(a, "Anna");
    start_player(b, "Bruno");

    open_list(host);
    host.tap(380, 430);  // "Create"
    ASSERT_TRUE(host.run_until(
        [&] { return menu(host).at_rest() && menu(host).huvudmeny == MENU_CARSELECT; }));
    host.tap(560, 430);  // "Next"
    ASSERT_TRUE(host.run_until([&] { return in_lobby(host); }));
    ASSERT_NE(host.world().first<obj_server>(), nullptr);
    EXPECT_EQ(host.g().Car[0].name, "Hosta");

    const int port = host.world().first<obj_server>()->Server_Port;
    open_list(a);
    ASSERT_TRUE(step_until(
        {&host, &a}, [&] { return row_of_game(a, port) >= 0; }, 300));
    EXPECT_TRUE(a.shows("Hostas Game"));
    EXPECT_TRUE(a.shows("Players: 1/8"));
    join_game(a, port);
    ASSERT_TRUE(step_until({&host, &a}, [&] {
        return in_lobby(a) && host.g().Car[1].name == "Anna" && a.g().Car[0].name == "Hosta";
    }));
    for (HeadlessGame* g : {&host, &a}) {
        EXPECT_TRUE(g->shows("Hosta"));
        EXPECT_TRUE(g->shows("Anna"));
    }

    // The host seats a computer driver in row 2, adds a lap and steps the difficulty.
    const std::string bot = host.g().Car[2].name;
    const int laps = host.g().antal_varv;
    host.tap(200, 90 + 37 * 2);
    host.tap(722, 309);
    host.tap(610, 360);
    ASSERT_TRUE(step_until({&host, &a}, [&] {
        return a.g().Car[2].type == SEAT_AI && a.g().antal_varv == laps + 1 &&
               a.g().NetDifficulty == host.g().NetDifficulty;
    }));
    EXPECT_EQ(a.g().Car[2].name, bot);
    EXPECT_TRUE(a.shows("Ai"));
    // A tap on a player's row changes nothing about it.
    host.tap(200, 90 + 37 * 1);
    EXPECT_EQ(host.g().Car[1].type, SEAT_CLIENT);

    // Both ready: the host's "Race" could start.
    host.tap(402, 430);
    a.tap(402, 430);
    ASSERT_TRUE(step_until({&host, &a},
                           [&] { return host.g().Car[1].ready == 1 && a.g().Car[0].ready == 1; }));

    // A third game joins and leaves with its back key.
    open_list(b);
    ASSERT_TRUE(step_until(
        {&host, &a, &b}, [&] { return row_of_game(b, port) >= 0; }, 300));
    join_game(b, port);
    ASSERT_TRUE(
        step_until({&host, &a, &b}, [&] { return in_lobby(b) && a.g().Car[3].name == "Bruno"; }));
    b.key(Key::Escape);
    ASSERT_TRUE(step_until({&host, &a, &b}, [&] { return a.g().Car[3].type == SEAT_EMPTY; }));
    EXPECT_EQ(b.world().first<obj_client>(), nullptr);

    // The host's back key ends the game: the client is back on the list with the message.
    host.key(Key::Escape);
    ASSERT_TRUE(step_until({&host, &a}, [&] {
        return a.world().first<obj_client>() == nullptr && menu(a).huvudmeny == MENU_SERVERLIST;
    }));
    EXPECT_EQ(a.g().popup_string, "Server shut down");
    EXPECT_EQ(host.world().first<obj_server>(), nullptr);
}

}  // namespace
}  // namespace sr::test
