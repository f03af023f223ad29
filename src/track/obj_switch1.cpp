/*
 * Takes the crossover's rows from crossover_rows for its origin and `grad`.
 */
#include "track/obj_switch1.hpp"

namespace sr {

void obj_switch1::build_rows() {
    set_rows(crossover_rows(x, y, grad));
}

}  // namespace sr
