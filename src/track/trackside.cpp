#include "track/trackside.hpp"

#include <array>
#include <string_view>

#include "engine/real.hpp"
#include "engine/world.hpp"
#include "track/obj_bitar.hpp"
#include "track/obj_kerbs.hpp"
#include "track/obj_par.hpp"
#include "track/obj_rails.hpp"

namespace sr {
namespace {

using Maker = Instance& (*)(World&, double, double);

template <class T>
Instance& make_at(World& w, double x, double y) {
    return w.create<T>(x, y);
}

// What each piece kind makes beside itself: its kerb kind (straight kerbs follow the kerb setting,
// a turn makes a single kerb on its turning side) and, for the turns, its guard rail.
struct TracksideRule {
    std::string_view piece;
    Maker kerb;
    bool turn_kerb;
    Maker rail;
};
constexpr std::array<TracksideRule, 17> kTrackside{{
    {"obj_rak1", &make_at<obj_kerb1>, false, nullptr},
    {"obj_rak2", &make_at<obj_kerb2>, false, nullptr},
    {"obj_rak3", &make_at<obj_kerb3>, false, nullptr},
    {"obj_rak4", &make_at<obj_kerb4>, false, nullptr},
    {"obj_rak5", &make_at<obj_kerb5>, false, nullptr},
    {"obj_switch1", &make_at<obj_kerb3>, false, nullptr},
    {"obj_switch2", &make_at<obj_kerb3>, false, nullptr},
    {"obj_switch3", &make_at<obj_kerb3>, false, nullptr},
    {"obj_grid1", nullptr, false, nullptr},
    {"obj_grid2", &make_at<obj_kerb4>, false, nullptr},
    {"obj_rakN", nullptr, false, nullptr},
    {"obj_turn1", nullptr, true, &make_at<obj_rail1>},
    {"obj_turn2", &make_at<obj_kerb7>, true, &make_at<obj_rail2>},
    {"obj_turn3", &make_at<obj_kerb8>, true, &make_at<obj_rail3>},
    {"obj_turn4", &make_at<obj_kerb9>, true, &make_at<obj_rail4>},
    {"obj_turn5", &make_at<obj_kerb10>, true, &make_at<obj_rail5>},
    {"obj_turn6", &make_at<obj_kerb11>, true, &make_at<obj_rail6>},
}};

const TracksideRule* rule_of(const obj_bitar& piece) {
    for (const TracksideRule& r : kTrackside)
        if (r.piece == piece.kind_name()) return &r;
    return nullptr;
}

// Kerbs and rails lie outside their own piece's band and are drawn beneath the pieces: one that
// faces a neighbouring lane hides under that lane's asphalt, and only those on free ground show.
constexpr double kKerbBelowPiece = 1;
constexpr double kRailBelowPiece = 2;

Handle make_kerb(obj_bitar& piece, Maker make, double angle, bool mirrored) {
    Instance& k = make(piece.world(), piece.x, piece.y);
    k.image_angle = angle;
    if (mirrored) k.image_yscale = -1;
    k.depth = piece.depth + kKerbBelowPiece;
    return k.id();
}

}  // namespace

void make_kerbs(obj_bitar& piece) {
    const TracksideRule* r = rule_of(piece);
    if (!r || !r->kerb) return;
    if (r->turn_kerb) {
        // One kerb on the arc, whatever the setting above 0: turned to the entry heading - 180
        // and mirrored onto the arc of a right turn.
        if (piece.antal_kerbs <= KERBS_NONE) return;
        const bool right = piece.way != "l";
        piece.ost = make_kerb(piece, r->kerb, fmod_floor(piece.grad - 180, 360), right);
        return;
    }
    switch (piece.antal_kerbs) {
        case KERBS_ONE_SIDE:
            piece.ost = make_kerb(piece, r->kerb, piece.image_angle, false);
            break;
        case KERBS_OTHER_SIDE:
            piece.ost = make_kerb(piece, r->kerb, piece.image_angle, true);
            break;
        case KERBS_BOTH:
            piece.ost = make_kerb(piece, r->kerb, piece.image_angle, false);
            piece.ost2 = make_kerb(piece, r->kerb, piece.image_angle, true);
            break;
        default:
            break;
    }
}

void make_rail(obj_bitar& piece) {
    const TracksideRule* r = rule_of(piece);
    if (!r || !r->rail) return;
    auto& rail = static_cast<rail_parent&>(r->rail(piece.world(), piece.x, piece.y));
    rail.img_ind = piece.kind_name() == "obj_turn1" ? 0 : piece.image_index;
    rail.img_ang = piece.image_angle;
    rail.xscale = piece.image_xscale;
    rail.yscale = piece.image_yscale;
    rail.depth = piece.depth + kRailBelowPiece;
    piece.temp = rail.id();
}

Handle make_probe(obj_bitar& piece) {
    obj_par& p = piece.world().create<obj_par>(piece.x, piece.y);
    p.copy_shape(piece);
    piece.par = p.id();
    return p.id();
}

bool probe_rejects(World& world, Handle probe) {
    const obj_par* p = world.get<obj_par>(probe);
    return p != nullptr && p->tabort == 1;
}

}  // namespace sr
