/*
 * Runs the menu as a state machine around huvudmeny and swish. Input and network calls change the
 * state, on_step then moves slides, lists, swipes and animations on in a fixed order, and the draw
 * methods read the result. What a single screen does is looked up in the screen table, whose
 * entries may have a step, tap, draw or on_request function; an entry without one is passed over.
 * The step helpers are free functions that take the controller and work on its public fields.
 */
#include "menu/Meny_controller.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/real.hpp"
#include "game/message_box.hpp"
#include "menu/car_display.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_back.hpp"
#include "menu/menu_draw.hpp"
#include "menu/menu_editor_tracks.hpp"
#include "menu/menu_game.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_main.hpp"
#include "menu/menu_options.hpp"
#include "menu/menu_screens.hpp"
#include "menu/menu_slide.hpp"
#include "menu/name_entry.hpp"
#include "menu/obj_meny_kuber.hpp"
#include "menu/obj_meny_pil.hpp"
#include "menu/race_start.hpp"
#include "menu/track_lists.hpp"
#include "net/discovery.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/track_pictures.hpp"

namespace sr {

namespace {

// The controller draws the menu's backdrop in the world, behind the decorations.
constexpr double kBackdropDepth = 1000;
constexpr int kStartDecorations = 12;
constexpr double kDecorationEnterX = 900;
constexpr int kDecorationEvery = 6;  // steps between two decorations, less one
constexpr int kCoinFrames = 8;
constexpr int kCoinCycle = 90;
constexpr std::string_view kServerShutDown = "Server shut down";

}  // namespace

// ---- creation ----

void Meny_controller::on_create() {
    MenuScope& g = this->g();
    // In network play filepath is kept, because net_track_changed loads the selected track's
    // pictures from it.
    if (g.Networkplay != 1) g.filepath = std::string(INCLUDED_FOLDER);
    g.activepath.clear();
    // The screen to open comes from ReturnRoom and starts 800 px to the side. Until swish is back
    // at 0, at_rest is false and taps and the back key do nothing.
    huvudmeny = g.ReturnRoom;
    swish = 800;
    shown_screen = huvudmeny;
    g.global_start_tid = 0;
    g.start_steps = 0;
    g.shop_bil = 0;

    depth = kBackdropDepth;
    spr_back_ = draw().sprite_id(SPR_MENU_BACK);
    spr_coin_ = draw().sprite_id(SPR_COIN);
    spr_money_ = draw().sprite_id(SPR_MENU_MONEYBOX);

    const RoomDef& room = world().room();
    for (int i = 0; i < kStartDecorations; ++i)
        create_decoration(
            rt().random().uniform(room.width),
            static_cast<double>(rt().random().whole(static_cast<std::int64_t>(room.height))));

    // tracknr counts from 1, so race 1 takes its laps from laps[0]; a number out of range leaves
    // antal_varv alone. The pictures are only asked for here and are loaded in on_step.
    if (g.Cup_active == 1) {
        load_cup_images = 1;
        const int race = g.Running_Cup.tracknr;
        if (race >= 1 && race <= CUP_RACES)
            g.antal_varv = g.Running_Cup.laps[static_cast<std::size_t>(race - 1)];
        // The class number and the name of its sprite set are two globals for one choice and have
        // to change together.
        g.bil_sort = g.Running_Cup.car_class;
        g.shop_bil_sort2 = car_sprite_set(g.bil_sort);
    }
    // A pending server list request overrides ReturnRoom. The state is set straight to the list
    // and not to a forward request, so the screen's on_request is called by hand. Clearing
    // create_Bserver at the end keeps the next entry into the room from doing this again.
    if (g.create_Bserver > CREATE_BSERVER_NONE) {
        huvudmeny = MENU_SERVERLIST;
        shown_screen = huvudmeny;
        if (const MenuScreenDef* s = menu_screen(MENU_SERVERLIST); s && s->on_request)
            s->on_request(*this);
        if (g.create_Bserver == CREATE_BSERVER_DISCONNECTED)
            show_mymessage(game(), kServerShutDown);
        g.create_Bserver = CREATE_BSERVER_NONE;
    }
}

// ---- LAN play ----

void Meny_controller::on_network(const NetEvent& ev) {
    MenuScope& g = this->g();
    // Announcements count only while no network game is chosen, and only from the broadcast
    // socket.
    if (g.Networktype != NETWORKTYPE_OFFLINE || ev.socket != g.broadcast_server) return;
    scr_receive_announcement(ev, g, server_timedout);
}

// The second test covers the slide towards the track screen, when the state is still a request.
bool Meny_controller::net_on_track_choice() const {
    return huvudmeny == MENU_LOBBY_TRACK || huvudmeny == MENU_FORWARD + MENU_LOBBY_TRACK;
}

// Jumps to the server list without a slide: swish 0 makes the screen take taps at once, fade -1
// stops a race start and ak_vinkel -1 a swipe. Then the broadcast server that fills the list is
// created.
void Meny_controller::net_show_serverlist() {
    fade = -1;
    huvudmeny = MENU_SERVERLIST;
    shown_screen = MENU_SERVERLIST;
    swish = 0;
    ak_vinkel = -1;
    scr_create_broadcast_server(rt().net(), g(), server_timedout, selected_serverlist);
}

void Meny_controller::net_track_changed() {
    MenuScope& g = this->g();
    status = 1;
    scr_load_trackimages(game(), g.filepath, g.selected_track);
}

// The start goes through a forward request like a change of screen. With fade at 1 the black cover
// begins fully transparent.
void Meny_controller::net_start_network_race() {
    huvudmeny = MENU_FORWARD + MENU_START_NETWORK;
    fade = 1;
}

void Meny_controller::create_decoration(double dx, double dy) {
    // Two in three are cubes.
    if (rt().random().whole(2) < 2)
        world().create<obj_meny_kuber>(dx, dy);
    else
        world().create<obj_meny_pil>(dx, dy);
}

// ---- state ----

bool Meny_controller::at_rest() const {
    // Both tests are needed: after on_create the state is already a screen while swish is still
    // 800.
    return is_screen_state(huvudmeny) && real_zero(swish);
}

// A request's number is no screen of its own, so the screen to draw comes from the field that
// remembers it. A state the table does not know gives 0, and no screen is drawn.
int Meny_controller::drawn_screen() const {
    if (is_forward_request(huvudmeny)) return shown_screen;
    if (is_backward_request(huvudmeny)) return pre_meny;
    return menu_screen(huvudmeny) ? huvudmeny : 0;
}

// ---- every step ----

void Meny_controller::on_step() {
    MenuScope& g = this->g();
    // Noted before the slide step can change the state. A request fails the lookup, which leaves
    // the screen being left in shown_screen.
    if (menu_screen(huvudmeny)) shown_screen = huvudmeny;

    rate_badge_step(*this);                                                             // 1
    // The slide goes before the track lists, the screen's own step and the swipe, so these work
    // with the state it leaves behind.
    menu_slide_step(*this);                                                             // 2
    track_lists_step(*this);                                                            // 3, 4
    if (const MenuScreenDef* s = menu_screen(huvudmeny); s && s->step) s->step(*this);  // 5
    // The seats are counted afresh each step while an obj_server exists; otherwise antal_racers is
    // not touched here.
    if (world().first_named("obj_server")) {                                            // 6
        int seats = 0;
        for (const CarRow& row : g.Car) seats += row.type != SEAT_EMPTY ? 1 : 0;
        g.antal_racers = seats;
    }
    if (g.Networkplay == 1) {  // 7
        // The test comes before the addition: the index moves in the step after image_count has
        // reached 1, and that same step takes the count past 1 and back to 0.
        if (real_ge(image_count, 1)) download_imageindex += 1;
        image_count += 0.1;
        if (real_gt(image_count, 1)) image_count = 0;
    }
    step_decorations();          // 8
    step_coin();                 // 9
    name_entry_step(*this);      // 10
    car_swipe_step(*this);       // 11
    race_start_step(*this);      // 12
    if (load_cup_images == 1) {  // 13
        // Race 1 uses track[0]. The flag is cleared even when the race number is out of range, so
        // the request is not repeated each step.
        const int race = g.Running_Cup.tracknr;
        if (race >= 1 && race <= RUNCUP_TRACKS)
            scr_load_track_pictures(game(), INCLUDED_FOLDER,
                                    g.Running_Cup.track[static_cast<std::size_t>(race - 1)]);
        load_cup_images = 0;
    }
    reset_profile_answer_step(*this);  // 14
    delete_track_answer_step(*this);
}

void Meny_controller::step_decorations() {
    // After a decoration the counter is 6; six steps bring it to 0 and the seventh creates the
    // next one.
    if (create_bak < 1) {
        create_decoration(kDecorationEnterX,
                          static_cast<double>(rt().random().whole(
                              static_cast<std::int64_t>(world().room().height))));
        create_bak = kDecorationEvery;
    } else {
        --create_bak;
    }
}

void Meny_controller::step_coin() {
    ++coin_time;
    // The count runs from 0 to 90, so a full cycle is 91 steps.
    if (coin_time > kCoinCycle) coin_time = 0;
}

// ---- input ----

void Meny_controller::on_touch_pressed(TouchEvent& e) {
    // Only the first finger counts, and only when nothing took the touch before. A pause, the name
    // panel or a running slide blocks the screen's tap function.
    if (e.touch != 0 || e.consumed()) return;
    if (g().PAUSE == 1 || new_name == 1 || !at_rest()) return;
    if (const MenuScreenDef* s = menu_screen(huvudmeny); s && s->tap) s->tap(*this, e.x, e.y);
}

// Cancelling the name does not wait for a screen at rest, while going back does. A key that
// arrives during a slide is ignored and stays unconsumed.
void Meny_controller::on_key_pressed(KeyPress& k) {
    if (!k.input || !k.input->is_back(k.key) || k.consumed() || g().PAUSE == 1) return;
    if (new_name == 1) {
        // On a desktop the real Backspace edits the name being typed; Escape is the back key.
        if (k.key == Key::Backspace && !rt().system().is_phone()) return;
        k.consume();
        cancel_name_entry(*this);
        return;
    }
    if (!at_rest()) return;
    k.consume();
    menu_back_key(*this);
}

void Meny_controller::keyboard_commit() {
    commit_name_entry(*this);
}

// ---- drawing ----

void Meny_controller::on_draw() {
    const View& v = rt().view();
    draw().sprite_stretched(spr_back_, 0, v.x, v.y, v.w, v.h, C_WHITE, 1);
}

// The order sets what covers what: the fade darkens the screen and the money box, and the debug
// figures stay readable above it. The pen is reset in between so that a screen's font, colour or
// alignment does not leak into the next part. While a name is typed its panel replaces the screen.
void Meny_controller::on_draw_screen() {
    Draw& d = draw();
    menu_pen_reset(d);
    if (new_name == 1) {
        draw_name_panel(*this, swish);
    } else if (const MenuScreenDef* s = menu_screen(drawn_screen()); s && s->draw) {
        s->draw(*this, swish);
    }
    menu_pen_reset(d);
    draw_money_box();
    draw_fade();
    if (rt().system().debug_mode()) draw_debug_overlay();
    menu_pen_reset(d);
}

void Meny_controller::draw_money_box() {
    Draw& d = draw();
    d.sprite(spr_money_, 0, MONEY_BOX_X, MONEY_BOX_Y);
    // Counts 0 to 7 show the eight frames of one turn; from 8 to 90 the coin rests on frame 0.
    const int frame = coin_time < kCoinFrames ? coin_time : 0;
    d.sprite(spr_coin_, frame, MONEY_BOX_X + 22, MONEY_BOX_Y + 20);
    d.set_font("fnt_sansbig");
    d.halign = HAlign::Right;
    d.valign = VAlign::Middle;
    d.text_color(MONEY_BOX_X + 142, MONEY_BOX_Y + 20, std::to_string(g().Money), MENU_TEXT_AMBER,
                 1);
    menu_pen_reset(d);
}

void Meny_controller::draw_fade() {
    if (!race_starting(huvudmeny)) return;
    Draw& d = draw();
    d.color = C_BLACK;
    // fade 1 gives alpha 0 and 0.3 gives 0.7; the clamp holds full black once fade drops below 0.
    d.alpha = std::clamp(1 - fade, 0.0, 1.0);
    d.rect(0, 0, g().x_size, g().y_size);
    menu_pen_reset(d);
}

void Meny_controller::draw_debug_overlay() {
    const std::int64_t now = rt().system().millis();
    // One sample a drawn frame, from the time since the frame before.
    if (last_draw_ms_ >= 0 && now > last_draw_ms_) {
        const double rate = 1000.0 / static_cast<double>(now - last_draw_ms_);
        fps_ring_[static_cast<std::size_t>(fps_samples_ % 8)] = rate;
        ++fps_samples_;
        // The counter was just raised, so 1 means the first sample; it replaces the initial zeros,
        // or the minimum would stay 0.
        if (fps_samples_ == 1 || rate > fps_max_) fps_max_ = rate;
        if (fps_samples_ == 1 || rate < fps_min_) fps_min_ = rate;
    }
    last_draw_ms_ = now;
    if (fps_samples_ == 0) return;
    const double rate = fps_ring_[static_cast<std::size_t>((fps_samples_ - 1) % 8)];
    // Sorting a copy keeps the ring in order of arrival. Only the first n entries are sorted,
    // since before eight samples the others are still 0. With n = 8 the median is the mean of
    // entries 3 and 4; it is the figure shown as "Avg".
    std::array<double, 8> sorted = fps_ring_;
    const std::size_t n = static_cast<std::size_t>(std::min(fps_samples_, 8));
    std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(n));
    const double median = n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;

    Draw& d = draw();
    d.set_font("fnt_small");
    d.halign = HAlign::Right;
    d.color = C_WHITE;
    auto line = [&](int i, std::string_view label, double v) {
        // Adding 0.5 before the cut rounds to the nearest whole number: 62.5 shows as 63.
        d.text(790, 6 + 16 * i, std::string(label) + std::to_string(static_cast<int>(v + 0.5)));
    };
    line(0, "FPS = ", rate);
    line(1, "Avg = ", median);
    line(2, "Max = ", fps_max_);
    line(3, "Min = ", fps_min_);
    menu_pen_reset(d);
}

void Meny_controller::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
    // File_Buffer is not in the field list, so its size is added by hand, with -1 for no buffer.
    out["File_Buffer"] = File_Buffer ? static_cast<std::int64_t>(File_Buffer->size()) : -1;
}

}  // namespace sr
