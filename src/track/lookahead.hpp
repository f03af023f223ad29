#pragma once
// The look-ahead walk: the point that lies a given number of points ahead of a car along the path
// it will take, over piece ends, crossovers, junctions and the lap's wrap. The car walks 1 point
// every step for its heading (scr_framot), its camera 200 points (scr_xahead), and a computer
// driver its own length and its braking distance (scr_xahead).
//
// The walk always ends and never reads outside a row. Where the path cannot go on it ends at the
// last point it reached: at a junction leading out of the lanes, in a lane without a piece 0, and
// on a loop of rows without points (an unpaired junction's rows on the pieces after it, which the
// walk would otherwise pass piece after piece for ever). A distance that is not a number, infinite
// or below 0 counts as 0; a walk longer than a loop of the path is shortened by whole loops.
#include "track/track_constants.hpp"

namespace sr {

class TrackGame;

// A car's place on the track: lane, piece number in the lane, row and distance along the row (the
// index of the point it stands on, a real number).
struct CarTrackPlace {
    int bana = 0;
    int bit = 0;
    int spar = SPAR_LEFT;
    double ps_movd = 0;
};

// What the walks leave on the car. scr_xahead writes x_ahead, y_ahead, scr_framot x_framot,
// y_framot; both write the lane, piece and row where they ended.
struct LookAheadResults {
    double x_ahead = 0, y_ahead = 0;
    double x_framot = 0, y_framot = 0;
    int bit_framot = 0;
    int spar_framot = SPAR_LEFT;
    int bana_framot = 0;
};

// Where a walk ended. `found` is false when no point could be reached at all (the car's own lane
// or row is not on the track, or nothing on its path has points); the rest is then meaningless.
struct WalkEnd {
    bool found = false;
    double x = 0, y = 0;
    int bana = 0, bit = 0, spar = SPAR_LEFT;
};

// The walk itself, d points on from `place`.
WalkEnd walk_track(const TrackGame& game, const CarTrackPlace& place, double d);

// The two walks. They write their results only when a point was found (and then say true); with
// nothing found every result keeps its value.
bool scr_xahead(const TrackGame& game, const CarTrackPlace& place, double d, LookAheadResults& out);
bool scr_framot(const TrackGame& game, const CarTrackPlace& place, double d, LookAheadResults& out);

// In the scope of a car that is itself a CarTrackPlace and a LookAheadResults (and an Instance).
template <class Car>
bool scr_xahead(Car& car, double d) {
    return scr_xahead(car.game(), static_cast<const CarTrackPlace&>(car), d,
                      static_cast<LookAheadResults&>(car));
}
template <class Car>
bool scr_framot(Car& car, double d) {
    return scr_framot(car.game(), static_cast<const CarTrackPlace&>(car), d,
                      static_cast<LookAheadResults&>(car));
}

}  // namespace sr
