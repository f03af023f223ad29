// The message box in a running game: its buttons' hit areas through any view, the question and
// its answer, the back button, the order in which it sees input, what it draws, and the free
// motion it holds while it is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/message_box.hpp"
#include "game/message_held.hpp"
#include "game/obj_message.hpp"
#include "game/rooms.hpp"
#include "support/headless_game.hpp"

namespace sr::test {
namespace {

// Stands in for the car and its shadow: an instance with free motion and a crash state.
class test_flyer : public Kind<test_flyer, TopInstance>, public MessageHeld {
  public:
    static constexpr std::string_view kName = "test_flyer";
    // Handed out by held_motion_state() below. The tests change it while a box is open to check
    // that a changed state keeps the speed set in the meantime.
    int crash = 0;
    int opened = 0, closed = 0;
    // Holds the flag of the last message_opened() call, so it stays false both when the box opens
    // with the sound off and when no box has opened yet.
    bool silenced = false;

  protected:
    int held_motion_state() const override { return crash; }
    void message_opened(bool sound_on) override {
        ++opened;
        silenced = sound_on;
    }
    void message_closed() override { ++closed; }
};

// Stands in for a controller that waits for the box: it records what its press and key
// handlers saw, and what its update sees when it polls the input.
class test_waiter : public Kind<test_waiter, TopInstance> {
  public:
    static constexpr std::string_view kName = "test_waiter";
    int presses_seen_paused = 0, presses_seen_free = 0;
    int backs_seen_paused = 0, backs_seen_free = 0;
    int polled_presses = 0, polled_backs = 0;
    int answered_yes = 0;
    std::int64_t answered_in_step = -1;

