// The on-screen keyboard as the menu opens it for the player's name: the key sequences of its
// layers, keys that exclude their edges, arming, delete repeat, the hint, its size in any view,
// the click, the message box's closing press, and Enter's commit.
#include <set>

#include "game/keyboard_keys.hpp"
#include "game/message_box.hpp"
#include "game/obj_key.hpp"
#include "game/obj_keyboard.hpp"
#include "menu/name_entry.hpp"
#include "menu_fixture.hpp"
#include "platform/audio_model.hpp"

namespace sr::test {
namespace {

struct Point {
    double x, y;
};

class Keyboard : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        g().Name = "";
        show(MENU_SINGLEPLAYER);
        start_name_entry(menu());
        ASSERT_TRUE(hg.run_until([&] { return kb() != nullptr; }, 20));
        hg.run(1);  // the keys follow the docked keyboard
    }

    obj_keyboard* kb() { return hg.world().first<obj_keyboard>(); }
    std::string& text() { return hg.game().input().text(); }

    // The centre of a key, in screen space (the menu's view is the screen).
    Point at(std::string_view name) {
        for (const obj_key& k : hg.world().each<obj_key>())
            if (k.letter == name) return {k.x, k.y};
        const obj_key_parent* k = nullptr;
        if (name == "shift") k = hg.world().first<obj_capslock>();
        if (name == "sym") k = hg.world().first<obj_altlock>();
        if (name == "del") k = hg.world().first<obj_delete>();
        if (name == "space") k = hg.world().first<obj_space>();
        if (name == "enter") k = hg.world().first<obj_newline>();
        EXPECT_NE(k, nullptr) << name;
        return k ? Point{k->x, k->y} : Point{0, 0};
    }
    void tap_key(std::string_view name) {
        const Point p = at(name);
        hg.tap(p.x, p.y);
    }
    // Taps the keys named in a blank-separated list.
    void tap_keys(std::string_view keys) {
        std::size_t i = 0;
        while (i < keys.size()) {
            std::size_t j = keys.find(' ', i);
            if (j == std::string_view::npos) j = keys.size();
            if (j > i) tap_key(keys.substr(i, j - i));
            i = j + 1;
        }
    }

    // New key clicks heard during the steps run by fn.
    int clicks(const std::function<void()>& fn) {
        auto& audio = static_cast<AudioModel&>(hg.game().audio());
        const SoundId click = hg.game().assets().sound("snd_type");
        std::set<VoiceId> seen;
        auto look = [&] {
            for (const VoiceState& v : audio.voices())
                if (v.sound == click) seen.insert(v.id);
        };
        look();
        const std::size_t before = seen.size();
        step_hook_ = look;
        fn();
        step_hook_ = nullptr;
        return static_cast<int>(seen.size() - before);
    }
    // Steps one at a time so the click counter can look after each.
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            hg.run(1);
            if (step_hook_) step_hook_();
        }
    }
    void tap_counted(Point p) {
        hg.input().tap(hg.next_step(), p.x, p.y);
        steps(2);
    }
    void hold_counted(Point p, int n) {
        hg.input().hold(hg.next_step(), hg.next_step() + n - 1, p.x, p.y);
        steps(n + 1);
    }

    std::function<void()> step_hook_;
};

