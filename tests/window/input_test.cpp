// The window's input: events become the step's report, taps are never lost, and window pixels map
// through the letterbox into screen space.
#include <gtest/gtest.h>

#include <SFML/Window/Event.hpp>
#include <memory>
#include <thread>

#include "engine/input.hpp"
#include "platform/sfml/letterbox.hpp"
#include "platform/sfml/sfml_input.hpp"
#include "platform/sfml/sfml_keys.hpp"
#include "platform/sfml/sfml_window.hpp"
#include "window/window_support.hpp"

namespace sr {
namespace {

// Hand-made SFML events are fed to SfmlInput, and its reports are checked either directly or after
// the engine's Input has turned them into presses and releases. The small builders fill in the
// event type and the fields that the tests need. handle() gathers events and report() hands over
// one step's worth, so each call of report() stands for a step, and the number and order of the
// calls matter. A change that cannot be shown together with an earlier one waits for the next
// report. The last test checks the letterbox arithmetic alone and then through a window that is
// really resized.
sf::Event mouse(sf::Event::EventType type, sf::Mouse::Button b, int x, int y) {
    sf::Event e;
    e.type = type;
    e.mouseButton.button = b;
    e.mouseButton.x = x;
    e.mouseButton.y = y;
    return e;
}
sf::Event press(int x, int y, sf::Mouse::Button b = sf::Mouse::Left) {
    return mouse(sf::Event::MouseButtonPressed, b, x, y);
}
sf::Event release(int x, int y, sf::Mouse::Button b = sf::Mouse::Left) {
    return mouse(sf::Event::MouseButtonReleased, b, x, y);
}
// Sets only the type and the key code; the modifier flags stay uninitialised, so a test must not
// depend on them.
sf::Event key(sf::Keyboard::Key k, bool down) {
    sf::Event e;
    e.type = down ? sf::Event::KeyPressed : sf::Event::KeyReleased;
    e.key.code = k;
    return e;
}
// Takes one whole Unicode code point, as SFML delivers typed text, not a UTF-8 byte.
sf::Event text(sf::Uint32 c) {
    sf::Event e;
    e.type = sf::Event::TextEntered;
    e.text.unicode = c;
    return e;
}
// For events that carry no data of their own: focus lost, focus gained and close.
sf::Event simple(sf::Event::EventType type) {
    sf::Event e;
    e.type = type;
    return e;
}
// The delta may be a fraction, as touchpads send it.
sf::Event wheel(float delta) {
    sf::Event e;
    e.type = sf::Event::MouseWheelScrolled;
    e.mouseWheelScroll.wheel = sf::Mouse::VerticalWheel;
    e.mouseWheelScroll.delta = delta;
    return e;
}
sf::Event finger(sf::Event::EventType type, unsigned f, int x, int y) {
    sf::Event e;
    e.type = type;
    e.touch.finger = f;
    e.touch.x = x;
    e.touch.y = y;
    return e;
}

class InputTest : public ::testing::Test {
  protected:
    // A skip here keeps the test body from running, so no test meets the null window_ and in_.
    void SetUp() override {
        if (!test::have_display()) GTEST_SKIP() << "no display";
        // Made only now: a window, even one not yet open, needs the display.
        window_ = std::make_unique<sf::RenderWindow>();
        open_window(*window_, false, false);
        in_ = std::make_unique<SfmlInput>(*window_);
    }
    // The engine's view of a report, as the runtime applies it.
    void step(const RawInput& raw) { engine_.begin_step(raw, 0, 0, 800, 480); }

