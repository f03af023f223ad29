/*
 * Computes distances, headings and wrapped angles for a world where y grows downward.
 */
#include "engine/real.hpp"

namespace sr {

double point_direction(double x1, double y1, double x2, double y2) {
    double d = rad_to_deg(std::atan2(-(y2 - y1), x2 - x1));
    if (d < 0) d += 360.0;
    // A tiny negative angle plus 360 can round to exactly 360, which becomes 0 here.
    if (d >= 360.0) d -= 360.0;
    return d;
}

double point_distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

double fmod_floor(double v, double m) {
    double r = std::fmod(v, m);
    if (r != 0 && ((r < 0) != (m < 0))) r += m;
    return r;
}

double angle_difference(double a, double b) {
    double d = fmod_floor(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    return d;
}

}  // namespace sr
