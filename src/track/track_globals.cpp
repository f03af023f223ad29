#include "track/track_globals.hpp"

#include <nlohmann/json.hpp>

namespace sr {

void TrackGlobals::bi_set(int lane, int k, Handle h) {
    if (lane < 0 || lane >= MAX_LANES || k < 0 || k > 100000) return;
    auto& row = bi[static_cast<std::size_t>(lane)];
    if (static_cast<std::size_t>(k) >= row.size()) row.resize(static_cast<std::size_t>(k) + 1, 0);
    row[static_cast<std::size_t>(k)] = h;
}

void TrackGlobals::clear_track_model() {
    for (auto& row : bi) row.clear();
    lane_bitar.fill(0);
}

void TrackGlobals::dump(nlohmann::json& out) const {
    nlohmann::json lanes = nlohmann::json::array();
    for (const auto& row : bi) lanes.push_back(row);
    out["bi"] = std::move(lanes);
    out["lane_bitar"] = lane_bitar;
    out["nr_of_lanes"] = nr_of_lanes;
    out["next_piece"] = next_piece;
    out["next_piece_target"] = next_piece_target;
    out["Loading"] = Loading;
    out["ground"] = ground;
    out["kerb_colour"] = kerb_colour;
    out["rail_colour"] = rail_colour;
    out["OBJ_POSX"] = OBJ_POSX;
    out["OBJ_POSY"] = OBJ_POSY;
    out["OBJ_NR"] = OBJ_NR;
    out["lane"] = lane;
    out["this_x"] = this_x;
    out["this_y"] = this_y;
    out["dir"] = dir;
    out["kerbs"] = kerbs;
    out["rail"] = rail;
    out["xrest"] = xrest;
    out["yrest"] = yrest;
    out["natur_nr"] = natur_nr;
    out["rotate"] = rotate;
    out["build_grid"] = build_grid;
}

}  // namespace sr
