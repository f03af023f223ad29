#pragma once
// Shots of the menu screens: a screen put at rest in the running menu, drawn for a few steps (the
// decorations drift, a track list is built and its window filled in the first two) and saved under
// screenshots/<file>.png for people to look at.
#include <string>
#include <utility>

#include "menu/Meny_controller.hpp"
#include "platform/image.hpp"
#include "platform/sfml/sfml_renderer.hpp"
#include "top/game.hpp"
#include "window/window_game.hpp"
#include "window/window_support.hpp"

namespace sr::test {

inline Image shoot_menu(Game& game, SfmlRenderer& renderer, int screen, const std::string& file,
                        int steps = 4) {
    Meny_controller* menu = game.world().first<Meny_controller>();
    if (menu) {
        menu->huvudmeny = screen;
        menu->shown_screen = screen;
        menu->swish = 0;
    }
    for (int i = 0; i < steps; ++i) game.step();
    Image frame = renderer.frame_image();
    save_screenshot(frame, file + ".png");
    return frame;
}

// Bright pixels (buttons, labels) inside an area of a screen.
inline int lit(const Image& img, int x0, int y0, int x1, int y1) {
    return bright_pixels(img, x0, y0, x1, y1, 150);
}

// A game in the window standing in its menu, whose screens are shot under
// screenshots/<prefix>_*.png.
class MenuShotTest : public WindowTest {
  protected:
    explicit MenuShotTest(std::string prefix) : prefix_(std::move(prefix)) {}
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(start_game());
        menu_ = game_->world().first<Meny_controller>();
        ASSERT_NE(menu_, nullptr);
    }
    Image shoot(int screen, const std::string& name, int steps = 4) {
        return shoot_menu(*game_, *renderer_, screen, prefix_ + "_" + name, steps);
    }
    static int lit(const Image& img, int x0, int y0, int x1, int y1) {
        return sr::test::lit(img, x0, y0, x1, y1);
    }

    Meny_controller* menu_ = nullptr;

  private:
    std::string prefix_;
};

}  // namespace sr::test
