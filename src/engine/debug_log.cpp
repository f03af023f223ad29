/*
 * Appends each line, drops the oldest beyond keep, and echoes to stderr on request.
 */
#include "engine/debug_log.hpp"

#include <cstdio>

namespace sr {

void DebugLog::line(std::string_view text) {
    lines_.emplace_back(text);
    while (lines_.size() > keep) lines_.pop_front();
    if (echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace sr