    // PAUSE is read at the moment the handler runs, so the two counters tell whether the press
    // arrived while the box still held the game or after it had closed.
    void on_touch_pressed(TouchEvent&) override {
        (g().PAUSE ? presses_seen_paused : presses_seen_free)++;
    }
    // Counts whatever key the input takes for "back"; the tests send Backspace and Escape, and
    // other keys change no counter.
    void on_key_pressed(KeyPress& k) override {
        if (k.input->is_back(k.key)) (g().PAUSE ? backs_seen_paused : backs_seen_free)++;
    }
    // Polling shows what is left of the input once the press and key handlers have run. A press
    // the box consumed adds 0 here although on_touch_pressed() has already counted it.
    void on_step() override {
        polled_presses += rt().input().touch_pressed(0);
        polled_backs += rt().input().back_pressed();
        // An asker's side of a question: poll, act on "Yes", clear.
        if (g().popup_id == POPUP_RESET_PROFILE && g().popup_answer == "Yes") {
            ++answered_yes;
            answered_in_step = world().step_number();
            // Id and answer are both reset once acted on. If they stayed, the condition would hold
            // again in the next step and answered_yes would go on counting.
            g().popup_id = POPUP_NONE;
            g().popup_answer.clear();
        }
    }
};

// Fixture shared by the tests below, with short ways to the open box and to the game's globals.
class MessageBox : public HeadlessGameTest {
  protected:
    void SetUp() override { hg.run(2); }
    // Looks the box up anew on each call and gives null when none is open. Closing removes the
    // instance, so a pointer kept across a tap or a close could dangle.
    obj_message* box() { return hg.world().first<obj_message>(); }
    Globals& g() { return hg.g(); }
};

// The cases sit on and just beyond the button edges, which count as hits. "Ok" reaches from 345 to
// 455 and from 255 to 305: x 455 closes the box, 455.5 does not. "Yes" spans 255 to 365 and "No"
// 435 to 545, so a question tapped at 400, where a message has its "Ok", hits the gap between
// them.
TEST_F(MessageBox, ButtonsHitInsideTheirBoundsThroughAnyView) {
    struct Case {
        bool question;
        double x, y;
        bool closes;
        // Expected popup_answer after the tap: empty for a miss and also for "Ok", since a message
        // closes without giving an answer.
        const char* answer;
    } cases[] = {
        {false, 400, 280, true, ""},    {false, 345, 255, true, ""},
        {false, 455, 305, true, ""},    {false, 455, 280, true, ""},
        {false, 455.5, 280, false, ""}, {false, 344.5, 280, false, ""},
        {false, 400, 254.5, false, ""}, {false, 400, 305.5, false, ""},
        {false, 400, 200, false, ""},   {true, 310, 280, true, "Yes"},
        {true, 255, 255, true, "Yes"},  {true, 365, 305, true, "Yes"},
        {true, 365.5, 280, false, ""},  {true, 490, 280, true, "No"},
        {true, 435, 305, true, "No"},   {true, 545, 255, true, "No"},
        {true, 434.5, 280, false, ""},  {true, 545.5, 280, false, ""},
        {true, 400, 280, false, ""},    {true, 310, 306, false, ""},
    };
    // Tap positions are in screen coordinates, so each view must give the same result for the same
    // numbers. Were the view applied to the hit areas, the moved and zoomed ones would make the
    // hits miss.
    struct ViewCase {
        const char* name;
        View view;
    } views[] = {
        {"screen-sized view", View{}},
        {"view moved and zoomed out to twice the screen",
         [] {
             View v;
             v.x = 1024.5;
             v.y = 700.25;
             v.w = 1600;
             v.h = 960;
             return v;
         }()},
        {"view zoomed in",
         [] {
             View v;
             v.x = 37;
             v.y = 11;
             v.w = 400;
             v.h = 240;
             return v;
         }()},
    };
    // Three views times twenty cases gives sixty taps, each on a box opened for it alone.
    for (const ViewCase& vc : views) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(vc.name) + ": " + (c.question ? "question" : "message") +
                         " tapped at " + std::to_string(c.x) + ", " + std::to_string(c.y));
            hg.game().view() = vc.view;
            if (c.question)
                show_myquestion(hg.game(), "Delete?", POPUP_DELETE_TRACK);
            else
                show_mymessage(hg.game(), "Note");
            hg.tap(c.x, c.y);
            EXPECT_EQ(box() == nullptr, c.closes);
            EXPECT_EQ(g().PAUSE, c.closes ? 0 : 1);
            // This also checks that a new request empties the old answer: the question tapped at
            // 365, 305 leaves "Yes", and the next case, a miss at 365.5, expects an empty one.
            EXPECT_EQ(g().popup_answer, c.answer);
            // A miss leaves the box open. It is closed here so that the next case opens a box of
            // its own and does not just replace the text of this one.
            if (box()) box()->close();
        }
    }
}

// Follows an answer from the tap to the asker's on_step(). The handlers of a step run before its
// updates, so the asker can read "Yes" in the same step in which the button was pressed.
TEST_F(MessageBox, AYesIsReadByTheAskerInTheStepOfThePress) {
    // The test's asker is the only one: the menu would answer the reset question itself.
    if (Instance* menu = hg.world().first_named("Meny_controller")) hg.world().destroy(*menu);
    auto& asker = hg.world().create<test_waiter>(0, 0);
    show_myquestion(hg.game(), "Reset Profile?\r\n(Custom Tracks won't be affected)",
                    POPUP_RESET_PROFILE);
    EXPECT_EQ(g().PAUSE, 1);
    EXPECT_EQ(g().popup_type, POPUP_TYPE_QUESTION);
    EXPECT_EQ(g().popup_id, POPUP_RESET_PROFILE);
    // Taken before the tap, because the tap itself runs the step in which the press is handled.
    const std::int64_t press_step = hg.next_step();
    hg.tap(310, 280);
    EXPECT_EQ(asker.answered_yes, 1);
    EXPECT_EQ(asker.answered_in_step, press_step);
    EXPECT_EQ(g().popup_id, POPUP_NONE);
    EXPECT_EQ(g().popup_answer, "");
    EXPECT_EQ(g().PAUSE, 0);

    // "No" is left for nobody to act on, until the next request empties the answer again.
    show_myquestion(hg.game(), "Reset Profile?", POPUP_RESET_PROFILE);
    hg.tap(490, 280);
    EXPECT_EQ(asker.answered_yes, 1);
    EXPECT_EQ(g().popup_answer, "No");
    EXPECT_EQ(g().popup_id, POPUP_RESET_PROFILE);
    show_mymessage(hg.game(), "Server shut down");
    EXPECT_EQ(g().popup_answer, "");
    EXPECT_EQ(g().popup_id, POPUP_RESET_PROFILE);  // a message leaves the question's id
    EXPECT_EQ(g().popup_type, POPUP_TYPE_MESSAGE);
}

