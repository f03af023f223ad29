/*
 * Sets an arrow drifting left at a random speed with a size to match, sharing the cubes' scale and
 * off-screen test.
 */
#include "menu/obj_meny_pil.hpp"

#include "menu/menu_art.hpp"
#include "menu/menu_game.hpp"
#include "menu/obj_meny_kuber.hpp"

namespace sr {

void obj_meny_pil::on_create() {
    sprite_index = draw().sprite_id(SPR_MENY_PIL);
    depth = 100;
    image_index = 0;
    image_speed = 0;
    speed = rt().random().range(2, 7);
    direction = 180;
    // Above speed 6 the divisor's floor of 1 keeps the scale positive.
    image_xscale = image_yscale = meny_decoration_scale(speed);
}

void obj_meny_pil::on_step() {
    if (meny_decoration_gone(*this)) world().destroy(*this);
}

}  // namespace sr
