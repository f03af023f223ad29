#pragma once
// Display names of the shipped tracks. A scan of `included` yields their stored file names (lower
// case, underscores for spaces); lists show them under their own names.
#include <array>
#include <string>
#include <string_view>

namespace sr {

struct ShippedTrackName {
    std::string_view file;     // the stored name, e.g. "soft_bends"
    std::string_view display;  // e.g. "Soft Bends"
};
inline constexpr int SHIPPED_TRACKS = 21;
const std::array<ShippedTrackName, SHIPPED_TRACKS>& shipped_track_names();

// The display name of a stored name of a shipped track; every other name comes back unchanged
// (exact comparison, case included: "Soft bends" stays "Soft bends").
std::string scr_trackname(std::string_view name);

}  // namespace sr