// Both counters of the waiter matter here: its handlers must see the input while PAUSE is still 1,
// and its poll must see nothing of an input that closed the box.
TEST_F(MessageBox, HandlesInputAfterEveryoneAndConsumesWhatClosesIt) {
    // The box is older than the waiter, as the first-launch hint is older than the menu.
    show_myquestion(hg.game(), "Return to Menu?", POPUP_QUIT_RACE);
    auto& waiter = hg.world().create<test_waiter>(0, 0);

    hg.tap(400, 200);  // the backdrop: nothing happens and the press goes on
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(waiter.presses_seen_paused, 1);
    EXPECT_EQ(waiter.polled_presses, 1);

    hg.tap(310, 280);  // "Yes": the waiter's handler still sees the box open; the poll sees none
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(waiter.presses_seen_paused, 2);
    EXPECT_EQ(waiter.presses_seen_free, 0);
    // Still 1, the count from the backdrop tap: the press on "Yes" was consumed before the waiter
    // polled.
    EXPECT_EQ(waiter.polled_presses, 1);
    EXPECT_EQ(g().popup_answer, "Yes");

    for (Key k : {Key::Backspace, Key::Escape}) {
        SCOPED_TRACE(std::string(key_name(k)));
        // The waiter lives through both rounds and its counter adds up, so each key is measured
        // against the count before it.
        const int before = waiter.backs_seen_paused;
        show_myquestion(hg.game(), "Return to Menu?", POPUP_QUIT_RACE);
        hg.key(k);
        EXPECT_EQ(box(), nullptr);
        // The back button closes a question without choosing. The "Yes" from the earlier tap is
        // gone too, because the new request emptied it.
        EXPECT_EQ(g().popup_answer, "");
        EXPECT_EQ(g().PAUSE, 0);
        EXPECT_EQ(waiter.backs_seen_paused, before + 1);
        EXPECT_EQ(waiter.backs_seen_free, 0);
        EXPECT_EQ(waiter.polled_backs, 0);
    }

    // With no box, the same press and key reach everyone.
    hg.tap(400, 280);
    hg.key(Key::Backspace);
    EXPECT_EQ(waiter.presses_seen_free, 1);
    // One from the backdrop tap and one from this tap; the press on "Yes" is the one missing.
    EXPECT_EQ(waiter.polled_presses, 2);
    EXPECT_EQ(waiter.backs_seen_free, 1);
    EXPECT_EQ(waiter.polled_backs, 1);
}

TEST_F(MessageBox, OnlyTheFirstTouchPressesItsButtons) {
    show_mymessage(hg.game(), "Note");
    // The last argument is the touch index. The same spot is tapped with the second finger and
    // then with the first, so only the index can explain the different result.
    hg.tap(400, 280, 1);
    EXPECT_NE(box(), nullptr);
    hg.tap(400, 280, 0);
    EXPECT_EQ(box(), nullptr);
}

