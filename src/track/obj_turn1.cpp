#include "track/obj_turn1.hpp"

#include "track/headings.hpp"

namespace sr {

void obj_turn1::build_rows() {
    // The rotation angle, brought into 0..359, picks the geometry; a stored `grad` gives way.
    grad = normalize_heading(image_angle);
    set_rows(hairpin_rows(way, x, y, grad));
}

}  // namespace sr