TEST_F(Keyboard, KeySequencesOfTheLayers) {
    struct Case {
        const char* keys;
        const char* typed;
    } cases[] = {
        {"shift a a", "Aa"},
        {"shift shift a", "a"},
        {"shift , a", ",a"},
        {"sym q a z", "1@!"},
        {"sym x c m n", "\"'?/"},
        {"sym shift a a", "Aa"},  // shift leaves the symbol layer, on for one capital
        {"shift sym a", "@"},     // the symbol key clears shift
        {"sym sym q", "q"},
        {"sym , . space", ",. "},
        {"h i space del del", "h"},
        {"p l space shift s shift", "pl S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        text().clear();
        kb()->capsLock = 0;
        kb()->altLock = 0;
        tap_keys(c.keys);
        EXPECT_EQ(text(), c.typed);
    }
}

TEST_F(Keyboard, LabelsFollowTheLayer) {
    auto shown = [&](std::string_view s) { return hg.renderer().find_text(s).has_value(); };
    EXPECT_TRUE(shown("?123"));
    EXPECT_TRUE(shown("q"));
    tap_key("shift");
    hg.run(1);  // the letter keys, made before shift, pick their character in the next step
    EXPECT_TRUE(shown("Q"));
    EXPECT_FALSE(shown("q"));
    // Shift lights its key while it is on.
    const auto lit = [&] {
        for (const DrawRecord& r : hg.renderer().sprites_named("spr_key_action"))
            if (r.x == at("shift").x - r.stretch_w / 2) return r.frame;
        return -1;
    };
    EXPECT_EQ(lit(), 1);
    tap_key("sym");
    hg.run(1);
    EXPECT_TRUE(shown("ABC"));
    EXPECT_TRUE(shown("1"));
    EXPECT_EQ(lit(), 0);
    EXPECT_EQ(kb()->capsLock, 0);
}

TEST_F(Keyboard, KeysExcludeTheirEdges) {
    // Key "q": centre (50, 268), 74 x 54; "a" below it: centre (88, 328).
    const Point q = at("q");
    ASSERT_EQ(q.x, 50);
    ASSERT_EQ(q.y, 268);
    struct Case {
        double x, y;
        const char* typed;
    } cases[] = {
        {50, 268, "q"}, {13.5, 268, "q"}, {86.5, 241.5, "q"}, {13, 268, ""},
        {87, 268, ""},  {50, 241, ""},    {50, 295, ""},      {13, 241, ""},
        {88, 301, ""},  {88, 301.5, "a"}, {51, 300, ""},  // between the rows
        {400, 450, ""},  // space bar's top edge is 181 + 240 - 27 = 421: inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        text().clear();
        hg.tap(c.x, c.y);
        if (c.x == 400) {
            EXPECT_EQ(text(), " ");
        } else {
            EXPECT_EQ(text(), c.typed);
        }
    }
}

TEST_F(Keyboard, AReleaseTypesTheKeyUnderIt) {
    // A press outside any key that slides onto "w" types "w".
    hg.press(400, 150);
    hg.move(at("w").x, at("w").y);
    hg.release();
    EXPECT_EQ(text(), "w");
    // A press on "e" released on "r" types only "r".
    hg.press(at("e").x, at("e").y);
    hg.move(at("r").x, at("r").y);
    hg.release();
    EXPECT_EQ(text(), "wr");
    // Released off the keyboard: nothing.
    hg.press(at("t").x, at("t").y);
    hg.move(400, 100);
    hg.release();
    EXPECT_EQ(text(), "wr");
}

TEST_F(Keyboard, AFingerDownWhenTheKeyboardOpensTypesNothing) {
    keyboard_close(hg.world());
    text() = "ab";
    // The finger is down on "q" (and then on delete) when the keyboard is made.
    hg.press(50, 268);
    hg.world().create<obj_keyboard>(0, 800);
    hg.run(1);
    hg.release();
    EXPECT_EQ(text(), "ab");
    hg.press(at("sym").x, at("sym").y);
    keyboard_close(hg.world());
    hg.world().create<obj_keyboard>(0, 800);
    hg.run(1);
    hg.release();
    EXPECT_EQ(kb()->altLock, 1);  // the symbol key acts on any release inside it
    const Point del = at("del");
    hg.press(del.x, del.y);
    keyboard_close(hg.world());
    hg.world().create<obj_keyboard>(0, 800);
    hg.run(1);
    hg.release();
    EXPECT_EQ(text(), "a");
}

TEST_F(Keyboard, DeleteRepeatsWhileHeld) {
    struct Case {
        int held;
        std::size_t removed;
    } cases[] = {{1, 1}, {10, 1}, {11, 2}, {12, 2}, {13, 3}, {20, 6}, {21, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        text() = "abcdefghijklmnop";
        const int heard = clicks([&] { hold_counted(at("del"), c.held); });
        EXPECT_EQ(text().size(), 16 - c.removed);
        EXPECT_EQ(heard, static_cast<int>(c.removed));
    }
    // On an empty buffer delete removes nothing and still clicks.
    text().clear();
    EXPECT_EQ(clicks([&] { tap_counted(at("del")); }), 1);
    EXPECT_EQ(text(), "");
    // A multi-byte character goes whole.
    text() = "ab\u00E9";
    tap_key("del");
    EXPECT_EQ(text(), "ab");
}

TEST_F(Keyboard, EveryKeyClicksOnlyWithTheSoundOn) {
    EXPECT_EQ(clicks([&] {
                  for (const char* k : {"a", "shift", "sym", "space", "del"}) tap_counted(at(k));
              }),
              5);
    g().sound_on = 0;
    EXPECT_EQ(clicks([&] {
                  tap_counted(at("a"));
                  hold_counted(at("del"), 20);
              }),
              0);
}

TEST_F(Keyboard, AHeldKeyShowsItsHintAfterASecond) {
    const Point g_key = at("g");
    hg.input().press(hg.next_step(), 0, g_key.x, g_key.y);
    for (int i = 1; i <= 32; ++i) {
        hg.run(1);
        const bool hint = !hg.renderer().sprites_named("spr_hint").empty();
        EXPECT_EQ(hint, i > 30) << i;
    }
    const auto hint = hg.renderer().sprites_named("spr_hint");
    ASSERT_EQ(hint.size(), 1u);
    EXPECT_EQ(hint[0].x, g_key.x - 47);
    EXPECT_EQ(hint[0].y, g_key.y - 2 * 54);
    EXPECT_EQ(hint[0].stretch_w, 94);
    EXPECT_EQ(hint[0].stretch_h, 84);
    // The pressed key is drawn after (in front of) the other character keys.
    const auto& frame = hg.renderer().last_frame();
    std::size_t last_key = 0, hint_at = 0;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        if (frame[i].sprite_name == "spr_key") last_key = i;
        if (frame[i].sprite_name == "spr_hint") hint_at = i;
    }
    EXPECT_GT(hint_at, last_key);
    hg.release();
    EXPECT_EQ(text(), "g");
}

TEST_F(Keyboard, FillsTheLowerHalfOfTheMenuAndLooksTheSameInABiggerView) {
    EXPECT_EQ(kb()->x, 0);
    EXPECT_EQ(kb()->y, 240);
    EXPECT_EQ(kb()->keyboardWidth, 800);
    EXPECT_EQ(kb()->keyboardHeight, 240);
    EXPECT_EQ(hg.world().count<obj_key>(), 28u);
    EXPECT_EQ(hg.world().count<obj_key_parent>(), 33u);

    keyboard_close(hg.world());
    View& v = hg.game().view();
    v.x = 300;
    v.y = 100;
    v.w = 1600;
    v.h = 960;
    hg.world().create<obj_keyboard>(0, 800);
    hg.run(1);
    EXPECT_EQ(kb()->keyboardWidth, 1600);
    EXPECT_EQ(kb()->keyboardHeight, 480);
    EXPECT_EQ(kb()->x, 300);
    EXPECT_EQ(kb()->y, 100 + 960 - 480);
    const obj_capslock& shift = *hg.world().first<obj_capslock>();
    EXPECT_EQ(shift.width, 208);
    EXPECT_EQ(shift.height, 108);
    EXPECT_EQ(shift.x, 300 + 140);
    EXPECT_EQ(shift.y, 580 + 296);
    // A tap is read where the screen shows the key: "p" at screen (752, 268).
    text().clear();
    hg.tap(752, 268);
    EXPECT_EQ(text(), "p");
    // A view that is not a multiple of the design: each length rounded by itself.
    keyboard_close(hg.world());
    v.w = 1000;
    v.h = 600;
    hg.world().create<obj_keyboard>(0, 800);
    hg.run(1);
    EXPECT_EQ(kb()->keyboardHeight, 300);
    std::vector<double> first_row;
    for (const obj_key& k : hg.world().each<obj_key>())
        if (k.offsetY == 35) first_row.push_back(k.offsetX);  // 28 x 1.25 = 35
    ASSERT_EQ(first_row.size(), 10u);
    EXPECT_EQ(first_row[0], 63);       // 62.5 rounded
    EXPECT_EQ(first_row[1], 63 + 98);  // plus the step 97.5 rounded
}

TEST_F(Keyboard, WhileABoxIsOpenNoKeyReactsAndItsClosingPressTypesNothing) {
    tap_key("a");  // every typing key is armed by this press; "a" typed and disarmed
    ASSERT_EQ(text(), "a");
    show_mymessage(hg.game(), "Note");
    tap_key("s");
    tap_key("del");
    tap_key("shift");
    EXPECT_EQ(text(), "a");
    EXPECT_EQ(kb()->capsLock, 0);
    // "Ok" (345-455, 255-305) lies over "t" (centre 362, 268): the press closes the box, and its
    // release types nothing.
    const Point t = at("t");
    ASSERT_GE(t.x, 345);
    hg.tap(t.x, t.y);
    EXPECT_EQ(g().PAUSE, 0);
    EXPECT_EQ(text(), "a");
    tap_key("t");
    EXPECT_EQ(text(), "at");
}

TEST_F(Keyboard, EnterCommitsTheName) {
    tap_keys("shift m a j a");
    tap_key("enter");
    EXPECT_EQ(g().Name, "Maja");
    EXPECT_EQ(g().Car[0].name, "Maja");
    EXPECT_EQ(menu().new_name, 0);
    EXPECT_EQ(menu().name_move, NAME_PANEL_REST);
    EXPECT_EQ(kb(), nullptr);
    EXPECT_EQ(hg.world().count<obj_key_parent>(), 0u);
    EXPECT_EQ(menu().change, 1);  // written at the end of the next slide
}

TEST_F(Keyboard, AnEmptyNameIsCommittedEmpty) {
    tap_key("enter");
    EXPECT_EQ(g().Name, "");
    EXPECT_EQ(kb(), nullptr);
}

TEST_F(Keyboard, OnADesktopTheRealKeyboardTypesAndItsEnterCommits) {
    hg.type("Ay");
    tap_key("r");
    hg.type("ton ");
    hg.key(Key::Backspace);
    EXPECT_EQ(text(), "Ayrton");
    hg.key(Key::Enter);
    EXPECT_EQ(g().Name, "Ayrton");
    EXPECT_EQ(kb(), nullptr);
}

TEST_F(Keyboard, ThePanelRisesTwelveStepsBeforeTheKeyboardOpens) {
    keyboard_close(hg.world());
    start_name_entry(menu());
    EXPECT_EQ(text(), "");  // the buffer starts as the name
    std::vector<double> ys;
    for (int i = 0; i < 13; ++i) {
        hg.run(1);
        ys.push_back(menu().name_move);
        EXPECT_EQ(kb() != nullptr, i >= 11) << i;
    }
    EXPECT_EQ(ys.front(), 375);
    EXPECT_EQ(ys[11], 100);
    EXPECT_EQ(ys[12], 100);
    // Only the name panel shows while the name is typed.
    EXPECT_TRUE(hg.shows("Name:"));
    EXPECT_EQ(hg.screen_texts().size(), 3u);  // "Name:", the buffer, the money
}

}  // namespace
}  // namespace sr::test
