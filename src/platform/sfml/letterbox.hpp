#pragma once
// Where the 800 x 480 frame lies in a window of any size: scaled to fit, aspect kept, centred, with
// bars on the two sides that are left over. The renderer draws through it and the input maps window
// pixels back through it, so a click lands on the screen-space point that is drawn under it.
namespace sr {

inline constexpr int FRAME_W = 800;
inline constexpr int FRAME_H = 480;

struct Letterbox {
    double left = 0, top = 0;  // window pixels of the frame's top-left corner
    double scale = 1;          // window pixels per screen-space pixel

    static Letterbox fit(double window_w, double window_h);
    double to_screen_x(double wx) const { return (wx - left) / scale; }
    double to_screen_y(double wy) const { return (wy - top) / scale; }
    double to_window_x(double sx) const { return left + sx * scale; }
    double to_window_y(double sy) const { return top + sy * scale; }
};

}  // namespace sr
