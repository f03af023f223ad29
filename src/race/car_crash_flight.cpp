// The crash flight (CRASH_OFF_TRACK) and the glide back to the slot (CRASH_RETURNING).
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/collision.hpp"
#include "engine/real.hpp"
#include "engine/runtime.hpp"
#include "race/car_crash.hpp"
#include "race/car_visuals.hpp"
#include "race/obj_bilskugga.hpp"
#include "race/obj_car.hpp"
#include "race/race_game.hpp"
#include "track/obj_bitar.hpp"
#include "track/passage.hpp"
#include "track/scenery_objects.hpp"

namespace sr {

namespace {

// The puff of a flight over bare ground, by the track's `ground`.
constexpr std::array<Color, 4> kGroundDust = {
    rgb(0, 128, 0),      // 0 green
    rgb(115, 115, 12),   // 1
    rgb(168, 140, 83),   // 2
    rgb(128, 128, 128),  // 3 grey
};

Color ground_dust(int ground) {
    const auto k = ground >= 0 && ground < static_cast<int>(kGroundDust.size()) ? ground : 0;
    return kGroundDust[static_cast<std::size_t>(k)];
}

void lose_speed(obj_car& car, double amount) {
    car.speed = std::max(0.0, car.speed - amount);
}

template <class T>
bool overlaps(const obj_car& car) {
    return place_meeting<T>(car, car.x, car.y) != nullptr;
}

// Graphics Med and Low: the solid scenery that became tiles, known by its stored positions.
void stored_scenery(obj_car& car) {
    const RaceScope& gl = car.g();
    if (car.crash_check == 0 && gl.Editor == 0) {
        const int n = std::min<int>(
            gl.OBJ_NR, static_cast<int>(std::min(gl.OBJ_POSX.size(), gl.OBJ_POSY.size())));
        for (int k = 0; k < n; ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (scr_collision(car.x - CRASH_STORED_HALF, car.x + CRASH_STORED_HALF,
                              car.y - CRASH_STORED_HALF, car.y + CRASH_STORED_HALF, gl.OBJ_POSX[i],
                              gl.OBJ_POSY[i]) == 1)
                lose_speed(car, CRASH_STORED_LOSS);
        }
        car.crash_check = CRASH_CHECK_EVERY;
    }
    car.crash_check -= 1;
}

// Graphics High: the scenery objects themselves, each kind counted once a step.
void scenery_objects(obj_car& car) {
    const bool trees[] = {overlaps<obj_tree1>(car), overlaps<obj_tree2>(car),
                          overlaps<obj_tree3>(car), overlaps<obj_tree4>(car),
                          overlaps<obj_tree5>(car), overlaps<obj_tree6>(car)};
    for (bool t : trees)
        if (t) lose_speed(car, CRASH_TREE_LOSS);
    if (overlaps<obj_tyrewall>(car)) lose_speed(car, CRASH_WALL_LOSS);
    if (overlaps<obj_staket>(car)) lose_speed(car, CRASH_WALL_LOSS);
}

// Dust: the cover the car flies over, or a puff in the colour of the ground.
void dust(obj_car& car) {
    car_particles_ensure(car);
    if (overlaps<obj_mark1>(car))
        scr_smoke_effect(car, car.grass_smoke);
    else if (overlaps<obj_mark2>(car))
        scr_smoke_effect(car, car.sand_smoke);
    else if (overlaps<obj_mark3>(car))
        scr_smoke_effect(car, car.smoke);
    else
        car.rt().particles().effect(EffectKind::Smoke, car.x, car.y, ground_dust(car.g().ground));
}

// The piece the glide aims at: the car's piece, or piece 0 for a number past the lane's end.
const obj_bitar* slot_piece(const obj_car& car) {
    const obj_bitar* piece = lane_piece(car.game(), car.bana, car.bit);
    return piece ? piece : lane_piece(car.game(), car.bana, 0);
}

void begin_return(obj_car& car) {
    car.crash = CRASH_RETURNING;
    car.hastighet = 0;
    car.slide = 0;
    car.slingshot = 0;
    car.slingforce = 0;
    car_ghost_looks(car);
    if (const obj_bitar* piece = slot_piece(car)) {
        const int n = piece->row_count(car.spar);
        if (car.ps_movd >= n) car.ps_movd = std::max(0, n - 1);
    }
    car.dist = car_box_distance(car);
    car.rotspeed = car.dist > 0 ? (car.image_angle - car.crash_angle) / car.dist : 0;
}

void fly(obj_car& car) {
    if (car.g().graphic_level > GRAPHICS_HIGH) stored_scenery(car);
    if (rail_parent* rail = knockable_rail(car, CRASH_RAIL_RADIUS_FLIGHT)) knock_rail(car, *rail);
    if (car.g().graphic_level == GRAPHICS_HIGH) scenery_objects(car);
    dust(car);
    car.image_angle += car.slide;
    if (car.speed > 0) {
        const double by = CRASH_SPIN_SETTLE / car.speed;
        car.slide = car.slide > 0 ? std::max(0.0, car.slide - by) : std::min(0.0, car.slide + by);
    }
    car.speed -= car.grip;
    if (car.speed < 0) {
        car.speed = 0;
        car.slide = 0;
    }
    if (car.speed == 0 && car.resettimer == 0) begin_return(car);
}

// A running car on the slot point keeps a car gliding back off it; a crashed or finished one
// does not.
bool slot_taken(const obj_car& car) {
    for (obj_car* other : place_all<obj_car>(car, car.x, car.y))
        if (other->crash == CRASH_ON_TRACK && other->finish == 0) return true;
    return false;
}

void glide_back(obj_car& car) {
    double px = 0, py = 0;
    if (!car_slot_point(car, px, py)) {
        // No row to go back to (only a malformed state puts a car there): it drops in where it is.
        px = car.x;
        py = car.y;
    }
    const double d = car_box_distance(car);
    if (d > car.dist / RETURN_FAR_PART)
        car.resetspeed = std::min(RETURN_SPEED_MAX, car.resetspeed + 1);
    else if (d < car.dist / RETURN_NEAR_PART)
        car.resetspeed = std::max(RETURN_SPEED_MIN, car.resetspeed - 1);
    if (car.resetspeed <= 0) car.resetspeed = 1;
    car.move_towards_point(px, py, car.resetspeed);
    if (car.image_angle < car.crash_angle - RETURN_TURN_STOP ||
        car.image_angle > car.crash_angle + RETURN_TURN_STOP)
        car.image_angle -= car.rotspeed * car.resetspeed;
    if (real_le(std::fabs(car.x - px), RETURN_ARRIVE) &&
        real_le(std::fabs(car.y - py), RETURN_ARRIVE)) {
        car.speed = 0;
        // A remote car waits here for its owner's crash-reset message.
        if (!car.driven_here() || slot_taken(car)) return;
        car.crash = CRASH_ON_TRACK;
        scr_send_crash_reset(car);
        if (car.finish == 0) car_back_in_slot_looks(car);
    }
}

void shadow_alpha(obj_car& car, double alpha) {
    if (auto* shadow = car.world().get<obj_bilskugga>(car.skugga)) shadow->image_alpha = alpha;
}

}  // namespace

bool car_slot_point(const obj_car& car, double& px, double& py) {
    const obj_bitar* piece = slot_piece(car);
    if (!piece) return false;
    const int n = piece->row_count(car.spar);
    const auto row = static_cast<std::size_t>(car.spar);
    if (n <= 0 || piece->pty[row].size() < static_cast<std::size_t>(n)) return false;
    const double at = std::isfinite(car.ps_movd) ? std::floor(car.ps_movd) : 0;
    const int i = static_cast<int>(std::clamp(at, 0.0, static_cast<double>(n - 1)));
    px = piece->ptx[row][static_cast<std::size_t>(i)];
    py = piece->pty[row][static_cast<std::size_t>(i)];
    return true;
}

double car_box_distance(const obj_car& car) {
    double px = 0, py = 0;
    if (!car_slot_point(car, px, py)) return 0;
    const Box b = instance_box(car.rt().assets(), car);
    const double dx = std::max({0.0, b.left - px, px - b.right});
    const double dy = std::max({0.0, b.top - py, py - b.bottom});
    return std::hypot(dx, dy);
}

void car_ghost_looks(obj_car& car) {
    car.image_alpha = CAR_ALPHA_GHOST;
    shadow_alpha(car, SHADOW_ALPHA_GHOST);
}

void car_back_in_slot_looks(obj_car& car) {
    car.image_alpha = 1;
    shadow_alpha(car, SHADOW_ALPHA);
}

void car_crash_step(obj_car& car) {
    if (!car.not_frozen()) return;
    if (car.crash == CRASH_OFF_TRACK)
        fly(car);
    else if (car.crash == CRASH_RETURNING)
        glide_back(car);
}

}  // namespace sr
