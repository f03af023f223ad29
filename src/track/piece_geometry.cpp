#include "track/piece_geometry.hpp"

#include <algorithm>
#include <cmath>

#include "engine/real.hpp"
#include "track/headings.hpp"

namespace sr {
namespace {

double length_of(V a) {
    return std::sqrt(a.x * a.x + a.y * a.y);
}

// ===================================== the tables =====================================

// The slot rows of straight-type pieces step 5/7 px on each axis along a diagonal.
constexpr double kStraightDiag = 1.414213562373095 * 0.5050762722761054;
constexpr std::array<V, 8> kStraightStep{{
    {1, 0},
    {kStraightDiag, -kStraightDiag},
    {0, -1},
    {-kStraightDiag, -kStraightDiag},
    {-1, 0},
    {-kStraightDiag, kStraightDiag},
    {0, 1},
    {kStraightDiag, kStraightDiag},
}};

// Last point of row 0 and row 1 relative to the origin, by heading.
struct SlotExit {
    V row0, row1;
};
constexpr std::array<SlotExit, 8> kSlotsA{{
    {{-1, -17}, {-1, 16}},
    {{-13, -12}, {10, 11}},
    {{-17, 0}, {15, 0}},
    {{-12, 12}, {11, -12}},
    {{0, 16}, {0, -17}},
    {{11, 10}, {-12, -13}},
    {{16, -1}, {-17, -1}},
    {{10, -13}, {-13, 10}},
}};
constexpr std::array<SlotExit, 8> kSlotsB{{
    {{-1, -17}, {-1, 15}},
    {{-13, -12}, {10, 11}},
    {{-17, 0}, {16, 0}},
    {{-12, 12}, {11, -12}},
    {{0, 15}, {0, -17}},
    {{11, 10}, {-12, -13}},
    {{16, -1}, {-17, -1}},
    {{10, -13}, {-13, 10}},
}};
constexpr std::array<SlotExit, 8> kSlotsJunction{{
    {{-1, -17}, {-1, 15}},
    {{-13, -12}, {10, 11}},
    {{-17, 0}, {16, 0}},
    {{-12, 12}, {11, -12}},
    {{0, 16}, {0, -17}},
    {{11, 10}, {-12, -13}},
    {{16, -1}, {-17, -1}},
    {{10, -13}, {-13, 10}},
}};

constexpr std::array<StraightKind, 11> kStraights{{
    {PIECE_RAK1, 64, SlotOffsets::A},
    {PIECE_RAK2, 128, SlotOffsets::A},
    {PIECE_RAK3, 192, SlotOffsets::B},
    {PIECE_RAK4, 256, SlotOffsets::A},
    {PIECE_RAK5, 320, SlotOffsets::B},
    {PIECE_GRID1, 256, SlotOffsets::A},
    {PIECE_GRID2, 256, SlotOffsets::A},
    {PIECE_RAKN, 0, SlotOffsets::A},
    {PIECE_SWITCH1, 192, SlotOffsets::B},
    {PIECE_SWITCH2, 192, SlotOffsets::Junction},
    {PIECE_SWITCH3, 192, SlotOffsets::Junction},
}};

constexpr std::array<int, GRID_SPOTS_PER_PIECE> kGridSpotPoints{240, 175, 110, 45};

// The 45-degree turns: the slots run at R - 16.5 and R + 16.5.
constexpr double kHalfSlots = 16.5;
constexpr std::array<TurnKind, 5> kTurns{{
    {PIECE_TURN2, 96, 4, 63, 89},
    {PIECE_TURN3, 160, 3, 113, 139},
    {PIECE_TURN4, 224, 2, 163, 189},
    {PIECE_TURN5, 288, 2, 214, 240},
    {PIECE_TURN6, 352, 2, 264, 290},
}};
constexpr double kTurnSweep = 45;
constexpr double kTurnStartRight = 47;  // minus the shift k
constexpr double kTurnStartLeft = -88;  // minus the shift k

constexpr HairpinKind kHairpin{32, 15.5, 48.5, 49, 153, 180, 176, -90, 86};
// The hairpin's arc centre lies this far behind its origin along the entry heading.
constexpr double kHairpinCentreBack = 64;

// Crossing and junction rows: three waypoints per row (W3 unused on the axis headings of the
// junctions).
struct Waypoints {
    V w1, w2, w3;
};
struct RowPair {
    Waypoints first, second;  // rows 2 and 3, or rows 4 and 5
};

// Crossover rows 2 (left slot to right slot) and 3 (right to left).
constexpr std::array<RowPair, 8> kCrossing{{
    {{{0, 16}, {-16, 16}, {-176, -17}}, {{0, -17}, {-16, -17}, {-176, 16}}},
    {{{11, 11}, {-1, 23}, {-136, 112}}, {{-12, -12}, {-24, 0}, {-113, 135}}},
    {{{16, -1}, {16, 16}, {-17, 176}}, {{-17, -1}, {-17, 16}, {16, 176}}},
    {{{11, -12}, {23, 0}, {112, 135}}, {{-12, 11}, {0, 23}, {135, 112}}},
    {{{0, -17}, {16, -17}, {176, 16}}, {{0, 16}, {16, 16}, {176, -17}}},
    {{{-12, -12}, {0, -24}, {135, -113}}, {{11, 11}, {23, 0}, {112, -136}}},
    {{{-17, 1}, {-17, -16}, {16, -176}}, {{16, 1}, {16, -16}, {-17, -176}}},
    {{{-11, 12}, {-23, 0}, {-112, -135}}, {{12, -11}, {0, -23}, {-135, -112}}},
}};
// On the axis headings the crossing row's middle steps go this far across per px along.
constexpr double kCrossingAcross = 0.2078587558200447;
// Crossing points on the axis headings: entry, middle, exit segment.
constexpr int kCrossEntry = 16, kCrossMiddle = 160, kCrossExit = 16;
// On the diagonals: entry and exit segment (the middle count follows from row 2's waypoints).
constexpr int kCrossDiagEntry = 17, kCrossDiagExit = 16;
// The diagonal middle segments are this many times longer than the waypoints lie apart.
constexpr double kWaypointStretch = 1.3;

// Junction arrival rows 2 (ending in the right slot) and 3 (ending in the left slot).
constexpr std::array<RowPair, 8> kArrival{{
    {{{0, 16}, {-16, 16}, {}}, {{0, -17}, {-16, -17}, {}}},
    {{{11, 11}, {-1, 23}, {-45, 89}}, {{-12, -12}, {-24, 0}, {-90, 44}}},
    {{{16, -1}, {16, 15}, {}}, {{-17, -1}, {-17, 15}, {}}},
    {{{11, -12}, {23, 0}, {90, 45}}, {{-13, 11}, {-1, 23}, {44, 90}}},
    {{{-1, -17}, {15, -17}, {}}, {{-1, 16}, {15, 16}, {}}},
    {{{-13, -11}, {-1, -23}, {44, -90}}, {{10, 12}, {22, 0}, {89, -45}}},
    {{{-17, 0}, {-17, -16}, {}}, {{16, 0}, {16, -16}, {}}},
    {{{-11, 12}, {-23, 0}, {-91, -46}}, {{12, -11}, {0, -23}, {-45, -91}}},
}};
// Junction leaving rows 4 (from the right slot toward the lane on the right) and 5 (from the left
// slot toward the lane on the left).
constexpr double kL1 = 147.7645019878171, kL2 = 123.76450198781711;
constexpr double kL3 = 125.76450198781711, kL4 = 146.7645019878171;
constexpr double kL5 = 124.76450198781711, kL6 = 148.7645019878171;
constexpr std::array<RowPair, 8> kLeaving{{
    {{{-193, 16}, {-177, 16}, {}}, {{-193, -17}, {-177, -17}, {}}},
    {{{-kL3, kL1}, {-113, 135}, {-47, 91}}, {{-kL1, kL2}, {-135, 111}, {-92, 46}}},
    {{{16, 192}, {16, 176}, {}}, {{-17, 192}, {-17, 176}, {}}},
    {{{kL4, kL2}, {135, 113}, {91, 46}}, {{kL2, kL1}, {112, 135}, {46, 91}}},
    {{{193, -17}, {176, -17}, {}}, {{193, 16}, {176, 16}, {}}},
    {{{kL5, -kL6}, {112, -135}, {45, -91}}, {{kL4, -kL5}, {134, -112}, {91, -47}}},
    {{{-17, -193}, {-17, -177}, {}}, {{16, -193}, {16, -177}, {}}},
    {{{-kL1, -kL5}, {-135, -112}, {-92, -47}}, {{-kL5, -kL1}, {-112, -135}, {-46, -91}}},
}};
// On the axis headings the junction rows' middle steps go this far across per px along (16/83).
constexpr double kJunctionAcross = 0.1927710843373494;
constexpr int kJunctionMiddle = 80;  // middle points on the axis headings
constexpr int kArrivalExit = 16;     // exit points of an arrival row on the axis headings

// Counts of the junction rows by heading (the axis entries of the diagonal-only counts are 0).
struct JunctionCounts {
    int arrival_middle;  // m: diagonal arrival rows
    int arrival_exit;    // e: diagonal arrival rows
    int leaving_entry;   // entry points of a leaving row
    int leaving_middle;  // c: diagonal leaving rows (axis: kJunctionMiddle)
    bool leaving_extra;  // the leaving row ends one point further, on its side's arrival row
};
constexpr std::array<JunctionCounts, 8> kJunctionCounts{{
    {0, 0, 16, 0, false},
    {103, 16, 17, 102, true},
    {0, 0, 16, 0, false},
    {105, 17, 17, 104, false},
    {0, 0, 17, 0, false},
    {105, 16, 17, 102, true},
    {0, 0, 16, 0, false},
    {107, 17, 17, 104, false},
}};

// ===================================== helpers =====================================

std::size_t at(int h) {
    return static_cast<std::size_t>(h);
}

V right_of(int h) {
    return heading_right(h);
}

const std::array<SlotExit, 8>& slot_table(SlotOffsets set) {
    switch (set) {
        case SlotOffsets::B:
            return kSlotsB;
        case SlotOffsets::Junction:
            return kSlotsJunction;
        case SlotOffsets::A:
            break;
    }
    return kSlotsA;
}

void reserve_row(PointRows& rows, int row, int n) {
    rows.ptx[at(row)].reserve(static_cast<std::size_t>(n));
    rows.pty[at(row)].reserve(static_cast<std::size_t>(n));
}

void push(PointRows& rows, int row, V p) {
    rows.ptx[at(row)].push_back(p.x);
    rows.pty[at(row)].push_back(p.y);
}

// Pushes the room position origin + offset rounded to whole px.
void push_rounded(PointRows& rows, int row, V origin, V offset) {
    push(rows, row, {round_half_away(origin.x + offset.x), round_half_away(origin.y + offset.y)});
}

// One slot row of a straight: `points` points ending at `exit`, `step` apart; on a diagonal the
// exit point stands twice.
void slot_row(PointRows& rows, int row, V exit, V step, int points, bool diagonal) {
    reserve_row(rows, row, points);
    const int last = diagonal ? points - 2 : points - 1;
    for (int i = 0; i <= last; ++i) push(rows, row, exit - static_cast<double>(last - i) * step);
    if (diagonal && points >= 2) push(rows, row, exit);
}

// Points lying k = from, from - 1, ..., 1 steps behind w (w - k * step).
void behind(PointRows& rows, int row, V origin, V w, V step, int from) {
    for (int k = from; k >= 1; --k)
        push_rounded(rows, row, origin, w - static_cast<double>(k) * step);
}
// Points lying k = 1, ..., to steps after w (w + k * step).
void after(PointRows& rows, int row, V origin, V w, V step, int to) {
    for (int k = 1; k <= to; ++k)
        push_rounded(rows, row, origin, w + static_cast<double>(k) * step);
}

// The stretched length of a diagonal middle segment from W2 to W3.
double stretched(const Waypoints& w) {
    return kWaypointStretch * length_of(w.w2 - w.w3);
}

// Points about `centre` at radius r, at the angles start + step * (n + 1) degrees for n = 0 to
// points - 1 (counter-clockwise); reversed for a clockwise (right) turn.
void arc_row(PointRows& rows, int row, V centre, double r, double start, double step, int points,
             bool clockwise) {
    std::vector<V> pts;
    pts.reserve(static_cast<std::size_t>(points));
    for (int n = 0; n < points; ++n) {
        const double a = deg_to_rad(start + step * (n + 1));
        pts.push_back({centre.x + r * std::cos(a), centre.y - r * std::sin(a)});
    }
    reserve_row(rows, row, points);
    if (clockwise)
        for (auto it = pts.rbegin(); it != pts.rend(); ++it) push(rows, row, *it);
    else
        for (const V& p : pts) push(rows, row, p);
}

// The angle step of a row: `sweep` degrees spread over the length of an arc of `arc` degrees at
// radius r (1 px of arc per point where the two are equal).
double arc_step(double r, double arc, double sweep) {
    return sweep / (PI * r * arc / 180);
}

}  // namespace

// ===================================== straights =====================================

const StraightKind* straight_kind(int code) {
    for (const StraightKind& k : kStraights)
        if (k.code == code) return &k;
    return nullptr;
}

PointRows straight_rows(SlotOffsets offsets, int points, double x, double y, double grad) {
    PointRows rows;
    const int h = heading_number_normalized(grad);
    if (h < 0 || points < 1) return rows;
    const SlotExit& e = slot_table(offsets)[at(h)];
    const V origin{x, y};
    const bool diagonal = h % 2 == 1;
    slot_row(rows, SPAR_LEFT, origin + e.row0, kStraightStep[at(h)], points, diagonal);
    slot_row(rows, SPAR_RIGHT, origin + e.row1, kStraightStep[at(h)], points, diagonal);
    return rows;
}

int filler_points(double grad, double xlength, double ylength) {
    const int h = heading_number_normalized(grad);
    if (h < 0 || h % 2 == 1) return 0;
    const double length = h % 4 == 0 ? xlength : ylength;  // 0 and 180 along x, 90 and 270 along y
    if (!std::isfinite(length) || length <= 0 || length >= FILLER_MAX_LENGTH + 1) return 0;
    // A fractional length (laid after diagonal pieces) gets the nearest whole count of points,
    // at least one and at most the longest filler.
    const double n = std::clamp(round_half_away(length), 1.0, double(FILLER_MAX_LENGTH));
    return static_cast<int>(n);
}

int grid_spot_point(int spot) {
    return spot >= 0 && spot < GRID_SPOTS_PER_PIECE ? kGridSpotPoints[at(spot)] : -1;
}

// ===================================== turns =====================================

const TurnKind* turn_kind(int code) {
    for (const TurnKind& k : kTurns)
        if (k.code == code) return &k;
    return nullptr;
}

const HairpinKind& hairpin_kind() {
    return kHairpin;
}

PointRows turn_rows(int code, const std::string& way, double x, double y, double grad) {
    PointRows rows;
    const TurnKind* k = turn_kind(code);
    const int h = heading_number_normalized(grad);
    if (!k || h < 0) return rows;
    const bool left = is_left_side(way);
    const V centre{x - 1, y - 1};
    const double start = 45.0 * h + (left ? kTurnStartLeft : kTurnStartRight) - k->shift;
    const int inner = inner_row(way);
    const int outer = inner == SPAR_LEFT ? SPAR_RIGHT : SPAR_LEFT;
    const double r_inner = k->radius - kHalfSlots, r_outer = k->radius + kHalfSlots;
    arc_row(rows, inner, centre, r_inner, start, arc_step(r_inner, kTurnSweep, kTurnSweep),
            k->inner_points, !left);
    arc_row(rows, outer, centre, r_outer, start, arc_step(r_outer, kTurnSweep, kTurnSweep),
            k->outer_points, !left);
    return rows;
}

PointRows hairpin_rows(const std::string& way, double x, double y, double grad) {
    PointRows rows;
    const int h = heading_number_normalized(grad);
    if (h < 0) return rows;
    const bool left = is_left_side(way);
    const double m = left ? -1 : 1;
    // 64 px along grad + 180, times m: behind the origin along the entry heading on both sides.
    const V back = (m * kHairpinCentreBack) * heading_forward((h + 4) % 8);
    const V centre = V{x - 1, y - 1} + back;
    const double start = 45.0 * h + (left ? kHairpin.start_left : kHairpin.start_right);
    const int inner = inner_row(way);
    const int outer = inner == SPAR_LEFT ? SPAR_RIGHT : SPAR_LEFT;
    const HairpinKind& k = kHairpin;
    arc_row(rows, inner, centre, k.inner_radius, start, arc_step(k.inner_radius, k.arc, k.sweep),
            k.inner_points, !left);
    arc_row(rows, outer, centre, k.outer_radius, start, arc_step(k.outer_radius, k.arc, k.sweep),
            k.outer_points, !left);
    return rows;
}

// ===================================== crossover =====================================

PointRows crossover_rows(double x, double y, double grad) {
    const StraightKind& kind = *straight_kind(PIECE_SWITCH1);
    PointRows rows = straight_rows(kind.offsets, static_cast<int>(kind.length), x, y, grad);
    const int h = heading_number_normalized(grad);
    if (h < 0) return rows;
    const V origin{x, y}, f = heading_forward(h), side = right_of(h);
    const RowPair& w = kCrossing[at(h)];
    if (h % 2 == 0) {
        // Row 2 drifts toward the right slot, row 3 toward the left one.
        for (int row : {SPAR_TO_RIGHT, SPAR_TO_LEFT}) {
            const Waypoints& p = row == SPAR_TO_RIGHT ? w.first : w.second;
            const double toward = row == SPAR_TO_RIGHT ? 1 : -1;
            const V s2 = f + (toward * kCrossingAcross) * side;
            reserve_row(rows, row, kCrossEntry + kCrossMiddle + kCrossExit);
            behind(rows, row, origin, p.w3, f, kCrossEntry);
            behind(rows, row, origin, p.w2, s2, kCrossMiddle);
            behind(rows, row, origin, p.w1, f, kCrossExit);
        }
        return rows;
    }
    // Both diagonal crossing rows take their middle count from row 2.
    const int middle = static_cast<int>(std::ceil(stretched(w.first))) - 1;
    for (int row : {SPAR_TO_RIGHT, SPAR_TO_LEFT}) {
        const Waypoints& p = row == SPAR_TO_RIGHT ? w.first : w.second;
        const V s2 = (1 / stretched(p)) * (p.w2 - p.w3);
        reserve_row(rows, row, kCrossDiagEntry + middle + kCrossDiagExit + 1);
        behind(rows, row, origin, p.w3, f, kCrossDiagEntry);
        behind(rows, row, origin, p.w2, s2, middle);
        behind(rows, row, origin, p.w1, f, kCrossDiagExit);
        push_rounded(rows, row, origin, p.w1 - f);
    }
    return rows;
}

// ===================================== junctions =====================================

namespace {

// Arrival row (2 or 3) of a junction at heading h.
void arrival_row(PointRows& rows, int row, V origin, int h) {
    const Waypoints& p = row == SPAR_TO_RIGHT ? kArrival[at(h)].first : kArrival[at(h)].second;
    const V f = heading_forward(h);
    if (h % 2 == 0) {
        // From outside the slot toward the lane's centre line: row 2 lies right of it.
        const double toward = row == SPAR_TO_RIGHT ? -1 : 1;
        const V s2 = f + (toward * kJunctionAcross) * right_of(h);
        reserve_row(rows, row, kJunctionMiddle + kArrivalExit);
        behind(rows, row, origin, p.w2, s2, kJunctionMiddle);
        behind(rows, row, origin, p.w1, f, kArrivalExit);
        return;
    }
    const JunctionCounts& c = kJunctionCounts[at(h)];
    const V s2 = (1 / stretched(p)) * (p.w2 - p.w3);
    reserve_row(rows, row, c.arrival_middle + c.arrival_exit + 1);
    behind(rows, row, origin, p.w2, s2, c.arrival_middle);
    behind(rows, row, origin, p.w1, f, c.arrival_exit);
    push_rounded(rows, row, origin, p.w1 - f);
}

// Leaving row (4 or 5) of a junction at heading h.
void leaving_row(PointRows& rows, int row, V origin, int h) {
    const Waypoints& p = row == SPAR_OUT_RIGHT ? kLeaving[at(h)].first : kLeaving[at(h)].second;
    const JunctionCounts& c = kJunctionCounts[at(h)];
    const V f = heading_forward(h);
    if (h % 2 == 0) {
        // Away from the lane's centre line: row 4 to the right of it.
        const double away = row == SPAR_OUT_RIGHT ? 1 : -1;
        const V s2 = f + (away * kJunctionAcross) * right_of(h);
        reserve_row(rows, row, c.leaving_entry + kJunctionMiddle);
        after(rows, row, origin, p.w1, f, c.leaving_entry);
        after(rows, row, origin, p.w2, s2, kJunctionMiddle);
        return;
    }
    const V s2 = (1 / stretched(p)) * (p.w3 - p.w2);
    reserve_row(rows, row, c.leaving_entry + c.leaving_middle + 1);
    after(rows, row, origin, p.w1, f, c.leaving_entry);
    after(rows, row, origin, p.w2, s2, c.leaving_middle);
    if (c.leaving_extra) {
        // One more point: the arrival row of the same side continued one step back.
        const Waypoints& a = row == SPAR_OUT_RIGHT ? kArrival[at(h)].first : kArrival[at(h)].second;
        const V a2 = (1 / stretched(a)) * (a.w2 - a.w3);
        push_rounded(rows, row, origin, a.w2 - static_cast<double>(c.arrival_middle + 1) * a2);
    }
}

}  // namespace

PointRows junction_rows(bool right_side, bool left_side, double x, double y, double grad) {
    const StraightKind& kind = *straight_kind(PIECE_SWITCH2);
    PointRows rows = straight_rows(kind.offsets, static_cast<int>(kind.length), x, y, grad);
    const int h = heading_number_normalized(grad);
    if (h < 0) return rows;
    const V origin{x, y};
    if (right_side) {
        arrival_row(rows, SPAR_TO_RIGHT, origin, h);
        leaving_row(rows, SPAR_OUT_RIGHT, origin, h);
    }
    if (left_side) {
        arrival_row(rows, SPAR_TO_LEFT, origin, h);
        leaving_row(rows, SPAR_OUT_LEFT, origin, h);
    }
    return rows;
}

}  // namespace sr