TEST_F(MessageBox, DrawsItsTextAndButtonsInTheMiddleOfTheScreen) {
    hg.game().view().x = 900;  // the world view does not move the box
    show_mymessage(hg.game(), "Circuit is done!\r\nBut only 4 cars can race on this track.");
    // A step has to run after the request before there is a frame that holds the box.
    hg.run(1);
    const auto text = hg.screen_text("Circuit is done!");
    ASSERT_TRUE(text);
    // The search above gave only the first line, yet the record holds both: the whole text is one
    // draw call with its line break inside.
    EXPECT_EQ(text->text, "Circuit is done!\r\nBut only 4 cars can race on this track.");
    EXPECT_EQ(text->x, 400);
    EXPECT_EQ(text->y, 200);
    EXPECT_EQ(text->font_name, "fnt_arial");
    EXPECT_EQ(text->color, C_WHITE);
    EXPECT_EQ(text->halign, HAlign::Center);
    EXPECT_EQ(text->valign, VAlign::Middle);
    const auto ok = hg.screen_text("Ok");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->font_name, "fnt_sansmini");
    EXPECT_EQ(ok->x, 400);
    EXPECT_EQ(ok->y, 280);
    const auto back = hg.renderer().sprites_named("spr_message");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].pass, DrawPass::Screen);
    EXPECT_EQ(back[0].x, 400);
    EXPECT_EQ(back[0].y, 240);
    EXPECT_EQ(hg.renderer().sprites_named("spr_message_box").size(), 1u);

    // Asked while the message is still open, so the question takes over the same box, and "Ok"
    // must give way to the two buttons.
    show_myquestion(hg.game(), "Do you want to Delete\r\nbubble?", POPUP_DELETE_TRACK);
    hg.run(1);
    EXPECT_FALSE(hg.shows("Ok"));
    const auto yes = hg.screen_text("Yes"), no = hg.screen_text("No");
    ASSERT_TRUE(yes && no);
    EXPECT_EQ(yes->x, 310);
    EXPECT_EQ(no->x, 490);
    const auto buttons = hg.renderer().sprites_named("spr_message_box");
    ASSERT_EQ(buttons.size(), 2u);
    // The records come in drawing order, "Yes" first and "No" second; the next test relies on the
    // same order for its looks.
    EXPECT_EQ(buttons[0].x, 310);
    EXPECT_EQ(buttons[1].x, 490);
    EXPECT_EQ(buttons[1].y, 280);
}

TEST_F(MessageBox, DimsWhatLiesBehindItAndMarksTheYesThatDestroys) {
    struct Case {
        const char* what;
        int type, id;
        std::vector<int> looks;  // of its buttons, left to right
    } cases[] = {
        {"a message", POPUP_TYPE_MESSAGE, POPUP_NONE, {MESSAGE_BUTTON_NORMAL}},
        {"reset the profile",
         POPUP_TYPE_QUESTION,
         POPUP_RESET_PROFILE,
         {MESSAGE_BUTTON_DANGER, MESSAGE_BUTTON_NORMAL}},
        {"delete a track",
         POPUP_TYPE_QUESTION,
         POPUP_DELETE_TRACK,
         {MESSAGE_BUTTON_DANGER, MESSAGE_BUTTON_NORMAL}},
        {"quit the race",
         POPUP_TYPE_QUESTION,
         POPUP_QUIT_RACE,
         {MESSAGE_BUTTON_NORMAL, MESSAGE_BUTTON_NORMAL}},
        {"quit the editor",
         POPUP_TYPE_QUESTION,
         POPUP_QUIT_EDITOR,
         {MESSAGE_BUTTON_NORMAL, MESSAGE_BUTTON_NORMAL}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.type == POPUP_TYPE_MESSAGE)
            show_mymessage(hg.game(), "Hello");
        else
            show_myquestion(hg.game(), "Sure?", c.id);
        hg.run(1);
        std::vector<int> looks;
        // A button's look is the frame of its sprite, so the frames read in drawing order can be
        // compared with the expected list.
        for (const DrawRecord& b : hg.renderer().sprites_named("spr_message_box"))
            looks.push_back(b.frame);
        EXPECT_EQ(looks, c.looks);
        // Black over the whole screen at half opacity, drawn right before the box.
        const auto& frame = hg.renderer().last_frame();
        const auto back = std::find_if(frame.begin(), frame.end(), [](const DrawRecord& r) {
            return r.sprite_name == "spr_message";
        });
        ASSERT_NE(back, frame.end());
        // The dimming is looked for one record before the box, so the box must not be the first
        // record or the step back would leave the frame.
        ASSERT_NE(back, frame.begin());
        const DrawRecord& dim = *(back - 1);
        EXPECT_EQ(dim.kind, DrawKind::Rect);
        EXPECT_EQ(dim.pass, DrawPass::Screen);
        EXPECT_EQ(dim.color, C_BLACK);
        EXPECT_DOUBLE_EQ(dim.alpha, MESSAGE_DIM_ALPHA);
        EXPECT_EQ(std::make_pair(dim.x, dim.y), std::make_pair(0.0, 0.0));
        EXPECT_EQ(std::make_pair(dim.x2, dim.y2), std::make_pair(800.0, 480.0));
        // Ends this case's box, so that the next case starts from a closed one.
        close_mymessage(hg.game());
        hg.run(1);
    }
}

