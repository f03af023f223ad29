#pragma once
// Collision shapes: an instance's shape is the mask of its sprite's current frame (or of its
// mask_index sprite), placed at its position through its origin, rotation and x/y scale (negative
// scale mirrors). Precise masks test pixels; box masks test their bounding box. Shapes meet when a
// pixel centre of the world lies inside both.
#include <vector>

#include "engine/world.hpp"
#include "platform/assets.hpp"

namespace sr {

class Instance;

struct Box {
    double left = 0, top = 0, right = -1, bottom = -1;  // world coordinates; right/bottom included
    bool empty() const { return right < left || bottom < top; }
    bool overlaps(const Box& o) const {
        return !empty() && !o.empty() && left <= o.right && o.left <= right && top <= o.bottom &&
               o.top <= bottom;
    }
    bool contains(double px, double py) const {
        return px >= left && px <= right && py >= top && py <= bottom;
    }
};

// The placed shape of an instance (position and transform resolved), for repeated tests.
struct Shape {
    const Mask* mask = nullptr;
    double x = 0, y = 0;          // where the origin lies in the world
    double xorig = 0, yorig = 0;  // origin in the frame
    double xscale = 1, yscale = 1;
    double cosa = 1, sina = 0;  // of the rotation
    Box box;                    // world box of the solid part
    bool valid() const { return mask != nullptr && !mask->empty() && xscale != 0 && yscale != 0; }
    // Is the world point inside the shape?
    bool contains(double px, double py) const;
};

// The shape of an instance as it stands, or as it would stand at (at_x, at_y).
Shape instance_shape(const Assets& assets, const Instance& inst);
Shape instance_shape_at(const Assets& assets, const Instance& inst, double at_x, double at_y);
// The world box of an instance's shape; a point box at its position when it has no shape.
Box instance_box(const Assets& assets, const Instance& inst);

// Could the instance's shape, at any rotation, touch the circle of radius r around (cx, cy)? A
// cheap test on its position and the size of its sprite's frame (no trigonometry), made before
// placing a shape: false means the shapes cannot meet; true means they may. An instance without a
// usable sprite or with a scale or position that is not finite gives true (the full test decides).
bool may_reach(const Assets& assets, const Instance& inst, double cx, double cy, double r);

bool shapes_meet(const Shape& a, const Shape& b);
bool instances_meet(const Assets& assets, const Instance& a, const Instance& b);
bool shape_meets_point(const Shape& s, double px, double py);
bool shape_meets_circle(const Shape& s, double cx, double cy, double r);
bool shape_meets_rect(const Shape& s, double x1, double y1, double x2, double y2);

// ---- queries against every active instance of a kind or family T ----

// The first T (in creation order) that self's shape meets when self stands at (x, y).
template <class T>
T* place_meeting(const Instance& self, double x, double y);
// Every T that self's shape meets at (x, y).
template <class T>
std::vector<T*> place_all(const Instance& self, double x, double y);
// The first T whose shape contains the point; `except` is left out.
template <class T>
T* collision_point(World& w, double px, double py, const Instance* except = nullptr);
template <class T>
T* collision_circle(World& w, double cx, double cy, double r, const Instance* except = nullptr);
template <class T>
T* collision_rectangle(World& w, double x1, double y1, double x2, double y2,
                       const Instance* except = nullptr);
template <class T>
std::vector<T*> collision_point_all(World& w, double px, double py,
                                    const Instance* except = nullptr);

}  // namespace sr

#include "engine/collision_impl.hpp"
