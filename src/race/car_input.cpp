#include "race/car_input.hpp"

#include <algorithm>
#include <array>

#include "engine/runtime.hpp"
#include "race/obj_car.hpp"
#include "race/race_game.hpp"

namespace sr {

namespace {

// The throttle options: gas = (y - from) / span, or 1 minus that when the finger goes up to
// accelerate.
struct ThrottleRow {
    int invert_controls;
    int accel_size;
    double from, span;
};
constexpr std::array<ThrottleRow, 4> kThrottle = {{
    {0, 1, 125, 220},  // "Accelerate Down", "Size Large": full at y >= 345
    {0, 0, 200, 140},  // "Accelerate Down", "Size Small": full at y >= 340
    {1, 1, 230, 220},  // "Accelerate Up", "Size Large": full at y <= 230
    {1, 0, 320, 140},  // "Accelerate Up", "Size Small": full at y <= 320
}};

void set_throttle(obj_car& car, double aim) {
    car.gas = aim;
    const double ratio = car.topspeed > 0 ? car.hastighet / car.topspeed : 0;
    car.gasar = ratio > car.gas ? 0 : 1;  // faster than the finger asks: brake
    car.end_stilla();
}

}  // namespace

double throttle_from_touch(double y, int invert_controls, int accel_size) {
    const int invert = invert_controls == 1 ? 1 : 0;
    const int size = accel_size == 1 ? 1 : 0;
    for (const ThrottleRow& r : kThrottle) {
        if (r.invert_controls != invert || r.accel_size != size) continue;
        const double t = (y - r.from) / r.span;
        return std::clamp(invert == 1 ? 1 - t : t, 0.0, 1.0);
    }
    return 0;
}

void car_player_input(obj_car& car) {
    const Input& in = car.rt().input();
    const RaceScope& g = car.g();
    bool right = false, left = false;
    // Touch 1 comes last, so it decides when both fingers are on the right half.
    for (int t = 0; t < TOUCH_POINTS; ++t) {
        const TouchPoint& tp = in.touch(t);
        if (!tp.held) continue;
        if (tp.x > THROTTLE_HALF_X) {
            right = true;
            set_throttle(car, throttle_from_touch(tp.y, g.invert_controls, g.accel_size));
        } else {
            left = true;
            car.byt = 1;
        }
    }
    if (!left) car.byt = 0;
    if (!right) {
        car.gas = 0;
        car.gasar = 0;
    }
    if (in.key_held(Key::Space)) car.byt = 1;
    if (in.key_held(Key::Up)) {
        car.gas = 1;
        car.gasar = 1;
    }
}

void car_key_pressed(obj_car& car, Key key) {
    if (key == Key::Up) {
        car.gas = 1;
        car.gasar = 1;
        car.end_stilla();
    } else if (key == Key::Space) {
        car.byt = 1;
    }
}

void car_key_released(obj_car& car, Key key) {
    if (key == Key::Up) {
        car.gas = 0;
        car.gasar = 0;
    } else if (key == Key::Space) {
        car.byt = 0;
    }
}

}  // namespace sr
