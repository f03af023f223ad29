#pragma once
// Texts that travel between devices: they must be well-formed UTF-8, and a text cut to fit a
// field keeps whole characters.
#include <cstddef>
#include <string_view>

namespace sr {

// The length in bytes of the well-formed UTF-8 character that starts the text, 0 when the text
// is empty or does not start with one (a stray continuation byte, an overlong form, a surrogate,
// a code point past U+10FFFF, a cut-off sequence).
std::size_t utf8_char_length(std::string_view text);

// True when the whole text is well-formed UTF-8 (an empty text is).
bool valid_utf8(std::string_view text);

// The longest run of whole characters from the start of the text that fits in max_bytes; it
// ends before the first 0 byte or malformed byte, so what it gives is always well-formed.
std::string_view utf8_prefix(std::string_view text, std::size_t max_bytes);

}  // namespace sr
