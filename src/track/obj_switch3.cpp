/*
 * Asks junction_rows for both sides, where obj_switch2 asks for one.
 */
#include "track/obj_switch3.hpp"

namespace sr {

void obj_switch3::build_rows() {
    set_rows(junction_rows(true, true, x, y, grad));
}

}  // namespace sr
