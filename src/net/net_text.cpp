/*
 * Walks text one UTF-8 character at a time: utf8_char_length decodes and checks the character at
 * the front, and the whole-text check and the cutter built on it step forward by the length it
 * returns and stop when it gives 0.
 */
#include "net/net_text.hpp"

namespace sr {

std::size_t utf8_char_length(std::string_view text) {
    if (text.empty()) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return 0;  // a continuation byte, or a lead byte no well-formed character has
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    // Indexed by length: the least code point that needs that many bytes. E0 80 80 decodes to 0,
    // below 0x800, so it is refused.
    constexpr char32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[length]) return 0;         // overlong
    if (cp >= 0xD800 && cp <= 0xDFFF) return 0;  // a surrogate
    if (cp > 0x10FFFF) return 0;
    return length;
}

bool valid_utf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t n = utf8_char_length(text);
        if (n == 0) return false;
        text.remove_prefix(n);
    }
    return true;
}

std::string_view utf8_prefix(std::string_view text, std::size_t max_bytes) {
    std::size_t end = 0;
    while (end < text.size() && text[end] != '\0') {
        const std::size_t n = utf8_char_length(text.substr(end));
        // With max_bytes 2, an "a" followed by a two-byte character stops at end 1, since 1 + 2
        // exceeds 2.
        if (n == 0 || end + n > max_bytes) break;
        end += n;
    }
    return text.substr(0, end);
}

}  // namespace sr
