// How the player's car leads the view: centred midway between the car and the point 200 points
// ahead on its path, a camera point gliding over when a lane change makes that point jump, the
// view widening while the car drives and narrowing while it is off the track, and the scenery
// far outside the view switched off at graphics High.
#include "engine/real.hpp"
#include "engine/runtime.hpp"
#include "race/Race_controller.hpp"
#include "race/car_lane_change.hpp"
#include "race/car_visuals.hpp"
#include "race/car_visuals_constants.hpp"
#include "race/car_visuals_parts.hpp"
#include "race/obj_car.hpp"
#include "race/obj_kamera.hpp"
#include "race/race_game.hpp"
#include "track/lookahead.hpp"
#include "track/obj_bitar.hpp"
#include "track/obj_natur_parent.hpp"
#include "track/obj_skugga.hpp"

namespace sr {

namespace {

void centre_view(View& v, double cx, double cy) {
    v.x = cx - v.w / 2;
    v.y = cy - v.h / 2;
}

void zoom_to(View& v, int zoomen) {
    v.w = VIEW_BASE_W + ZOOM_STEP_W * zoomen;
    v.h = VIEW_BASE_H + ZOOM_STEP_H * zoomen;
}

bool leads_view(const obj_car& car) {
    return car.is_player() && car.finish == 0 && car.not_frozen() && !car.free_camera_seen;
}

// A lane change on a switch piece: the look-ahead point is about to jump.
bool lane_changed_on_switch(const obj_car& car) {
    if (car.spar == car.spar_prev || car.camera_created != 0) return false;
    const obj_bitar* piece = car.piece();
    return piece && is_switch_piece(piece->index);
}

}  // namespace

bool editor_open(const RaceGame& game) {
    return game.g.Editor != 0 || game.world().first_named(EDITOR_CONTROLLER_KIND) != nullptr;
}

bool free_camera_exists(const RaceGame& game) {
    return game.world().first_named(FREE_CAMERA_KIND) != nullptr;
}

const obj_car* players_car(const RaceGame& game) {
    for (const obj_car& c : game.world().each<obj_car>())
        if (c.is_player()) return &c;
    return nullptr;
}

bool free_camera_seen(const obj_car& car) {
    if (car.is_player()) return car.free_camera_seen;
    const obj_car* player = players_car(car.game());
    return player && player->free_camera_seen;
}

void car_camera_step(obj_car& car) {
    if (!leads_view(car)) return;
    World& w = car.world();
    View& v = car.rt().view();
    if (lane_changed_on_switch(car) && w.count<obj_kamera>() == 0) {
        w.create<obj_kamera>(car.x_ahead, car.y_ahead);
        car.camera_created = 1;
    }
    RaceScope& gl = car.g();
    gl.prev_xview = v.x;
    gl.prev_yview = v.y;
    scr_xahead(car, CAMERA_AHEAD);
    if (obj_kamera* k = w.first<obj_kamera>()) {
        const double pace = car.crash == CRASH_ON_TRACK ? CAMERA_POINT_PACE * car.hastighet
                                                        : car.speed / CAMERA_POINT_FLIGHT;
        centre_view(v, (car.x + k->x) / 2, (car.y + k->y) / 2);
        k->move_towards_point(car.x_ahead, car.y_ahead, pace);
        if (real_le(point_distance(k->x, k->y, car.x_ahead, car.y_ahead),
                    CAMERA_POINT_PACE * car.hastighet / 2))
            w.destroy(*k);
    } else {
        centre_view(v, (car.x + car.x_ahead) / 2, (car.y + car.y_ahead) / 2);
    }
    car.spar_prev = car.spar;
}

void car_zoom_step(obj_car& car) {
    if (!car.is_player() || !car.not_frozen()) return;
    const RaceScope& gl = car.g();
    if (gl.GO != 1 || car.finish != 0) return;
    View& v = car.rt().view();
    if (car.crash == CRASH_ON_TRACK && car.hastighet > 0 && car.zoomen < ZOOM_MAX) {
        zoom_to(v, car.zoomen);
        car.zoomen += 1;
    } else if (car.crash != CRASH_ON_TRACK && car.zoomen > 0) {
        zoom_to(v, car.zoomen);
        car.zoomen -= 1;
    }
}

void car_culling_step(obj_car& car) {
    if (!car.is_player() || car.g().graphic_level != GRAPHICS_HIGH || !car.not_frozen() ||
        car.g().Editor != 0 || car.free_camera_seen)
        return;
    if (car.update == 0) {
        // (The editor controller is looked for by name only when the culling is due.)
        if (editor_open(car.game())) return;
        World& w = car.world();
        const View& v = car.rt().view();
        w.deactivate_kind<obj_natur_parent>();
        w.deactivate_kind<obj_skugga>();
        w.activate_region(v.x - CULL_MARGIN_X, v.y - CULL_MARGIN_Y, v.w + 2 * CULL_MARGIN_X,
                          v.h + 2 * CULL_MARGIN_Y);
        car.update = CULL_EVERY;
    }
    car.update -= 1;
}

}  // namespace sr
