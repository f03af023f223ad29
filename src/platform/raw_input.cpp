/*
 * Maps key codes to script names and back through one table indexed by the enum value, and trims
 * typed text by whole characters.
 */
#include "platform/raw_input.hpp"

#include <algorithm>
#include <cctype>

namespace sr {
namespace {

// Entry i names the Key whose value is i, so the order must follow the enum; the assertion below
// compares the number of entries and not their order.
constexpr std::string_view kKeyNames[] = {
    "none", "a",  "b",    "c",    "d",     "e",     "f",         "g",      "h",   "i",      "j",
    "k",    "l",  "m",    "n",    "o",     "p",     "q",         "r",      "s",   "t",      "u",
    "v",    "w",  "x",    "y",    "z",     "0",     "1",         "2",      "3",   "4",      "5",
    "6",    "7",  "8",    "9",    "space", "enter", "backspace", "escape", "tab", "delete", "home",
    "end",  "up", "down", "left", "right", "shift", "control",   "alt",    "f1",  "f2",     "f3",
    "f4",   "f5", "f6",   "f7",   "f8",    "f9",    "f10",       "f11",    "f12"};
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::Count));

}  // namespace

std::string_view key_name(Key k) {
    auto i = static_cast<std::size_t>(k);
    return i < std::size(kKeyNames) ? kKeyNames[i] : "none";
}

Key key_from_name(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Starts at 1, past "none", which ends in Key::None like an unknown name.
    for (std::size_t i = 1; i < std::size(kKeyNames); ++i)
        if (kKeyNames[i] == lower) return static_cast<Key>(i);
    if (lower == "back") return Key::Backspace;
    if (lower == "esc") return Key::Escape;
    if (lower == "return") return Key::Enter;
    return Key::None;
}

void utf8_pop_back(std::string& s) {
    if (s.empty()) return;
    // Steps back over continuation bytes (10xxxxxx) to the lead byte: for 61 C3 A9, i goes from 2
    // to 1 and the erase leaves 61.
    std::size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.erase(i);
}

}  // namespace sr
