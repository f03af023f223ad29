#pragma once
// Tolerant comparison of reals. Positions, lengths, remainders and fades are doubles that pick up
// rounding on their way through sums and trigonometry; two values closer than REAL_TOLERANCE are
// the same value for the game. The tolerance is far below a pixel.
#include <cmath>

namespace sr {

inline constexpr double REAL_TOLERANCE = 1e-6;

inline bool real_eq(double a, double b) { return std::fabs(a - b) <= REAL_TOLERANCE; }
inline bool real_ne(double a, double b) { return !real_eq(a, b); }
inline bool real_lt(double a, double b) { return a < b - REAL_TOLERANCE; }
inline bool real_le(double a, double b) { return a <= b + REAL_TOLERANCE; }
inline bool real_gt(double a, double b) { return a > b + REAL_TOLERANCE; }
inline bool real_ge(double a, double b) { return a >= b - REAL_TOLERANCE; }
inline bool real_zero(double a) { return std::fabs(a) <= REAL_TOLERANCE; }

inline constexpr double PI = 3.14159265358979323846;
inline double deg_to_rad(double d) { return d * PI / 180.0; }
inline double rad_to_deg(double r) { return r * 180.0 / PI; }

// Offsets along a heading in the game's convention: degrees counter-clockwise, y grows downward.
inline double lengthdir_x(double len, double dir_deg) { return len * std::cos(deg_to_rad(dir_deg)); }
inline double lengthdir_y(double len, double dir_deg) { return -len * std::sin(deg_to_rad(dir_deg)); }
// Heading from (x1, y1) to (x2, y2), 0 <= result < 360.
double point_direction(double x1, double y1, double x2, double y2);
double point_distance(double x1, double y1, double x2, double y2);
// Signed smallest difference a - b in (-180, 180].
double angle_difference(double a, double b);
// Floor-style modulo: result has the sign of m (for m > 0 it is in [0, m)).
double fmod_floor(double v, double m);
// a rounded half away from zero (the usual round()).
inline double round_half_away(double v) { return std::round(v); }

}  // namespace sr
