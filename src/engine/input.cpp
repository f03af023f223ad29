#include "engine/input.hpp"

#include <algorithm>
#include <cctype>

namespace sr {
namespace {

constexpr std::string_view kKeyNames[] = {
    "none", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q",
    "r", "s", "t", "u", "v", "w", "x", "y", "z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "space", "enter", "backspace", "escape", "tab", "delete", "home", "end", "up", "down",
    "left", "right", "shift", "control", "alt", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8",
    "f9", "f10", "f11", "f12"};
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::Count));

// A second press within this many steps of the last one is a double tap.
constexpr int kDoubleTapSteps = 10;

}  // namespace

std::string_view key_name(Key k) {
    auto i = static_cast<std::size_t>(k);
    return i < std::size(kKeyNames) ? kKeyNames[i] : "none";
}

Key key_from_name(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::size_t i = 1; i < std::size(kKeyNames); ++i)
        if (kKeyNames[i] == lower) return static_cast<Key>(i);
    if (lower == "back") return Key::Backspace;
    if (lower == "esc") return Key::Escape;
    if (lower == "return") return Key::Enter;
    return Key::None;
}

void utf8_pop_back(std::string& s) {
    if (s.empty()) return;
    std::size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.erase(i);
}

void Input::screen_to_world(double sx, double sy, double vx, double vy, double vw, double vh,
                            double& wx, double& wy) {
    wx = vx + sx * vw / 800.0;
    wy = vy + sy * vh / 480.0;
}

void Input::begin_step(const RawInput& raw, double vx, double vy, double vw, double vh) {
    for (int i = 0; i < TOUCH_POINTS; ++i) {
        TouchPoint& t = touches_[i];
        const auto& r = raw.touches[i];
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
    pointer_ = touches_[0];
    pointer_.x = raw.touches[0].x;
    pointer_.y = raw.touches[0].y;
    screen_to_world(pointer_.x, pointer_.y, vx, vy, vw, vh, pointer_.wx, pointer_.wy);
    pressed_.fill(false);
    released_.fill(false);
    key_consumed_.fill(false);
    key_events_ = raw.keys;
    for (const KeyEvent& e : raw.keys) {
        auto k = idx(e.key);
        if (k >= KEYS) continue;
        if (e.pressed) {
            pressed_[k] = true;
            held_[k] = true;
        } else {
            released_[k] = true;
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
        if (double_tap_is_right && steps_since_last_tap_ <= kDoubleTapSteps) right_pressed_ = true;
        steps_since_last_tap_ = 0;
    }
}

}  // namespace sr
