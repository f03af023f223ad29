#pragma once
// The input of one step, as the game's handlers and updates read it. The platform's input source
// reports raw state once per step; the runtime turns it into presses, holds and releases and maps
// touch positions from screen space into the world through the view of that moment.
#include <array>
#include <string>
#include <vector>

#include "platform/raw_input.hpp"

namespace sr {

struct TouchPoint {
    bool held = false;      // down in this step
    bool pressed = false;   // went down in this step
    bool released = false;  // went up in this step
    double x = 0, y = 0;    // screen space, 800 x 480
    double wx = 0, wy = 0;  // the same point in the world, through the view
};

class Input {
public:
    const TouchPoint& touch(int i) const { return touches_[clamp_touch(i)]; }
    // A press or release that a handler consumed reads as not happening for later handlers and
    // updates of the same step.
    bool touch_pressed(int i) const { return touch(i).pressed && !press_consumed_[clamp_touch(i)]; }
    bool touch_released(int i) const {
        return touch(i).released && !release_consumed_[clamp_touch(i)];
    }
    bool touch_held(int i) const { return touch(i).held; }
    void consume_touch_press(int i) { press_consumed_[clamp_touch(i)] = true; }
    bool touch_press_consumed(int i) const { return press_consumed_[clamp_touch(i)]; }

    bool key_held(Key k) const { return held_[idx(k)]; }
    bool key_pressed(Key k) const { return pressed_[idx(k)] && !key_consumed_[idx(k)]; }
    void consume_key(Key k) { key_consumed_[idx(k)] = true; }
    bool key_consumed(Key k) const { return key_consumed_[idx(k)]; }
    const std::vector<KeyEvent>& key_events() const { return key_events_; }

    // The back button: the phone's back key arrives as Backspace; on a desktop Escape is back too.
    bool escape_is_back = true;
    bool is_back(Key k) const { return k == Key::Backspace || (escape_is_back && k == Key::Escape); }
    bool back_pressed() const {
        return key_pressed(Key::Backspace) || (escape_is_back && key_pressed(Key::Escape));
    }

    bool right_pressed() const { return right_pressed_; }
    bool right_held() const { return right_held_; }
    bool middle_held() const { return middle_held_; }
    int wheel() const { return wheel_; }

    // The typed-text buffer: typed characters are appended, a backspace removes the last one.
    // The game reads and empties it as it likes.
    std::string& text() { return text_; }
    const std::string& text() const { return text_; }

    // True in the step after the program came back from the background.
    bool paused_in_background() const { return resumed_; }
    bool close_requested() const { return close_requested_; }

    // Whether a quick second tap also counts as a right-button press (phones do so by default;
    // the game switches it off at start).
    bool double_tap_is_right = true;

    // Applies one step's raw report. view_* give the world rectangle shown by the view, so touch
    // positions can be mapped into the world.
    void begin_step(const RawInput& raw, double view_x, double view_y, double view_w,
                    double view_h);
    // Maps a screen-space point into the world through the given view rectangle.
    static void screen_to_world(double sx, double sy, double vx, double vy, double vw, double vh,
                                double& wx, double& wy);

private:
    static int clamp_touch(int i) { return i < 0 ? 0 : i >= TOUCH_POINTS ? TOUCH_POINTS - 1 : i; }
    static std::size_t idx(Key k) { return static_cast<std::size_t>(k); }
    static constexpr std::size_t KEYS = static_cast<std::size_t>(Key::Count);

    std::array<TouchPoint, TOUCH_POINTS> touches_{};
    std::array<bool, TOUCH_POINTS> press_consumed_{}, release_consumed_{};
    std::array<bool, KEYS> held_{}, pressed_{}, key_consumed_{};
    std::vector<KeyEvent> key_events_;
    bool right_pressed_ = false, right_held_ = false, middle_held_ = false;
    int wheel_ = 0;
    std::string text_;
    bool resumed_ = false, close_requested_ = false;
    // double-tap detection
    int steps_since_last_tap_ = 1000;
};

}  // namespace sr
