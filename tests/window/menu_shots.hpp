#pragma once
// Shots of the menu screens: a screen put at rest in the running menu, drawn for a few steps (the
// decorations drift, a track list is built and its window filled in the first two) and saved under
// screenshots/<file>.png for people to look at.
#include <string>

#include "game/game.hpp"
#include "menu/Meny_controller.hpp"
#include "platform/image.hpp"
#include "platform/sfml/sfml_renderer.hpp"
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

}  // namespace sr::test
