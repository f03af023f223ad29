#include "top/Gamestart.hpp"

#include "engine/field_list.hpp"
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
    // The starting values are the blocks' own: each step takes its fields over from a fresh one.
    const GameGlobals start{};
    const TrackGlobals track_start{};
    const NetGlobals net_start{};

    rt().seed_random();
    SR_ASSIGN_FIELDS(g, start, PAUSE);
    SR_ASSIGN_FIELDS(g, start, x_size, y_size);
    SR_ASSIGN_FIELDS(g, start, partsystem, workingpath, filepath, track_ver, ReturnRoom);
    rt().storage().make_dir("tracks");
    // A save cut off in the last run (the game killed between its write and its rename) left its
    // temporary file; the lists hide it, so it goes here or never.
    for (std::string_view folder : {"data", "tracks"})
        if (const int n = rt().storage().remove_temp_files(folder); n > 0)
            game.log().line("start: removed " + std::to_string(n) +
                            " temporary file(s) of a cut-off save from " + std::string(folder));
    rt().input().double_tap_is_right = false;
    SR_ASSIGN_FIELDS(g, start, Networktype, create_Bserver);

    // Options: the defaults, then the settings file, then this launch counted and stored.
    SR_ASSIGN_FIELDS(g, start, invert_controls, graphic_level, sound_on, show_controls,
                     blur_enabled, accel_size, Show_Rate);
    scr_ini_options_load(game);
    if (g.Show_Rate != SHOW_RATE_NEVER) ++g.Show_Rate;
    scr_ini_options_save(game);

    SR_ASSIGN_FIELDS(g, start, prev_xview, prev_yview, Editor, BlurSpeed, BlurDir, gridspots,
                     antal_racers, antal_varv);
    SR_ASSIGN_FIELDS(g, start, c_text, c_bla, c_mrkbla, c_mitbla);

    scr_load_track_pictures(game, INCLUDED_FOLDER, START_TRACK);

    SR_ASSIGN_FIELDS(g, track_start, OBJ_POSX, OBJ_POSY, OBJ_NR);
    SR_ASSIGN_FIELDS(g, start, Cup_info, cup_nr, Cup_active, grids);

    // The tables exist before the profile is read one step later: the read marks owned models.
    scr_setup_car(game);
    scr_setup_nascar(game);
    scr_setup_f1(game);

    SR_ASSIGN_FIELDS(g, start, bil_sort, bil_nr, shop_bil_sort2, list);
    SR_ASSIGN_FIELDS(g, start, popup_type, popup_string, popup_answer, popup_id);

    reset_carsowned(g);
    SR_ASSIGN_FIELDS(g, start, Money, Name, Difficulty, Cup_difficulty);
    SR_ASSIGN_FIELDS(g, start, Running_Cup, Price_list);
    for (std::size_t i = 0; i < DRIVER_FIRST_NAMES.size(); ++i)
        g.C_name[i] = std::string(DRIVER_FIRST_NAMES[i]);
    set_driver_rows(g);
    reset_unlocks(g);
    reset_best_results(g);

    SR_ASSIGN_FIELDS(g, net_start, serverlist, servernames, serverpeople, servercar, serverport,
                     broadcast_server);
    SR_ASSIGN_FIELDS(g, start, selected_track);
    SR_ASSIGN_FIELDS(g, start, Networkplay, NetDifficulty, MyarrayPos, all_finished);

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
