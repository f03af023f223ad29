// Checks that the track pictures fit the track's geometry, and draws a test circuit to look at.
//
//   track_art_check <assets folder> <output folder>
//
// For every piece kind, heading and side it lays the piece the way the editor does and tests:
// the slot grooves of the picture lie on the piece's point rows; the collision shape covers the
// rows; consecutive pieces of a lane and parallel lanes 64 px apart do not overlap; a junction
// moved 64 px to its side overlaps its partner and no junction of its own lane. Then it composes a
// closed two-lane circuit with a crossover, a junction pair, kerbs, rails and scenery on the
// ground into <output>/track_circuit.png, and the pieces of every heading into
// <output>/track_headings.png. Exit status 1 when a test fails.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/placement.hpp"
#include "engine/collision.hpp"
#include "engine/real.hpp"
#include "platform/assets.hpp"
#include "platform/image.hpp"
#include "platform/image_ops.hpp"
#include "track/piece_geometry.hpp"
#include "track/track_constants.hpp"

namespace {

using sr::Assets;
using sr::Image;
using sr::PiecePlacement;
using sr::PointRows;
using sr::Shape;
using sr::SpriteInfo;

// ---- pictures placed in the world ----

struct Placed {
    std::string sprite;
    std::string mask;  // collision sprite, "" for the picture itself
    double x = 0, y = 0, angle = 0, xscale = 1, yscale = 1;
    int frame = 0;
    std::uint8_t tint[3] = {255, 255, 255};
};

struct PieceInfo {
    int code;
    const char* sprite;
    const char* kerb;  // straight kerb sprite, or the turn kerb's stem ("spr_kerb_turn2")
    const char* rail;
};

constexpr PieceInfo kPieces[] = {
    {sr::PIECE_RAK1, "spr_rak1", "spr_kerb1", nullptr},
    {sr::PIECE_RAK2, "spr_rak2", "spr_kerb2", nullptr},
    {sr::PIECE_RAK3, "spr_rak3", "spr_kerb3", nullptr},
    {sr::PIECE_RAK4, "spr_rak4", "spr_kerb4", nullptr},
    {sr::PIECE_RAK5, "spr_rak5", "spr_kerb5", nullptr},
    {sr::PIECE_TURN1, "spr_turn1", nullptr, "spr_rail1"},
    {sr::PIECE_TURN2, "spr_turn2", "spr_kerb_turn2", "spr_rail2"},
    {sr::PIECE_TURN3, "spr_turn3", "spr_kerb_turn3", "spr_rail3"},
    {sr::PIECE_TURN4, "spr_turn4", "spr_kerb_turn4", "spr_rail4"},
    {sr::PIECE_TURN5, "spr_turn5", "spr_kerb_turn5", "spr_rail5"},
    {sr::PIECE_TURN6, "spr_turn6", "spr_kerb_turn6", "spr_rail6"},
    {sr::PIECE_SWITCH1, "spr_switch1", "spr_kerb3", nullptr},
    {sr::PIECE_SWITCH2, "spr_switch2", "spr_kerb3", nullptr},
    {sr::PIECE_SWITCH3, "spr_switch3", "spr_kerb3", nullptr},
    {sr::PIECE_GRID1, "spr_grid1", nullptr, nullptr},
    {sr::PIECE_GRID2, "spr_grid2", "spr_kerb4", nullptr},
};

const PieceInfo& info_of(int code) {
    for (const PieceInfo& p : kPieces)
        if (p.code == code) return p;
    return kPieces[0];
}

bool is_turn(int code) {
    return sr::is_turn_code(code);
}

// A piece laid at an open end, with its rows.
struct Laid {
    int code = 0;
    std::string way = "r";
    double grad = 0;
    PiecePlacement at;
    Placed pic;
    PointRows rows;
    double next_x = 0, next_y = 0, next_dir = 0;
};

Laid lay(int code, const std::string& way, double dir, double x, double y, double xrest = 0) {
    Laid l;
    l.code = code;
    l.way = way;
    l.grad = dir;
    l.at = sr::piece_placement(code, way, dir, x, y, xrest, xrest);
    const PieceInfo& pi = info_of(code);
    l.pic.sprite = code == sr::PIECE_RAKN ? "spr_rakN" : pi.sprite;
    if (is_turn(code)) l.pic.mask = l.pic.sprite + "_mask";
    l.pic.x = l.at.x;
    l.pic.y = l.at.y;
    l.pic.angle = l.at.image_angle;
    l.pic.xscale = l.at.image_xscale;
    l.pic.yscale = l.at.image_yscale;
    l.pic.frame = code == sr::PIECE_RAKN ? static_cast<int>(std::lround(xrest))
                                         : static_cast<int>(l.at.image_index);
    if (code == sr::PIECE_TURN1)
        l.rows = sr::hairpin_rows(way, l.at.x, l.at.y, l.at.image_angle);
    else if (is_turn(code))
        l.rows = sr::turn_rows(code, way, l.at.x, l.at.y, dir);
    else if (code == sr::PIECE_SWITCH1)
        l.rows = sr::crossover_rows(l.at.x, l.at.y, dir);
    else if (code == sr::PIECE_SWITCH2)
        l.rows = sr::junction_rows(way != "l", way == "l", l.at.x, l.at.y, dir);
    else if (code == sr::PIECE_SWITCH3)
        l.rows = sr::junction_rows(true, true, l.at.x, l.at.y, dir);
    else {
        const sr::StraightKind* k = sr::straight_kind(code);
        const int n = code == sr::PIECE_RAKN ? static_cast<int>(std::lround(xrest))
                                             : static_cast<int>(k->length);
        l.rows = sr::straight_rows(k->offsets, n, l.at.x, l.at.y, dir);
    }
    l.next_x = l.at.x + l.at.temp_x;
    l.next_y = l.at.y + l.at.temp_y;
    l.next_dir = l.at.t_dir;
    return l;
}

// The kerbs and rail a piece makes (kerb setting `kerbs`, colour scheme `scheme`).
std::vector<Placed> trackside(const Laid& l, int kerbs, int scheme, bool rail,
                              const std::uint8_t rail_tint[3]) {
    std::vector<Placed> out;
    const PieceInfo& pi = info_of(l.code);
    if (pi.kerb && kerbs > 0) {
        if (is_turn(l.code)) {
            Placed k;
            k.sprite = std::string(pi.kerb) + static_cast<char>('a' + scheme);
            k.x = l.at.x;
            k.y = l.at.y;
            k.angle = sr::fmod_floor(l.grad - 180, 360);
            k.yscale = l.way == "l" ? 1 : -1;
            out.push_back(k);
        } else {
            for (int side = 1; side <= 2; ++side) {
                if (!(kerbs == side || kerbs == sr::KERBS_BOTH)) continue;
                Placed k;
                k.sprite = pi.kerb;
                k.x = l.at.x;
                k.y = l.at.y;
                k.angle = l.at.image_angle;
                k.yscale = side == 1 ? 1 : -1;
                k.frame = scheme;
                out.push_back(k);
            }
        }
    }
    if (pi.rail && rail) {
        Placed r = l.pic;
        r.sprite = pi.rail;
        r.mask.clear();
        std::copy(rail_tint, rail_tint + 3, r.tint);
        out.push_back(r);
    }
    return out;
}

// ---- shapes ----

std::optional<Shape> shape_of(const Assets& assets, const Placed& p, double dx = 0, double dy = 0) {
    const SpriteInfo* info = assets.sprite_info(assets.sprite(p.mask.empty() ? p.sprite : p.mask));
    if (!info) return std::nullopt;
    Shape s;
    s.mask = info->mask(p.frame);
    if (!s.mask || s.mask->empty()) return std::nullopt;
    s.x = p.x + dx;
    s.y = p.y + dy;
    s.xorig = info->xorig;
    s.yorig = info->yorig;
    s.xscale = p.xscale;
    s.yscale = p.yscale;
    const double a = sr::deg_to_rad(p.angle);
    s.cosa = std::cos(a);
    s.sina = std::sin(a);
    if (sr::real_zero(s.sina)) s.sina = 0;
    if (sr::real_zero(s.cosa)) s.cosa = 0;
    // The world box of the solid part, as the runtime works it out.
    const sr::Mask& m = *s.mask;
    const double fx[4] = {double(m.left), double(m.right + 1), double(m.right + 1), double(m.left)};
    const double fy[4] = {double(m.top), double(m.top), double(m.bottom + 1), double(m.bottom + 1)};
    s.box = sr::Box{1e300, 1e300, -1e300, -1e300};
    for (int i = 0; i < 4; ++i) {
        const double lx = (fx[i] - s.xorig) * s.xscale, ly = (fy[i] - s.yorig) * s.yscale;
        const double wx = s.x + lx * s.cosa + ly * s.sina, wy = s.y - lx * s.sina + ly * s.cosa;
        s.box.left = std::min(s.box.left, wx);
        s.box.right = std::max(s.box.right, wx);
        s.box.top = std::min(s.box.top, wy);
        s.box.bottom = std::max(s.box.bottom, wy);
    }
    return s;
}

bool meet(const Assets& assets, const Placed& a, const Placed& b, double dx = 0, double dy = 0) {
    auto sa = shape_of(assets, a, dx, dy);
    auto sb = shape_of(assets, b);
    return sa && sb && sr::shapes_meet(*sa, *sb);
}

// ---- drawing in software, as the window draws (bilinear, tinted, alpha over) ----

class Pictures {
  public:
    explicit Pictures(const Assets& a) : assets_(a) {}
    const Image* image(const std::string& name) {
        auto it = cache_.find(name);
        if (it != cache_.end()) return it->second ? &*it->second : nullptr;
        const SpriteInfo* info = assets_.sprite_info(assets_.sprite(name));
        std::optional<Image> img;
        if (info) img = sr::image_ops::load_png(info->file);
        auto& slot = cache_[name];
        slot = std::move(img);
        return slot ? &*slot : nullptr;
    }

