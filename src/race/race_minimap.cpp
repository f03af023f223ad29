/*
 * Draws the minimap at the right edge of the view, scaling room coordinates to the size of the
 * track picture.
 */
#include "race/race_minimap.hpp"

#include "race/Race_controller.hpp"
#include "race/obj_car.hpp"
#include "race/race_game.hpp"

namespace sr {

namespace {

constexpr std::string_view MINIMAP_BACK = "spr_race_minimap_back";
constexpr std::string_view MINIMAP_DOT = "spr_race_minimap_dot";

}  // namespace

int minimap_dot_frame(const obj_car& car) {
    // The name plate is tested first, so a car that has one gets the named dot whatever its
    // `Player` holds.
    if (!car.spelar_namn.empty()) return MINIMAP_DOT_NAMED;
    return car.Player == 0 ? MINIMAP_DOT_COMPUTER : MINIMAP_DOT_PLAYER;
}

double minimap_dot_x(const Race_controller& rc, double car_x) {
    // The picture's right edge lies at `wv`. With a room 4000 wide, `map_w` 200 and `wv` 800, a
    // car at 1000 lands at 50 + 800 - 200 = 650.
    return car_x / rc.world().room().width * rc.map_w + rc.wv - rc.map_w;
}

double minimap_dot_y(const Race_controller& rc, double car_y) {
    return car_y / rc.world().room().height * rc.map_h;
}

void race_minimap_draw(Race_controller& rc, double alpha) {
    Draw& d = rc.draw();
    d.sprite_ext(d.sprite_id(MINIMAP_BACK), 0, rc.wv, 0, 1, 1, 0, C_WHITE, alpha);
    d.sprite_ext(rc.minimap_spr, 0, rc.wv - rc.map_w, 0, 1, 1, 0, C_WHITE, alpha);
    const SpriteId dot = d.sprite_id(MINIMAP_DOT);
    for (int row = 0; row < MAX_RACERS; ++row) {
        const obj_car* car = rc.car_of(row);
        if (!car) continue;
        d.sprite_ext(dot, minimap_dot_frame(*car), minimap_dot_x(rc, car->x),
                     minimap_dot_y(rc, car->y), 1, 1, 0, C_WHITE, alpha);
    }
}

}  // namespace sr
