#pragma once
// Meny_controller: the whole front end. One instance lives in the menu room; Gamestart creates it
// one step after every entry into that room. Its state `huvudmeny` names the screen shown, a
// race start (50 to 52), a forward request (MENU_FORWARD + target) or a backward request (the
// target negated). It slides between screens, routes the back key, keeps the track lists, runs
// the decorations, the money box and the race-start fade, and hands over to the loading screen.
// The screens themselves live in the files the screen table names (menu_screens.cpp).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/field_list.hpp"
#include "game/keyboard_owner.hpp"
#include "menu/menu_instance.hpp"
#include "net/net_menu.hpp"
#include "platform/buffer.hpp"

namespace sr {

struct MenuScreenDef;

class Meny_controller : public Kind<Meny_controller, MenuInstance>,
                        public KeyboardOwner,
                        public NetMenu {
  public:
    static constexpr std::string_view kName = "Meny_controller";

    // ---- the state machine and the slides ----
    int huvudmeny = 1;   // screen, race start, or forward / backward request
    double swish = 800;  // x offset of everything a screen draws; 0 at rest
    int pre_meny = 0;    // the screen being left during a backward slide
    int change = 0;      // 1: the profile is written at the end of the next slide
    double fade = -1;    // race-start fade: -1 idle, else falling from 1 by 0.1 a step

    // ---- the track lists ----
    int load = 0;      // 0: the current screen's track list is built in the coming step
    int lista_om = 0;  // 1: the list's window is refreshed in the coming step
    std::array<std::vector<std::string>, 2> map_array{};  // row 0 names, row 1 their folders
    std::array<std::string, 5> list_array{};              // the window; entry 2 is the selection
    int antal_maps = 0;
    int notracks = 0;     // the editor list is empty
    int status = 0;       // completion flag of the selected track
    double banmove = 60;  // the selected row is drawn this many px to the right

    // ---- fields of single screens ----
    int next_room_carselect = 0;  // where the car choice's "Next" leads (110, 111 or 116)
    int new_name = 0;             // 1 while the player's name is typed
    double name_move = 0;         // y of the sliding name panel
    int standnings = 0;           // cup race screen: 0 track info, 1 standings
    int load_cup_images = 0;      // load the current cup race's pictures in the coming step
    std::string shop_bil_sort = "spr_car";  // class shown in the car shop
    int ak_vinkel = -1;                     // running swipe: -1 none, 0 / 180 model, 90 / 270 class
    double ak_swish = 0, ak_swishy = 0;     // offset of the shown car during a swipe
    double bilspin = 0;                     // the shown car's rotation
    double rate_y = 10, rate_y_speed = 0;   // rating badge bob

    // ---- the network screens ----
    int selected_serverlist = -1;
    std::vector<int> server_timedout;  // parallel to the discovery lists, growing with them
    double blink = 0;
    int blink_dir = 1;  // the pulse rises (1) or falls (-1)
    int send_track_timer = 30;
    double download_imageindex = 0;
    double image_count = 0;
    std::vector<int> prev_carpos;
    std::unique_ptr<Buffer> File_Buffer;  // the host's track-files buffer (made by obj_server)

    // ---- decorations and the money box ----
    int create_bak = 0;
    int coin_time = 0;

    // The screen drawn while a request slides it out: the last screen that was the state. A
    // backward slide draws pre_meny instead.
    int shown_screen = 1;
    // The screen a running swipe belongs to; leaving it ends the swipe.
    int swipe_screen = 0;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_draw_screen() override;
    void on_touch_pressed(TouchEvent& e) override;
    void on_key_pressed(KeyPress& k) override;
    void on_network(const NetEvent& ev) override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(huvudmeny, swish, pre_meny, change, fade, load, lista_om, map_array, list_array,
              antal_maps, notracks, status, banmove, next_room_carselect, new_name, name_move,
              standnings, load_cup_images, shop_bil_sort, ak_vinkel, ak_swish, ak_swishy, bilspin,
              rate_y, rate_y_speed, selected_serverlist, server_timedout, blink, blink_dir,
              send_track_timer, download_imageindex, image_count, prev_carpos, create_bak,
              coin_time, shown_screen, swipe_screen)

    // ---- what LAN play asks of the menu (NetMenu) ----
    std::vector<int>& net_server_timedout() override { return server_timedout; }
    int& net_selected_serverlist() override { return selected_serverlist; }
    int net_selected_serverlist() const override { return selected_serverlist; }
    bool net_on_track_choice() const override;
    void net_show_serverlist() override;
    void net_track_changed() override;
    void net_start_network_race() override;

    // The keyboard's Enter commits the typed name (KeyboardOwner).
    void keyboard_commit() override;

    // ---- used by the screens ----
    // Asks for a forward slide to a screen.
    void forward(int screen) { huvudmeny = 100 + screen; }
    // True while the state is a screen at rest (taps and the back key act then).
    bool at_rest() const;
    // The screen whose contents are drawn now (see shown_screen), 0 for none.
    int drawn_screen() const;

  private:
    void create_decoration(double x, double y);
    void step_decorations();
    void step_coin();
    void draw_money_box();
    void draw_fade();
    void draw_debug_overlay();

    SpriteId spr_back_ = NO_SPRITE, spr_coin_ = NO_SPRITE, spr_money_ = NO_SPRITE;
    // The debug overlay's frame rates: a ring of eight samples, and the extremes seen.
    std::array<double, 8> fps_ring_{};
    int fps_samples_ = 0;
    double fps_max_ = 0, fps_min_ = 0;
    std::int64_t last_draw_ms_ = -1;
};

}  // namespace sr
