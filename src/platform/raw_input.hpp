#pragma once
// What an input source reports for one step: keys (with the names the runner's scripts use), touch
// points in screen space, typed text. The runtime turns these reports into the input the game's
// handlers read (engine/input.hpp).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sr {

enum class Key : std::uint8_t {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Space,
    Enter,
    Backspace,
    Escape,
    Tab,
    Delete,
    Home,
    End,
    Up,
    Down,
    Left,
    Right,
    Shift,
    Control,
    Alt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// Name of a key as the runner's scripts write it ("up", "space", "backspace", "f", "f1").
std::string_view key_name(Key k);
Key key_from_name(std::string_view name);  // Key::None when unknown

inline constexpr int TOUCH_POINTS = 2;

struct KeyEvent {
    Key key = Key::None;
    bool pressed = true;  // false: released
};

// What an input source reports for one step.
struct RawInput {
    struct Touch {
        bool held = false;
        double x = 0, y = 0;  // screen space
    };
    std::array<Touch, TOUCH_POINTS> touches{};
    std::vector<KeyEvent> keys;  // in the order they happened
    std::string text;            // characters typed (UTF-8), backspaces already excluded
    int backspaces = 0;          // backspace presses that edit the typed-text buffer
    int wheel = 0;               // +1 per notch up, -1 per notch down
    bool right_held = false;
    bool middle_held = false;
    bool resumed_from_background = false;
    bool close_requested = false;
};

// Removes the last UTF-8 character of s (no-op when empty).
void utf8_pop_back(std::string& s);

}  // namespace sr