  private:
    const Assets& assets_;
    std::map<std::string, std::optional<Image>> cache_;
};

struct Canvas {
    Image img;
    double left = 0, top = 0;  // world position of pixel (0, 0)
};

void sample(const Image& src, double u, double v, double out[4]) {
    // Bilinear between texel centres, clamped at the sheet's edges.
    const double fu = u - 0.5, fv = v - 0.5;
    const int x0 = static_cast<int>(std::floor(fu)), y0 = static_cast<int>(std::floor(fv));
    const double tx = fu - x0, ty = fv - y0;
    for (int k = 0; k < 4; ++k) out[k] = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const int x = std::clamp(x0 + i, 0, src.width - 1),
                      y = std::clamp(y0 + j, 0, src.height - 1);
            const double w = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
            const std::uint8_t* p = src.at(x, y);
            const double a = p[3] / 255.0;
            for (int k = 0; k < 3; ++k) out[k] += w * p[k] * a;  // premultiplied
            out[3] += w * a;
        }
}

void draw(Canvas& cv, Pictures& pics, const Assets& assets, const Placed& p) {
    const SpriteInfo* info = assets.sprite_info(assets.sprite(p.sprite));
    const Image* src = pics.image(p.sprite);
    if (!info || !src) {
        std::printf("problem: no picture %s\n", p.sprite.c_str());
        return;
    }
    const int f = std::clamp(p.frame, 0, info->frames - 1);
    const double fx0 = info->frame_x(f), fy0 = info->frame_y(f);
    const double a = sr::deg_to_rad(p.angle), ca = std::cos(a), sa = std::sin(a);
    // World box of the frame.
    double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
    for (int i = 0; i < 4; ++i) {
        const double lx = ((i & 1) ? info->width : 0) - info->xorig;
        const double ly = ((i & 2) ? info->height : 0) - info->yorig;
        const double sx = lx * p.xscale, sy = ly * p.yscale;
        const double wx = p.x + sx * ca + sy * sa, wy = p.y - sx * sa + sy * ca;
        l = std::min(l, wx), r = std::max(r, wx), t = std::min(t, wy), b = std::max(b, wy);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(l - cv.left)));
    const int x1 = std::min(cv.img.width - 1, static_cast<int>(std::ceil(r - cv.left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(t - cv.top)));
    const int y1 = std::min(cv.img.height - 1, static_cast<int>(std::ceil(b - cv.top)));
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
            const double dx = cv.left + px + 0.5 - p.x, dy = cv.top + py + 0.5 - p.y;
            const double lx = (dx * ca - dy * sa) / p.xscale, ly = (dx * sa + dy * ca) / p.yscale;
            const double u = lx + info->xorig, v = ly + info->yorig;
            if (u < 0 || v < 0 || u >= info->width || v >= info->height) continue;
            double c[4];
            sample(*src, fx0 + u, fy0 + v, c);
            if (c[3] <= 0) continue;
            std::uint8_t* d = cv.img.at(px, py);
            const double da = d[3] / 255.0, oa = c[3] + da * (1 - c[3]);
            for (int k = 0; k < 3; ++k) {
                const double s = c[k] * p.tint[k] / 255.0;  // premultiplied source
                d[k] = static_cast<std::uint8_t>(
                    std::clamp((s + d[k] * da * (1 - c[3])) / std::max(oa, 1e-9), 0.0, 255.0));
            }
            d[3] = static_cast<std::uint8_t>(std::clamp(oa * 255.0, 0.0, 255.0));
        }
}

