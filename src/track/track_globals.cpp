#include "track/track_globals.hpp"

#include <nlohmann/json.hpp>

namespace sr {

void TrackGlobals::bi_set(int lane, int k, Handle h) {
    // The upper limit on k bounds how far one call can grow a row.
    if (lane < 0 || lane >= MAX_LANES || k < 0 || k > 100000) return;
    auto& row = bi[static_cast<std::size_t>(lane)];
    // Skipped places become 0: setting k = 3 in an empty row makes four entries.
    if (static_cast<std::size_t>(k) >= row.size()) row.resize(static_cast<std::size_t>(k) + 1, 0);
    row[static_cast<std::size_t>(k)] = h;
}

void TrackGlobals::clear_track_model() {
    // Rows are emptied but the lanes themselves, nr_of_lanes and the OBJ_ lists stay.
    for (auto& row : bi) row.clear();
    lane_bitar.fill(0);
}

// Every global of the block is in its list, so none drops out of the dump.
static_assert(lists_every_field<TrackGlobals>());

void TrackGlobals::dump(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
