#pragma once
// Shared globals of start-up, profile, options, cars, cups and the message box, under their game
// names. The values written here are their starting values: Gamestart takes them over at game
// start in its order (Gamestart.cpp) and builds what is made from tables there (the car tables,
// the driver rows, the drivers' names, the owned cars, unlocks and best results).
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/field_list.hpp"
#include "engine/particles.hpp"
#include "engine/sprite_holder.hpp"
#include "game/car_tables.hpp"
#include "game/cup_state.hpp"
#include "game/driver_table.hpp"
#include "game/game_constants.hpp"
#include "platform/color.hpp"

namespace sr {

struct GameGlobals {
    // ---- screen, paths and runtime state ----
    double x_size = 800, y_size = 480;        // the screen-space layer
    int PAUSE = 0;                            // 1 while the message box is open
    PartSystemId partsystem = NO_PARTSYSTEM;  // the race's particle system
    std::string workingpath;                  // put before "tracks\" by the editor; stays empty
    std::string filepath = "included\\";      // folder of the track chosen in the menus
    std::string track_ver;                    // name suffix of a downloaded network track
    std::string selected_track{START_TRACK};  // track of a network game
    int ReturnRoom = MENU_MAIN;             // menu screen opened on the next entry to the menu room
    int Editor = 0;                         // 1 while the track editor is open
    double prev_xview = 0, prev_yview = 0;  // view before the player car's camera move
    double BlurSpeed = 0, BlurDir = 0;      // motion blur strength and direction

    // ---- options (data\settings.ini) ----
    int graphic_level = GRAPHICS_HIGH;
    int sound_on = 1;
    int show_controls = 1;
    int blur_enabled = 1;
    int invert_controls = 1;  // 1: "Accelerate Up"
    int accel_size = 0;
    int Show_Rate = 0;  // launch counter; SHOW_RATE_NEVER once the rating badge was tapped

    // ---- profile (data\savedata.ini) ----
    std::string Name = "Player";
    int Money = START_MONEY;
    double Difficulty = DIFFICULTY_MEDIUM;
    // Per class, the owned models in purchase order; entry 0 is CARSOWNED_NONE without cars.
    std::array<std::vector<int>, CAR_CLASSES> Carsowned{};
    std::array<int, CAR_UNLOCKS> unlocked_car{};  // CAR_UNLOCK_INDEX(class, model): 1 open
    std::array<int, CUP_COUNT> unlocked_cup{};    // cup number - 1: 1 open
    int unlocked_carcup = 0;                      // the highest class whose cups are open
    std::array<int, CUP_COUNT> bestplace_cup{};
    std::array<double, CUP_COUNT> bestdiff_cup{};
    CarTable R_Car{}, N_Car{}, F_Car{};

    // ---- race settings ----
    int antal_racers = MAX_RACERS;           // cars in the race
    int antal_varv = 3;                      // laps
    int gridspots = 4;                       // grid spots of the track being edited or loaded
    int grids = 0;                           // grid spots of the track selected in the menus
    int bil_sort = BILSORT_RALLY;            // car class of the next race
    int bil_nr = 0;                          // the chosen car: index into Carsowned of that class
    std::string shop_bil_sort2 = "spr_car";  // car picture set of the chosen class
    int list = 1;  // position (from 1) of the selected entry of a track list

    // ---- cup state (data\cupdata.ini) ----
    int cup_nr = CUPNR_NONE;
    int Cup_active = 0;
    double Cup_difficulty = DIFFICULTY_MEDIUM;
    // Placeholders until scr_load_cup fills both for a cup.
    RunningCup Running_Cup{.track = {"Green Field", "Bunny-ring", "MiniPark", "Dungen"},
                           .nr = 0,
                           .tracknr = 1,
                           .car_class = BILSORT_RALLY,
                           .racers = 0,
                           .laps = {3, 3, 3, 3}};
    PriceList Price_list{{{100, 70, 50}, {9, 8, 7}, {1}, {1}}};  // rows in PriceRow order
    CupInfo Cup_info{};

    // ---- the drivers ----
    std::array<std::string, C_NAME_COUNT> C_name{};  // first names of the computer drivers
    DriverTable Car{};

    // ---- network state, read by the loading screen, the race and the menus ----
    int Networktype = NETWORKTYPE_OFFLINE;
    int Networkplay = 0;  // 1 while in the network menus and races
    int create_Bserver = CREATE_BSERVER_NONE;
    double NetDifficulty = DIFFICULTY_MEDIUM;  // difficulty of a network game
    int MyarrayPos = 0;                        // this device's row of the driver table
    int all_finished = 0;
    // The network start values: the agreed start time and the count-down to it (the loading
    // screen's network start runs on them). The menu controller resets them when it is created.
    double global_start_tid = 0;
    int start_steps = 0;

    // ---- the message box ----
    int popup_type = POPUP_TYPE_MESSAGE;
    std::string popup_string;
    std::string popup_answer;
    int popup_id = POPUP_NONE;

    // ---- the text palette ----
    Color c_text = rgb(38, 38, 38);
    Color c_bla = rgb(53, 108, 177);
    Color c_mrkbla = rgb(7, 24, 45);
    Color c_mitbla = rgb(32, 69, 116);

    // ---- pictures of the track selected in the menus ----
    SpriteHolder ban_bild;  // preview, or NO_PICTURE_SPRITE
    SpriteHolder ban_map;   // minimap, or NO_MINIMAP_SPRITE

    // ---- bookkeeping of the save files ----
    // Set while the last write of a file failed: memory then holds what the file should, so the
    // next read keeps memory and writes again instead of going back to the older file.
    bool savedata_unsaved = false;
    bool cupdata_unsaved = false;
    // Set by the last read of the cup file when a value in it was missing or out of range: such
    // a file does not resume a cup (scr_cup_resumable).
    bool cupdata_damaged = false;

    // The car table of a class (BILSORT_*); R_Car for a code outside the classes.
    CarTable& car_table(int car_class);
    const CarTable& car_table(int car_class) const;

    void dump(nlohmann::json& out) const;

    SR_FIELDS(x_size, y_size, PAUSE, partsystem, workingpath, filepath, track_ver, selected_track,
              ReturnRoom, Editor, prev_xview, prev_yview, BlurSpeed, BlurDir,
              // options
              graphic_level, sound_on, show_controls, blur_enabled, invert_controls, accel_size,
              Show_Rate,
              // profile
              Name, Money, Difficulty, Carsowned, unlocked_car, unlocked_cup, unlocked_carcup,
              bestplace_cup, bestdiff_cup, R_Car, N_Car, F_Car,
              // race settings
              antal_racers, antal_varv, gridspots, grids, bil_sort, bil_nr, shop_bil_sort2, list,
              // cup state
              cup_nr, Cup_active, Cup_difficulty, Running_Cup, Price_list, Cup_info,
              // network state
              Networktype, Networkplay, create_Bserver, NetDifficulty, MyarrayPos, all_finished,
              global_start_tid, start_steps,
              // drivers, message box, palette, pictures, save-file bookkeeping
              C_name, Car, popup_type, popup_string, popup_answer, popup_id, c_text, c_bla,
              c_mrkbla, c_mitbla, ban_bild, ban_map, savedata_unsaved, cupdata_unsaved,
              cupdata_damaged)
};

}  // namespace sr
