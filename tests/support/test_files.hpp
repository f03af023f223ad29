#pragma once
// Files in tests: a whole file read as text, a file written with its folders, and for the tests
// that run the game's programs the runner's screen log and a word quoted for the shell.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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

// The texts the runner's screen log (--screen-log) holds for each step, index 0 for step 1; a
// line that cannot be read gives no texts.
inline std::vector<std::vector<std::string>> screen_log_texts(const std::filesystem::path& p) {
    std::vector<std::vector<std::string>> out;
    std::istringstream lines(slurp(p));
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        std::vector<std::string> texts;
        if (j.is_object() && j["texts"].is_array())
            for (const nlohmann::json& t : j["texts"])
                if (t.is_object() && t["text"].is_string()) texts.push_back(t["text"]);
        out.push_back(std::move(texts));
    }
    return out;
}

// s in single quotes for the shell, its own quotes escaped.
inline std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace sr::test
