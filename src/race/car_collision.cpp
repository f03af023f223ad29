#include "race/car_collision.hpp"

#include <algorithm>
#include <optional>

#include "engine/real.hpp"
#include "race/car_crash.hpp"
#include "race/car_lane_change.hpp"
#include "race/car_state_message.hpp"
#include "race/obj_car.hpp"
#include "race/race_game.hpp"
#include "track/obj_bitar.hpp"
#include "track/passage.hpp"

namespace sr {

namespace {

// A car that takes part in contacts: in its slot, not invincible, not finished, not standing.
bool takes_part(const obj_car& c) {
    return c.crash == CRASH_ON_TRACK && c.invincible == 0 && c.finish == 0 && c.stilla == 0;
}

// The piece after the car's own in its lane: piece 0 after the lane's last piece.
int next_piece_number(const obj_car& c) {
    return c.bit == lane_piece_count(c.game(), c.bana) - 1 ? 0 : c.bit + 1;
}

// How the car in front lies ahead of the rear car when it is close enough for a tail hit.
struct TailHit {
    bool same_piece = true;
    double gap = 0;  // across the piece end: the rest of the rear car's row plus the front's
};

std::optional<TailHit> tail_hit(const obj_car& r, const obj_car& f) {
    if (f.bana != r.bana || f.spar != r.spar) return std::nullopt;
    const double length = r.car_length();
    if (f.bit == r.bit && real_lt(r.ps_movd, f.ps_movd) && real_lt(f.ps_movd, r.ps_movd + length))
        return TailHit{true, 0};
    if (f.bit == next_piece_number(r)) {
        const double gap = r.row_points() - r.ps_movd + f.ps_movd;
        if (real_lt(gap, length)) return TailHit{false, gap};
    }
    return std::nullopt;
}

void rear_end(obj_car& r, obj_car& f, const TailHit& hit) {
    if (real_lt(f.hastighet, r.hastighet / 3)) {
        // Far too slow in front: thrown off; the car behind loses half its speed.
        scr_car_crash(f, CrashCause::TailHit, r.hastighet);
        scr_server_collision_send(f);
        r.hastighet /= 2;
        scr_server_collision_send(r);
    } else {
        r.hastighet = (r.hastighet + f.hastighet) / 2;
        scr_server_collision_send(r);
    }
    // The car in front goes on one point short of a car length ahead (its slot point with it,
    // when it has just been thrown off).
    const double ahead = f.car_length() - 1;
    if (hit.same_piece)
        f.ps_movd = r.ps_movd + ahead;
    else
        f.ps_movd = std::max(0.0, f.ps_movd + ahead - hit.gap);
    f.hastighet = r.hastighet;
    scr_server_collision_send(f);
}

bool on_junction(const obj_car& c) {
    const obj_bitar* piece = c.piece();
    return piece && is_junction_piece(piece->index);
}

// 0: no crossing; 1: r crosses into f's slot; 2: both cross each other's path.
int crossing(const obj_car& r, const obj_car& f) {
    int k = 0;
    if (r.bana == f.bana && r.bit == f.bit) {
        if ((r.spar == SPAR_TO_RIGHT && f.spar == SPAR_RIGHT) ||
            (r.spar == SPAR_TO_LEFT && f.spar == SPAR_LEFT))
            k = 1;
        const obj_bitar* piece = r.piece();
        if (piece && piece->index == PIECE_SWITCH1 &&
            ((r.spar == SPAR_TO_RIGHT && f.spar == SPAR_TO_LEFT) ||
             (r.spar == SPAR_TO_LEFT && f.spar == SPAR_TO_RIGHT)))
            k = 2;
    }
    if (on_junction(r) && on_junction(f)) {
        if ((r.spar == SPAR_OUT_LEFT && f.spar == SPAR_OUT_RIGHT) ||
            (r.spar == SPAR_OUT_RIGHT && f.spar == SPAR_OUT_LEFT) ||
            (r.spar == SPAR_OUT_LEFT && f.spar == SPAR_TO_LEFT) ||
            (r.spar == SPAR_OUT_RIGHT && f.spar == SPAR_TO_RIGHT))
            k = 2;
    }
    return k;
}

}  // namespace

bool collisions_decided_here(const RaceGame& game) {
    return game.world().first_named("obj_client") == nullptr;
}

void car_touch(obj_car& r, obj_car& f) {
    if (&r == &f || !takes_part(r) || !takes_part(f)) return;
    if (!collisions_decided_here(r.game())) return;
    // The car behind acts; in the front car's own event the other is not ahead of it.
    if (const std::optional<TailHit> hit = tail_hit(r, f)) rear_end(r, f, *hit);
    const int k = crossing(r, f);
    if (k >= 1) {
        scr_car_crash(r, CrashCause::Crossing);
        scr_server_collision_send(r);
    }
    if (k == 2) {
        scr_car_crash(f, CrashCause::Crossing);
        scr_server_collision_send(f);
    }
}

}  // namespace sr
