#pragma once
// Laying a described track in the play room through the editor's placement rule, and the checks a
// laid track must pass before it is written.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "editor/placement.hpp"
#include "engine/collision.hpp"
#include "lay_tracks/description.hpp"
#include "top/game.hpp"

namespace sr::lay {

struct Problems {
    std::vector<std::string> list;
    void add(std::string s) { list.push_back(std::move(s)); }
    bool empty() const { return list.empty(); }
};

struct LaidTrack {
    std::array<int, MAX_LANES> nr{};
    OpenEnd lane0_end;
    int course_done = 0;
    int gridspots = 0;
    int scenery = 0;
    std::set<int> codes;
    std::set<int> kerb_settings;
    bool rails = false;
    double lap = 0;  // lane 0's length along its left slot
    Box extent;      // of all pieces
};

// Lays every lane piece by piece at its open end, as the editor lays them while a file is being
// read: no probes, the kerbs and rails of the description.
void lay_lanes(Game& game, const TrackSpec& t, LaidTrack& out, Problems& problems);

// What the editor's closure check, the loading screen and the placement probe would say of the
// laid pieces (run once they have built their rows).
void check_track(Game& game, const TrackSpec& t, LaidTrack& out, Problems& problems);

// Places the description's scenery as a track reader does; gives the number of objects made.
int place_scenery(Game& game, const TrackSpec& t, Problems& problems);

}  // namespace sr::lay
