#include "engine/collision.hpp"

#include <algorithm>
#include <cmath>

#include "engine/instance.hpp"
#include "engine/real.hpp"

namespace sr {
namespace {

// World point -> frame pixel coordinates of the shape.
inline void to_frame(const Shape& s, double px, double py, double& fx, double& fy) {
    const double dx = px - s.x, dy = py - s.y;
    const double lx = dx * s.cosa - dy * s.sina;
    const double ly = dx * s.sina + dy * s.cosa;
    fx = lx / s.xscale + s.xorig;
    fy = ly / s.yscale + s.yorig;
}

// Frame pixel coordinates -> world point.
inline void to_world(const Shape& s, double fx, double fy, double& wx, double& wy) {
    const double lx = (fx - s.xorig) * s.xscale, ly = (fy - s.yorig) * s.yscale;
    wx = s.x + lx * s.cosa + ly * s.sina;
    wy = s.y - lx * s.sina + ly * s.cosa;
}

Box world_box(const Shape& s) {
    const Mask& m = *s.mask;
    const double fx[4] = {double(m.left), double(m.right + 1), double(m.right + 1), double(m.left)};
    const double fy[4] = {double(m.top), double(m.top), double(m.bottom + 1), double(m.bottom + 1)};
    Box b{1e300, 1e300, -1e300, -1e300};
    for (int i = 0; i < 4; ++i) {
        double wx, wy;
        to_world(s, fx[i], fy[i], wx, wy);
        b.left = std::min(b.left, wx);
        b.right = std::max(b.right, wx);
        b.top = std::min(b.top, wy);
        b.bottom = std::max(b.bottom, wy);
    }
    return b;
}

bool axis_aligned_box(const Shape& s) {
    return s.mask->box && real_zero(s.sina);
}

Box intersect(const Box& a, const Box& b) {
    return Box{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
}

// The boxes the pixel walk takes: finite, at coordinates its whole-pixel counters hold, and small
// enough to walk. No shape of the game comes near (the play room is 4992 x 3008 px and its
// pictures far smaller); a box beyond them, of a shape thrown out of all reach by its position or
// scale, holds no pixel to test.
constexpr double kMaxPixelCoordinate = 1 << 30;
constexpr double kMaxPixelSide = 1 << 16;

bool walkable(const Box& b) {
    const auto in_reach = [](double v) {
        return v >= -kMaxPixelCoordinate && v <= kMaxPixelCoordinate;
    };
    return in_reach(b.left) && in_reach(b.right) && in_reach(b.top) && in_reach(b.bottom) &&
           b.right - b.left <= kMaxPixelSide && b.bottom - b.top <= kMaxPixelSide;
}

// Calls fn(cx, cy) for the centre of every whole pixel of the world whose centre lies inside box;
// stops when fn returns true. A box that is not walkable holds none.
template <class F>
bool any_pixel_centre(const Box& box, F fn) {
    if (!walkable(box)) return false;
    const long x0 = static_cast<long>(std::ceil(box.left - 0.5));
    const long x1 = static_cast<long>(std::floor(box.right - 0.5));
    const long y0 = static_cast<long>(std::ceil(box.top - 0.5));
    const long y1 = static_cast<long>(std::floor(box.bottom - 0.5));
    for (long j = y0; j <= y1; ++j) {
        const double cy = j + 0.5;
        if (cy >= box.bottom) continue;
        for (long i = x0; i <= x1; ++i) {
            const double cx = i + 0.5;
            if (cx >= box.right) continue;
            if (fn(cx, cy)) return true;
        }
    }
    return false;
}

// Whether a box holds the centre of a whole pixel: the test every shape test samples at, so boxes
// whose edges meet at a fraction of a pixel (parallel pieces laid along a diagonal) stay apart.
bool holds_pixel_centre(const Box& b) {
    return std::ceil(b.left - 0.5) + 0.5 < b.right && std::ceil(b.top - 0.5) + 0.5 < b.bottom;
}

// The cell of a mask's row or column (of `cells` cells) that a frame coordinate falls in, held
// to -1..cells (one before the first, one past the last): a shape scaled down to next to nothing
// puts a nearby circle at frame coordinates no int holds.
int cell_at_or_beyond(double frame_coordinate, int cells) {
    const double c = std::floor(frame_coordinate / Mask::CELL);
    return static_cast<int>(std::clamp(c, -1.0, static_cast<double>(cells)));
}

// Strict overlap of two continuous boxes (touching edges do not overlap).
bool boxes_overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

bool Shape::contains(double px, double py) const {
    if (!valid()) return false;
    if (px < box.left || px >= box.right || py < box.top || py >= box.bottom) return false;
    double fx, fy;
    to_frame(*this, px, py, fx, fy);
    // Outside the frame (or not a number, for a shape placed beyond all reach): no pixel of it.
    if (!(fx >= 0 && fx < mask->width && fy >= 0 && fy < mask->height)) return false;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    return mask->at(ix, iy);
}

Shape instance_shape_at(const Assets& assets, const Instance& inst, double at_x, double at_y) {
    Shape s;
    const SpriteId id = inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index;
    const SpriteInfo* info = assets.sprite_info(id);
    if (!info || info->mask_count() == 0) return s;
    int frame = 0;
    if (info->mask_count() > 1 && std::isfinite(inst.image_index)) {
        const long n = info->mask_count();
        double f = std::fmod(std::floor(inst.image_index), static_cast<double>(n));
        if (f < 0) f += static_cast<double>(n);
        frame = static_cast<int>(f);
    }
    s.mask = info->mask(frame);
    s.x = at_x;
    s.y = at_y;
    s.xorig = info->xorig;
    s.yorig = info->yorig;
    s.xscale = inst.image_xscale;
    s.yscale = inst.image_yscale;
    const double a = deg_to_rad(inst.image_angle);
    s.cosa = std::cos(a);
    s.sina = std::sin(a);
    if (real_zero(s.sina)) s.sina = 0;
    if (real_zero(s.cosa)) s.cosa = 0;
    if (s.valid()) s.box = world_box(s);
    return s;
}

Shape instance_shape(const Assets& assets, const Instance& inst) {
    return instance_shape_at(assets, inst, inst.x, inst.y);
}

namespace {

// How far from its position the instance's shape can reach at any rotation: the farthest corner
// of its frame from the origin, scaled, and a pixel of slack for the sampling at pixel centres.
// Negative when unknown (no usable sprite, or a value that is not finite).
double reach_of(const Assets& assets, const Instance& inst) {
    const SpriteId id = inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index;
    const SpriteInfo* info = assets.sprite_info(id);
    if (!info || info->mask_count() == 0) return -1;
    const double reach = info->reach(inst.image_xscale, inst.image_yscale) + 1;
    return std::isfinite(reach) && std::isfinite(inst.x) && std::isfinite(inst.y) ? reach : -1;
}

bool within(double ax, double ay, double bx, double by, double dist) {
    const double ex = ax - bx, ey = ay - by;
    const double d2 = ex * ex + ey * ey;
    return !std::isfinite(d2) || d2 <= dist * dist;
}

}  // namespace

bool may_reach(const Assets& assets, const Instance& inst, double cx, double cy, double r) {
    const double reach = reach_of(assets, inst);
    return reach < 0 || within(inst.x, inst.y, cx, cy, reach + r);
}

Box instance_box(const Assets& assets, const Instance& inst) {
    Shape s = instance_shape(assets, inst);
    if (s.valid()) return s.box;
    return Box{inst.x, inst.y, inst.x, inst.y};
}

bool shapes_meet(const Shape& a, const Shape& b) {
    if (!a.valid() || !b.valid() || !boxes_overlap(a.box, b.box)) return false;
    const Box both = intersect(a.box, b.box);
    if (axis_aligned_box(a) && axis_aligned_box(b)) return holds_pixel_centre(both);
    return any_pixel_centre(
        both, [&](double cx, double cy) { return a.contains(cx, cy) && b.contains(cx, cy); });
}

bool instances_meet(const Assets& assets, const Instance& a, const Instance& b) {
    const double ra = reach_of(assets, a), rb = reach_of(assets, b);
    if (ra >= 0 && rb >= 0 && !within(a.x, a.y, b.x, b.y, ra + rb)) return false;
    return shapes_meet(instance_shape(assets, a), instance_shape(assets, b));
}

bool shape_meets_point(const Shape& s, double px, double py) {
    return s.contains(px, py);
}

bool shape_meets_circle(const Shape& s, double cx, double cy, double r) {
    if (!s.valid()) return false;
    if (r <= 0.5) return s.contains(cx, cy);
    // Half a pixel wider than the circle, so a pixel centre on its rim at the box's far edges is
    // still sampled (the distance test below decides).
    const Box cb{cx - r - 0.5, cy - r - 0.5, cx + r + 0.5, cy + r + 0.5};
    if (!walkable(cb) || !boxes_overlap(s.box, cb)) return false;
    if (s.contains(cx, cy)) return true;
    // The distance from the centre to the mask's solid rectangle, measured in the world along the
    // frame's turned axes: a circle that stays clear of it (with a pixel of slack for the sampling
    // at pixel centres) cannot meet the shape, whatever the box of a turned shape says.
    {
        double fx, fy;
        to_frame(s, cx, cy, fx, fy);
        const Mask& m = *s.mask;
        const double gx = std::max({m.left - fx, 0.0, fx - (m.right + 1)}) * std::fabs(s.xscale);
        const double gy = std::max({m.top - fy, 0.0, fy - (m.bottom + 1)}) * std::fabs(s.yscale);
        const double reach = r + 1;
        if (gx * gx + gy * gy > reach * reach) return false;
        // The same test on each solid cell the circle's frame-space box covers: a sparse mask (a
        // curved rail in a square frame) is passed over without sampling where it has nothing.
        if (!m.cells.empty()) {
            const double ax = std::fabs(s.xscale), ay = std::fabs(s.yscale);
            const double rx = reach / ax, ry = reach / ay;
            const int cx0 = std::max(0, cell_at_or_beyond(fx - rx, m.cells_x));
            const int cy0 = std::max(0, cell_at_or_beyond(fy - ry, m.cells_y));
            const int cx1 = std::min(m.cells_x - 1, cell_at_or_beyond(fx + rx, m.cells_x));
            const int cy1 = std::min(m.cells_y - 1, cell_at_or_beyond(fy + ry, m.cells_y));
            bool near = false;
            for (int j = cy0; j <= cy1 && !near; ++j)
                for (int i = cx0; i <= cx1 && !near; ++i) {
                    if (!m.cell_at(i, j)) continue;
                    const double l = i * Mask::CELL, t = j * Mask::CELL;
                    const double hx = std::max({l - fx, 0.0, fx - (l + Mask::CELL)}) * ax;
                    const double hy = std::max({t - fy, 0.0, fy - (t + Mask::CELL)}) * ay;
                    near = hx * hx + hy * hy <= reach * reach;
                }
            if (!near) return false;
        }
    }
    const double r2 = r * r;
    return any_pixel_centre(intersect(s.box, cb), [&](double px, double py) {
        const double dx = px - cx, dy = py - cy;
        return dx * dx + dy * dy <= r2 && s.contains(px, py);
    });
}

bool shape_meets_rect(const Shape& s, double x1, double y1, double x2, double y2) {
    if (!s.valid()) return false;
    const Box rb{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    if (!boxes_overlap(s.box, rb)) return false;
    if (axis_aligned_box(s)) return holds_pixel_centre(intersect(s.box, rb));
    return any_pixel_centre(intersect(s.box, rb),
                            [&](double px, double py) { return s.contains(px, py); });
}

}  // namespace sr
