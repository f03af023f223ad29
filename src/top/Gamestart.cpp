#include "top/Gamestart.hpp"

#include "game/message_box.hpp"
#include "game/profile_defaults.hpp"
#include "game/save_files.hpp"
#include "top/game.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/track_pictures.hpp"

namespace sr {

const std::array<std::string_view, C_NAME_COUNT> DRIVER_FIRST_NAMES = {
    "Anna", "Bruno", "Clara", "David", "Elin", "Felix", "Greta", "Hugo",
    "Ida",  "Jonas", "Karin", "Leo",   "Maja", "Nils",  "Olga",  "Pablo",
};

const std::array<std::string_view, 3> EXAMPLE_TRACK_FILES = {"bubble.map", "bubble.png",
                                                             "bubble_map.png"};

const std::string_view BACK_BUTTON_HINT =
    "Remember!\r\nUse the phones back button\r\nto go back in menus and exit the game.\r\n"
    "All androids have one(at least a virtual)";

namespace {

// The track whose pictures the menus show until a track is chosen.
constexpr std::string_view kStartTrack = "A3ring";

void set_cup_placeholders(GameGlobals& g) {
    RunningCup& cup = g.Running_Cup;
    cup.track = {"Green Field", "Bunny-ring", "MiniPark", "Dungen"};
    cup.nr = 0;
    cup.tracknr = 1;
    cup.car_class = BILSORT_RALLY;
    cup.racers = 0;
    cup.laps = {3, 3, 3, 3};
    g.Price_list[PRICE_MONEY] = {100, 70, 50};
    g.Price_list[PRICE_CARS] = {9, 8, 7};
    g.Price_list[PRICE_CUP] = {1};
    g.Price_list[PRICE_CLASS] = {1};
}

void set_driver_rows(GameGlobals& g) {
    for (int n = 0; n < MAX_RACERS; ++n) {
        const auto i = static_cast<std::size_t>(n);
        CarRow& row = g.Car[i];
        row.name = g.C_name[i];
        row.car = n;
        row.grid = n + 1;
        row.ai = 1;
        row.nr = n;
        row.type = SEAT_EMPTY;
        row.ready = 1;
        row.havetrack = 1;
        row.ainame = 0;
        row.aicar = 0;
        row.socket = SOCKET_NONE;
        g.Cup_info[CUPINFO_AI][i] = n;
        g.Cup_info[CUPINFO_POINTS][i] = 0;
        g.Cup_info[CUPINFO_LASTFINISH][i] = n;
        g.Cup_info[CUPINFO_STANDINGS][i] = n;
    }
    g.Car[0].ai = 0;
    g.Car[0].nr = 0;
}

void copy_example_track(Storage& storage) {
    for (std::string_view file : EXAMPLE_TRACK_FILES) {
        const std::string to = "tracks\\" + std::string(file);
        const std::string from = "copy\\" + std::string(file);
        if (!storage.exists(to) && storage.exists(from)) storage.copy(from, to);
    }
}

}  // namespace

void Gamestart::on_create() {
    set_timer(0, 1);
}

void Gamestart::on_game_start() {
    Game& game = this->game();
    Globals& g = this->g();

    rt().seed_random();
    g.PAUSE = 0;
    g.x_size = 800;
    g.y_size = 480;
    g.partsystem = NO_PARTSYSTEM;
    g.workingpath.clear();
    g.filepath = "included\\";
    g.track_ver.clear();
    g.ReturnRoom = MENU_MAIN;
    rt().storage().make_dir("tracks");
    rt().input().double_tap_is_right = false;
    g.Networktype = NETWORKTYPE_OFFLINE;
    g.create_Bserver = CREATE_BSERVER_NONE;

    // Options: the defaults, then the settings file, then this launch counted and stored.
    g.invert_controls = 1;
    g.graphic_level = GRAPHICS_HIGH;
    g.sound_on = 1;
    g.show_controls = 1;
    g.blur_enabled = 1;
    g.accel_size = 0;
    g.Show_Rate = 0;
    scr_ini_options_load(game);
    if (g.Show_Rate != SHOW_RATE_NEVER) ++g.Show_Rate;
    scr_ini_options_save(game);

    g.prev_xview = 0;
    g.prev_yview = 0;
    g.Editor = 0;
    g.BlurSpeed = 0;
    g.BlurDir = 0;
    g.gridspots = 4;
    g.antal_racers = MAX_RACERS;
    g.antal_varv = 3;

    g.c_text = rgb(38, 38, 38);
    g.c_bla = rgb(53, 108, 177);
    g.c_mrkbla = rgb(7, 24, 45);
    g.c_mitbla = rgb(32, 69, 116);

    scr_load_track_pictures(game, INCLUDED_FOLDER, kStartTrack);

    g.OBJ_POSX.assign(1, 0);
    g.OBJ_POSY.assign(1, 0);
    g.OBJ_NR = 0;

    g.Cup_info = {};
    g.cup_nr = CUPNR_NONE;
    g.Cup_active = 0;
    g.grids = 0;

    // The tables exist before the profile is read one step later: the read marks owned models.
    scr_setup_car(game);
    scr_setup_nascar(game);
    scr_setup_f1(game);

    g.bil_sort = BILSORT_RALLY;
    g.bil_nr = 0;
    g.shop_bil_sort2 = "spr_car";
    g.list = 1;

    g.popup_type = POPUP_TYPE_MESSAGE;
    g.popup_string.clear();
    g.popup_answer.clear();
    g.popup_id = POPUP_NONE;

    reset_carsowned(g);
    g.Money = START_MONEY;
    g.Name = "Player";
    g.Difficulty = DIFFICULTY_MEDIUM;
    g.Cup_difficulty = DIFFICULTY_MEDIUM;
    set_cup_placeholders(g);
    for (std::size_t i = 0; i < DRIVER_FIRST_NAMES.size(); ++i)
        g.C_name[i] = std::string(DRIVER_FIRST_NAMES[i]);
    set_driver_rows(g);
    reset_unlocks(g);
    reset_best_results(g);

    g.serverlist.clear();
    g.servernames.clear();
    g.serverpeople.clear();
    g.servercar.clear();
    g.serverport.clear();
    g.broadcast_server = -1;
    g.selected_track = std::string(kStartTrack);
    g.Networkplay = 0;
    g.NetDifficulty = DIFFICULTY_MEDIUM;
    g.MyarrayPos = 0;
    g.all_finished = 0;

    copy_example_track(rt().storage());

    if (g.Show_Rate == 1 && rt().system().os() == OsType::Android)
        show_mymessage(game, BACK_BUTTON_HINT);
}

void Gamestart::on_timer(int n) {
    if (n != 0) return;
    // The menu controller's own creation runs before the profile is read.
    world().create_by_name("Meny_controller", 0, 0);
    scr_ini_data_load(game());
}

}  // namespace sr
