#pragma once
#include <SFML/Graphics/Color.hpp>
#include <algorithm>
#include <cmath>

#include "platform/color.hpp"

namespace sr {

// A game colour with an opacity of 0..1 (clamped) as an SFML colour.
inline sf::Color to_sf(Color c, double alpha) {
    const double a = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 0.0;
    return sf::Color(c.r, c.g, c.b, static_cast<sf::Uint8>(std::lround(a * 255)));
}

}  // namespace sr
