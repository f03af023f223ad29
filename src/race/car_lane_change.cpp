#include "race/car_lane_change.hpp"

#include <array>

#include "engine/real.hpp"
#include "race/obj_car.hpp"
#include "race/race_game.hpp"
#include "track/headings.hpp"
#include "track/obj_bitar.hpp"
#include "track/partner.hpp"
#include "track/passage.hpp"

namespace sr {

namespace {

// The decision table: on this kind of piece, in this row (and on a one-sided junction only on
// its side), a request takes the car onto the changing row.
struct ChangeRow {
    int piece;
    int spar;
    const char* way;  // nullptr: either side
    int to;
};
constexpr std::array<ChangeRow, 6> kChanges = {{
    {PIECE_SWITCH1, SPAR_LEFT, nullptr, SPAR_TO_RIGHT},
    {PIECE_SWITCH1, SPAR_RIGHT, nullptr, SPAR_TO_LEFT},
    {PIECE_SWITCH2, SPAR_LEFT, "l", SPAR_OUT_LEFT},
    {PIECE_SWITCH2, SPAR_RIGHT, "r", SPAR_OUT_RIGHT},
    {PIECE_SWITCH3, SPAR_LEFT, nullptr, SPAR_OUT_LEFT},
    {PIECE_SWITCH3, SPAR_RIGHT, nullptr, SPAR_OUT_RIGHT},
}};

// The side a piece goes: anything but "l" counts as "r".
const char* side_of(const obj_bitar& piece) {
    return piece.way == "l" ? "l" : "r";
}

// The slot a crossing or arriving row ends in, and the slot on the side of a leaving row.
int slot_of(int spar) {
    switch (spar) {
        case SPAR_TO_RIGHT:
        case SPAR_OUT_RIGHT:
            return SPAR_RIGHT;
        case SPAR_TO_LEFT:
        case SPAR_OUT_LEFT:
            return SPAR_LEFT;
        default:
            return spar;
    }
}

// Off a junction's leaving row into the neighbouring lane.
void leave_junction(obj_car& car, const obj_bitar& piece) {
    const RaceGame& game = car.game();
    const bool left = car.spar == SPAR_OUT_LEFT;
    const int lane = left ? car.bana - 1 : car.bana + 1;
    const int count = lane_piece_count(game, lane);
    if (lane < 0 || lane >= game.g.nr_of_lanes || count == 0) {
        // No lane there to go to: the car runs on in its own lane, in the slot on its side.
        car.spar = slot_of(car.spar);
        return;
    }
    const obj_bitar* partner =
        find_partner(car.world(), piece, left ? JunctionSide::Left : JunctionSide::Right);
    int landing = partner ? partner->nbr : car.bit;
    // Off a two-sided junction past the end of the new lane: onto the piece before.
    if (piece.index == PIECE_SWITCH3 && landing >= count) landing -= 1;
    const int arriving = left ? SPAR_TO_RIGHT : SPAR_TO_LEFT;
    const obj_bitar* there = lane_piece(game, lane, landing >= 0 && landing < count ? landing : 0);
    car.bana = lane;
    car.spar = there && there->row_count(arriving) > 0 ? arriving : slot_of(arriving);
    car.bit = landing - 1;  // the rise by 1 that follows puts the car on the landing piece
}

}  // namespace

bool is_switch_piece(int piece_code) {
    return piece_code == PIECE_SWITCH1 || is_junction_piece(piece_code);
}

bool is_junction_piece(int piece_code) {
    return piece_code == PIECE_SWITCH2 || piece_code == PIECE_SWITCH3;
}

int lane_change_row(const obj_bitar& piece, int spar) {
    for (const ChangeRow& c : kChanges) {
        if (c.piece != piece.index || c.spar != spar) continue;
        if (c.way && std::string_view(c.way) != side_of(piece)) continue;
        return c.to;
    }
    return spar;
}

void car_lane_decision(obj_car& car) {
    const obj_bitar* piece = car.piece();
    if (!piece || !is_switch_piece(piece->index)) return;
    car.p = 1;
    if (car.byt == 1) car.spar = lane_change_row(*piece, car.spar);
}

void car_leave_switch(obj_car& car, const obj_bitar& piece) {
    const int kind = piece.index;
    if (is_junction_piece(kind) && (car.spar == SPAR_OUT_LEFT || car.spar == SPAR_OUT_RIGHT)) {
        leave_junction(car, piece);
        return;
    }
    const bool ends_crossing =
        (kind == PIECE_SWITCH3 && car.spar < SPAR_OUT_RIGHT) ||
        (kind == PIECE_SWITCH2 && (car.spar == SPAR_TO_RIGHT || car.spar == SPAR_TO_LEFT)) ||
        kind == PIECE_SWITCH1;
    if (!ends_crossing) return;
    car.invincible = 0;
    car.spar = car.spar == SPAR_TO_RIGHT  ? SPAR_RIGHT
               : car.spar == SPAR_TO_LEFT ? SPAR_LEFT
                                          : car.spar;
}

bool crossing_angle(const obj_bitar& piece, int spar, double ps_movd, double& angle) {
    if (piece.index != PIECE_SWITCH1) return false;
    if (spar != SPAR_TO_RIGHT && spar != SPAR_TO_LEFT) return false;
    const double to = scr_diagonal(normalize_heading(piece.image_angle)) ? CROSSING_TO_DIAGONAL
                                                                         : CROSSING_TO_AXIS;
    if (!(CROSSING_FROM < ps_movd && ps_movd < to)) return false;
    angle = piece.image_angle + (spar == SPAR_TO_RIGHT ? -CROSSING_ANGLE : CROSSING_ANGLE);
    return true;
}

}  // namespace sr
