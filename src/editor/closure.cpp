/*
 * Decides whether the track forms a finished circuit, from the pieces' built geometry.
 * circuit_closed() joins two independent tests: lane_closed() compares the two ends of a lane, and
 * junction_paired() looks for overlapping junction shapes. Nothing is cached or changed here, so
 * each call reflects the world as it stands.
 */
#include "editor/closure.hpp"

#include <cmath>

#include "editor/editor_game.hpp"
#include "engine/collision.hpp"
#include "track/obj_bitar.hpp"

namespace sr {
namespace {

bool is_junction(int code) {
    return code == PIECE_SWITCH2 || code == PIECE_SWITCH3;
}

constexpr const char* kDone = "Circuit is done!";
constexpr const char* kOnlyFour =
    "\r\nBut only 4 cars can race on this track.\r\nPlease use a grid piece as the last "
    "piece\r\nto add extra starting spots";

}  // namespace

bool lane_ends_meet(double first_x, double first_y, double last_x, double last_y) {
    // Each axis is tested alone: offsets of 11 and 11 pass although the points are over 15 apart,
    // while 12 on one axis fails.
    return std::fabs(last_x - first_x) < CLOSE_TOLERANCE &&
           std::fabs(last_y - first_y) < CLOSE_TOLERANCE;
}

bool lane_closed(const EditorGame& game, int lane, int count) {
    if (count < 1) return false;
    const World& world = game.world();
    const obj_bitar* first = world.get<obj_bitar>(game.g.bi_at(lane, 0));
    const obj_bitar* newest = world.get<obj_bitar>(game.g.bi_at(lane, count - 1));
    // Looked up by handle, so a piece that is gone counts as an open lane.
    if (!first || !newest) return false;
    const auto& fx = first->ptx[SPAR_LEFT];
    const auto& fy = first->pty[SPAR_LEFT];
    const auto& lx = newest->ptx[SPAR_LEFT];
    const auto& ly = newest->pty[SPAR_LEFT];
    if (fx.empty() || fy.empty() || lx.empty() || ly.empty()) return false;
    // Start of the first piece against end of the newest; with count 1 both are the same piece,
    // compared with itself.
    return lane_ends_meet(fx.front(), fy.front(), lx.back(), ly.back());
}

bool junction_has_partner(const EditorGame& game, const obj_bitar& junction, JunctionSide side) {
    const TrackPoint p = partner_point(junction, side);
    const Assets& assets = game.assets();
    const Shape moved = instance_shape_at(assets, junction, p.x, p.y);
    // Without a usable shape no overlap can be shown, so the junction counts as unpaired and the
    // circuit stays open.
    if (!moved.valid()) return false;
    for (const obj_bitar& other : game.world().each<obj_bitar>()) {
        // The junction itself is skipped, since its moved shape could still overlap its own place.
        if (&other == &junction || !is_junction(other.index)) continue;
        if (shapes_meet(moved, instance_shape(assets, other))) return true;
    }
    return false;
}

bool junction_paired(const EditorGame& game, const obj_bitar& junction) {
    if (junction.index == PIECE_SWITCH2)
        return junction_has_partner(
            game, junction, is_left_side(junction.way) ? JunctionSide::Left : JunctionSide::Right);
    if (junction.index == PIECE_SWITCH3)
        return junction_has_partner(game, junction, JunctionSide::Left) &&
               junction_has_partner(game, junction, JunctionSide::Right);
    return true;
}

int circuit_closed(const EditorGame& game, int nr_of_lanes, const std::array<int, MAX_LANES>& nr) {
    int done = 0;
    // Lane 0 decides first; each further lane is looked at only while the verdict stands.
    for (int lane = 0; lane < nr_of_lanes && lane < MAX_LANES; ++lane) {
        const bool closed = lane_closed(game, lane, nr[static_cast<std::size_t>(lane)]);
        if (lane == 0) {
            done = closed ? 1 : 0;
        } else if (done == 1 && !closed) {
            done = 0;
        }
        // With lane 1 of three open, lane 2 is never looked at. Zero lanes skip the loop and leave
        // the verdict 0.
        if (done == 0) break;
    }
    // Every junction of the room, whatever the lanes gave.
    for (const obj_bitar& piece : game.world().each<obj_bitar>())
        if (is_junction(piece.index) && !junction_paired(game, piece)) done = 0;
    return done;
}

std::string closure_message(int nr_of_lanes, int lane0_newest_code) {
    std::string text = kDone;
    // The added text starts with its own line break, so it is appended directly.
    if (nr_of_lanes <= 1 && lane0_newest_code != PIECE_GRID2) text += kOnlyFour;
    return text;
}

}  // namespace sr
