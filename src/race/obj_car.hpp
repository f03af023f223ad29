#pragma once
// obj_car: one slot car in a race or in the editor's test drive. Race_controller creates one per
// racing row of the driver table on its grid spot and sets the first group of fields below in the
// same step. Each step the car takes its throttle, works out its speed and its slide in turns,
// moves along the point rows of its lane from piece to piece (changing slot or lane on the switch
// pieces), and hands over to the crash, lap and visuals work at their places in the step.
//
// A car is one of three kinds: this device's player's car (Player 1), a computer car on this
// device (Player 0, networkcar 0), or a remote car (networkcar 1) that follows its owner's state
// messages and dead-reckons between them.
//
// The fields of the other parts of the car come in through the structs it derives from, so every
// field keeps its name on the car: CarCrash (crash_angle, resettimer, resetspeed, rotspeed, dist,
// crash_check), CarAi (turnspeed, timer_turnspeed, straight_gas, hastighet_bit, Turn_S,
// med_staket), CarVisuals (skugg_height, camera_created, zoomen, update, blurlevel, skugga,
// motor_ljud, sound_bil, car_sound, bil_partsystem and the particle types), the place on the
// track (CarTrackPlace: bana, bit, spar, ps_movd), the look-ahead results (LookAheadResults:
// x_ahead, y_ahead, x_framot, y_framot, bit_framot, spar_framot, bana_framot) and the message
// box's temp_speed (MessageHeld). `crash`, `slide`, `invincible` and the lap fields live here;
// the component structs do not declare them again.
//
// Order of work in one step (on_step). A car is *running* when it is in its slot, the race has
// started (GO) or the car is remote, and PAUSE is 0 or the race is a network race; it is *not
// frozen* when PAUSE is 0 or the race is a network race.
//   1. remote car: gasar = gas > 0
//   2. player input (car_player_input): the player's car while not finished and PAUSE is 0
//   3. the computer driver (car_ai_step): a computer car on this device, from GO on, not
//      finished, not frozen
//   4. speed and cornering (car_speed_step): while running; may start a cornering crash
//   5. lane-change decision, forward move, piece change and hand-over, heading (car_move_step):
//      while running
//   6. car_crash_step: not frozen
//   7. state message (scr_send_car_state): a car driven here, from GO on
//   8. car_laps_step: not frozen
//   9. car_visuals_step: every step; it applies its own pause rules
//  10. car_coast_step: not frozen
//  11. car_blur_inputs: every step; it applies its own pause rules
// Key events (up arrow, space) reach the player's car before the step, at any time.
// Touching another car (the collision phase, after the free motion): car_touch in
// car_collision.hpp.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/field_list.hpp"
#include "game/message_held.hpp"
#include "race/car_ai.hpp"
#include "race/car_crash.hpp"
#include "race/car_visuals.hpp"
#include "race/race_constants.hpp"
#include "race/race_instance.hpp"
#include "track/lookahead.hpp"

namespace sr {

class obj_bitar;

class obj_car : public Kind<obj_car, RaceInstance>,
                public CarTrackPlace,
                public LookAheadResults,
                public CarCrash,
                public CarVisuals,
                public CarAi,
                public MessageHeld {
  public:
    static constexpr std::string_view kName = "obj_car";

    // ---- set by Race_controller right after creation (creation values in brackets) ----
    // bana [the editor's lane], bit [0], spar [SPAR_LEFT], ps_movd [0]: CarTrackPlace
    int lap = 1;                // lap counter [1]
    int Player = 1;             // 1 = driven by this device's player [1]
    int Ai = 0;                 // racer number: the car's id in messages and results [0]
    int networkcar = 0;         // 1 = remote car [0]
    int bil_nummrering = 0;     // row the ranking skips as the car itself [0]
    std::string spelar_namn;    // name plate text [""]
    int spar_prev = SPAR_LEFT;  // row of the previous step [= spar]
    double topspeed = 1, ax = 1, brake = 1, grip = 1;  // car figures [1 each]

    // ---- motion ----
    double hastighet = 0;       // speed along the row, never below 0
    double gas = 0;             // throttle target 0..1: aims at gas x topspeed
    int gasar = 0;              // 1 accelerating toward the target, 0 braking (brake lights)
    double slide = 0;           // drift angle in degrees (while flying: spin per step)
    double rail_slide = 0;      // the same while rubbing a guard rail on an outer slot
    double slingshot = 0;       // slide carried into the next piece
    double slingforce = 0;      // per-step release of the slingshot in a turn
    double rails = RAILS_NONE;  // rail factor of the last turn piece
    int vilket_spar = VILKET_SPAR_NONE;                 // entry of turn_maxh for the current piece
    std::array<double, TURN_MAXH_ENTRIES> turn_maxh{};  // cornering limits (car_speed.cpp)
    double temp_angle = 0;                              // drawn angle of the previous step
    int p = 0;                // 1 once the lane-change decision was taken on this piece
    int byt = 0;              // lane-change request
    int last_lap = 1;         // lap arming flag
    int finish = 0;           // 1 = finished
    int finish_resulted = 0;  // 1 = its final place was already given
    int crash = CRASH_ON_TRACK;
    int invincible = 0;              // 1 = takes part in no car-to-car collision
    int stilla = 0;                  // standing still: no collisions; the throttle ends it
    std::int64_t car_packet_nr = 0;  // sequence number of the car's state messages
    int slow_packets = 0;            // remote car: steps without an applied state
    int nopacket = 0;                // remote car: 1 from the movement until a state is applied

    // ---- kinds of car ----
    bool is_remote() const { return networkcar == 1; }
    bool is_player() const { return Player == 1; }
    // Driven on this device: the player's car or a computer car here.
    bool driven_here() const { return networkcar != 1; }
    // A computer car on this device.
    bool is_computer() const { return Player == 0 && networkcar == 0; }

    // ---- helpers the parts of the car share ----
    // Not frozen: the message box is closed or the race is a network race.
    bool not_frozen() const;
    // Running: in its slot, the race started or the car is remote, and not frozen.
    bool running() const;
    // The piece the car is on (bi[bana, bit]), nullptr when that names no piece.
    const obj_bitar* piece() const;
    // Points of row `spar` of the car's piece (0 without a piece).
    int row_points() const;
    // The car's length: the width of its picture (0 without one).
    double car_length() const;
    // Makes the car fully opaque and ends a set `stilla` (a throttle touch or the up key).
    void end_stilla();

    // ---- events ----
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;
    void on_room_end() override;
    void on_key_pressed(KeyPress& k) override;
    void on_key_released(Key k) override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(bana, bit, spar, ps_movd, lap, Player, Ai, networkcar, bil_nummrering, spelar_namn,
              spar_prev, topspeed, ax, brake, grip, hastighet, gas, gasar, slide, rail_slide,
              slingshot, slingforce, rails, vilket_spar, turn_maxh, temp_angle, p, byt, last_lap,
              finish, finish_resulted, crash, invincible, stilla, car_packet_nr, slow_packets,
              nopacket, x_ahead, y_ahead, x_framot, y_framot, bit_framot, spar_framot, bana_framot,
              temp_speed)

  protected:
    // The message box: a car's crash state decides whether its stored flight speed is still good.
    int held_motion_state() const override { return crash; }
    // Silences the engine while the box is open (each car's update sets its gain again).
    void message_opened(bool sound_on) override;
};

}  // namespace sr
