#include "track/obj_switch2.hpp"

#include "track/track_game.hpp"

namespace sr {

void obj_switch2::create_defaults() {
    loaded = g().Loading != 0 ? 1 : 0;
}

int obj_switch2::own_lane() const {
    const TrackGlobals& t = g();
    for (int lane = 0; lane < MAX_LANES; ++lane)
        for (Handle h : t.bi[static_cast<std::size_t>(lane)])
            if (h == id()) return lane;
    return g().lane;
}

void obj_switch2::build_rows() {
    if (loaded == 0) {
        // On the first lane only a neighbour on the right exists, on the last only one on the
        // left; a middle lane keeps the side the editor gave.
        const int lane = own_lane();
        if (lane == 0) {
            way = "r";
            image_yscale = 1;
        } else if (lane == g().nr_of_lanes - 1) {
            way = "l";
            image_yscale = -1;
        }
    }
    const bool left = is_left_side(way);
    set_rows(junction_rows(!left, left, x, y, grad));
}

}  // namespace sr
