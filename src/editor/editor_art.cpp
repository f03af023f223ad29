/*
 * Hit-tests a world point against an instance's collision shape; an invalid shape is never hit.
 */
#include "editor/editor_art.hpp"

#include "engine/collision.hpp"
#include "engine/runtime.hpp"

namespace sr {

bool tap_on(const Instance& inst, double wx, double wy) {
    const Shape s = instance_shape(inst.rt().assets(), inst);
    return s.valid() && shape_meets_point(s, wx, wy);
}

}  // namespace sr