void tile(Canvas& cv, Pictures& pics, const std::string& background) {
    const Image* src = pics.image(background);
    if (!src) return;
    for (int y = 0; y < cv.img.height; ++y)
        for (int x = 0; x < cv.img.width; ++x) {
            const int wx = static_cast<int>(std::floor(cv.left + x)),
                      wy = static_cast<int>(std::floor(cv.top + y));
            const int u = ((wx % src->width) + src->width) % src->width;
            const int v = ((wy % src->height) + src->height) % src->height;
            std::copy(src->at(u, v), src->at(u, v) + 4, cv.img.at(x, y));
        }
}

Canvas canvas_for(double l, double t, double r, double b) {
    Canvas cv;
    cv.left = std::floor(l);
    cv.top = std::floor(t);
    cv.img.width = static_cast<int>(std::ceil(r) - cv.left);
    cv.img.height = static_cast<int>(std::ceil(b) - cv.top);
    cv.img.rgba.assign(static_cast<std::size_t>(cv.img.width) * cv.img.height * 4, 0);
    return cv;
}

// ---- the tests ----

struct Report {
    int failures = 0;
    void fail(const std::string& what) {
        ++failures;
        if (failures <= 60) std::printf("FAIL %s\n", what.c_str());
    }
};

std::string describe(const Laid& l) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s %s heading %g", info_of(l.code).sprite, l.way.c_str(),
                  l.grad);
    return buf;
}