// Opening moves each flyer's speed to temp_speed and sets speed to 0; closing gives it back only
// to those that were held and whose state is still the same. The three flyers cover a plain hold,
// a state changed meanwhile and an instance created too late to be held.
TEST_F(MessageBox, HoldsFreeMotionWhileOpenAndGivesItBack) {
    auto& flying = hg.world().create<test_flyer>(100, 100);
    flying.speed = 12;
    flying.direction = 0;
    flying.crash = 1;
    auto& landing = hg.world().create<test_flyer>(300, 100);
    landing.speed = 5;
    landing.crash = 1;

    show_mymessage(hg.game(), "Note");
    // Checked before any step runs: the request itself takes the speed away.
    EXPECT_EQ(flying.speed, 0);
    EXPECT_EQ(flying.temp_speed, 12);
    EXPECT_EQ(landing.temp_speed, 5);
    EXPECT_TRUE(flying.silenced);
    // At speed 12 these five steps would carry the flyer 60 pixels to the right if it were not
    // held.
    hg.run(5);
    EXPECT_EQ(flying.x, 100);  // stands still while the box is open

    // While the box is open one car lands and glides back with a speed of its own, and a new
    // car appears.
    landing.crash = 2;
    landing.speed = 4;
    auto& newcomer = hg.world().create<test_flyer>(500, 100);
    newcomer.speed = 3;
    // Created after the opening, so it has no saved speed. Giving back this 0 at the close would
    // stop it, which the check for 3 below rules out.
    EXPECT_EQ(newcomer.temp_speed, 0);

    hg.tap(400, 280);
    EXPECT_EQ(flying.speed, 12);  // its old flight speed
    EXPECT_EQ(landing.speed, 4);  // not the stale 5
    EXPECT_EQ(newcomer.speed, 3);
    EXPECT_EQ(flying.opened, 1);
    EXPECT_EQ(flying.closed, 1);
    EXPECT_EQ(newcomer.opened, 0);
    EXPECT_EQ(newcomer.closed, 0);
    hg.run(1);
    EXPECT_GT(flying.x, 100);
}

// The second request must not hold the motion again: the car's speed is already 0 by then, and
// saving that would overwrite the 9 it has to get back.
TEST_F(MessageBox, ASecondRequestReplacesTheTextAndKeepsTheFirstSpeeds) {
    auto& car = hg.world().create<test_flyer>(0, 0);
    car.speed = 9;
    // With the sound off the box passes false to message_opened(), the opposite of the test above.
    g().sound_on = 0;
    show_myquestion(hg.game(), "Return to Menu?", POPUP_QUIT_RACE);
    EXPECT_FALSE(car.silenced);
    show_mymessage(hg.game(), "Server shut down");
    EXPECT_EQ(hg.world().count<obj_message>(), 1u);
    EXPECT_EQ(car.temp_speed, 9);
    hg.run(1);
    EXPECT_TRUE(hg.shows("Server shut down"));
    EXPECT_FALSE(hg.shows("Return to Menu?"));
    EXPECT_TRUE(hg.shows("Ok"));
    hg.tap(400, 280);
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(car.speed, 9);
    EXPECT_EQ(car.opened, 1);
}

