/*
 * Builds the platform's services around a single window. The window is opened first, handed to the
 * renderer, and lent to the input and the system through a plain reference.
 */
#include "platform/sfml/sfml_platform.hpp"

#include "platform/sfml/sfml_audio.hpp"
#include "platform/sfml/sfml_input.hpp"
#include "platform/sfml/sfml_renderer.hpp"
#include "platform/sfml/sfml_system.hpp"
#include "platform/sfml/sfml_window.hpp"

namespace sr {

std::unique_ptr<Platform> make_sfml_platform(const SfmlOptions& opt, Assets& assets) {
    auto window = std::make_unique<sf::RenderWindow>();
    open_window(*window, opt.fullscreen, opt.vsync);
    // Taken before the move below empties the pointer. The window object itself stays where it is
    // on the heap, so w holds while its owner lives.
    sf::RenderWindow& w = *window;

    auto p = std::make_unique<Platform>();
    // Members go in reverse order of declaration, so the renderer, holding the window, goes last.
    p->renderer = std::make_unique<SfmlRenderer>(std::move(window), assets);
    p->audio = std::make_unique<SfmlAudio>(assets);
    p->input = std::make_unique<SfmlInput>(w);
    p->system = std::make_unique<SfmlSystem>(&w, opt.debug, opt.fullscreen, opt.vsync);
    p->storage = std::make_unique<Storage>(opt.storage_dir, data_dir());
    p->net = std::make_unique<Net>();
    return p;
}

}  // namespace sr
