#pragma once
// The layout of the on-screen keyboard on its 800 x 240 design grid: key centres relative to the
// keyboard's top-left corner, key sizes, and the characters of every character key in the letter
// layer, the symbol layer and the second symbol layer.
#include <array>
#include <string_view>

namespace sr {

inline constexpr double KEYBOARD_DESIGN_W = 800, KEYBOARD_DESIGN_H = 240;

// The three rows of letters: their letters in key order, the x of the first key's centre, y.
struct KeyboardRow {
    std::string_view letters;
    double start_x;
    double y;
};
inline constexpr std::array<KeyboardRow, 3> KEYBOARD_ROWS{{
    {"qwertyuiop", 50, 28},
    {"asdfghjkl", 88, 88},
    {"zxcvbnm", 166, 148},
}};
inline constexpr double KEYBOARD_KEY_STEP = 78;  // between neighbouring letter keys
inline constexpr std::string_view KEYBOARD_LETTERS = "qwertyuiopasdfghjklzxcvbnm";

// Centres of the keys that are not letters.
struct KeyboardSpot {
    double x, y;
};
inline constexpr KeyboardSpot KEY_SHIFT_AT{70, 148};
inline constexpr KeyboardSpot KEY_DELETE_AT{725, 148};
inline constexpr KeyboardSpot KEY_SYMBOL_AT{100, 208};
inline constexpr KeyboardSpot KEY_COMMA_AT{200, 208};
inline constexpr KeyboardSpot KEY_SPACE_AT{400, 208};
inline constexpr KeyboardSpot KEY_DOT_AT{600, 208};
inline constexpr KeyboardSpot KEY_ENTER_AT{700, 208};

// Sizes: character keys; the space bar; shift, delete, the symbol key and Enter; a hint bubble.
struct KeyboardSize {
    double w, h;
};
inline constexpr KeyboardSize KEY_CHAR_SIZE{74, 54};
inline constexpr KeyboardSize KEY_SPACE_SIZE{304, 54};
inline constexpr KeyboardSize KEY_WIDE_SIZE{104, 54};
inline constexpr KeyboardSize KEY_HINT_SIZE{94, 84};

// The characters of a character key: letter layer, symbol layer, second symbol layer.
struct KeyChars {
    std::string_view letter, alt1, alt2;
};
// The 26 letter keys in the order of KEYBOARD_LETTERS.
inline constexpr std::array<KeyChars, 26> KEYBOARD_LETTER_KEYS{{
    {"q", "1", "~"},       {"w", "2", "`"},      {"e", "3", "|"},      {"r", "4", "\u2022"},
    {"t", "5", "\u221A"},  {"y", "6", "\u03C0"}, {"u", "7", "\u00F7"}, {"i", "8", "\u00D7"},
    {"o", "9", "{"},       {"p", "0", "}"},      {"a", "@", "\u00A3"}, {"s", "$", "\u00A2"},
    {"d", "%", "\u20AC"},  {"f", "&", "\u00B0"}, {"g", "*", "^"},      {"h", "-", "_"},
    {"j", "+", "="},       {"k", "(", "["},      {"l", ")", "]"},      {"z", "!", "\u2122"},
    {"x", "\"", "\u00AE"}, {"c", "'", "\u00A9"}, {"v", ":", "\u00B6"}, {"b", ";", "\\"},
    {"n", "/", "<"},       {"m", "?", ">"},
}};
inline constexpr KeyChars KEYBOARD_COMMA_KEY{",", ",", ","};
inline constexpr KeyChars KEYBOARD_DOT_KEY{".", ".", "."};

// Labels of the symbol key: while the symbol layer is off, and while it is on.
inline constexpr std::string_view SYMBOL_KEY_LABEL_OFF = "?123";
inline constexpr std::string_view SYMBOL_KEY_LABEL_ON = "ABC";

// A design length scaled to a keyboard of the given width or height, rounded to a whole number.
double keyboard_scaled(double v, double actual, double design);

}  // namespace sr