// How far the farthest row point lies from a slot groove of the picture (the groove is the
// darkest thing a piece shows). Points within 3 px of the rows' ends are skipped (the ends meet
// the neighbours' pictures).
double groove_distance(const Assets& assets, Pictures& pics, const Laid& l, int rows_to_check,
                       std::string* where = nullptr) {
    const auto sh = shape_of(assets, l.pic);
    if (!sh) return 1e9;
    Canvas cv =
        canvas_for(sh->box.left - 8, sh->box.top - 8, sh->box.right + 8, sh->box.bottom + 8);
    Placed p = l.pic;
    draw(cv, pics, assets, p);
    double worst = 0;
    for (int row = 0; row < rows_to_check; ++row) {
        const int n = l.rows.count(row);
        for (int i = 3; i < n - 3; ++i) {
            const double x = l.rows.ptx[row][i], y = l.rows.pty[row][i];
            double best = 1e9;
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx) {
                    const int px = static_cast<int>(std::floor(x - cv.left)) + dx;
                    const int py = static_cast<int>(std::floor(y - cv.top)) + dy;
                    if (px < 0 || py < 0 || px >= cv.img.width || py >= cv.img.height) continue;
                    const std::uint8_t* c = cv.img.at(px, py);
                    if (c[3] < 200 || c[0] + c[1] + c[2] > 3 * 34) continue;
                    best =
                        std::min(best, std::hypot(cv.left + px + 0.5 - x, cv.top + py + 0.5 - y));
                }
            if (best > worst && where)
                *where = "row " + std::to_string(row) + " point " + std::to_string(i);
            worst = std::max(worst, best);
        }
    }
    return worst;
}

void check_piece(const Assets& assets, Pictures& pics, Report& rep, const Laid& l) {
    const std::string what = describe(l);
    // The slot grooves lie on rows 0 and 1 (within 1.6 px; the rows are whole or half pixels and
    // some kinds' slots sit a pixel apart by design).
    std::string where;
    // The crossover's and the junctions' own rows (crossing, arrival, leaving) have grooves too.
    const bool switches =
        l.code == sr::PIECE_SWITCH1 || l.code == sr::PIECE_SWITCH2 || l.code == sr::PIECE_SWITCH3;
    const double g = groove_distance(assets, pics, l, switches ? sr::SPAR_ROWS : 2, &where);
    // Turn rows run around (x - 1, y - 1), a pixel beside the picture's centre, which the
    // pictures cannot follow for every pose; they get that much more room.
    const double allowed = is_turn(l.code) ? 1.6 + 0.3 : 1.6;
    if (g > allowed)
        rep.fail(what + ": " + where + " lies " + std::to_string(g) + " px from a groove");
    // The collision shape covers every row point.
    const auto sh = shape_of(assets, l.pic);
    for (int row = 0; row < sr::SPAR_ROWS; ++row)
        // The rows' ends may reach a little past the piece's ends (the diagonal step of 5/7 px
        // per axis, the turns' angle shift), into the neighbour.
        for (int i = 4; i < l.rows.count(row) - 4; ++i) {
            const double x = l.rows.ptx[row][i], y = l.rows.pty[row][i];
            // Rows of the junctions reach their band's edge (and the neighbour's) by design.
            if (row >= 2 && (l.code == sr::PIECE_SWITCH2 || l.code == sr::PIECE_SWITCH3)) continue;
            bool in = false;
            for (double ox : {-1.0, 0.0, 1.0})
                for (double oy : {-1.0, 0.0, 1.0})
                    in = in ||
                         (sh && sh->contains(std::floor(x + ox) + 0.5, std::floor(y + oy) + 0.5));
            if (!in) {
                rep.fail(what + ": row " + std::to_string(row) + " point " + std::to_string(i) +
                         " lies outside the collision shape");
                return;
            }
        }
}

