#pragma once
// Headings of the track: degrees counter-clockwise from +x, y growing downward. Pieces use the
// eight multiples of 45 from 0 to 315.
#include <array>
#include <cstddef>

namespace sr {

// A point or offset in the room.
struct V {
    double x = 0, y = 0;
};
constexpr V operator+(V a, V b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr V operator-(V a, V b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr V operator*(double k, V a) {
    return {k * a.x, k * a.y};
}

// Each axis part of a unit along a diagonal.
inline constexpr double HEADING_DIAG = 0.7071067811865475;

// The unit vector of each of the eight headings by number (0 for 0 degrees, ... 7 for 315):
// (cos h, -sin h).
inline constexpr std::array<V, 8> HEADING_FORWARD{{
    {1, 0},
    {HEADING_DIAG, -HEADING_DIAG},
    {0, -1},
    {-HEADING_DIAG, -HEADING_DIAG},
    {-1, 0},
    {-HEADING_DIAG, HEADING_DIAG},
    {0, 1},
    {HEADING_DIAG, HEADING_DIAG},
}};

// The unit vector of heading number h (0..7), and the one to its right, (sin h, cos h).
constexpr V heading_forward(int h) {
    return HEADING_FORWARD[static_cast<std::size_t>(h)];
}
constexpr V heading_right(int h) {
    return {-heading_forward(h).y, heading_forward(h).x};
}

// x and y parts of the offset from a point to the point d px to the LEFT of heading `grad` (a
// negative d gives the point to the right); 0 for a heading that is not one of the eight (360 and
// -45 included).
double scr_dirx(double d, double grad);
double scr_diry(double d, double grad);

// 1 when the angle is exactly 45, 135, 225 or 315 degrees; 0 for anything else.
int scr_diagonal(double angle);

// Number 0 to 7 of one of the eight headings (0 for 0, 1 for 45, ... 7 for 315), or -1 for
// anything else (360, negative angles, or an angle between them).
int heading_number(double grad);

// The angle brought into 0 (included) to 360 (excluded); an angle within the tolerance of real
// comparisons of a multiple of 45 becomes exactly that multiple. A value that is not finite gives
// 0.
double normalize_heading(double angle);

// Number 0 to 7 of the heading after normalize_heading, or -1 when that is none of the eight.
int heading_number_normalized(double angle);

}  // namespace sr
