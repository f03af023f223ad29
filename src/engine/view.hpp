#pragma once
// The world view (camera): the rectangle of the room shown in the 800 x 480 frame. It can follow
// an instance, keeping it at least hborder / vborder from the view's edges, moving at most
// hspeed / vspeed px per step (-1: at once), and staying inside the room while following.
#include <cstdint>

namespace sr {

using Handle = std::uint64_t;

struct View {
    double x = 0, y = 0;
    double w = 800, h = 480;
    Handle follow = 0;
    double hborder = 400, vborder = 240;
    double hspeed = -1, vspeed = -1;

    // World to screen space (800 x 480), through this view (Input::screen_to_world goes back).
    double to_screen_x(double wx) const { return (wx - x) * 800.0 / w; }
    double to_screen_y(double wy) const { return (wy - y) * 480.0 / h; }
    // Moves the view so (fx, fy) keeps its borders; clamps into a room of rw x rh.
    void follow_point(double fx, double fy, double rw, double rh);
};

}  // namespace sr
