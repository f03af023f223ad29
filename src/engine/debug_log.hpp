#pragma once
// Developer diagnostics: free text lines, kept in memory (the last few hundred) and written to
// stderr when echo is on.
#include <deque>
#include <string>
#include <string_view>

namespace sr {

class DebugLog {
public:
    void line(std::string_view text);
    const std::deque<std::string>& lines() const { return lines_; }
    bool echo = false;
    std::size_t keep = 500;

private:
    std::deque<std::string> lines_;
};

}  // namespace sr
