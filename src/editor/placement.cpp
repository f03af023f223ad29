#include "editor/placement.hpp"

#include <array>
#include <cmath>

#include "editor/editor_game.hpp"
#include "engine/real.hpp"
#include "track/headings.hpp"
#include "track/obj_bitar.hpp"
#include "track/obj_grid1.hpp"
#include "track/piece_geometry.hpp"
#include "trackfile/track_file.hpp"

namespace sr {
namespace {

std::size_t at(int h) {
    return static_cast<std::size_t>(h);
}
V forward(int h) {
    return heading_forward(h);
}
V right_of(int h) {
    return heading_right(h);
}

// Picture poses of the 45-degree turns when laid, by entry heading: right turn, left turn. The
// picture's origin is the arc centre; frame 0 is the arc from straight above the centre to up and
// left of it, frame 1 from there to straight left; it is mirrored by the scales, then turned.
struct Pose {
    double angle, xscale, yscale, frame;
};
struct TurnPoses {
    Pose right, left;
};
constexpr std::array<TurnPoses, 8> kTurnPoses{{
    {{0, -1, 1, 0}, {0, -1, -1, 0}},
    {{0, 1, 1, 0}, {180, 1, 1, 1}},
    {{0, 1, 1, 1}, {90, -1, -1, 0}},
    {{90, 1, 1, 0}, {270, 1, 1, 1}},
    {{0, 1, -1, 0}, {0, 1, 1, 0}},
    {{90, 1, -1, 1}, {0, 1, 1, 1}},
    {{180, 1, 1, 1}, {270, -1, -1, 0}},
    {{0, -1, 1, 1}, {90, 1, 1, 1}},
}};

// The hairpin's exit lies one lane spacing to its side; its origin half of that to the side and
// one lane spacing ahead of its entry.
constexpr double kHairpinAhead = LANE_SPACING, kHairpinSide = LANE_SPACING / 2;

// The start grid's sideways step between lanes.
constexpr double kLaneStep = LANE_SPACING;

// The grid lines across the axis on which the track did not start lie half a unit off.
constexpr double kHalfUnit = TRACK_UNIT / 2;

}  // namespace

// ===================================== placement =====================================

PiecePlacement piece_placement(int code, const std::string& lr, double dir, double this_x,
                               double this_y, double xrest, double yrest) {
    PiecePlacement out;
    const int h = heading_number_normalized(dir);
    if (h < 0) return out;
    const double d = 45.0 * h;
    const V p{this_x, this_y};
    const bool left = is_left_side(lr);
    const double s = left ? -1 : 1;

    if (const StraightKind* k = straight_kind(code)) {
        double length = k->length;
        if (code == PIECE_RAKN) {
            if (h % 2 == 1) return out;  // no filler on a diagonal
            length = h % 4 == 0 ? xrest : yrest;
        }
        const V o = p + length * forward(h);
        out.placed = true;
        out.x = o.x;
        out.y = o.y;
        out.t_dir = d;
        out.image_angle = d;
        if (code == PIECE_SWITCH2 && left) out.image_yscale = -1;
        return out;
    }
    if (const TurnKind* k = turn_kind(code)) {
        const V o = p + (s * k->radius) * right_of(h);
        const int h2 = ((h - (left ? -1 : 1)) % 8 + 8) % 8;  // a right turn lowers the heading
        const V t = (-s * k->radius) * right_of(h2);
        const Pose& pose = left ? kTurnPoses[at(h)].left : kTurnPoses[at(h)].right;
        out = {true, o.x,        o.y,         45.0 * h2,   t.x,
               t.y,  pose.angle, pose.xscale, pose.yscale, pose.frame};
        return out;
    }
    if (code == PIECE_TURN1) {
        const V o = p + kHairpinAhead * forward(h) + (kHairpinSide * s) * right_of(h);
        const V t = (-kHairpinAhead) * forward(h) + (kHairpinSide * s) * right_of(h);
        // The left hairpin is the right one turned half round and mirrored on both axes: its
        // rows follow its rotation angle.
        const double angle = left ? fmod_floor(d + 180, 360) : d;
        out = {true, o.x, o.y, fmod_floor(d + 180, 360), t.x, t.y, angle, s, s, 0};
        return out;
    }
    return out;
}

// ===================================== open end =====================================

OpenEnd open_end_after(const PiecePlacement& at) {
    return {at.x + at.temp_x, at.y + at.temp_y, at.t_dir, at.temp_x, at.temp_y};
}

OpenEnd open_end_of(const obj_bitar& newest) {
    return {newest.x + newest.temp_x, newest.y + newest.temp_y, newest.t_dir, newest.temp_x,
            newest.temp_y};
}

// ===================================== removal =====================================

PieceRemoval piece_removal(int count) {
    if (count < 2) return {false, count < 0 ? 0 : count};
    return {true, count - 1};
}

// ===================================== filler =====================================

FillerRest filler_rest(double dir, double this_x, double this_y, double gridx, double gridy,
                       double start_angle) {
    FillerRest out;
    const int h = heading_number_normalized(dir);
    if (h < 0 || h % 2 == 1) return out;
    const int start = heading_number_normalized(start_angle);
    const bool along_y = start == 2 || start == 6;  // started at 90 or 270
    const double x_phase = along_y ? kHalfUnit : 0, y_phase = along_y ? 0 : kHalfUnit;
    auto rest = [](double v) { return std::fmod(v, TRACK_UNIT); };
    double length = 0;
    switch (h) {
        case 0:
            length = out.xrest = TRACK_UNIT - rest(this_x + gridx - x_phase);
            break;
        case 4:
            length = out.xrest = rest(this_x + gridx - x_phase);
            break;
        case 2:
            length = out.yrest = rest(this_y + gridy - y_phase);
            break;
        default:
            length = out.yrest = TRACK_UNIT - rest(this_y + gridy - y_phase);
            break;
    }
    // Already on the grid (a remainder of 0 gives a whole unit), or off it by rounding noise only.
    const double points = round_half_away(length);
    out.place = points >= 1 && points <= FILLER_MAX_LENGTH;
    return out;
}

// ===================================== start grid =====================================

TrackPoint start_grid_origin(double firstx, double firsty, double dir, int lane) {
    const int h = heading_number_normalized(dir);
    if (h < 0) return {firstx, firsty};
    const V o = V{firstx, firsty} + (kLaneStep * lane) * right_of(h);
    return {o.x, o.y};
}

// ===================================== laying =====================================

namespace {

// The piece kind of a code, as the track file names it.
const PieceRecordKind* record_of(int code) {
    for (const PieceRecordKind& k : piece_record_kinds())
        if (k.code == code) return &k;
    return nullptr;
}

}  // namespace

LaidPiece lay_piece(EditorGame& game, int lane, int k, int code, const std::string& lr,
                    const OpenEnd& from, double xrest, double yrest) {
    LaidPiece out;
    const PieceRecordKind* record = record_of(code);
    if (!record || lane < 0 || lane >= MAX_LANES || k < 0) return out;
    const PiecePlacement at =
        piece_placement(record->code, lr, from.dir, from.x, from.y, xrest, yrest);
    if (!at.placed) return out;
    Instance* inst = game.world().create_by_name(record->name, at.x, at.y);
    auto* p = dynamic_cast<obj_bitar*>(inst);
    if (!p) {
        if (inst) game.world().destroy(*inst);
        return out;
    }
    p->image_angle = at.image_angle;
    p->image_xscale = at.image_xscale;
    p->image_yscale = at.image_yscale;
    p->image_index = at.image_index;
    p->way = lr;
    p->grad = normalize_heading(from.dir);
    p->t_dir = at.t_dir;
    p->temp_x = at.temp_x;
    p->temp_y = at.temp_y;
    if (record->code == PIECE_SWITCH2 || record->code == PIECE_SWITCH3) p->nbr = k;
    if (record->code == PIECE_RAKN) {
        // The filler stands where its exact length puts it; it keeps the whole number of points
        // it builds, which is what the track file holds.
        p->xlength = round_half_away(xrest);
        p->ylength = round_half_away(yrest);
    }
    game.g.bi_set(lane, k, p->id());
    out.piece = p;
    out.end = open_end_after(at);
    return out;
}

OpenEnd lay_start_grid(EditorGame& game, double firstx, double firsty, double dir,
                       const std::string& lr, int nr_of_lanes) {
    const double d = normalize_heading(dir);
    OpenEnd lane0{firstx, firsty, d, 0, 0};
    for (int lane = 0; lane < nr_of_lanes && lane < MAX_LANES; ++lane) {
        const TrackPoint o = start_grid_origin(firstx, firsty, d, lane);
        auto& p = game.world().create<obj_grid1>(o.x, o.y);
        p.image_angle = d;
        p.index = PIECE_GRID1;
        p.nbr = 0;
        p.way = lr;
        p.grad = d;
        p.t_dir = d;
        p.temp_x = 0;
        p.temp_y = 0;
        game.g.bi_set(lane, 0, p.id());
        if (lane == 0) lane0 = {p.x, p.y, d, 0, 0};
    }
    return lane0;
}

}  // namespace sr
