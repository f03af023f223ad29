/*
 * Takes the smaller axis ratio as the scale, so a 1000 x 480 window gives scale 1 and left 100.
 */
#include "platform/sfml/letterbox.hpp"

#include <algorithm>

namespace sr {

Letterbox Letterbox::fit(double window_w, double window_h) {
    Letterbox b;
    // An empty window keeps scale 1, so the inverse mapping has no zero to divide by.
    if (window_w <= 0 || window_h <= 0) return b;
    b.scale = std::min(window_w / FRAME_W, window_h / FRAME_H);
    b.left = (window_w - FRAME_W * b.scale) / 2;
    b.top = (window_h - FRAME_H * b.scale) / 2;
    return b;
}

}  // namespace sr
