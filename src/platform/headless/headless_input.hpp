#pragma once
// Input from a script: events are put at step numbers, and each step's poll applies the events of
// the steps since the last poll, in the order they were added. A touch or button that is pressed
// stays held until it is released; a release in the same step as its press cancels it (the step
// never sees the touch held).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/input_source.hpp"

namespace sr {

class ScriptedInput final : public InputSource {
  public:
    // ---- single events (screen-space points; touch is 0 or 1) ----
    void press(std::int64_t step, int touch, double x, double y);
    void move(std::int64_t step, int touch, double x, double y);  // moves a held touch
    void release(std::int64_t step, int touch);
    // A key press or release. A press of Backspace also erases one character of the typed-text
    // buffer, as a keyboard does.
    void key(std::int64_t step, Key k, bool pressed);
    void type(std::int64_t step, const std::string& text);  // characters typed (UTF-8)
    void wheel(std::int64_t step, int notches);             // + up, - down
    void right(std::int64_t step, bool down);
    void middle(std::int64_t step, bool down);
    void resume_from_background(std::int64_t step);
    void close(std::int64_t step);

    // ---- helpers ----
    // Touch 0 down at step, up at step + 1.
    void tap(std::int64_t step, double x, double y, int touch = 0);
    // Held from step_from through step_to, released at step_to + 1.
    void hold(std::int64_t step_from, std::int64_t step_to, double x, double y, int touch = 0);
    void key_tap(std::int64_t step, Key k);  // pressed at step, released at step + 1
    void key_hold(std::int64_t step_from, std::int64_t step_to, Key k);

    // Drops every event not yet applied.
    void clear();
    // The latest step that holds an event (0 without any).
    std::int64_t last_event_step() const;

    // Called with the step number at each poll (the headless system's step clock hangs here).
    std::function<void(std::int64_t)> on_poll;

    RawInput poll(std::int64_t step) override;

  private:
    struct Event {
        enum class Type { Press, Move, Release, Key, Text, Wheel, Right, Middle, Resume, Close };
        Type type = Type::Press;
        int touch = 0;
        double x = 0, y = 0;
        Key key = Key::None;
        bool down = false;
        int amount = 0;
        std::string text;
    };
    void add(std::int64_t step, Event e);
    void apply(const Event& e, RawInput& out);

    std::multimap<std::int64_t, Event> events_;  // equal steps keep the order they were added
    std::array<RawInput::Touch, TOUCH_POINTS> touches_{};
    bool right_ = false, middle_ = false;
    std::int64_t polled_ = 0;
};

}  // namespace sr
