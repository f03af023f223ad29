#pragma once
// A headless game standing in the menu, with the controller at hand: started, the controller made
// and the first screen slid into place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/Meny_controller.hpp"
#include "support/headless_game.hpp"
#include "top/game.hpp"

namespace sr::test {

class MenuTest : public ::testing::Test {
  protected:
    explicit MenuTest(HeadlessGameOptions o = {}) : hg(o) {}

    void SetUp() override {
        // Gamestart makes the controller one step after the room starts; the first screen comes
        // in from the right over eight steps.
        ASSERT_TRUE(hg.run_until([&] { return m() && m()->at_rest(); }, 30));
    }

    Meny_controller* m() { return hg.world().first<Meny_controller>(); }
    Meny_controller& menu() { return *m(); }
    Globals& g() { return hg.g(); }

    // Puts a screen at rest at once, as if it had slid in.
    void show(int screen) {
        menu().huvudmeny = screen;
        menu().shown_screen = screen;
        menu().swish = 0;
        hg.run(1);
    }
    // Runs until the state is a screen at rest again.
    bool settle(int max_steps = 40) {
        return hg.run_until([&] { return menu().at_rest(); }, max_steps);
    }
    void tap_and_settle(double x, double y) {
        hg.tap(x, y);
        settle();
    }
    void back_and_settle() {
        hg.key(Key::Backspace);
        settle();
    }

    HeadlessGame hg;
};

}  // namespace sr::test
