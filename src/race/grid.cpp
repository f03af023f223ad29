/*
 * Works out where cars start and who drives them. scr_grid_spots derives positions from the track
 * alone, while the other two functions write the car rows and cup tables in the shared race state.
 * Reversing the grid depends on the last finishes held in those tables.
 */
#include "race/grid.hpp"

#include <algorithm>
#include <cstddef>

#include "race/race_game.hpp"

namespace sr {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

GridSpots scr_grid_spots(const TrackGlobals& track) {
    const int lanes = std::clamp(track.nr_of_lanes, 1, MAX_LANES);
    GridSpots spots{};
    int l = 0, s = SPAR_LEFT, b = 0;
    double p = START_LINE_POS;
    for (GridSpot& spot : spots) {
        spot.lane = l;
        spot.slot = s;
        spot.point = p;
        // b counts pieces back from the start: 0 is piece 0, and with 20 pieces in the lane b = 1
        // gives piece 19.
        spot.piece = b == 0 ? 0 : track.lane_bitar[at(l)] - b;
        if (++l < lanes) continue;
        l = 0;
        s = s == SPAR_LEFT ? SPAR_RIGHT : SPAR_LEFT;
        p -= GRID_ROW_GAP;
        // After the row at 45 the next would be at -20, so the rows begin again at 240 one piece
        // further back.
        if (p < 0) {
            p = START_LINE_POS;
            ++b;
        }
    }
    return spots;
}

void scr_blanda_ai(RaceGame& game) {
    RaceScope& g = game.g;
    Random& rnd = game.random();
    std::array<int, MAX_RACERS> model{};
    model[0] = g.Car[0].car;
    for (int n = 1; n < MAX_RACERS; ++n) {
        int m = 0;
        // Draws again until the model differs from all earlier rows, the player's included; this
        // ends only if there are at least MAX_RACERS models to draw from.
        do {
            m = static_cast<int>(rnd.whole(MODELS_PER_CLASS - 1));
        } while (std::find(model.begin(), model.begin() + n, m) != model.begin() + n);
        model[at(n)] = m;
    }

    CarRow& me = g.Car[0];
    me.name = g.Name;
    me.grid = 1;
    me.ai = 0;
    me.nr = 0;
    me.type = SEAT_ME;
    for (int n = 1; n < MAX_RACERS; ++n) {
        CarRow& row = g.Car[at(n)];
        row.name = g.C_name[at(model[at(n)])];
        row.car = model[at(n)];
        row.grid = n + 1;
        row.ai = 1;
        row.nr = n;
        row.type = SEAT_EMPTY;
    }

    for (int n = 0; n < MAX_RACERS; ++n) {
        g.Cup_info[CUPINFO_AI][at(n)] = n;
        g.Cup_info[CUPINFO_POINTS][at(n)] = 0;
        g.Cup_info[CUPINFO_LASTFINISH][at(n)] = n;
        g.Cup_info[CUPINFO_STANDINGS][at(n)] = n;
    }
}

void scr_reverse_grid(RaceGame& game) {
    RaceScope& g = game.g;
    const int racers = std::clamp(g.antal_racers, 0, MAX_RACERS);
    for (int n = 0; n < racers; ++n) {
        for (int e = 0; e < MAX_RACERS; ++e) {
            if (g.Cup_info[CUPINFO_AI][at(e)] != n) continue;
            const int p = g.Cup_info[CUPINFO_LASTFINISH][at(e)];
            // With 6 racers the winner (p = 0) gets grid 6 and the last (p = 5) gets grid 1.
            if (p >= 0 && p < racers) g.Car[at(n)].grid = racers - p;
            break;
        }
    }
}

}  // namespace sr
