#pragma once
// The window's input, gathered once per step: the left mouse button and the first finger are
// touch 0, a second finger touch 1; keys, typed text, wheel notches, the right and middle buttons,
// focus and the close button.
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <array>

#include "platform/input_source.hpp"

namespace sr {

class SfmlInput : public InputSource {
  public:
    explicit SfmlInput(sf::RenderWindow& window) : window_(window) {}

    // Reads the window's events and reports the step.
    RawInput poll(std::int64_t step) override;

    // The two halves of poll, open so the step's bookkeeping can be driven with made-up events:
    // take one event, then report what the events since the last report add up to.
    void handle(const sf::Event& e);
    RawInput report();

  private:
    // A button or finger. A press and release that both fall between two reports still shows as
    // down for one step and up in the next, so a quick tap is never lost.
    struct Button {
        bool down = false, reported = false, pressed = false, released = false;
        void press() { down = pressed = true; }
        void release() {
            down = false;
            released = true;
        }
        bool next_report();
    };
    struct Point {
        double x = 0, y = 0;
    };

    Point to_screen(int window_x, int window_y) const;
    void release_all();

    sf::RenderWindow& window_;
    Button mouse_, right_, middle_;
    std::array<Button, TOUCH_POINTS> fingers_{};
    Point mouse_pos_;
    std::array<Point, TOUCH_POINTS> finger_pos_{};
    bool finger0_moved_last_ = false;  // touch 0 follows whichever moved last

    std::array<bool, static_cast<std::size_t>(Key::Count)> held_{};
    std::vector<KeyEvent> keys_;
    std::string text_;
    int backspaces_ = 0;
    float wheel_ = 0;
    bool in_background_ = false, resumed_ = false, close_ = false;
};

}  // namespace sr
