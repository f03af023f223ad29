/*
 * Takes a guard rail through one cycle: at rest, knocked away, back home. The creation step stores
 * the home position and makes a debris particle type in the rail's tint, and the first update
 * applies the pose that the maker fills in after creation. From then on an update does nothing
 * until `paj` becomes 1, and timer 0 ends the knock.
 */
#include "track/rail_parent.hpp"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "track/track_game.hpp"

namespace sr {
namespace {

// Rail colours by `rail_colour`.
constexpr std::array<Color, 4> kRailColours{{
    {255, 255, 255},  // white
    {26, 136, 239},   // blue
    {255, 0, 0},      // red
    {255, 255, 0},    // yellow
}};

}  // namespace

Color rail_tint(int rail_colour) {
    if (rail_colour < 0 || rail_colour >= static_cast<int>(kRailColours.size())) return C_WHITE;
    return kRailColours[static_cast<std::size_t>(rail_colour)];
}

PartSystemId rail_debris_system(const TrackInstance& rail) {
    return rail.g().partsystem;
}

void rail_parent::on_create() {
    paj = 0;
    reseting = 0;
    posX = x;
    posY = y;
    paja_x = 0;
    paja_y = 0;
    initVariables = 1;
    image_speed = 0;
    // Dropping the four characters "obj_" gives the picture's name: obj_rail1 shows spr_rail1.
    sprite_index = rt().assets().sprite("spr_" + std::string(kind_name().substr(4)));
    image_blend = rail_tint(g().rail_colour);

    Particles& parts = rt().particles();
    raeck_bitar = parts.type_create();
    if (PartType* t = parts.type(raeck_bitar)) {
        t->shape = PartShape::Line;
        t->colors = 1;
        t->color[0] = image_blend;
        t->life_min = t->life_max = RAIL_RETURN_STEPS;
        t->size = {0.2, 0.3, 0, 0};
        t->orientation = {0, 359, 0, 5};
    }
}

void rail_parent::release_debris() {
    rt().particles().type_free(raeck_bitar);
    // Both room end and destruction come here, so the id is cleared to stop naming a type already
    // freed.
    raeck_bitar = NO_PARTTYPE;
}

void rail_parent::on_destroy() {
    release_debris();
}

void rail_parent::on_room_end() {
    release_debris();
}

void rail_parent::on_step() {
    if (initVariables == 1) {
        image_angle = img_ang;
        image_xscale = xscale;
        image_yscale = yscale;
        image_index = img_ind;
        image_speed = 0;
        initVariables = 0;
    }
    if (paj != 1) return;
    if (reseting == 0) {
        // The first step of this knock: debris flies off from the hit point along the knock.
        Particles& parts = rt().particles();
        if (PartType* t = parts.type(raeck_bitar)) {
            // Set before the slowing below, so debris of a knock at 30 gets 15 to 30.
            t->speed = {speed / 2, speed, -1, 0};
            t->direction = {direction - 30, direction + 30, 0, 0};
        }
        parts.burst(rail_debris_system(*this), raeck_bitar, paja_x, paja_y, RAIL_DEBRIS_COUNT);
        // While this stays 1, later steps neither shed debris again nor restart the timer.
        reseting = 1;
        set_timer(0, RAIL_RETURN_STEPS);
    }
    // A knock at 12 drops to 11 and is left there; one at 30 drops to 29 and, with a draw of 4,
    // becomes 9.5.
    if (speed > 0) speed = std::max(0.0, speed - 1);
    // A hard knock is tamed to a glide of a little under 10 px per step.
    if (speed > 11) speed = 10 - (rt().random().uniform(10) + 1) / 10;
}

void rail_parent::on_timer(int n) {
    if (n != 0) return;
    x = posX;
    y = posY;
    speed = 0;
    paj = 0;
    reseting = 0;
}

void rail_parent::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
