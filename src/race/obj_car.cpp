#include "race/obj_car.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/runtime.hpp"
#include "race/car_ai.hpp"
#include "race/car_collision.hpp"
#include "race/car_input.hpp"
#include "race/car_laps.hpp"
#include "race/car_motion.hpp"
#include "race/car_speed.hpp"
#include "race/car_state_message.hpp"
#include "race/race_game.hpp"
#include "track/obj_bitar.hpp"
#include "track/passage.hpp"

namespace sr {

// In a network race an open message box doesn't stop the cars, since the other devices drive on.
bool obj_car::not_frozen() const {
    return g().PAUSE == 0 || g().Networkplay != 0;
}

// A remote car doesn't wait for GO on this device; it still has to be in its slot.
bool obj_car::running() const {
    return crash == CRASH_ON_TRACK && (g().GO == 1 || is_remote()) && not_frozen();
}

// Looked up on every call, so the result follows bana and bit after a change of piece or lane.
const obj_bitar* obj_car::piece() const {
    return lane_piece(game(), bana, bit);
}

int obj_car::row_points() const {
    const obj_bitar* on = piece();
    return on ? on->row_count(spar) : 0;
}

double obj_car::car_length() const {
    const SpriteInfo* info = rt().assets().sprite_info(sprite_index);
    return info ? info->width : 0;
}

// Returns early so that the opacity of a car that isn't standing still is left as it is.
void obj_car::end_stilla() {
    if (stilla == 0) return;
    stilla = 0;
    image_alpha = 1;
}

void obj_car::on_create() {
    bana = g().lane;
    bit = 0;
    spar = SPAR_LEFT;
    ps_movd = 0;
    spar_prev = spar;
    turn_maxh = turn_maxh_table();
    image_speed = 0;
    // Waits one step because Race_controller sets the car's fields only after this event, in the
    // same step; the setup then finds the final values.
    set_timer(CAR_TIMER_SETUP, 1);
    set_timer(CAR_TIMER_STRAIGHT_GAS, AI_STRAIGHT_GAS_EVERY);
    // The handler captures this car and runs with the other one as its second argument.
    on_collision_with<obj_car>([this](obj_car& other) { car_touch(*this, other); });
}

void obj_car::on_timer(int n) {
    if (n == CAR_TIMER_SETUP)
        car_visuals_setup(*this);
    else if (n == CAR_TIMER_CRASH)
        car_crash_timer(*this);
    else if (n == CAR_TIMER_STRAIGHT_GAS)
        car_straight_gas_timer(*this);
}

void obj_car::on_step() {
    const RaceScope& gl = g();
    const bool free = not_frozen();
    // 1. A remote car accelerates whenever its owner's throttle is open.
    if (is_remote()) gasar = gas > 0 ? 1 : 0;
    // 2. The player's hands.
    if (is_player() && finish == 0 && gl.PAUSE == 0) car_player_input(*this);
    // 3. The computer driver of a computer car on this device.
    if (is_computer() && finish == 0 && gl.GO == 1 && free) car_ai_step(*this);
    // 4. and 5. Speed, cornering and movement, in the slot.
    if (running()) car_speed_step(*this);
    if (running()) car_move_step(*this);
    // 6. Off the slot: the flight and the return.
    if (free) car_crash_step(*this);
    // 7. The state goes to the other devices.
    if (driven_here() && gl.GO == 1) scr_send_car_state(*this);
    // 8. Laps and finishing.
    if (free) car_laps_step(*this);
    // 9. Shadow, camera, engine sound, zoom and culling.
    car_visuals_step(*this);
    // 10. A finished car coasts to a stop.
    if (free) car_coast_step(*this);
    // 11. What the motion blur reads.
    car_blur_inputs(*this);
}

void obj_car::on_draw() {
    car_draw(*this);
}

void obj_car::on_destroy() {
    car_visuals_release(*this);
}

// The room can end without destroying its cars: their engine sound must not play on.
void obj_car::on_room_end() {
    car_visuals_release(*this);
}

// Key events reach every car, so the test keeps computer and remote cars from reacting.
void obj_car::on_key_pressed(KeyPress& k) {
    if (is_player()) car_key_pressed(*this, k.key);
}

void obj_car::on_key_released(Key k) {
    if (is_player()) car_key_released(*this, k);
}

void obj_car::message_opened(bool sound_on) {
    // Only the gain changes; the emitter lives on, so the sound can come back. It is tested first
    // because it may not exist yet or any more.
    if (sound_on && motor_ljud == 1 && rt().audio().emitter_exists(sound_bil))
        rt().audio().emitter_gain(sound_bil, 0);
}

void obj_car::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
    // The parts of the car list their own fields.
    write_fields(out, static_cast<const CarCrash&>(*this));
    write_fields(out, static_cast<const CarVisuals&>(*this));
    write_fields(out, static_cast<const CarAi&>(*this));
}

}  // namespace sr
