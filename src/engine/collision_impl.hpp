/*
 * Each query template walks the world's instances of T in the order each<T>() yields them and
 * tests them against a placed shape, a point, a circle or a rectangle. Single-result queries stop
 * at the first hit and give nullptr without one, while the _all forms gather every hit. Point and
 * circle queries run the cheap may_reach test before building a shape.
 */
#pragma once
#include "engine/instance.hpp"
#include "engine/runtime.hpp"

namespace sr {

template <class T>
T* place_meeting(const Instance& self, double x, double y) {
    const Assets& a = self.rt().assets();
    const Shape me = instance_shape_at(a, self, x, y);
    // A self without a usable mask, or with a zero scale, meets nothing, so the walk is skipped.
    if (!me.valid()) return nullptr;
    for (T& o : self.world().template each<T>()) {
        // Self stands elsewhere than (x, y) during the test, so without this it could meet its own
        // shape.
        if (&o == &self) continue;
        if (shapes_meet(me, instance_shape(a, o))) return &o;
    }
    return nullptr;
}

template <class T>
std::vector<T*> place_all(const Instance& self, double x, double y) {
    std::vector<T*> out;
    const Assets& a = self.rt().assets();
    const Shape me = instance_shape_at(a, self, x, y);
    if (!me.valid()) return out;
    for (T& o : self.world().template each<T>()) {
        if (&o == &self) continue;
        if (shapes_meet(me, instance_shape(a, o))) out.push_back(&o);
    }
    return out;
}

template <class T>
T* collision_point(World& w, double px, double py, const Instance* except) {
    const Assets& a = w.rt().assets();
    for (T& o : w.each<T>()) {
        // Radius 0 turns the circle test into a point test.
        if (&o == except || !may_reach(a, o, px, py, 0)) continue;
        if (shape_meets_point(instance_shape(a, o), px, py)) return &o;
    }
    return nullptr;
}

template <class T>
std::vector<T*> collision_point_all(World& w, double px, double py, const Instance* except) {
    std::vector<T*> out;
    const Assets& a = w.rt().assets();
    for (T& o : w.each<T>()) {
        if (&o == except || !may_reach(a, o, px, py, 0)) continue;
        if (shape_meets_point(instance_shape(a, o), px, py)) out.push_back(&o);
    }
    return out;
}

template <class T>
T* collision_circle(World& w, double cx, double cy, double r, const Instance* except) {
    const Assets& a = w.rt().assets();
    for (T& o : w.each<T>()) {
        if (&o == except || !may_reach(a, o, cx, cy, r)) continue;
        if (shape_meets_circle(instance_shape(a, o), cx, cy, r)) return &o;
    }
    return nullptr;
}

template <class T>
T* collision_rectangle(World& w, double x1, double y1, double x2, double y2,
                       const Instance* except) {
    const Assets& a = w.rt().assets();
    for (T& o : w.each<T>()) {
        // No may_reach here, as that test takes a circle; each candidate's shape is built.
        if (&o == except) continue;
        if (shape_meets_rect(instance_shape(a, o), x1, y1, x2, y2)) return &o;
    }
    return nullptr;
}

}  // namespace sr