void check_pair(const Assets& assets, Report& rep, const Laid& a, const Laid& b, const char* how) {
    if (meet(assets, a.pic, b.pic))
        rep.fail(describe(a) + " and " + describe(b) + " overlap (" + how + ")");
}

constexpr int kAllKinds[] = {
    sr::PIECE_RAK1,  sr::PIECE_RAK2,    sr::PIECE_RAK3,    sr::PIECE_RAK4,
    sr::PIECE_RAK5,  sr::PIECE_SWITCH1, sr::PIECE_SWITCH2, sr::PIECE_SWITCH3,
    sr::PIECE_GRID1, sr::PIECE_GRID2,   sr::PIECE_TURN1,   sr::PIECE_TURN2,
    sr::PIECE_TURN3, sr::PIECE_TURN4,   sr::PIECE_TURN5,   sr::PIECE_TURN6};
constexpr int kTurns45[] = {sr::PIECE_TURN2, sr::PIECE_TURN3, sr::PIECE_TURN4, sr::PIECE_TURN5,
                            sr::PIECE_TURN6};

// The kind whose radius is 64 px larger (the parallel turn of the outer lane), 0 when none.
int next_larger(int code) {
    for (std::size_t i = 0; i + 1 < std::size(kTurns45); ++i)
        if (kTurns45[i] == code) return kTurns45[i + 1];
    return 0;
}

