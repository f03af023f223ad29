// The network game list and the lobby in the window, drawn by the real renderer and saved under
// screenshots/lan_<screen>.png for people to look at: the list with two games found, and a
// lobby of four seats (the host, two players, one of them fetching the track, and a computer
// driver) as a joined player sees it. No endpoint is opened: the lists and the seat table are
// filled in as the messages would fill them.
#include <gtest/gtest.h>

#include "menu/Meny_controller.hpp"
#include "top/game.hpp"
#include "window/menu_shots.hpp"

namespace sr {
namespace {

class LanWindowTest : public test::MenuShotTest {
  protected:
    LanWindowTest() : test::MenuShotTest("lan") {}
};

TEST_F(LanWindowTest, GameListWithTwoGamesAndALobbyOfFourSeats) {
    Globals& g = game_->g;
    Meny_controller& menu = *game_->world().first<Meny_controller>();
    g.Networkplay = 1;
    g.serverlist = {"192.168.1.20", "192.168.1.31"};
    g.servernames = {"Hosta", "Bruno"};
    g.serverpeople = {3, 6};
    g.servercar = {BILSORT_RALLY, BILSORT_FORMULA};
    g.serverport = {50001, 50002};
    menu.server_timedout = {150, 150};
    menu.selected_serverlist = 1;
    const Image list = shoot(MENU_SERVERLIST, "serverlist", 20);
    EXPECT_GT(lit(list, 100, 90, 700, 170), 1000);  // the two rows' texts

    g.Carsowned[BILSORT_RALLY] = {0, 3};
    g.bil_sort = BILSORT_RALLY;
    g.MyarrayPos = 1;
    const struct {
        const char* name;
        int car, type, ready, have;
    } seats[] = {{"Hosta", 2, SEAT_HOST, 1, 1},
                 {"Anna", 3, SEAT_ME, 1, 1},
                 {"Leo", 11, SEAT_AI, 0, 1},
                 {"Bruno", 6, SEAT_CLIENT, 0, 0}};
    for (int i = 0; i < MAX_RACERS; ++i) {
        CarRow& r = g.Car[static_cast<std::size_t>(i)];
        if (i < 4) {
            r.name = seats[i].name;
            r.car = seats[i].car;
            r.type = seats[i].type;
            r.ready = seats[i].ready;
            r.havetrack = seats[i].have;
        } else {
            r.type = SEAT_EMPTY;
        }
    }
    g.antal_varv = 5;
    g.NetDifficulty = DIFFICULTY_HARD;
    const Image lobby = shoot(MENU_LOBBY, "lobby", 20);
    EXPECT_GT(lit(lobby, 20, 70, 420, 220), 800);  // the four seats' texts
}

}  // namespace
}  // namespace sr
