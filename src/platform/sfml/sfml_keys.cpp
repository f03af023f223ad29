/*
 * Translates SFML key codes by arithmetic for letters and digits and by a linear search of a table
 * for the rest. The arithmetic holds only while both enums keep A to Z and 0 to 9 in unbroken,
 * ascending runs.
 */
#include "platform/sfml/sfml_keys.hpp"

#include <utility>

namespace sr {
namespace {

using SK = sf::Keyboard;

// Keys outside the letter and digit runs.
constexpr std::pair<SK::Key, Key> kKeys[] = {
    {SK::Space, Key::Space},
    {SK::Enter, Key::Enter},
    {SK::Backspace, Key::Backspace},
    {SK::Escape, Key::Escape},
    {SK::Tab, Key::Tab},
    {SK::Delete, Key::Delete},
    {SK::Home, Key::Home},
    {SK::End, Key::End},
    {SK::Up, Key::Up},
    {SK::Down, Key::Down},
    {SK::Left, Key::Left},
    {SK::Right, Key::Right},
    {SK::LShift, Key::Shift},
    {SK::RShift, Key::Shift},
    {SK::LControl, Key::Control},
    {SK::RControl, Key::Control},
    {SK::LAlt, Key::Alt},
    {SK::RAlt, Key::Alt},
    {SK::F1, Key::F1},
    {SK::F2, Key::F2},
    {SK::F3, Key::F3},
    {SK::F4, Key::F4},
    {SK::F5, Key::F5},
    {SK::F6, Key::F6},
    {SK::F7, Key::F7},
    {SK::F8, Key::F8},
    {SK::F9, Key::F9},
    {SK::F10, Key::F10},
    {SK::F11, Key::F11},
    {SK::F12, Key::F12},
};

// For SK::D the distance from SK::A is 3, so the result is the third value after Key::A.
Key offset(Key first, int n) {
    return static_cast<Key>(static_cast<int>(first) + n);
}

}  // namespace

Key key_from_sfml(SK::Key k) {
    if (k >= SK::A && k <= SK::Z) return offset(Key::A, k - SK::A);
    if (k >= SK::Num0 && k <= SK::Num9) return offset(Key::Num0, k - SK::Num0);
    // Keypad digits land on the same keys as the top row, so the game cannot tell them apart.
    if (k >= SK::Numpad0 && k <= SK::Numpad9) return offset(Key::Num0, k - SK::Numpad0);
    for (const auto& [from, to] : kKeys)
        if (from == k) return to;
    return Key::None;
}

}  // namespace sr