void run_checks(const Assets& assets, Pictures& pics, Report& rep) {
    const double px = 2000, py = 1500;
    // The overlap test itself sees an overlap of one pixel, on an axis and on a diagonal, and a
    // turn's shape.
    for (double d : {0.0, 45.0}) {
        Laid a = lay(sr::PIECE_RAK1, "r", d, px, py);
        Laid b = lay(sr::PIECE_RAK1, "r", d, a.next_x - 1.5 * std::cos(sr::deg_to_rad(d)),
                     a.next_y + 1.5 * std::sin(sr::deg_to_rad(d)));
        Laid t = lay(sr::PIECE_TURN2, "r", d, a.next_x - 1.5 * std::cos(sr::deg_to_rad(d)),
                     a.next_y + 1.5 * std::sin(sr::deg_to_rad(d)));
        if (!meet(assets, a.pic, b.pic) || !meet(assets, a.pic, t.pic))
            rep.fail("the overlap test misses pieces that overlap by 1.5 px");
    }
    for (int h = 0; h < 8; ++h) {
        const double d = 45.0 * h;
        for (const char* way : {"r", "l"}) {
            const double s = std::string(way) == "l" ? -1 : 1;
            // Every kind alone.
            for (int code : kAllKinds) check_piece(assets, pics, rep, lay(code, way, d, px, py));
            if (h % 2 == 0)
                for (int len : {1, 17, 40, 63})
                    check_piece(assets, pics, rep, lay(sr::PIECE_RAKN, way, d, px, py, len));
            // In a lane: straight, turn, turn, straight; and straight, hairpin, straight.
            for (int code : kTurns45) {
                Laid a = lay(sr::PIECE_RAK1, way, d, px, py);
                Laid b = lay(code, way, a.next_dir, a.next_x, a.next_y);
                Laid c = lay(code, way, b.next_dir, b.next_x, b.next_y);
                Laid e = lay(sr::PIECE_RAK1, way, c.next_dir, c.next_x, c.next_y);
                check_pair(assets, rep, a, b, "straight into turn");
                check_pair(assets, rep, b, c, "turn into turn");
                check_pair(assets, rep, c, e, "turn into straight");
                check_pair(assets, rep, a, c, "lane");
                // The parallel lane beside it: the turn of the neighbouring radius.
                const int outer = next_larger(code);
                if (outer) {
                    // The outer lane lies on the side away from the turn's centre.
                    const double ox = px - s * 64 * std::sin(sr::deg_to_rad(d));
                    const double oy = py - s * 64 * std::cos(sr::deg_to_rad(d));
                    Laid a2 = lay(sr::PIECE_RAK1, way, d, ox, oy);
                    Laid b2 = lay(outer, way, a2.next_dir, a2.next_x, a2.next_y);
                    Laid c2 = lay(outer, way, b2.next_dir, b2.next_x, b2.next_y);
                    Laid e2 = lay(sr::PIECE_RAK1, way, c2.next_dir, c2.next_x, c2.next_y);
                    for (const Laid* x : {&a, &b, &c, &e})
                        for (const Laid* y : {&a2, &b2, &c2, &e2})
                            check_pair(assets, rep, *x, *y, "parallel lanes");
                }
            }
            Laid a = lay(sr::PIECE_RAK2, way, d, px, py);
            Laid b = lay(sr::PIECE_TURN1, way, a.next_dir, a.next_x, a.next_y);
            Laid c = lay(sr::PIECE_RAK2, way, b.next_dir, b.next_x, b.next_y);
            check_pair(assets, rep, a, b, "straight into hairpin");
            check_pair(assets, rep, b, c, "hairpin into straight");
            check_pair(assets, rep, a, c, "hairpin's two legs");
            // Straight-type neighbours and parallel straights.
            for (int code : {sr::PIECE_RAK1, sr::PIECE_RAK3, sr::PIECE_SWITCH1, sr::PIECE_SWITCH2,
                             sr::PIECE_GRID1}) {
                Laid p1 = lay(code, way, d, px, py);
                Laid p2 = lay(sr::PIECE_RAK5, way, d, p1.next_x, p1.next_y);
                check_pair(assets, rep, p1, p2, "straights end to end");
                const double ox = px + 64 * std::sin(sr::deg_to_rad(d)),
                             oy = py + 64 * std::cos(sr::deg_to_rad(d));
                Laid q1 = lay(code, way, d, ox, oy);
                check_pair(assets, rep, p1, q1, "parallel straights");
            }
            // A junction pair: moved 64 px toward its partner it meets it; a junction moved 64 px
            // sideways meets no junction of its own lane.
            const double rx = 64 * std::sin(sr::deg_to_rad(d)),
                         ry = 64 * std::cos(sr::deg_to_rad(d));
            Laid j1 = lay(sr::PIECE_SWITCH2, "r", d, px, py);
            Laid j2 = lay(sr::PIECE_SWITCH2, "l", d, px + rx, py + ry);
            Laid j3 = lay(sr::PIECE_SWITCH2, "r", d, j1.next_x, j1.next_y);
            if (!meet(assets, j1.pic, j2.pic, rx, ry))
                rep.fail(describe(j1) + ": moved right misses its partner");
            if (!meet(assets, j2.pic, j1.pic, -rx, -ry))
                rep.fail(describe(j2) + ": moved left misses its partner");
            if (meet(assets, j1.pic, j3.pic, rx, ry) || meet(assets, j1.pic, j3.pic, -rx, -ry))
                rep.fail(describe(j1) + ": moved sideways meets the next junction of its lane");
        }
    }
}

// ---- the test circuit ----

struct Circuit {
    std::vector<Laid> pieces;
    std::vector<Placed> side;  // kerbs and rails
    std::vector<Placed> scenery;
};

