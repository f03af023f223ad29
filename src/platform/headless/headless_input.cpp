/*
 * Plays back input written down ahead of time. The script methods store events by step, and poll
 * applies the ones that have come due and returns them as one RawInput. Touches and the right and
 * middle buttons are state that lasts from poll to poll, while keys, text, wheel and the resume
 * and close flags start empty at each poll.
 */
#include "platform/headless/headless_input.hpp"

#include <algorithm>

namespace sr {
namespace {

// Keeps the touch a valid index into touches_, which apply uses unchecked: -1 becomes 0, and
// TOUCH_POINTS becomes the last touch.
int clamp_touch(int t) {
    return std::clamp(t, 0, TOUCH_POINTS - 1);
}

}  // namespace

void ScriptedInput::add(std::int64_t step, Event e) {
    events_.emplace(step, std::move(e));
}

void ScriptedInput::press(std::int64_t step, int touch, double x, double y) {
    Event e;
    e.type = Event::Type::Press;
    e.touch = clamp_touch(touch);
    e.x = x;
    e.y = y;
    add(step, std::move(e));
}

void ScriptedInput::move(std::int64_t step, int touch, double x, double y) {
    Event e;
    e.type = Event::Type::Move;
    e.touch = clamp_touch(touch);
    e.x = x;
    e.y = y;
    add(step, std::move(e));
}

void ScriptedInput::release(std::int64_t step, int touch) {
    Event e;
    e.type = Event::Type::Release;
    e.touch = clamp_touch(touch);
    add(step, std::move(e));
}

void ScriptedInput::key(std::int64_t step, Key k, bool pressed) {
    Event e;
    e.type = Event::Type::Key;
    e.key = k;
    e.down = pressed;
    add(step, std::move(e));
}

void ScriptedInput::type(std::int64_t step, const std::string& text) {
    Event e;
    e.type = Event::Type::Text;
    e.text = text;
    add(step, std::move(e));
}

void ScriptedInput::wheel(std::int64_t step, int notches) {
    Event e;
    e.type = Event::Type::Wheel;
    e.amount = notches;
    add(step, std::move(e));
}

void ScriptedInput::right(std::int64_t step, bool down) {
    Event e;
    e.type = Event::Type::Right;
    e.down = down;
    add(step, std::move(e));
}

void ScriptedInput::middle(std::int64_t step, bool down) {
    Event e;
    e.type = Event::Type::Middle;
    e.down = down;
    add(step, std::move(e));
}

void ScriptedInput::resume_from_background(std::int64_t step) {
    Event e;
    e.type = Event::Type::Resume;
    add(step, std::move(e));
}

void ScriptedInput::close(std::int64_t step) {
    Event e;
    e.type = Event::Type::Close;
    add(step, std::move(e));
}

// The release comes one step later because poll reports the state after its events: with both in
// one step the touch would not be seen as held. A tap at step 10 is held in poll 10 and up in poll
// 11.
void ScriptedInput::tap(std::int64_t step, double x, double y, int touch) {
    press(step, touch, x, y);
    release(step + 1, touch);
}

void ScriptedInput::hold(std::int64_t step_from, std::int64_t step_to, double x, double y,
                         int touch) {
    press(step_from, touch, x, y);
    // step_to is the last step held: 5 to 8 releases at 9. If step_to lies before step_from, max
    // makes it a one-step tap, so the release cannot come before the press.
    release(std::max(step_from, step_to) + 1, touch);
}

void ScriptedInput::key_tap(std::int64_t step, Key k) {
    key(step, k, true);
    key(step + 1, k, false);
}

void ScriptedInput::key_hold(std::int64_t step_from, std::int64_t step_to, Key k) {
    key(step_from, k, true);
    key(std::max(step_from, step_to) + 1, k, false);
}

// Empties the schedule only; touches and buttons already held stay held, and polled_ keeps its
// place.
void ScriptedInput::clear() {
    events_.clear();
}

// 0 can mean an empty script as well as a last event at step 0.
std::int64_t ScriptedInput::last_event_step() const {
    return events_.empty() ? 0 : events_.rbegin()->first;
}

void ScriptedInput::apply(const Event& e, RawInput& out) {
    switch (e.type) {
        case Event::Type::Press:
            touches_[e.touch] = {true, e.x, e.y};
            break;
        case Event::Type::Move:
            touches_[e.touch].x = e.x;
            touches_[e.touch].y = e.y;
            break;
        case Event::Type::Release:
            // The position is kept, so the release is reported at the place last touched.
            touches_[e.touch].held = false;
            break;
        case Event::Type::Key:
            out.keys.push_back({e.key, e.down});
            // The key goes into the list both ways, but only the press deletes.
            if (e.down && e.key == Key::Backspace) {
                // A backspace after characters typed in the same step takes one of them back.
                if (!out.text.empty())
                    utf8_pop_back(out.text);
                else
                    ++out.backspaces;
            }
            break;
        case Event::Type::Text:
            out.text += e.text;
            break;
        case Event::Type::Wheel:
            // Notches add up within a poll: 2 and -1 give 1.
            out.wheel += e.amount;
            break;
        case Event::Type::Right:
            right_ = e.down;
            break;
        case Event::Type::Middle:
            middle_ = e.down;
            break;
        case Event::Type::Resume:
            out.resumed_from_background = true;
            break;
        case Event::Type::Close:
            out.close_requested = true;
            break;
    }
}

RawInput ScriptedInput::poll(std::int64_t step) {
    // Runs before the events are looked up, so what the callback adds for this step still counts
    // in this poll.
    if (on_poll) on_poll(step);
    RawInput out;
    // Events of steps skipped since the last poll are applied now, so none is lost.
    auto it = events_.upper_bound(polled_);
    // Takes the steps after polled_ up to and including step: polled at 9 and now at 12, it
    // applies 10, 11 and 12. An event added for a step already polled is passed over.
    const auto end = events_.upper_bound(step);
    for (; it != end; ++it) apply(it->second, out);
    polled_ = std::max(polled_, step);
    out.touches = touches_;
    out.right_held = right_;
    out.middle_held = middle_;
    return out;
}

}  // namespace sr
