#pragma once
// Race_controller: runs a race (or the editor's test drive) in the play room. The loading screen
// creates it once the track stands; the editor's car-class picker creates it for a test drive.
// At creation it resets the race flags, builds the sixteen grid spots, puts one obj_car per racing
// row of the driver table on its spot with its driver and its car's figures, makes the race's
// particle system and minimap. Each step (while the message box is closed, or always in network
// play) it runs the start lights that end in GO, the lap clock of this device's player and the
// player's position; it draws the head-up display in screen space and the name plates in the
// world. The result stages after the player's finish (`stage`, `fader2`, `finish_pos`, the money
// and cup fields) are the results' work; their fields are set here at creation.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/field_list.hpp"
#include "engine/sprite_holder.hpp"
#include "game/game_constants.hpp"
#include "race/car_visuals_constants.hpp"
#include "race/grid.hpp"
#include "race/race_instance.hpp"

namespace sr {

class obj_car;

// ---- start lights `ljus_start` ----
enum LightsState : int {
    LIGHTS_DONE = 0,   // raised out of sight: no longer drawn
    LIGHTS_LOWER = 1,  // the black cover clears while the lights come down
    LIGHTS_COUNT = 2,  // a lamp more every 30 steps, GO after start_tid
    LIGHTS_GO = 3,     // GO shown
    LIGHTS_RAISE = 4,  // going up again
};

// ---- result stages `stage` ----
enum RaceStage : int {
    RACE_STAGE_RACING = 0,
    RACE_STAGE_WAIT = 1,
    RACE_STAGE_RESULTS = 2,
    RACE_STAGE_RESULTS_OUT = 3,
    RACE_STAGE_STANDINGS = 4,
    RACE_STAGE_STANDINGS_OUT = 5,
    RACE_STAGE_CUP_RESULT = 6,
    RACE_STAGE_CUP_RESULT_DONE = 7,
    RACE_STAGE_CUP_EXIT = 8,
    RACE_STAGE_RACE_EXIT = 10,
};

inline constexpr int FINISH_POS_FREE = -1;  // a place of `finish_pos` no racer holds yet
inline constexpr int ENDTIME_IDLE = -1;     // `Endtime` while no network count-down runs
inline constexpr int END_COUNTDOWN = 30;    // seconds of the network end count-down
inline constexpr int CUP_CARDS = 14;        // slide offsets `move_a` of the cup-result cards
inline constexpr int CUP_CUBES = 16;        // floating cubes of the cup result

// The kinds the race looks for by name (they belong to other parts of the game; the developer's
// free camera FREE_CAMERA_KIND is named in car_visuals_constants.hpp).
inline constexpr std::string_view EDITOR_CONTROLLER_KIND = "Track_maker";
inline constexpr std::string_view SPEEDBLUR_KIND = "obj_speedblur";

class Race_controller : public Kind<Race_controller, RaceInstance> {
  public:
    static constexpr std::string_view kName = "Race_controller";

    // ---- start lights ----
    int ljus_start = LIGHTS_LOWER;
    double lights_y = -100;  // screen y of the lights
    int lampa = 0;           // frame of the lights: 0 none lit, 1 to 5 lamps, 6 GO
    int lights_timer = 0;    // `timer`: the light count, in steps
    double start_tid = 0;    // count after which GO is given
    double xoff = 0;         // -150 when row 0's car heads 270 degrees
    double fader = 1;        // black cover at the start; later the result screens' fade

    // ---- the field ----
    std::array<Handle, MAX_RACERS> bil{};  // the car of each row of Car, NO_HANDLE for none
    int Spelarens_bil = 0;                 // row of the car driven on this device
    int nr_cars = 0;                       // cars created
    double this_difficulty = DIFFICULTY_MEDIUM;
    GridSpots spots{};  // the sixteen grid spots of this race's track

    // ---- lap clock of the player (kept as whole steps; minutes and seconds follow) ----
    std::int64_t race_steps = 0, best_steps = 0, last_steps = 0;
    double race_sec = 0, race_min = 0;
    double best_sec = 0, best_min = 0, last_sec = 0, last_min = 0;
    std::string noll = "00.0", noll2 = "00.0", noll3 = "00.0";  // put before the seconds
    int new_lap = 0;   // set to 1 by the player's car when it completes a lap
    int showtime = 0;  // steps left to show the last lap instead of the running time

    // ---- position ----
    int bilpos = 1;  // the player's position, from 1
    int check = 0;   // step count that schedules it (every 9 steps)

    // ---- minimap and screen ----
    double map_w = 0, map_h = 0;  // minimap size
    double xs = 0, ys = 0;        // piece scale on the minimap (0.8)
    double wv = 800, hv = 480;    // screen-space size
    SpriteHolder minimap_spr;

    // ---- results (their stages run once the player has finished) ----
    int stage = RACE_STAGE_RACING;
    double fader2 = 0;
    std::array<int, MAX_RACERS> finish_pos{};
    double race_money = 0, money_counter = 0, mcount_speed = 0;
    int cup_end = 0, cup_finish = 0, prices = 0;
    std::array<double, CUP_CARDS> move_a{};
    int achive_turn = 0;
    double y_slide = 0, max_y_slide = 0;
    double mouse_x_prev = -1, mouse_y_prev = -1;
    int exiting = 0;
    int Endtime = ENDTIME_IDLE;   // network end count-down, seconds
    int minicounter = 0;          // steps toward the next second of Endtime
    Handle blur_obj = NO_HANDLE;  // the gaussian blur behind the results and standings
    std::array<double, CUP_CUBES> randx{}, randy{}, randscale{}, randrot{};
    int bakgrund_start = 0;

    // ---- frame-rate readout of the developer overlay ----
    double runt = 0, av = 0, fps_min = 0, fps_max = 0;
    std::int64_t fps_samples = 0, fps_last_ms = -1;

    // ---- questions the parts of the race ask ----
    // The car of a row, nullptr when the row has none (or it is gone).
    obj_car* car_of(int row) const;
    // The car driven on this device, nullptr when there is none.
    obj_car* player_car() const { return car_of(Spelarens_bil); }
    // A test drive: the editor controller was there when the race was made (it stays for the
    // whole drive, and a race never gains one).
    bool test_drive() const { return in_test_drive_; }
    // The developer's free camera is there.
    bool free_camera() const;
    // The step work runs: the message box is closed or the race is a network race.
    bool not_frozen() const;

    // ---- events ----
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_draw_screen() override;
    void on_key_pressed(KeyPress& k) override;
    void on_room_end() override;
    void on_destroy() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(ljus_start, lights_y, lampa, start_tid, xoff, fader, bil, Spelarens_bil, nr_cars,
              this_difficulty, race_steps, race_sec, race_min, best_sec, best_min, last_sec,
              last_min, noll, noll2, noll3, new_lap, showtime, bilpos, check, map_w, map_h, xs, ys,
              wv, hv, minimap_spr, stage, fader2, finish_pos, race_money, money_counter,
              mcount_speed, cup_end, cup_finish, prices, move_a, achive_turn, y_slide, max_y_slide,
              mouse_x_prev, mouse_y_prev, exiting, Endtime, minicounter, blur_obj, randx, randy,
              randscale, randrot, bakgrund_start, runt, av, fps_min, fps_max)

  private:
    bool in_test_drive_ = false;
    void create_cars();
    // Sets up the car of a row, racing as `racer` (`Ai`).
    void set_up_car(obj_car& car, int row, int racer, const GridSpot& spot);
    // Frees the race's particle system, if it is there, and marks it gone.
    void release_partsystem();
    void update_fps();
};

}  // namespace sr