// Two lanes, clockwise: the start grid, a crossover on lane 0, a junction pair, then right
// turns with diagonal straights between them; lane 1 is the inner lane.
Circuit build_circuit() {
    Circuit c;
    const std::uint8_t rail_tint[3] = {255, 255, 255};
    struct Step {
        int lane0, lane1;
        int kerbs0, kerbs1;
    };
    const Step steps[] = {
        {sr::PIECE_GRID1, sr::PIECE_GRID1, 0, 0},     {sr::PIECE_SWITCH1, sr::PIECE_RAK3, 1, 2},
        {sr::PIECE_SWITCH2, sr::PIECE_SWITCH2, 1, 2}, {sr::PIECE_TURN3, sr::PIECE_TURN2, 1, 1},
        {sr::PIECE_RAK1, sr::PIECE_RAK1, 1, 2},       {sr::PIECE_TURN3, sr::PIECE_TURN2, 1, 1},
        {sr::PIECE_RAK2, sr::PIECE_RAK2, 1, 2},       {sr::PIECE_TURN3, sr::PIECE_TURN2, 1, 1},
        {sr::PIECE_RAK1, sr::PIECE_RAK1, 1, 2},       {sr::PIECE_TURN3, sr::PIECE_TURN2, 1, 1},
        {sr::PIECE_RAK5, sr::PIECE_RAK5, 1, 2},       {sr::PIECE_RAK5, sr::PIECE_RAK5, 1, 2},
        {sr::PIECE_TURN3, sr::PIECE_TURN2, 1, 1},     {sr::PIECE_RAK1, sr::PIECE_RAK1, 1, 2},
        {sr::PIECE_TURN3, sr::PIECE_TURN2, 1, 1},     {sr::PIECE_RAK2, sr::PIECE_RAK2, 1, 2},
        {sr::PIECE_TURN3, sr::PIECE_TURN2, 1, 1},     {sr::PIECE_RAK1, sr::PIECE_RAK1, 1, 2},
        {sr::PIECE_TURN3, sr::PIECE_TURN2, 1, 1},
    };
    double x[2] = {1000, 1000}, y[2] = {600, 664}, dir[2] = {0, 0};
    for (const Step& st : steps)
        for (int lane = 0; lane < 2; ++lane) {
            const int code = lane == 0 ? st.lane0 : st.lane1;
            const std::string way = code == sr::PIECE_SWITCH2 ? (lane == 0 ? "r" : "l") : "r";
            Laid l = lay(code, way, dir[lane], x[lane], y[lane]);
            x[lane] = l.next_x;
            y[lane] = l.next_y;
            dir[lane] = l.next_dir;
            const int kerbs = lane == 0 ? st.kerbs0 : st.kerbs1;
            // Kerbs only on the outside of the pair of lanes (lane 0 left, lane 1 right), turn
            // kerbs on the inner lane, rails on the outer lane.
            const bool turn = is_turn(code);
            const int k = turn ? (lane == 1 ? 1 : 0) : kerbs;
            for (Placed& p : trackside(l, k, 0, turn && lane == 0, rail_tint)) c.side.push_back(p);
            c.pieces.push_back(std::move(l));
        }
    auto tree = [&](double tx, double ty, int frame, double angle) {
        Placed p;
        p.sprite = "spr_tree";
        p.x = tx;
        p.y = ty;
        p.frame = frame;
        p.angle = angle;
        c.scenery.push_back(p);
    };
    tree(1150, 900, 0, 0);
    tree(1260, 960, 2, 0);
    tree(1420, 900, 3, 0);
    tree(1600, 980, 4, 0);
    tree(1900, 920, 1, 0);
    tree(700, 520, 5, 0);
    tree(2350, 640, 6, 90);
    auto thing = [&](const char* sprite, double tx, double ty, int frame, double angle) {
        Placed p;
        p.sprite = sprite;
        p.x = tx;
        p.y = ty;
        p.frame = frame;
        p.angle = angle;
        c.scenery.push_back(p);
    };
    thing("spr_tyrewall", 2480, 900, 8 * 1 + 2, 0);
    thing("spr_tyrewall", 2470, 1030, 8 * 0 + 2, 0);
    thing("spr_staket", 1300, 470, 0, 0);
    thing("spr_staket", 1396, 470, 0, 0);
    thing("spr_reklam1", 1700, 470, 2, 0);
    thing("spr_reklam1", 1650, 800, 8, 0);
    thing("spr_brakingsigns", 2080, 520, 2, 0);
    thing("spr_brakingsigns", 2160, 520, 1, 0);
    thing("spr_brakingsigns", 2240, 520, 0, 0);
    thing("spr_mark", 1300, 1060, 1, 0);
    return c;
}

void draw_circuit(const Assets& assets, Pictures& pics, const Circuit& c, const std::string& ground,
                  const std::filesystem::path& out) {
    double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
    for (const Laid& p : c.pieces) {
        if (auto s = shape_of(assets, p.pic)) {
            l = std::min(l, s->box.left), r = std::max(r, s->box.right);
            t = std::min(t, s->box.top), b = std::max(b, s->box.bottom);
        }
    }
    Canvas cv = canvas_for(l - 120, t - 120, r + 120, b + 120);
    tile(cv, pics, ground);
    for (const Placed& p : c.scenery)
        if (p.sprite == "spr_mark") draw(cv, pics, assets, p);
    for (const Laid& p : c.pieces) draw(cv, pics, assets, p.pic);
    for (const Placed& p : c.side) draw(cv, pics, assets, p);
    // Shadows of the scenery as the game draws them (the picture in black at half opacity).
    for (const Placed& p : c.scenery) {
        if (p.sprite == "spr_mark" || p.sprite == "spr_reklam1" || p.sprite == "spr_brakingsigns")
            continue;
        Placed s = p;
        const double h = p.sprite == "spr_tree" ? 10 : 4;
        s.x += h;
        s.y += h;
        s.tint[0] = s.tint[1] = s.tint[2] = 0;
        // half opacity: draw the shadow into its own layer would be exact; a tint of black at
        // full opacity and a lighter blend is close enough to look at.
        Canvas layer = cv;
        draw(layer, pics, assets, s);
        for (std::size_t i = 0; i < cv.img.rgba.size(); ++i)
            cv.img.rgba[i] = static_cast<std::uint8_t>((cv.img.rgba[i] + layer.img.rgba[i]) / 2);
    }
    for (const Placed& p : c.scenery)
        if (p.sprite != "spr_mark") draw(cv, pics, assets, p);
    if (!sr::image_ops::save_png(cv.img, out))
        std::printf("problem: cannot write %s\n", out.string().c_str());
}

