/*
 * Converts lengths of the keyboard's design grid to its actual size.
 */
#include "game/keyboard_layout.hpp"

#include "engine/real.hpp"

namespace sr {

// With design width 800 and actual width 1000, 74 becomes 92.5 and rounds to 93.
double keyboard_scaled(double v, double actual, double design) {
    return round_half_away(v * actual / design);
}

}  // namespace sr
