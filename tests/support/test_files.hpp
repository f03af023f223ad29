#pragma once
// Files in tests: a whole file read as text, a file written with its folders, and a word quoted for
// the shell (for the tests that run the game's programs).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace sr::test {

// The file's bytes; empty when it cannot be read.
inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Writes text into p, making its folders.
inline void write_file(const std::filesystem::path& p, std::string_view text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

// s in single quotes for the shell, its own quotes escaped.
inline std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace sr::test