void check_circuit(const Assets& assets, Report& rep, const Circuit& c) {
    // No two pieces overlap anywhere on the circuit.
    for (std::size_t i = 0; i < c.pieces.size(); ++i)
        for (std::size_t j = i + 1; j < c.pieces.size(); ++j)
            check_pair(assets, rep, c.pieces[i], c.pieces[j], "circuit");
    // Both lanes are closed: the last point of row 0 of the last piece meets the first of the
    // first.
    for (int lane = 0; lane < 2; ++lane) {
        const Laid& first = c.pieces[static_cast<std::size_t>(lane)];
        const Laid& last = c.pieces[c.pieces.size() - 2 + static_cast<std::size_t>(lane)];
        const int n = last.rows.count(0);
        const double dx = last.rows.ptx[0][static_cast<std::size_t>(n - 1)] - first.rows.ptx[0][0];
        const double dy = last.rows.pty[0][static_cast<std::size_t>(n - 1)] - first.rows.pty[0][0];
        if (std::fabs(dx) >= 12 || std::fabs(dy) >= 12)
            rep.fail("the test circuit's lane " + std::to_string(lane) + " is open");
    }
}

// Every kind at every heading, right and left, laid after a one-unit straight, in a grid.
void draw_headings(const Assets& assets, Pictures& pics, const std::filesystem::path& out) {
    const int kinds[] = {sr::PIECE_TURN2, sr::PIECE_TURN3, sr::PIECE_TURN1, sr::PIECE_SWITCH2,
                         sr::PIECE_GRID1};
    std::vector<Placed> all;
    double row_y = 500;
    for (int code : kinds) {
        for (int side = 0; side < 2; ++side) {
            const std::string way = side ? "l" : "r";
            for (int h = 0; h < 8; ++h) {
                const double cx = 500 + h * 700.0, cy = row_y;
                Laid a = lay(sr::PIECE_RAK1, way, 45.0 * h, cx, cy);
                Laid b = lay(code, way, a.next_dir, a.next_x, a.next_y);
                Laid e = lay(sr::PIECE_RAK2, way, b.next_dir, b.next_x, b.next_y);
                all.push_back(a.pic);
                all.push_back(b.pic);
                all.push_back(e.pic);
            }
            row_y += 700;
        }
    }
    Canvas cv = canvas_for(0, 0, 500 + 8 * 700.0, row_y);
    tile(cv, pics, "bg_editor0");
    for (const Placed& p : all) draw(cv, pics, assets, p);
    // Half size, to keep the file small.
    Image half;
    half.width = cv.img.width / 2;
    half.height = cv.img.height / 2;
    half.rgba.assign(static_cast<std::size_t>(half.width) * half.height * 4, 0);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int k = 0; k < 4; ++k)
                half.at(x, y)[k] = static_cast<std::uint8_t>(
                    (cv.img.at(2 * x, 2 * y)[k] + cv.img.at(2 * x + 1, 2 * y)[k] +
                     cv.img.at(2 * x, 2 * y + 1)[k] + cv.img.at(2 * x + 1, 2 * y + 1)[k]) /
                    4);
    sr::image_ops::save_png(half, out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <assets folder> <output folder>\n", argv[0]);
        return 2;
    }
    Assets assets;
    if (!assets.load(argv[1])) {
        for (const std::string& e : assets.errors()) std::fprintf(stderr, "%s\n", e.c_str());
        return 2;
    }
    const std::filesystem::path out = argv[2];
    std::filesystem::create_directories(out);
    Pictures pics(assets);
    Report rep;
    run_checks(assets, pics, rep);
    const Circuit c = build_circuit();
    check_circuit(assets, rep, c);
    draw_circuit(assets, pics, c, "bg_race0", out / "track_circuit.png");
    draw_headings(assets, pics, out / "track_headings.png");
    std::printf("%d problems\n", rep.failures);
    return rep.failures ? 1 : 0;
}
