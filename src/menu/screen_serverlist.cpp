// The network game list (MENU_SERVERLIST): the games that hosts on the network announce, one row
// each, with "Create" (host a game: the car choice, then the lobby) and "Join" (the chosen game).
// Discovery is open while this screen is: every way to it opens the listener, which empties the
// lists; leaving it closes the listener again.
#include <string>
#include <string_view>

#include "engine/real.hpp"
#include "game/car_tables.hpp"
#include "game/message_box.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/car_display.hpp"
#include "menu/menu_draw.hpp"
#include "menu/menu_game.hpp"
#include "menu/menu_screen_rows.hpp"
#include "net/discovery.hpp"

namespace sr {

namespace {

constexpr MenuRect SL_CREATE{280, 400, 480, 460};
constexpr MenuRect SL_JOIN{552, 400, 752, 460};
constexpr double kRowY = 110, kRowStep = 37;  // row n's centre
constexpr double kRowX1 = 100, kRowX2 = 700;
// Indexed by bil_sort in join, so the order must follow the class numbers.
constexpr std::string_view kClassNames[CAR_CLASSES] = {"Car", "Stock Car", "Formula Car"};

// The touch area of row n, centred on the line where the row is drawn: row 0 spans 90 to 130
// around y 110, row 1 spans 127 to 167 around 147. A change to kRowY needs the same shift here.
MenuRect row_rect(int n) {
    return {kRowX1, 90 + kRowStep * n, kRowX2, 130 + kRowStep * n};
}

// The five lists are parallel, one entry per game. Counting by the shortest keeps an index below
// this number valid in each of them, even when their lengths differ.
int games(const MenuScope& g) {
    return static_cast<int>(
        std::min({g.serverlist.size(), g.servernames.size(), g.serverpeople.size(),
                  g.servercar.size(), g.serverport.size()}));
}

void draw_serverlist(Meny_controller& m, double dx) {
    Draw& d = m.draw();
    const MenuScope& g = m.g();
    d.set_font("fnt_sans");
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    // blink darkens the white title: 30 gives a grey of about 225, 74 about 181. The clamp keeps
    // the colour within 0 to 255 for other values.
    const double grey = std::clamp((255 - m.blink) / 255.0, 0.0, 1.0);
    d.text_color(400 + dx, 50, "Searching for LAN Games",
                 rgb(static_cast<int>(255 * grey), static_cast<int>(255 * grey),
                     static_cast<int>(255 * grey)),
                 1);
    menu_pen_reset(d);
    const int n = std::min(games(g), SERVERLIST_CHOICES);
    for (int i = 0; i < n; ++i) {
        const MenuRect r = row_rect(i);
        const double y = kRowY + kRowStep * i;
        d.color = i == m.selected_serverlist ? rgb(70, 120, 190) : rgb(30, 44, 66);
        d.alpha = 0.85;
        d.rect(r.x1 + dx, y - 17, r.x2 + dx, y + 17);
        menu_pen_reset(d);
        d.set_font("fnt_sans");
        d.valign = VAlign::Middle;
        draw_text_fit(d, 150 + dx, y, g.servernames[i] + "s Game", 330, MENU_TEXT);
        d.text_color(500 + dx, y, "Players: " + std::to_string(g.serverpeople[i]) + "/8",
                     MENU_TEXT_MUTED, 1);
        d.sprite_ext(d.sprite_id(car_sprite_set(g.servercar[i])), CAR_MODEL_NEUTRAL, 125 + dx, y,
                     0.5, 0.5, 0, C_WHITE, 1, true);
        menu_pen_reset(d);
    }
    draw_button_in(d, SL_CREATE, dx, "Create", BIG_ACTION);
    draw_button_in(d, SL_JOIN, dx, "Join",
                   m.selected_serverlist == SERVERLIST_NONE ? BIG_DISABLED : BIG_GO);
}

// The join rule: the game's class, a car of it, a free seat; then the client endpoint.
void join(Meny_controller& m) {
    MenuScope& g = m.g();
    const int sel = m.selected_serverlist;
    // Stops without a message when the selection does not point at a listed game, before it is
    // used as an index.
    if (sel < 0 || sel >= games(g)) return;
    // Set ahead of the two checks, so a refused join still leaves bil_sort on the game's class.
    g.bil_sort = g.servercar[sel];
    if (!owns_class(g, g.bil_sort)) {
        show_mymessage(m.game(), "You don't own a " + std::string(kClassNames[g.bil_sort]));
        return;
    }
    if (g.serverpeople[sel] >= MAX_RACERS) {
        show_mymessage(m.game(), "Server Full");
        return;
    }
    g.shop_bil_sort2 = car_sprite_set(g.bil_sort);
    const std::vector<int>& owned = g.Carsowned[g.bil_sort];
    // bil_nr may have been chosen in another class's list. Past the last owned entry it falls back
    // to 0: with owned {2, 5}, last is 1, so a bil_nr of 3 becomes 0 while 1 stays.
    int last = -1;
    for (int i = 0; i < static_cast<int>(owned.size()); ++i)
        if (owned[i] != CARSOWNED_NONE) last = i;
    if (g.bil_nr > last) g.bil_nr = 0;
    // The client is created while the selection still stands; the listener, whose closing is
    // handed the lists and the selection, goes after it.
    m.world().create_by_name("obj_client", 0, 0);
    scr_delete_broadcast_server(m.rt().net(), g, m.server_timedout, m.selected_serverlist);
    m.forward(MENU_LOBBY);
}

void tap_serverlist(Meny_controller& m, double x, double y) {
    MenuScope& g = m.g();
    // Rows share a 3-px band; the lower row wins there.
    for (int n = SERVERLIST_CHOICES - 1; n >= 0; --n) {
        if (!row_rect(n).contains(x, y)) continue;
        // A tap on an empty row keeps the old selection. With one game, a tap at y 128 goes to row
        // 1, finds no game there and stops, though row 0 covers that point too.
        if (games(g) > n) m.selected_serverlist = n;
        break;
    }
    if (SL_CREATE.contains(x, y)) {
        if (!owns_class(g, BILSORT_RALLY)) {
            show_mymessage(m.game(), "Buy a car");
        } else {
            m.next_room_carselect = MENU_FORWARD + MENU_LOBBY;
            // leave_serverlist is the hook for going back; the ways forward, here and in join,
            // close the listener themselves.
            scr_delete_broadcast_server(m.rt().net(), g, m.server_timedout, m.selected_serverlist);
            m.forward(MENU_CARSELECT);
        }
    }
    if (SL_JOIN.contains(x, y) && m.selected_serverlist != SERVERLIST_NONE) join(m);
}

void open_discovery(Meny_controller& m) {
    scr_create_broadcast_server(m.rt().net(), m.g(), m.server_timedout, m.selected_serverlist);
}

void leave_serverlist(Meny_controller& m) {
    scr_delete_broadcast_server(m.rt().net(), m.g(), m.server_timedout, m.selected_serverlist);
}

void step_serverlist(Meny_controller& m) {
    // The title's pulse.
    static constexpr double kBlinkStep = 4;
    // From 30, blink climbs by 4 until it passes 70, at 74, then falls until it is back at 30. A
    // blink_dir of 0 counts as rising.
    if (m.blink_dir >= 0) {
        m.blink += kBlinkStep;
        if (m.blink > 70) m.blink_dir = -1;
    } else {
        m.blink -= kBlinkStep;
        if (m.blink <= 30) m.blink_dir = 1;
    }
    // Expiry is handed the lists and the selection to change, so it waits until the menu is at
    // rest.
    if (m.at_rest()) scr_expire_servers(m.g(), m.server_timedout, m.selected_serverlist);
}

}  // namespace

MenuScreenDef screen_serverlist_row() {
    MenuScreenDef s;
    s.id = MENU_SERVERLIST;
    s.name = "network games";
    s.back_to = MENU_MAIN;
    s.draw = draw_serverlist;
    s.tap = tap_serverlist;
    s.leave_back = leave_serverlist;
    s.on_request = open_discovery;
    s.step = step_serverlist;
    return s;
}

}  // namespace sr
