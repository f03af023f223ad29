#pragma once
// Named codes of the game's shared state: driver-table columns and seat types, car-table
// columns, car classes, difficulty, options, the message box, menu screens, network roles and
// the cup state's slots and rows.
#include <string_view>

namespace sr {

// ---- the field and the car classes ----
inline constexpr int MAX_RACERS = 8;         // rows of the driver table, cars in a race
inline constexpr int MODELS_PER_CLASS = 16;  // car models of each class
inline constexpr int CAR_CLASSES = 3;
inline constexpr int CUP_COUNT = 12;
inline constexpr int CAR_UNLOCKS = CAR_CLASSES * MODELS_PER_CLASS;  // 48
inline constexpr int C_NAME_COUNT = 16;  // first names of the computer drivers

enum BilSort : int { BILSORT_RALLY = 0, BILSORT_STOCK = 1, BILSORT_FORMULA = 2 };

// Entry of `unlocked_car` that opens a model of a class for the shop.
constexpr int CAR_UNLOCK_INDEX(int car_class, int model) {
    return car_class * MODELS_PER_CLASS + model;
}

// ---- the driver table `Car` ----
enum CarCol : int {
    CAR_COL_NAME = 0,
    CAR_COL_CAR = 1,   // model within the class
    CAR_COL_GRID = 2,  // grid position 1 to 8
    CAR_COL_AI = 3,    // 1 for every car this device's player does not drive
    CAR_COL_NR = 4,    // racer number (the row)
    CAR_COL_TYPE = 5,  // seat type (SEAT_*)
    CAR_COL_READY = 6,
    CAR_COL_HAVETRACK = 7,
    CAR_COL_AINAME = 8,
    CAR_COL_AICAR = 9,
    CAR_COL_SOCKET = 10,
    CAR_COL_LOADED = 11,
};
inline constexpr int CAR_COLS = 12;
inline constexpr int CAR_MODEL_NEUTRAL = 16;  // the unpainted car of the test drive and a joiner

enum SeatType : int {
    SEAT_EMPTY = -3,  // driven by the computer in single play
    SEAT_ME = -2,     // this device's player
    SEAT_AI = -1,     // a computer driver added by a network host
    SEAT_CLIENT = 0,
    SEAT_HOST = 1,
};
inline constexpr int SOCKET_NONE = -1;

// ---- the car tables `R_Car`, `N_Car`, `F_Car` ----
enum CarFiguresCol : int {
    CARSPEC_TOPSPEED = 0,
    CARSPEC_AX = 1,
    CARSPEC_BRAKE = 2,
    CARSPEC_GRIP = 3,
    CARSPEC_IMAGE = 4,
    CARSPEC_PRICE = 5,
};
inline constexpr int CARSPEC_COLS = 6;
inline constexpr int CARSPEC_OWNED = -1;   // the price of a model the player owns
inline constexpr int CARSOWNED_NONE = -1;  // entry 0 of a class without cars in `Carsowned`

// ---- profile ----
inline constexpr double DIFFICULTY_PRO = 0.1;
inline constexpr double DIFFICULTY_HARD = 1;
inline constexpr double DIFFICULTY_MEDIUM = 2;
inline constexpr double DIFFICULTY_EASY = 3;
inline constexpr double DIFFICULTY_VERY_EASY = 4;
inline constexpr int BESTPLACE_NONE = 8;
inline constexpr double BESTDIFF_NONE = 5;
inline constexpr int START_MONEY = 100;
inline constexpr int OPEN_RALLY_MODELS = 7;  // rally models 0 to 6 can be bought from the start

// ---- options ----
enum GraphicsLevel : int { GRAPHICS_HIGH = 1, GRAPHICS_MED = 2, GRAPHICS_LOW = 3 };
inline constexpr int SHOW_RATE_NEVER = -1;  // launch counter once the rating badge was tapped

// ---- the message box ----
enum PopupType : int { POPUP_TYPE_MESSAGE = 0, POPUP_TYPE_QUESTION = 1 };
enum PopupId : int {
    POPUP_NONE = 0,
    POPUP_RESET_PROFILE = 1,
    POPUP_DELETE_TRACK = 2,
    POPUP_QUIT_RACE = 3,
    POPUP_QUIT_EDITOR = 4,
};
inline constexpr std::string_view POPUP_YES = "Yes";
inline constexpr std::string_view POPUP_NO = "No";

// ---- menu screens (`huvudmeny` of the menu controller, `ReturnRoom`) ----
enum MenuScreen : int {
    MENU_MAIN = 1,
    MENU_EDITOR_TRACKS = 2,
    MENU_SINGLEPLAYER = 3,
    MENU_CUPS = 4,
    MENU_CUPS_RALLY = 5,
    MENU_CUPS_STOCK = 6,
    MENU_CUPS_FORMULA = 7,
    MENU_SHOP = 8,
    MENU_CARSELECT = 9,
    MENU_TRACKSELECT = 10,
    MENU_CUPRACE = 11,
    MENU_OPTIONS = 12,
    MENU_OPTIONS_CONTROLS = 13,
    MENU_OPTIONS_GRAPHICS = 14,
    MENU_SERVERLIST = 15,
    MENU_LOBBY = 16,
    MENU_LOBBY_TRACK = 17,
    MENU_LOBBY_CAR = 18,
    MENU_START_SINGLE = 50,
    MENU_START_CUP = 51,
    MENU_START_NETWORK = 52,
};
inline constexpr int MENU_FORWARD = 100;  // added to a screen: a forward slide to it
// A backward slide to a screen is asked for by its negation.
constexpr int MENU_BACK(int screen) {
    return -screen;
}

// ---- network roles ----
enum NetworkType : int { NETWORKTYPE_OFFLINE = 0, NETWORKTYPE_HOST = 1, NETWORKTYPE_CLIENT = 2 };
// `create_Bserver`: what the menu does about discovery when it is next created.
enum CreateBserver : int {
    CREATE_BSERVER_NONE = 0,
    CREATE_BSERVER_DISCONNECTED = 1,  // the host went away: "Server shut down"
    CREATE_BSERVER_QUIT = 2,          // the player left a network race
};

// ---- cups ----
enum CupNr : int { CUPNR_NONE = 0, CUPNR_RALLY = 1, CUPNR_STOCK = 2, CUPNR_FORMULA = 3 };
// Slots of `Running_Cup`.
enum RunCupSlot : int {
    RUNCUP_TRACK = 0,    // slots 0 to 3: the four track names
    RUNCUP_NR = 4,       // cup number 1 to 12
    RUNCUP_TRACKNR = 5,  // the race being run, 1 to 4
    RUNCUP_CLASS = 6,
    RUNCUP_RACERS = 7,  // 4, 6 or 8
    RUNCUP_LAPS = 8,    // slots 8 to 11: laps of races 1 to 4
};
inline constexpr int RUNCUP_TRACKS = 4;
inline constexpr int RUNCUP_SLOTS = 12;
inline constexpr int CUP_RACES = 4;
// Rows of `Cup_info`, each with one entry per racer.
enum CupInfoRow : int {
    CUPINFO_AI = 0,  // racer number
    CUPINFO_POINTS = 1,
    CUPINFO_LASTFINISH = 2,  // place in the last race, from 0
    CUPINFO_STANDINGS = 3,   // standing, from 0
};
inline constexpr int CUPINFO_ROWS = 4;
// Rows of `Price_list`.
enum PriceRow : int {
    PRICE_MONEY = 0,  // money for places 1 to 3
    PRICE_CARS = 1,   // car unlock indices
    PRICE_CUP = 2,    // the cup that opens next
    PRICE_CLASS = 3,  // the class level that opens
};
inline constexpr int PRICE_ROWS = 4;

// ---- the start track: the shipped track whose pictures the menus show until one is chosen,
// and the track of a network game until its host picks one ----
inline constexpr std::string_view START_TRACK = "A3ring";

// ---- pictures the shared state falls back to ----
inline constexpr std::string_view NO_PICTURE_SPRITE = "NO_PICTURE_SPRITE";
inline constexpr std::string_view NO_MINIMAP_SPRITE = "NO_MINIMAP_SPRITE";

}  // namespace sr
