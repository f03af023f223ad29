/*
 * Maps headings to numbers 0 to 7 and splits sideways offsets into x and y parts, with
 * heading_number's exact match deciding which angles the offset and diagonal lookups accept.
 */
#include "track/headings.hpp"

#include <array>
#include <cmath>

#include "engine/real.hpp"

namespace sr {
namespace {

constexpr double kSqrt2 = 1.414213562373095;

// Left of each of the eight headings: the signs of the x and y parts; on a diagonal both parts
// are d / sqrt(2).
struct LeftOf {
    int x, y;
};
constexpr std::array<LeftOf, 8> kLeft{{
    {0, -1},
    {-1, -1},
    {-1, 0},
    {-1, 1},
    {0, 1},
    {1, 1},
    {1, 0},
    {1, -1},
}};

double left_part(double d, double grad, int LeftOf::*part) {
    const int h = heading_number(grad);
    if (h < 0) return 0;
    const int sign = kLeft[static_cast<std::size_t>(h)].*part;
    // A zero sign must leave here, or the last line would take it as minus.
    if (sign == 0) return 0;
    // Odd numbers are the diagonals: d = 10 at 45 degrees gives -7.07 for both parts.
    const double size = h % 2 == 1 ? d / kSqrt2 : d;
    return sign > 0 ? size : -size;
}

}  // namespace

int heading_number(double grad) {
    if (!std::isfinite(grad)) return -1;
    // No tolerance here: 44.999 gives -1.
    for (int h = 0; h < 8; ++h)
        if (grad == 45.0 * h) return h;
    return -1;
}

double normalize_heading(double angle) {
    if (!std::isfinite(angle)) return 0;
    double a = fmod_floor(angle, 360);
    const double nearest = std::round(a / 45) * 45;
    if (real_eq(a, nearest)) a = nearest;
    // Snapping an angle just below 360 lands on 360, which must wrap to 0.
    return a >= 360 ? 0 : a;
}

int heading_number_normalized(double angle) {
    return heading_number(normalize_heading(angle));
}

double scr_dirx(double d, double grad) {
    return left_part(d, grad, &LeftOf::x);
}

double scr_diry(double d, double grad) {
    return left_part(d, grad, &LeftOf::y);
}

int scr_diagonal(double angle) {
    const int h = heading_number(angle);
    return h >= 0 && h % 2 == 1 ? 1 : 0;
}

}  // namespace sr
