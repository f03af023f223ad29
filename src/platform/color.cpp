/*
 * Blends two colours channel by channel, rounding to nearest, with the amount held to 0..1 and NaN
 * taken as 0.
 */
#include "platform/color.hpp"

#include <cmath>

namespace sr {

Color merge_color(Color a, Color b, double amount) {
    if (!(amount > 0)) amount = 0;
    if (amount > 1) amount = 1;
    auto mix = [amount](std::uint8_t x, std::uint8_t y) {
        return static_cast<int>(std::lround(x + (y - x) * amount));
    };
    return rgb(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b));
}

}  // namespace sr
