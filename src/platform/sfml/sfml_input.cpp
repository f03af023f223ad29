/*
 * Adds up window events between two reports and hands them out as one RawInput per step. poll
 * drains the event queue through handle, which updates button states, positions and the key, text
 * and wheel totals; report then reads these and resets whatever belongs to a single step. Held
 * buttons, positions and wheel fractions carry over to the next step. Window pixels become
 * screen-space points as each event arrives.
 */
#include "platform/sfml/sfml_input.hpp"

#include <cmath>

#include "platform/sfml/letterbox.hpp"
#include "platform/sfml/sfml_keys.hpp"

namespace sr {
namespace {

// Rejects both control ranges, the surrogate halves and anything past the last Unicode code point,
// so Enter and Tab do not end up in the typed text.
bool printable(sf::Uint32 c) {
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && !(c >= 0xD800 && c < 0xE000) &&
           c <= 0x10FFFF;
}

// Expects a code point that printable has accepted, since the last branch does no range check.
// U+20AC takes the three-byte branch and becomes E2 82 AC.
void append_utf8(std::string& s, sf::Uint32 c) {
    auto put = [&](unsigned v) { s.push_back(static_cast<char>(v)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

}  // namespace

// Besides the quick tap, this covers the opposite case: a held button released and pressed again
// between two reports shows as up for one step, then down again in the next, because down is still
// true.
bool SfmlInput::Button::next_report() {
    bool r = down;
    if (!reported && pressed)
        r = true;
    else if (reported && released)
        r = false;
    reported = r;
    pressed = released = false;
    return r;
}

SfmlInput::Point SfmlInput::to_screen(int window_x, int window_y) const {
    // The size is read anew for each event, so a resized window maps correctly. A point on the
    // bars gives coordinates outside the frame, such as a negative x.
    const sf::Vector2u size = window_.getSize();
    const Letterbox box = Letterbox::fit(size.x, size.y);
    return Point{box.to_screen_x(window_x), box.to_screen_y(window_y)};
}

void SfmlInput::release_all() {
    // With the focus gone the window hears no more releases: everything held lets go now.
    for (std::size_t k = 0; k < held_.size(); ++k)
        if (held_[k]) {
            // Clearing the flag also makes a late release event for this key match held_, so it is
            // not reported twice.
            held_[k] = false;
            keys_.push_back(KeyEvent{static_cast<Key>(k), false});
        }
    for (Button* b : {&mouse_, &right_, &middle_, &fingers_[0], &fingers_[1]})
        if (b->down) b->release();
}

void SfmlInput::handle(const sf::Event& e) {
    switch (e.type) {
        case sf::Event::Closed:
            close_ = true;
            break;
        case sf::Event::LostFocus:
            in_background_ = true;
            release_all();
            break;
        case sf::Event::GainedFocus:
            // Only a gain that follows a loss counts as a resume, so the focus a new window
            // receives does not.
            if (in_background_) resumed_ = true;
            in_background_ = false;
            break;
        case sf::Event::MouseMoved:
            mouse_pos_ = to_screen(e.mouseMove.x, e.mouseMove.y);
            finger0_moved_last_ = false;
            break;
        case sf::Event::MouseButtonPressed:
        case sf::Event::MouseButtonReleased: {
            const bool down = e.type == sf::Event::MouseButtonPressed;
            Button* b = e.mouseButton.button == sf::Mouse::Left     ? &mouse_
                        : e.mouseButton.button == sf::Mouse::Right  ? &right_
                        : e.mouseButton.button == sf::Mouse::Middle ? &middle_
                                                                    : nullptr;
            if (!b) break;
            if (down)
                b->press();
            else
                b->release();
            mouse_pos_ = to_screen(e.mouseButton.x, e.mouseButton.y);
            finger0_moved_last_ = false;
            break;
        }
        case sf::Event::TouchBegan:
        case sf::Event::TouchMoved:
        case sf::Event::TouchEnded: {
            // Further fingers would index past the arrays.
            if (e.touch.finger >= static_cast<unsigned>(TOUCH_POINTS)) break;
            const std::size_t f = e.touch.finger;
            finger_pos_[f] = to_screen(e.touch.x, e.touch.y);
            if (f == 0) finger0_moved_last_ = true;
            if (e.type == sf::Event::TouchBegan) fingers_[f].press();
            if (e.type == sf::Event::TouchEnded) fingers_[f].release();
            break;
        }
        case sf::Event::KeyPressed:
        case sf::Event::KeyReleased: {
            const Key k = key_from_sfml(e.key.code);
            // Unnamed keys stop here, before the key is used as an index into held_.
            if (k == Key::None) break;
            const bool down = e.type == sf::Event::KeyPressed;
            bool& held = held_[static_cast<std::size_t>(k)];
            if (held == down) break;  // the keyboard's own repeat is not a new press
            held = down;
            keys_.push_back(KeyEvent{k, down});
            break;
        }
        case sf::Event::TextEntered:
            // Backspace arrives as a character too; it is counted apart from the text, so report
            // passes on both but not their order.
            if (e.text.unicode == '\b')
                ++backspaces_;
            else if (printable(e.text.unicode))
                append_utf8(text_, e.text.unicode);
            break;
        case sf::Event::MouseWheelScrolled:
            if (e.mouseWheelScroll.wheel == sf::Mouse::VerticalWheel)
                wheel_ += e.mouseWheelScroll.delta;
            break;
        default:
            break;
    }
}

RawInput SfmlInput::report() {
    RawInput r;
    const bool mouse = mouse_.next_report();
    const bool finger0 = fingers_[0].next_report();
    r.touches[0].held = mouse || finger0;
    // Either the mouse or the finger can hold touch 0, but its position comes from one of them
    // alone.
    const Point p0 = finger0_moved_last_ ? finger_pos_[0] : mouse_pos_;
    r.touches[0].x = p0.x;
    r.touches[0].y = p0.y;
    for (int i = 1; i < TOUCH_POINTS; ++i) {
        const auto f = static_cast<std::size_t>(i);
        r.touches[f].held = fingers_[f].next_report();
        r.touches[f].x = finger_pos_[f].x;
        r.touches[f].y = finger_pos_[f].y;
    }
    r.right_held = right_.next_report();
    r.middle_held = middle_.next_report();
    r.keys = std::move(keys_);
    // A moved-from container has no guaranteed contents, so it is cleared before the next step
    // fills it.
    keys_.clear();
    r.text = std::move(text_);
    text_.clear();
    r.backspaces = backspaces_;
    backspaces_ = 0;
    // Whole notches go out; a touchpad's fractions add up until they make one.
    const float notches = std::trunc(wheel_);
    // Truncation goes towards zero in both directions: two scrolls of 0.6 give 1 notch and leave
    // 0.2, and -1.5 gives -1 and leaves -0.5.
    r.wheel = static_cast<int>(notches);
    wheel_ -= notches;
    r.resumed_from_background = resumed_;
    resumed_ = false;
    r.close_requested = close_;
    close_ = false;
    return r;
}

RawInput SfmlInput::poll(std::int64_t) {
    sf::Event e;
    while (window_.pollEvent(e)) handle(e);
    return report();
}

}  // namespace sr
