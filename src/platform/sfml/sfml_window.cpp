/*
 * Opens or reopens the window and then pins the graphics driver that this has loaded.
 */
#include "platform/sfml/sfml_window.hpp"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

#include "platform/sfml/letterbox.hpp"

namespace sr {
namespace {

int pin_if_driver(dl_phdr_info* info, std::size_t, void*) {
    const char* name = info->dlpi_name;
    // NOLOAD only finds a library that is already in memory, and NODELETE keeps it there.
    if (name && std::strstr(name, "_dri.so")) dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    // Zero lets the walk go on to the next library.
    return 0;
}

}  // namespace

void pin_gl_driver() {
    dl_iterate_phdr(pin_if_driver, nullptr);
}

void open_window(sf::RenderWindow& window, bool fullscreen, bool vsync) {
    if (fullscreen)
        window.create(sf::VideoMode::getDesktopMode(), WINDOW_TITLE, sf::Style::Fullscreen);
    else
        window.create(sf::VideoMode(FRAME_W, FRAME_H), WINDOW_TITLE, sf::Style::Default);
    window.setVerticalSyncEnabled(vsync);
    window.setMouseCursorVisible(true);
    pin_gl_driver();
}

}  // namespace sr
