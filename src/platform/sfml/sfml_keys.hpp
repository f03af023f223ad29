#pragma once
#include <SFML/Window/Keyboard.hpp>

#include "platform/raw_input.hpp"

namespace sr {

// The game's key for a key of the keyboard; Key::None for keys the game has no name for.
Key key_from_sfml(sf::Keyboard::Key k);

}  // namespace sr
