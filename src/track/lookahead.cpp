#include "track/lookahead.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "track/obj_bitar.hpp"
#include "track/passage.hpp"
#include "track/track_game.hpp"

namespace sr {

namespace {

// A distance the walk can use: finite and not below 0, else 0.
double clean_distance(double v) {
    return std::isfinite(v) && v > 0 ? v : 0;
}

// Points of a row that both coordinates have.
int points_of(const obj_bitar& piece, int row) {
    const auto r = static_cast<std::size_t>(row);
    return static_cast<int>(std::min(piece.ptx[r].size(), piece.pty[r].size()));
}

// Where the walk stands between rows: it is about to read row `spar` of piece `bit` of lane
// `bana`. What follows depends on nothing else, so meeting a place again means the walk has come
// round a loop of its path.
struct Place {
    int bana, bit, spar;
    bool operator==(const Place&) const = default;
};

// Point i of the row the walk stands on.
WalkEnd point_of(const obj_bitar& piece, const Place& at, int i) {
    const auto r = static_cast<std::size_t>(at.spar);
    const auto k = static_cast<std::size_t>(i);
    return {true, piece.ptx[r][k], piece.pty[r][k], at.bana, at.bit, at.spar};
}

}  // namespace

WalkEnd walk_track(const TrackGame& game, const CarTrackPlace& place, double d) {
    WalkEnd end;  // the last point reached, for a path that ends early
    Place at{place.bana, place.bit, place.spar};
    if (at.bana < 0 || at.bana >= MAX_LANES || at.spar < 0 || at.spar >= SPAR_ROWS) return end;
    if (at.bit < 0 || at.bit >= lane_piece_count(game, at.bana)) at.bit = 0;

    double s = clean_distance(d) + clean_distance(place.ps_movd);
    if (!std::isfinite(s)) s = std::numeric_limits<double>::max();

    // Loops are found by Brent's method: a mark is left at places 1, 2, 4, 8, ... moves apart;
    // coming back to the mark closes a loop, and `looped` is the distance one round of it takes.
    Place mark = at;
    std::int64_t moves = 0, mark_span = 1;
    double looped = 0;

    for (;;) {
        const obj_bitar* piece = lane_piece(game, at.bana, at.bit);
        if (!piece) {
            // An empty or stale entry lies past the lane's end: on at piece 0, unless that is it.
            if (at.bit == 0) return end;
            at.bit = 0;
        } else {
            // The point is the whole part of the distance left, as for the car's own point, so
            // a walk of 1 always ends on the point after the car's; the row is passed once that
            // whole part lies beyond its last point.
            const int n = points_of(*piece, at.spar);
            if (s < n) {
                const double i = std::min<double>(n - 1, std::floor(s));
                return point_of(*piece, at, static_cast<int>(i));
            }
            s = std::max(0.0, s - n);
            looped += n;
            if (n > 0) end = point_of(*piece, at, n - 1);
            const Passage next = scr_passage(game, piece, at.spar, at.bana, at.bit);
            if (next.bana < 0 || next.bana >= MAX_LANES) return end;
            at = {next.bana, next.bit, next.spar};
            if (at.bit < 0 || at.bit >= lane_piece_count(game, at.bana)) at.bit = 0;
        }

        ++moves;
        if (at == mark) {
            if (looped <= 0) return end;  // round and round over rows without points
            if (s >= looped) s = std::fmod(s, looped);
            mark_span = 1;
            moves = 0;
            looped = 0;
        } else if (moves == mark_span) {
            mark = at;
            mark_span *= 2;
            moves = 0;
            looped = 0;
        }
    }
}

bool scr_xahead(const TrackGame& game, const CarTrackPlace& place, double d,
                LookAheadResults& out) {
    const WalkEnd e = walk_track(game, place, d);
    if (!e.found) return false;
    out.x_ahead = e.x;
    out.y_ahead = e.y;
    out.bana_framot = e.bana;
    out.bit_framot = e.bit;
    out.spar_framot = e.spar;
    return true;
}

bool scr_framot(const TrackGame& game, const CarTrackPlace& place, double d,
                LookAheadResults& out) {
    const WalkEnd e = walk_track(game, place, d);
    if (!e.found) return false;
    out.x_framot = e.x;
    out.y_framot = e.y;
    out.bana_framot = e.bana;
    out.bit_framot = e.bit;
    out.spar_framot = e.spar;
    return true;
}

}  // namespace sr
