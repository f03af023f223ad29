/*
 * Moves the camera rectangle after a followed point: find the position that keeps the borders,
 * limit the move to the speed, then clamp to the room.
 */
#include "engine/view.hpp"

#include <algorithm>

namespace sr {
namespace {

double approach(double from, double to, double max_step) {
    if (max_step < 0) return to;
    if (to > from) return std::min(to, from + max_step);
    return std::max(to, from - max_step);
}

}  // namespace

void View::follow_point(double fx, double fy, double rw, double rh) {
    // Borders stop at half the view so the two edge tests cannot disagree; with w 800 and hborder
    // 400, fx 1000 gives tx 600, which centres it.
    const double hb = std::min(hborder, w / 2), vb = std::min(vborder, h / 2);
    double tx = x, ty = y;
    if (fx - x < hb) tx = fx - hb;
    if (x + w - fx < hb) tx = fx + hb - w;
    if (fy - y < vb) ty = fy - vb;
    if (y + h - fy < vb) ty = fy + vb - h;
    x = approach(x, tx, hspeed);
    y = approach(y, ty, vspeed);
    // In a room narrower than the view the upper limit becomes 0, so x stays 0.
    x = std::clamp(x, 0.0, std::max(0.0, rw - w));
    y = std::clamp(y, 0.0, std::max(0.0, rh - h));
}

}  // namespace sr
