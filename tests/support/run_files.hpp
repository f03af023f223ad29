#pragma once
// Small helpers of the tests that run the game's programs: a whole file read as text, and a word
// quoted for the shell.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace sr::test {

// The file's bytes; empty when it cannot be read.
inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// s in single quotes for the shell, its own quotes escaped.
inline std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace sr::test
