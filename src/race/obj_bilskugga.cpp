/*
 * Sets the shadow's look once at creation: black, still, half opaque.
 */
#include "race/obj_bilskugga.hpp"

namespace sr {

void obj_bilskugga::on_create() {
    image_speed = 0;
    image_blend = C_BLACK;
    image_alpha = 0.5;
}

}  // namespace sr
