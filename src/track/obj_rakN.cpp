#include "track/obj_rakN.hpp"

#include "track/track_game.hpp"

namespace sr {

void obj_rakN::create_defaults() {
    // The editor's lengths; a track reader gives the file's right after creation.
    xlength = g().Loading == 0 ? g().xrest : 0;
    ylength = g().Loading == 0 ? g().yrest : 0;
}

void obj_rakN::build_rows() {
    antal_kerbs = KERBS_NONE;
    const int n = filler_points(grad, xlength, ylength);
    set_rows(straight_rows(straight_kind(PIECE_RAKN)->offsets, n, x, y, grad));
    if (n > 0)
        image_index = n;
    else
        visible = false;
}

}  // namespace sr
