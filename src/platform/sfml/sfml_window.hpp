#pragma once
#include <SFML/Graphics/RenderWindow.hpp>

namespace sr {

inline constexpr const char* WINDOW_TITLE = "Slot Racers";

// (Re)opens the game's window: the desktop's full screen, or 800 x 480 and resizable.
void open_window(sf::RenderWindow& window, bool fullscreen, bool vsync);

// Keeps the OpenGL driver that the first context loaded in memory until the program ends. The
// driver would otherwise be unloaded at exit before the leak checker of the sanitizer builds
// looks, and it could then not tell the driver's own leftovers (suppressed) from ours.
void pin_gl_driver();

}  // namespace sr
