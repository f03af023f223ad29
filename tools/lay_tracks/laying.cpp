/*
 * Builds a described track in the game's world and then judges the result. Laying begins with the
 * start grid and appends pieces at an open end that moves on after each success; a piece that
 * fails is reported and skipped, so one run can gather several problems. The checks read the
 * pieces back through the lane slots in Globals and the counts in LaidTrack, so laying has to come
 * first. They also fill in summary values such as the extent and the lap length.
 */
#include "lay_tracks/laying.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "editor/closure.hpp"
#include "engine/real.hpp"
#include "track/headings.hpp"
#include "trackfile/track_checks.hpp"
#include "trackfile/track_file.hpp"

namespace sr::lay {

// Lays every lane piece by piece at its open end, as the editor lays them while a file is being
// read: no probes, the kerbs and rails of the description.
void lay_lanes(Game& game, const TrackSpec& t, LaidTrack& out, Problems& problems) {
    Globals& g = game.g;
    // The start's offset within one track unit, against which fillers are measured. Were the unit
    // 64, a start at 1000 would give 40.
    const double gridx = std::fmod(t.start_x, TRACK_UNIT), gridy = std::fmod(t.start_y, TRACK_UNIT);
    lay_start_grid(game, t.start_x, t.start_y, t.start_dir, "r", t.lanes);
    for (int n = 0; n < t.lanes; ++n) {
        const TrackPoint p = start_grid_origin(t.start_x, t.start_y, t.start_dir, n);
        OpenEnd end{p.x, p.y, normalize_heading(t.start_dir), 0, 0};
        // Slot 0 of a lane belongs to its start grid, so the described pieces are numbered from 1.
        int k = 1;
        for (const PieceSpec& want : t.lane[static_cast<std::size_t>(n)]) {
            FillerRest rest;
            if (want.code == PIECE_RAKN) {
                // A filler's size depends on where the lane stands now, so it can be worked out
                // only after the pieces before it are laid. For other codes rest keeps its
                // defaults.
                rest = filler_rest(end.dir, end.x, end.y, gridx, gridy, t.start_dir);
                if (!rest.place) {
                    problems.add(where(t, want.line) + "lane " + std::to_string(n) +
                                 ": no filler fits here (diagonal heading, or already on the "
                                 "grid)");
                    continue;
                }
            }
            const LaidPiece laid =
                lay_piece(game, n, k, want.code, want.side, end, rest.xrest, rest.yrest);
            // end and k stay as they were, so the next piece is tried at the same open end and the
            // slot numbers get no gaps.
            if (!laid.piece) {
                problems.add(where(t, want.line) + want.kind + " cannot be laid here");
                continue;
            }
            laid.piece->antal_kerbs = want.kerbs;
            laid.piece->ril = want.rail;
            out.codes.insert(want.code);
            if (want.kerbs > 0) out.kerb_settings.insert(want.kerbs);
            if (want.rail > 0) out.rails = true;
            end = laid.end;
            ++k;
        }
        // k is one past the last used slot and so counts the start grid too: three laid pieces
        // leave 4. It is at least 1, which check_track needs when it reads slot count - 1.
        out.nr[static_cast<std::size_t>(n)] = k;
        g.lane_bitar[static_cast<std::size_t>(n)] = k;
        if (n == 0) out.lane0_end = end;
    }
}

// Adds the straight distances between neighbouring points: (0, 0), (3, 4), (3, 10) gives 5 + 6 =
// 11. A row with fewer than two points gives 0.
double row_length(const obj_bitar& p, int row) {
    const auto& xs = p.ptx[static_cast<std::size_t>(row)];
    const auto& ys = p.pty[static_cast<std::size_t>(row)];
    double len = 0;
    for (std::size_t i = 1; i < xs.size(); ++i)
        len += std::hypot(xs[i] - xs[i - 1], ys[i] - ys[i - 1]);
    return len;
}

// Two pieces lie on each other. Straight pieces on the axis headings are boxes; those of parallel
// lanes touch, and after a diagonal stretch their edges sit at fractions of a pixel where rounding
// must not count as an overlap.
bool pieces_overlap(const Assets& assets, const obj_bitar& a, const obj_bitar& b) {
    const Shape sa = instance_shape(assets, a), sb = instance_shape(assets, b);
    if (!sa.valid() || !sb.valid()) return false;
    // The sine is 0 at 0 and 180 degrees, where a box mask fills its world box exactly and
    // comparing edges is enough.
    auto boxed = [](const Shape& s) { return s.mask->box && s.sina == 0; };
    if (boxed(sa) && boxed(sb))
        return real_lt(sa.box.left, sb.box.right) && real_lt(sb.box.left, sa.box.right) &&
               real_lt(sa.box.top, sb.box.bottom) && real_lt(sb.box.top, sa.box.bottom);
    return shapes_meet(sa, sb);
}

// What the editor would refuse or not finish: open lanes, unpaired junctions, pieces on top of
// each other or outside the build area.
void check_track(Game& game, const TrackSpec& t, LaidTrack& out, Problems& problems) {
    const Globals& g = game.g;
    const Assets& assets = game.assets();
    for (int n = 0; n < t.lanes; ++n) {
        const int count = out.nr[static_cast<std::size_t>(n)];
        if (lane_closed(game, n, count)) continue;
        const obj_bitar* first = game.world().get<obj_bitar>(g.bi_at(n, 0));
        const obj_bitar* last = game.world().get<obj_bitar>(g.bi_at(n, count - 1));
        std::ostringstream msg;
        msg << t.file << ": lane " << n << " does not close";
        // A missing piece or an empty row would make front() and back() invalid; the lane is then
        // reported without coordinates.
        if (first && last && !first->ptx[0].empty() && !last->ptx[0].empty()) {
            const TrackPoint start = start_grid_origin(t.start_x, t.start_y, t.start_dir, n);
            const OpenEnd end = open_end_of(*last);
            const double sl = 256;
            const int h = heading_number_normalized(t.start_dir);
            // Unit step along the heading with y growing downward, so heading 90 is (0, -1). From
            // a start at (1000, 600) the grid begins at (744, 600) for heading 0 and at (1000,
            // 856) for heading 90.
            const double fx = h == 0 ? 1 : h == 4 ? -1 : 0, fy = h == 2 ? -1 : h == 6 ? 1 : 0;
            msg << ": its open end is (" << end.x << ", " << end.y << ") heading " << end.dir
                << ", its start grid begins at (" << start.x - sl * fx << ", " << start.y - sl * fy
                << ") heading " << t.start_dir << "; gap of the left slot ("
                << last->ptx[0].back() - first->ptx[0].front() << ", "
                << last->pty[0].back() - first->pty[0].front() << ")";
        }
        problems.add(msg.str());
    }
    // Gathered into a vector so that pairs can be visited by index. The pointers are used until
    // the pair loop ends, so no piece may be created or destroyed before then.
    std::vector<const obj_bitar*> pieces;
    for (const obj_bitar& p : game.world().each<obj_bitar>()) pieces.push_back(&p);
    for (const obj_bitar* p : pieces)
        if ((p->index == PIECE_SWITCH2 || p->index == PIECE_SWITCH3) && !junction_paired(game, *p))
            problems.add(t.file + ": the junction at (" + std::to_string(p->x) + ", " +
                         std::to_string(p->y) + ") has no junction beside it");
    for (const UnpairedJunction& j : unpaired_junctions(game))
        problems.add(t.file + ": the loading screen would not race it: the junction at lane " +
                     std::to_string(j.lane) + ", piece " + std::to_string(j.piece) +
                     ", toward the " + (j.side == JunctionSide::Left ? "left" : "right") + ": " +
                     j.why);
    const RoomDef& room = game.world().room();
    // Names a piece by lane and slot, such as "1/3 at (1000.0, 600.0)", by searching the slots for
    // its id; "?" means that no lane holds it. Lanes that were not laid have a count of 0 and are
    // passed over.
    auto lane_of = [&](const obj_bitar* p) {
        char at[64];
        std::snprintf(at, sizeof at, " at (%.1f, %.1f)", p->x, p->y);
        for (int n = 0; n < MAX_LANES; ++n)
            for (int k = 0; k < out.nr[static_cast<std::size_t>(n)]; ++k)
                if (g.bi_at(n, k) == p->id())
                    return std::to_string(n) + "/" + std::to_string(k) + at;
        return std::string("?") + at;
    };
    // Starts inside out so that the first box replaces all four edges. Without pieces it stays
    // that way, with left greater than right.
    out.extent = Box{1e300, 1e300, -1e300, -1e300};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Box b = instance_box(assets, *pieces[i]);
        out.extent.left = std::min(out.extent.left, b.left);
        out.extent.top = std::min(out.extent.top, b.top);
        out.extent.right = std::max(out.extent.right, b.right);
        out.extent.bottom = std::max(out.extent.bottom, b.bottom);
        if (b.left < BUILD_MARGIN_X || b.right > room.width - BUILD_MARGIN_X ||
            b.top < BUILD_MARGIN_Y || b.bottom > room.height - BUILD_MARGIN_Y)
            problems.add(t.file + ": piece " + lane_of(pieces[i]) + " (" +
                         std::string(pieces[i]->kind_name()) + ") leaves the build area");
        // Starting at i + 1 visits each pair once and never compares a piece with itself.
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            if (pieces_overlap(assets, *pieces[i], *pieces[j]))
                problems.add(t.file + ": piece " + lane_of(pieces[i]) + " (" +
                             std::string(pieces[i]->kind_name()) + ") lies on piece " +
                             lane_of(pieces[j]) + " (" + std::string(pieces[j]->kind_name()) + ")");
    }
    out.course_done = circuit_closed(game, t.lanes, out.nr);
    out.gridspots = track_grid_spots(game, out.nr);
    // Adds to lap, so out must come in with lap at 0. The start grid in slot 0 counts toward the
    // length.
    for (int k = 0; k < out.nr[0]; ++k)
        if (const obj_bitar* p = game.world().get<obj_bitar>(g.bi_at(0, k)))
            out.lap += row_length(*p, SPAR_LEFT);
}

}  // namespace sr::lay
