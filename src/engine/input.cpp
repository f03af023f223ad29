/*
 * Folds one raw report per step into held state, one-step edges and the typed text. Presses and
 * releases come from comparing the report with the held flags of the previous step, so begin_step
 * must run once a step, before anything reads the input. It also clears the consumed marks, which
 * therefore last a single step.
 */
#include "engine/input.hpp"

namespace sr {
namespace {

// A second press within this many steps of the last one is a double tap.
constexpr int kDoubleTapSteps = 10;

}  // namespace

void Input::screen_to_world(double sx, double sy, double vx, double vy, double vw, double vh,
                            double& wx, double& wy) {
    // With vx = 100 and vw = 1600, sx = 400 maps to 100 + 400 * 1600 / 800 = 900.
    wx = vx + sx * vw / 800.0;
    wy = vy + sy * vh / 480.0;
}

void Input::begin_step(const RawInput& raw, double vx, double vy, double vw, double vh) {
    for (int i = 0; i < TOUCH_POINTS; ++i) {
        TouchPoint& t = touches_[i];
        const auto& r = raw.touches[i];
        // Both edges need the old t.held, so it is overwritten only after them.
        t.pressed = r.held && !t.held;
        t.released = !r.held && t.held;
        t.held = r.held;
        // A released touch keeps the position where it was lifted.
        if (r.held || t.released) {
            t.x = r.x;
            t.y = r.y;
        }
        screen_to_world(t.x, t.y, vx, vy, vw, vh, t.wx, t.wy);
        press_consumed_[i] = false;
        release_consumed_[i] = false;
    }
    pressed_.fill(false);
    key_consumed_.fill(false);
    key_events_ = raw.keys;
    for (const KeyEvent& e : raw.keys) {
        auto k = idx(e.key);
        if (k >= KEYS) continue;
        if (e.pressed) {
            pressed_[k] = true;
            held_[k] = true;
        } else {
            held_[k] = false;
        }
    }
    right_pressed_ = raw.right_held && !right_held_;
    right_held_ = raw.right_held;
    middle_held_ = raw.middle_held;
    wheel_ = raw.wheel;
    text_ += raw.text;
    for (int i = 0; i < raw.backspaces; ++i) utf8_pop_back(text_);
    resumed_ = raw.resumed_from_background;
    close_requested_ = raw.close_requested;

    ++steps_since_last_tap_;
    if (touches_[0].pressed) {
        // Taps in steps 100 and 110 are 10 apart and still count; 111 is too late.
        if (double_tap_is_right && steps_since_last_tap_ <= kDoubleTapSteps) right_pressed_ = true;
        steps_since_last_tap_ = 0;
    }
}

}  // namespace sr
