/*
 * Turns the stored file name of a shipped track into the name shown in lists, by searching a small
 * constant table.
 */
#include "trackfile/track_names.hpp"

namespace sr {
namespace {

// Each stored name equals its display name in lower case with underscores for spaces. A row added
// here needs SHIPPED_TRACKS raised too, or the table does not compile.
constexpr std::array<ShippedTrackName, SHIPPED_TRACKS> kShipped{{
    {"a3ring", "A3ring"},
    {"bararain", "Bararain"},
    {"bunny_ring", "Bunny Ring"},
    {"city_park", "City Park"},
    {"double_oval", "Double Oval"},
    {"dream_track", "Dream Track"},
    {"dungen", "Dungen"},
    {"goldstone", "Goldstone"},
    {"green_field", "Green Field"},
    {"hulkenheim", "Hulkenheim"},
    {"hungry_ring", "Hungry Ring"},
    {"indy_700", "Indy 700"},
    {"infield_stadium", "Infield Stadium"},
    {"mini_park", "Mini Park"},
    {"multiplexer", "Multiplexer"},
    {"ring_speedway", "Ring Speedway"},
    {"room_circuit", "Room Circuit"},
    {"sandsnake_gp", "SandSnake GP"},
    {"sleepy_ring", "Sleepy Ring"},
    {"soft_bends", "Soft Bends"},
    {"ufo_raceway", "UFO Raceway"},
}};

}  // namespace

const std::array<ShippedTrackName, SHIPPED_TRACKS>& shipped_track_names() {
    return kShipped;
}

// "bunny_ring" gives "Bunny Ring", while a user's own "my track" is returned as it came.
std::string scr_trackname(std::string_view name) {
    for (const ShippedTrackName& t : kShipped)
        if (t.file == name) return std::string(t.display);
    return std::string(name);
}

}  // namespace sr