    // Members are destroyed in reverse order, so in_, which was made from this window, goes before
    // it.
    std::unique_ptr<sf::RenderWindow> window_;
    std::unique_ptr<SfmlInput> in_;
    Input engine_;
};

// Both events arrive before the first report. The press must show in that report and the release
// is held back for the second, or the engine would see no change at all.
TEST_F(InputTest, TapInsideOneStepIsHeldThenReleased) {
    in_->handle(press(120, 60));
    in_->handle(release(120, 60));
    RawInput r = in_->report();
    EXPECT_TRUE(r.touches[0].held);
    // The window has the frame's own size here, so window pixels and screen space agree.
    EXPECT_DOUBLE_EQ(r.touches[0].x, 120);
    EXPECT_DOUBLE_EQ(r.touches[0].y, 60);
    step(r);
    EXPECT_TRUE(engine_.touch_pressed(0));
    r = in_->report();
    EXPECT_FALSE(r.touches[0].held);
    step(r);
    EXPECT_TRUE(engine_.touch_released(0));
    // The place of the tap can still be read in the step of its release.
    EXPECT_DOUBLE_EQ(engine_.touch(0).x, 120);
    // A third report with no new events: the release lasts one step only.
    step(in_->report());
    EXPECT_FALSE(engine_.touch_held(0));
    EXPECT_FALSE(engine_.touch_released(0));
}

// One held flag cannot show a release and a new press in the same step, so the press at (30, 40)
// has to wait one report.
TEST_F(InputTest, LiftAndPressInsideOneStepIsAReleaseThenAPress) {
    in_->handle(press(10, 10));
    step(in_->report());
    in_->handle(release(10, 10));
    in_->handle(press(30, 40));
    // The touch was already held, so the lift goes out first; the press follows in the next
    // report.
    step(in_->report());
    EXPECT_TRUE(engine_.touch_released(0));
    step(in_->report());
    EXPECT_TRUE(engine_.touch_pressed(0));
    EXPECT_DOUBLE_EQ(engine_.touch(0).x, 30);
    // Held down across steps it stays held and follows the mouse.
    sf::Event move;
    // The move changes the position of the held touch, from (30, 40) to (50, 70), without counting
    // as a new press.
    move.type = sf::Event::MouseMoved;
    move.mouseMove.x = 50;
    move.mouseMove.y = 70;
    in_->handle(move);
    step(in_->report());
    EXPECT_TRUE(engine_.touch_held(0));
    EXPECT_FALSE(engine_.touch_pressed(0));
    EXPECT_DOUBLE_EQ(engine_.touch(0).y, 70);
}

// The right button goes down and up within one step and must still be reported once, like a tap.
// The middle button gets no release, so it stays held. Neither may move touch 0.
TEST_F(InputTest, RightAndMiddleButtonsAndFingers) {
    in_->handle(press(5, 5, sf::Mouse::Right));
    in_->handle(release(5, 5, sf::Mouse::Right));
    in_->handle(press(5, 5, sf::Mouse::Middle));
    RawInput r = in_->report();
    EXPECT_TRUE(r.right_held);
    EXPECT_TRUE(r.middle_held);
    EXPECT_FALSE(r.touches[0].held);
    // No event came in between: the right button's held-back release takes effect now.
    r = in_->report();
    EXPECT_FALSE(r.right_held);
    EXPECT_TRUE(r.middle_held);

    // A second finger is touch 1; a finger beyond the two is ignored.
    in_->handle(finger(sf::Event::TouchBegan, 0, 100, 100));
    in_->handle(finger(sf::Event::TouchBegan, 1, 600, 300));
    // The positions checked below show that this finger, at (1, 1), took the place of neither of
    // the first two.
    in_->handle(finger(sf::Event::TouchBegan, 2, 1, 1));
    r = in_->report();
    EXPECT_TRUE(r.touches[0].held);
    EXPECT_TRUE(r.touches[1].held);
    EXPECT_DOUBLE_EQ(r.touches[0].x, 100);
    EXPECT_DOUBLE_EQ(r.touches[1].x, 600);
    EXPECT_DOUBLE_EQ(r.touches[1].y, 300);
    // Touch 1 has already been reported as held, so its lift shows in the very next report, and
    // touch 0 is not disturbed.
    in_->handle(finger(sf::Event::TouchEnded, 1, 610, 300));
    r = in_->report();
    EXPECT_TRUE(r.touches[0].held);
    EXPECT_FALSE(r.touches[1].held);
}

TEST_F(InputTest, KeysTextAndWheel) {
    struct Map {
        sf::Keyboard::Key from;
        Key to;
    };
    // Several keys share one engine key: the number pad's 7 is Num7 and the right shift is Shift.
    // Keys without a counterpart give None.
    const Map table[] = {
        {sf::Keyboard::A, Key::A},           {sf::Keyboard::Z, Key::Z},
        {sf::Keyboard::Num0, Key::Num0},     {sf::Keyboard::Numpad7, Key::Num7},
        {sf::Keyboard::Enter, Key::Enter},   {sf::Keyboard::Backspace, Key::Backspace},
        {sf::Keyboard::RShift, Key::Shift},  {sf::Keyboard::LControl, Key::Control},
        {sf::Keyboard::F11, Key::F11},       {sf::Keyboard::Left, Key::Left},
        {sf::Keyboard::Escape, Key::Escape}, {sf::Keyboard::Unknown, Key::None},
        {sf::Keyboard::Pause, Key::None},
    };
    for (const Map& m : table) EXPECT_EQ(key_from_sfml(m.from), m.to) << m.from;

    // The keyboard's own repeat does not make new presses; order is kept.
    in_->handle(key(sf::Keyboard::Up, true));
    // Of these five key events three are reported: Up down, Space down, Up up. The second Up is
    // the repeat, and Pause has no engine key.
    in_->handle(key(sf::Keyboard::Up, true));
    in_->handle(key(sf::Keyboard::Space, true));
    in_->handle(key(sf::Keyboard::Up, false));
    in_->handle(key(sf::Keyboard::Pause, true));
    // Typed text: printable characters in UTF-8, backspaces counted, control characters dropped.
    for (sf::Uint32 c : {sf::Uint32{'h'}, sf::Uint32{0xE9}, sf::Uint32{'\b'}, sf::Uint32{'\r'},
                         sf::Uint32{0x7F}, sf::Uint32{0x1F600}, sf::Uint32{'\b'}})
        in_->handle(text(c));
    // Wheel: whole notches, a touchpad's fractions add up.
    in_->handle(wheel(1));
    // Notches within a step are summed: 1 - 3 = -2.
    in_->handle(wheel(-3));
    RawInput r = in_->report();
    // Fatal on failure, because the lines below index the three entries.
    ASSERT_EQ(r.keys.size(), 3u);
    EXPECT_EQ(r.keys[0].key, Key::Up);
    EXPECT_TRUE(r.keys[0].pressed);
    EXPECT_EQ(r.keys[1].key, Key::Space);
    EXPECT_EQ(r.keys[2].key, Key::Up);
    EXPECT_FALSE(r.keys[2].pressed);
    // The letter h takes one byte, 0xE9 becomes C3 A9 and 0x1F600 becomes F0 9F 98 80. The
    // carriage return and 0x7F leave no trace.
    EXPECT_EQ(r.text, "h\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(r.backspaces, 2);
    EXPECT_EQ(r.wheel, -2);
    // 0.6 is less than a notch, so this report gives 0 and the fraction is kept. The next 0.6
    // makes 1.2, which gives one notch.
    in_->handle(wheel(0.6f));
    r = in_->report();
    EXPECT_EQ(r.wheel, 0);
    in_->handle(wheel(0.6f));
    EXPECT_EQ(in_->report().wheel, 1);
    // r is the report after the first 0.6, so this shows that keys and text handed over once do
    // not come again.
    EXPECT_TRUE(r.keys.empty());
    EXPECT_TRUE(r.text.empty());
}

// The key and the button get no release event of their own; losing the focus has to release them,
// or they would stay held while the player is in another window.
TEST_F(InputTest, FocusLossLetsGoAndTheReturnIsReportedOnce) {
    in_->handle(key(sf::Keyboard::Space, true));
    in_->handle(press(200, 200));
    step(in_->report());
    in_->handle(simple(sf::Event::LostFocus));
    RawInput r = in_->report();
    ASSERT_EQ(r.keys.size(), 1u);
    EXPECT_EQ(r.keys[0].key, Key::Space);
    EXPECT_FALSE(r.keys[0].pressed);
    EXPECT_FALSE(r.touches[0].held);
    // The loss itself is not yet a return; the flag comes with the focus.
    EXPECT_FALSE(r.resumed_from_background);
    in_->handle(simple(sf::Event::GainedFocus));
    r = in_->report();
    EXPECT_TRUE(r.resumed_from_background);
    // A second report right after must not repeat the flag, or the game would handle one return
    // twice.
    EXPECT_FALSE(in_->report().resumed_from_background);
    // Gaining the focus without having lost it is no return.
    in_->handle(simple(sf::Event::GainedFocus));
    EXPECT_FALSE(in_->report().resumed_from_background);

    in_->handle(simple(sf::Event::Closed));
    EXPECT_TRUE(in_->report().close_requested);
}

TEST_F(InputTest, LetterboxMapsWindowPixelsToScreenSpace) {
    struct Case {
        // Window size, a point in the window, and the screen-space point expected for it.
        double ww, wh, wx, wy, sx, sy;
    };
    // The scale is the smaller of width / 800 and height / 480, and the rest is split into two
    // equal bars. For 1000 by 800 it is 1.25: the frame is 600 px high with bars of 100, so (999,
    // 699) maps to 999 / 1.25 = 799.2 and (699 - 100) / 1.25 = 479.2.
    const Case cases[] = {
        {800, 480, 123, 45, 123, 45},     // the frame's own size
        {1000, 800, 500, 400, 400, 240},  // bars above and below: 100 px each
        {1000, 800, 0, 100, 0, 0},        {1000, 800, 999, 699, 799.2, 479.2},
        {1600, 480, 400, 0, 0, 0},  // bars left and right: 400 px each
        {1600, 480, 1199, 479, 799, 479}, {400, 240, 200, 120, 400, 240},  // half size
    };
    for (const Case& c : cases) {
        const Letterbox b = Letterbox::fit(c.ww, c.wh);
        EXPECT_NEAR(b.to_screen_x(c.wx), c.sx, 1e-9) << c.ww << "x" << c.wh;
        EXPECT_NEAR(b.to_screen_y(c.wy), c.sy, 1e-9) << c.ww << "x" << c.wh;
        // The way back must give the starting point again; it is checked for x.
        EXPECT_NEAR(b.to_window_x(c.sx), c.wx, 1e-9);
    }

    // A click in a resized window lands on the screen-space point drawn under it.
    window_->setSize(sf::Vector2u(1000, 800));
    sf::Event e;
    // The window system may apply the new size later, so the loop waits for it, for 200 rounds of
    // 10 ms at most.
    for (int i = 0; i < 200 && window_->getSize() != sf::Vector2u(1000, 800); ++i) {
        // Events are drained so that the window can take its new size. They are thrown away and
        // not passed to in_, so the test hands it no resize event.
        while (window_->pollEvent(e)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Stops here if the size was not granted, since the coordinates below hold for 1000 by 800
    // only.
    ASSERT_EQ(window_->getSize(), sf::Vector2u(1000, 800));
    // The middle of the window: 500 / 1.25 = 400 and (400 - 100) / 1.25 = 240, the middle of the
    // screen.
    in_->handle(press(500, 400));
    const RawInput r = in_->report();
    EXPECT_DOUBLE_EQ(r.touches[0].x, 400);
    EXPECT_DOUBLE_EQ(r.touches[0].y, 240);
}

}  // namespace
}  // namespace sr
