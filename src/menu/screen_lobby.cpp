// The lobby of a network game (MENU_LOBBY) and its two side screens, the host's track choice
// (MENU_LOBBY_TRACK) and the car choice among the owned cars of the game's class
// (MENU_LOBBY_CAR). The lobby shows the eight seats of the game with names, cars and ready
// marks, the track, the laps and the computer drivers' difficulty; the host fills empty seats
// with computer drivers and starts the race once everyone is ready and holds the track. While a
// client lacks the host's home-made track, the host's menu uploads it every 31 steps.
#include <algorithm>
#include <string>

#include "engine/real.hpp"
#include "game/car_tables.hpp"
#include "game/message_box.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/car_choice.hpp"
#include "menu/car_display.hpp"
#include "menu/menu_draw.hpp"
#include "menu/menu_game.hpp"
#include "menu/menu_screen_rows.hpp"
#include "menu/menu_single.hpp"
#include "menu/race_start.hpp"
#include "menu/track_lists.hpp"
#include "menu/track_window_draw.hpp"
#include "net/discovery.hpp"
#include "net/net_codec.hpp"
#include "net/obj_client.hpp"
#include "net/obj_server.hpp"
#include "net/seat_table.hpp"
#include "trackfile/track_names.hpp"

namespace sr {

namespace {

// Each rectangle is left, top, right, bottom. The seat column ends at x 420 and y 369, so none of
// the lobby's buttons meets a seat, and a tap on a button never changes a seat as well.
constexpr MenuRect LB_AI{460, 340, 760, 380};
constexpr MenuRect LB_LAPS_MINUS{448, 285, 508, 333};
constexpr MenuRect LB_LAPS_PLUS{692, 285, 752, 333};
constexpr MenuRect LB_TRACK{440, 15, 770, 280};
constexpr MenuRect LB_CAR{52, 400, 252, 460};
constexpr MenuRect LB_READY{302, 400, 502, 460};
constexpr MenuRect LB_RACE{552, 400, 752, 460};
constexpr MenuRect LT_UP{170, 72, 230, 112};
constexpr MenuRect LT_DOWN{170, 316, 230, 356};
constexpr MenuRect LOBBY_NEXT{405, 400, 714, 460};
// The centre of seat 0 and the distance between seats. draw_seat paints a bar 34 px high, which
// leaves a 3 px gap to the next one.
constexpr double kSeatY = 90, kSeatStep = 37;

// The touch area of seat n, 40 px high and so taller than the drawn bar. The 70 and 110 are kSeatY
// less and plus 20 and have to move with it: seat 3 reaches from 181 to 221 round its drawn centre
// at 201.
MenuRect seat_rect(int n) {
    return {20, 70 + kSeatStep * n, 420, 110 + kSeatStep * n};
}

// A server object in the world is what makes this device the host; on a client the result is null.
// It is looked up anew at each use and not kept, as the world owns it.
obj_server* server_of(Meny_controller& m) {
    return m.world().first<obj_server>();
}
obj_client* client_of(Meny_controller& m) {
    return m.world().first<obj_client>();
}

// This player's row, as a reference into the shared table, so writing to it changes the game's own
// data. The index is clamped: a MyarrayPos of -1 gives row 0 and does not read outside the array.
CarRow& my_row(Meny_controller& m) {
    return m.g().Car[static_cast<std::size_t>(std::clamp(m.g().MyarrayPos, 0, MAX_RACERS - 1))];
}

// Seat 0 is the host's. Its ready mark locks the seats, laps, difficulty and track, so nothing
// changes under players who have agreed to them; taking the mark back opens them again.
bool host_settings_open(Meny_controller& m) {
    return server_of(m) && m.g().Car[0].ready == 0;
}

// Both the look of the "Race" button and race_test ask here, so the button is lit exactly when
// this condition would let the tap through. An empty SocketList means no client is connected.
bool race_possible(Meny_controller& m) {
    obj_server* s = server_of(m);
    return s && !s->SocketList.empty() && scr_everyone_ready(m.g().Car);
}

// The downloading mark: four dots round a centre, the lit one stepping every 11 steps.
void draw_downloading(Draw& d, double x, double y, double frame) {
    // A frame of 5.7 floors to 5 and lights dot 1. The frame should not be negative, since a
    // negative remainder matches no dot.
    const int lit = static_cast<int>(std::floor(frame)) % 4;
    for (int i = 0; i < 4; ++i) {
        d.color = i == lit ? MENU_TEXT_AMBER : MENU_TEXT_DISABLED;
        // Dot 0 is above the centre, 1 to the right, 2 below and 3 to the left, so the light runs
        // clockwise.
        d.circle(x + (i == 1 ? 6 : i == 3 ? -6 : 0), y + (i == 0 ? -6 : i == 2 ? 6 : 0), 2.5);
    }
    menu_pen_reset(d);
}

void draw_seat(Meny_controller& m, double dx, int n) {
    Draw& d = m.draw();
    const MenuScope& g = m.g();
    const CarRow& r = g.Car[static_cast<std::size_t>(n)];
    const double y = kSeatY + kSeatStep * n;
    // The "Press to add Ai" and "Remove" hints appear only while tap_lobby would act on them.
    const bool open = host_settings_open(m);
    d.color = n == g.MyarrayPos ? rgb(70, 120, 190) : rgb(30, 44, 66);
    d.alpha = 0.85;
    d.rect(20 + dx, y - 17, 420 + dx, y + 17);
    menu_pen_reset(d);
    d.set_font("fnt_sans");
    d.valign = VAlign::Middle;
    // An empty seat ends here, before the name and car, which mean something only for a driver.
    if (r.type == SEAT_EMPTY) {
        if (open) d.text_color(130 + dx, y, "Press to add Ai", MENU_TEXT_MUTED, 1);
        menu_pen_reset(d);
        return;
    }
    if (r.type == SEAT_AI) {
        d.text_color(30 + dx, y, "Ai", MENU_TEXT_AMBER, 1);
        if (open) d.text_color(350 + dx, y, "Remove", MENU_TEXT_MUTED, 1);
    } else {
        d.text_color(30 + dx, y, r.ready == 1 ? "Ok" : "X",
                     r.ready == 1 ? rgb(120, 220, 120) : rgb(230, 110, 110), 1);
        if (r.havetrack == 0) draw_downloading(d, 400 + dx, y, m.download_imageindex);
    }
    // draw_downloading ends with a pen reset, so the font and alignment are set again before the
    // name.
    d.set_font("fnt_sans");
    d.valign = VAlign::Middle;
    draw_text_fit(d, 120 + dx, y, r.name, 220, MENU_TEXT);
    // The sprite comes from the game's one car class and the frame from the seat's car number.
    const SpriteId cars = d.sprite_id(car_sprite_set(g.bil_sort));
    d.sprite_stretched(cars, r.car, 64 + dx, y - 12, 40, 24);
    menu_pen_reset(d);
}

void draw_lobby(Meny_controller& m, double dx) {
    Draw& d = m.draw();
    const MenuScope& g = m.g();
    for (int n = 0; n < MAX_RACERS; ++n) draw_seat(m, dx, n);
    const bool host = server_of(m) != nullptr;
    // Only the host sees the settings greyed by the lock; a client cannot change them and gets
    // them at full strength.
    const bool locked = host && g.Car[0].ready == 1;
    const double a = locked ? 0.5 : 1;
    d.set_font("fnt_sans");
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    d.text_color(LB_TRACK.cx() + dx, 32, scr_trackname(g.selected_track),
                 locked ? MENU_TEXT_DISABLED : MENU_TEXT, 1);
    menu_pen_reset(d);
    d.alpha = a;
    draw_track_picture(m, dx, 447, 55);
    menu_pen_reset(d);
    d.set_font("fnt_sans");
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    const Color text = locked ? MENU_TEXT_DISABLED : MENU_TEXT;
    d.text_color(600 + dx, 309, "Laps " + std::to_string(g.antal_varv), text, 1);
    d.text_color(LB_AI.cx() + dx, LB_AI.cy(), "Ai " + std::string(difficulty_name(g.NetDifficulty)),
                 text, 1);
    menu_pen_reset(d);
    // The arrows are shown just where a tap on them works; 600, 309 above is the midpoint between
    // the two.
    if (host && !locked) {
        draw_menu_arrow(d, LB_LAPS_MINUS, dx, ARROW_LEFT);
        draw_menu_arrow(d, LB_LAPS_PLUS, dx, ARROW_RIGHT);
    }
    const bool ready = my_row(m).ready == 1;
    draw_button_in(d, LB_CAR, dx, "Car", ready ? BIG_DISABLED : BIG_ACTION);
    draw_button_in(d, LB_READY, dx, "Ready", ready ? BIG_GO : BIG_ACTION);
    if (host) draw_button_in(d, LB_RACE, dx, "Race", race_possible(m) ? BIG_GO : BIG_DISABLED);
}

// The host's "Race": everyone ready with the track and a client connected, enough grid spots.
void race_test(Meny_controller& m) {
    MenuScope& g = m.g();
    obj_server* s = server_of(m);
    // Passing this also proves that s is not null, which the rest relies on.
    if (!race_possible(m)) return;
    // With 4 grid spots and 5 drivers the message appears and the lobby stays open; equal numbers
    // pass.
    if (g.grids < g.antal_racers) {
        show_mymessage(m.game(), "This track have " + std::to_string(g.grids) +
                                     " grid spots.\r\nYou are " + std::to_string(g.antal_racers) +
                                     " drivers");
        return;
    }
    // The start ends by setting fade to 1, so a second tap during the transition stops here and
    // cannot shuffle and send another grid.
    if (!real_eq(m.fade, -1)) return;
    std::array<int, MAX_RACERS> prev{};
    // The order matters: prev is filled and the grid shuffled before the message is built, so the
    // clients receive the finished rows together with the same prev values the host keeps.
    scr_network_carsetup(g.Car, s->ai_names, prev);
    m.prev_carpos.assign(prev.begin(), prev.end());
    scr_shuffle_grid(g.Car, g.antal_racers, m.rt().random());
    m.File_Buffer.reset();
    s->stop_for_race();
    // Cleared before the grid goes out, so no mark from an earlier race is carried over.
    for (CarRow& r : g.Car) r.loaded = 0;
    MsgGrid grid;
    for (int i = 0; i < MAX_RACERS; ++i) {
        const CarRow& r = g.Car[static_cast<std::size_t>(i)];
        grid.rows[static_cast<std::size_t>(i)] = {prev[static_cast<std::size_t>(i)], r.name, r.car,
                                                  r.grid, r.type};
    }
    s->send_to_all(encode(grid));
    m.huvudmeny = MENU_FORWARD + MENU_START_NETWORK;
    m.fade = 1;
}

// Handles the host's settings first, then "Race", then the player's own car and ready mark. A
// client skips the first two, as s is null there.
void tap_lobby(Meny_controller& m, double x, double y) {
    MenuScope& g = m.g();
    obj_server* s = server_of(m);
    if (host_settings_open(m)) {
        // Adjacent rows share a 3-px band: a tap there acts on both.
        for (int n = 1; n < MAX_RACERS; ++n) {
            // The loop starts at 1 to leave the host's own seat alone. A tap at y 145 lies in seat
            // 1 (107 to 147) and in seat 2 (144 to 184), and both are switched.
            if (!seat_rect(n).contains(x, y)) continue;
            CarRow& r = g.Car[static_cast<std::size_t>(n)];
            // Only empty and computer seats change; a player's row keeps its type and its
            // have-track flag, which only its own device reports.
            if (r.type == SEAT_EMPTY || r.type == SEAT_AI) {
                r.type = r.type == SEAT_EMPTY ? SEAT_AI : SEAT_EMPTY;
                // No device stands behind such a seat to report that it has the track, so the flag
                // is set here.
                r.havetrack = 1;
                s->send_serverinfo_to_all(n);
            }
        }
        if (LB_AI.contains(x, y)) {
            // Each tap takes one off: 1 gives 0, which is replaced by DIFFICULTY_PRO, and a result
            // below 0 goes round to DIFFICULTY_VERY_EASY.
            double d = g.NetDifficulty - 1;
            if (real_zero(d)) d = DIFFICULTY_PRO;
            if (d < 0) d = DIFFICULTY_VERY_EASY;
            g.NetDifficulty = d;
            s->send_serverinfo_to_all(SERVERINFO_DIFFICULTY);
        }
        if (LB_LAPS_MINUS.contains(x, y)) {
            g.antal_varv = laps_minus(g.antal_varv);
            s->send_serverinfo_to_all(SERVERINFO_LAPS);
        }
        if (LB_LAPS_PLUS.contains(x, y)) {
            g.antal_varv = laps_plus(g.antal_varv);
            s->send_serverinfo_to_all(SERVERINFO_LAPS);
        }
        if (LB_TRACK.contains(x, y)) m.forward(MENU_LOBBY_TRACK);
    }
    // Kept outside the settings block, because the race needs the host ready too and that block is
    // closed by then.
    if (s && LB_RACE.contains(x, y)) race_test(m);
    CarRow& me = my_row(m);
    if (LB_CAR.contains(x, y) && me.ready == 0) m.forward(MENU_LOBBY_CAR);
    // Without the track a player cannot become ready. A second tap withdraws the mark, which also
    // frees the "Car" button again.
    if (LB_READY.contains(x, y) && me.havetrack == 1) {
        me.ready = me.ready == 1 ? 0 : 1;
        // The host tells all clients about its row, while a client reports only its own mark to
        // the server.
        if (s) s->send_serverinfo_to_all(g.MyarrayPos);
        if (obj_client* c = client_of(m)) c->send(encode(MsgReady{me.ready}));
    }
}

void step_lobby(Meny_controller& m) {
    if (obj_server* s = server_of(m)) s->scr_track_upload(m.send_track_timer);
}

void leave_lobby(Meny_controller& m) {
    // The endpoints are destroyed by the controller's back rule; discovery opens with the list.
    (void)m;
}

// ---- the host's track choice ----

void draw_lobby_track(Meny_controller& m, double dx) {
    draw_track_window(m, dx, 200, 140, true);
    // The arrows dim only for an empty list and stay bright at its first and last track, unlike
    // the steppers of the editor's list.
    draw_menu_arrow(m.draw(), LT_UP, dx, ARROW_UP, m.antal_maps > 0 ? 1 : 0.4);
    draw_menu_arrow(m.draw(), LT_DOWN, dx, ARROW_DOWN, m.antal_maps > 0 ? 1 : 0.4);
    draw_track_picture(m, dx, 447, 55);
    draw_big_button(m.draw(), LOBBY_NEXT, dx, "Next", BIG_GO);
}

// Runs for "Next" and, as leave_back, for going back, so there is no cancelling: the track
// selected on leaving is the one announced.
void lobby_track_done(Meny_controller& m) {
    m.pre_meny = MENU_LOBBY_TRACK;
    scr_send_serverinfo_to_all(m.world(), SERVERINFO_TRACK);
}

void tap_lobby_track(Meny_controller& m, double x, double y) {
    if (m.antal_maps > 0 && LT_UP.contains(x, y)) track_list_up(m);
    if (m.antal_maps > 0 && LT_DOWN.contains(x, y)) track_list_down(m);
    if (LOBBY_NEXT.contains(x, y)) {
        lobby_track_done(m);
        m.huvudmeny = MENU_BACK(MENU_LOBBY);
    }
}

// ---- the car choice of the game's class ----

void lobby_car_done(Meny_controller& m) {
    // Also shared by "Next" and going back. The row is written before it is sent, so the host's
    // message carries the new car; a client sends its model to the server.
    MenuScope& g = m.g();
    m.pre_meny = MENU_LOBBY_CAR;
    const int model = chosen_car_model(g);
    my_row(m).car = model;
    scr_send_serverinfo_to_all(m.world(), g.MyarrayPos);
    if (obj_client* c = client_of(m)) c->send(encode(MsgCar{model}));
}

void draw_lobby_car(Meny_controller& m, double dx) {
    draw_car_choice(m, dx, false);
}

void tap_lobby_car(Meny_controller& m, double x, double y) {
    // A tap used by the arrows ends here and cannot also count as "Next".
    if (tap_car_choice_arrows(m, x, y, false)) return;
    if (CARSELECT_NEXT.contains(x, y)) {
        lobby_car_done(m);
        m.huvudmeny = MENU_BACK(MENU_LOBBY);
    }
}

}  // namespace

MenuScreenDef screen_lobby_row() {
    MenuScreenDef s;
    s.id = MENU_LOBBY;
    s.name = "lobby";
    s.back_to = MENU_SERVERLIST;
    s.draw = draw_lobby;
    s.tap = tap_lobby;
    s.step = step_lobby;
    s.leave_back = leave_lobby;
    return s;
}

MenuScreenDef screen_lobby_track_row() {
    MenuScreenDef s;
    s.id = MENU_LOBBY_TRACK;
    s.name = "lobby track choice";
    s.back_to = MENU_LOBBY;
    s.draw = draw_lobby_track;
    s.tap = tap_lobby_track;
    s.leave_back = lobby_track_done;
    return s;
}

MenuScreenDef screen_lobby_car_row() {
    MenuScreenDef s;
    s.id = MENU_LOBBY_CAR;
    s.name = "lobby car choice";
    s.back_to = MENU_LOBBY;
    s.draw = draw_lobby_car;
    s.tap = tap_lobby_car;
    s.leave_back = lobby_car_done;
    return s;
}

}  // namespace sr