// Closing from code restores motion and PAUSE just as a button does, but leaves the answer empty,
// so an asker waiting for "Yes" does not act.
TEST_F(MessageBox, ItsOwnerClosesItWithoutAnAnswer) {
    auto& car = hg.world().create<test_flyer>(0, 0);
    car.speed = 6;
    show_myquestion(hg.game(), "Return to Menu?", POPUP_QUIT_RACE);
    close_mymessage(hg.game());
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(g().PAUSE, 0);
    EXPECT_EQ(g().popup_answer, "");
    EXPECT_EQ(car.speed, 6);
    close_mymessage(hg.game());  // nothing open: nothing happens
    // Still one: the second call found no box and did not notify the car again.
    EXPECT_EQ(car.closed, 1);
}

TEST_F(MessageBox, ClosesWhenItsRoomEnds) {
    show_mymessage(hg.game(), "Note");
    // The room changes during the step that follows, and the box has to go with the old room.
    // PAUSE must return to 0 with it, or the new room would start paused.
    hg.world().goto_room(ROOM_PLAY);
    hg.run(1);
    EXPECT_EQ(hg.world().room().name, ROOM_PLAY);
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(g().PAUSE, 0);
}

TEST_F(MessageBox, TheGamesLongestTextsFitTheBoxAndTheLabelsTheirButtons) {
    const Assets& a = hg.game().assets();
    const SpriteInfo* back = a.sprite_info(a.sprite("spr_message"));
    ASSERT_NE(back, nullptr);
    // The box sprite is drawn with its origin at 400, 240, so its edges follow from the origin and
    // size in the assets, and a changed picture is measured anew.
    const double box_left = 400 - back->xorig, box_right = box_left + back->width;
    const double box_top = 240 - back->yorig;
    const FontId text_font = a.font("fnt_arial"), label_font = a.font("fnt_sansmini");
    for (const char* text :
         {"Remember!\r\nUse the phones back button\r\nto go back in menus and exit the game.\r\n"
          "All androids have one(at least a virtual)",
          "Circuit is done!\r\nBut only 4 cars can race on this track.\r\nPlease use a grid "
          "piece as the last piece\r\nto add extra starting spots",
          "You dont own the car sort that\r\nthe server have selected",
          "Return to Menu?\r\n(remember to save your track)"}) {
        SCOPED_TRACE(text);
        const double w = hg.renderer().text_width(text_font, text);
        const double h = hg.renderer().text_height(text_font, text);
        // The text is centred on 400, so half its width lies on either side; at least 16 pixels
        // must stay free at both edges of the box.
        EXPECT_LE(400 + w / 2, box_right - 16);
        EXPECT_GE(400 - w / 2, box_left + 16);
        EXPECT_GE(200 - h / 2, box_top + 12);
        // 255 is the top edge of the buttons, 280 less half their height of 50. With 4 pixels kept
        // free, a text centred on 200 may be at most 102 high.
        EXPECT_LE(200 + h / 2, 255 - 4);  // above the buttons
    }
    for (const char* label : {"Ok", "Yes", "No"}) {
        // For a centred label this leaves at least 10 pixels on the left and right, and the height
        // check below at least 5 above and below.
        EXPECT_LE(hg.renderer().text_width(label_font, label), MESSAGE_BUTTON_W - 20) << label;
        EXPECT_LE(hg.renderer().text_height(label_font, label), MESSAGE_BUTTON_H - 10) << label;
    }
}

}  // namespace
}  // namespace sr::test
