// The menus' look at header lines 11 (complete flag) and 12 (grid spots) of a track file.
#include <cmath>
#include <string>

#include "game/game_constants.hpp"
#include "platform/storage.hpp"
#include "trackfile/track_file.hpp"

namespace sr {
namespace {

// Twelve header lines of numbers with whatever stands after them fit in this many bytes many
// times over.
constexpr std::size_t PEEK_BYTES = 64u << 10;

// Line `wanted` (from 1) of the text, LF or CR LF ended; nothing when the text ends before it.
std::optional<std::string_view> nth_line(std::string_view text, int wanted) {
    std::size_t pos = 0;
    for (int n = 1; pos < text.size(); ++n) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        if (n == wanted) {
            std::string_view line = text.substr(pos, end - pos);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            return line;
        }
        pos = end + 1;
    }
    return std::nullopt;
}

std::optional<int> whole_line(std::string_view text, int line, int lo, int hi) {
    const auto l = nth_line(text, line);
    if (!l) return std::nullopt;
    const auto v = read_track_number(*l);
    if (!v || *v != std::floor(*v) || *v < lo || *v > hi) return std::nullopt;
    return static_cast<int>(*v);
}

}  // namespace

TrackPeek scr_peek_track(const Storage& storage, std::string_view folder, std::string_view name) {
    TrackPeek out;
    const auto bytes = storage.load(track_file_path(folder, name, TRACK_FILE_ENDING), PEEK_BYTES);
    if (!bytes) return out;
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    const auto complete = whole_line(text, 11, 0, 1);
    const auto spots = whole_line(text, 12, 1, MAX_RACERS);
    if (!complete || !spots) return out;
    out.valid = true;
    out.complete = *complete;
    out.gridspots = *spots;
    return out;
}

}  // namespace sr
