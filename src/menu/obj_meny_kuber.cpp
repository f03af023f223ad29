/*
 * Gives a new cube a random speed, angle and turn, then rotates it until it has drifted off the
 * left side and is destroyed. The scale and off-screen helpers also serve the arrows, so changing
 * them alters both kinds.
 */
#include "menu/obj_meny_kuber.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "menu/menu_art.hpp"
#include "menu/menu_game.hpp"

namespace sr {

namespace {

constexpr double kDepth = 100;  // behind everything the menu draws
constexpr double kMoveLeft = 180;

}  // namespace

double meny_decoration_scale(double speed) {
    // The floor of 1 avoids a division by zero at speed 6: speed 2 gives 1/4, speed 4 gives 1/2,
    // speeds 5 and 6 give 1.
    return 1 / std::max(1.0, 6 - speed);
}

bool meny_decoration_gone(const Instance& self) {
    const SpriteInfo* info = self.rt().assets().sprite_info(self.sprite_index);
    // Without sprite info the width counts as 0, so the decoration goes as soon as x is negative.
    const double width = info ? info->width : 0;
    return self.x < -width;
}

void obj_meny_kuber::on_create() {
    Random& r = rt().random();
    sprite_index = draw().sprite_id(SPR_MENY_KUBER);
    depth = kDepth;
    image_index = 0;
    image_speed = 0;
    image_angle = static_cast<double>(r.whole(360));
    speed = r.range(2, 6);
    direction = kMoveLeft;
    rot_speed = r.uniform(1);
    if (r.one_in(21)) {
        image_index = 1;
        rot_speed = r.range(0.5, 2.5);
    }
    image_xscale = image_yscale = meny_decoration_scale(speed);
}

void obj_meny_kuber::on_step() {
    image_angle += rot_speed;
    if (meny_decoration_gone(*this)) world().destroy(*this);
}

void obj_meny_kuber::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
