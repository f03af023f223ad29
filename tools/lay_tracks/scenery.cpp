/*
 * Turns the scenery entries of a description into objects in the world. Each entry goes by its
 * form to a single placement, a row, a random scatter or a run beside a lane, and all of these end
 * in create, which numbers the object and records its position. Scattering tests a spot before
 * using it, while the other forms create the object first and then report a bad position. The
 * track must already be laid, and the order of the entries matters, because it sets the serial
 * numbers and what a later scatter has to avoid.
 */
#include "lay_tracks/laying.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/real.hpp"
#include "track/obj_natur_parent.hpp"
#include "track/scenery_table.hpp"

namespace sr::lay {
namespace {

// Rounds to the nearest grid line, halves away from zero: on a grid of 16, 25 / 16 = 1.56 rounds
// to 2 and gives 32.
double snap(double v) {
    return std::round(v / SCENERY_GRID) * SCENERY_GRID;
}

class SceneryPlacer {
  public:
    SceneryPlacer(Game& game, const TrackSpec& t, Problems& problems)
        : game(game), t(t), problems(problems) {}

    Game& game;
    const TrackSpec& t;
    Problems& problems;
    int serial = 0;
    // Final positions after rounding, from all forms, so a scatter also keeps its distance from
    // objects of earlier entries.
    std::vector<std::pair<double, double>> placed;

    bool is_ground_cover(const std::string& kind) const { return kind.rfind("obj_mark", 0) == 0; }
    bool is_tree(const std::string& kind) const { return kind.rfind("obj_tree", 0) == 0; }

    // Creates the object as a track reader does: its serial number, position, rotation and the
    // frame the editor would have given it.
    obj_natur_parent* create(const std::string& kind, double x, double y, int rot, int variant,
                             bool alt, bool on_grid = true) {
        const SceneryInfo* info = scenery_info(kind);
        Instance* inst = game.world().create_by_name(kind, 0, 0);
        auto* s = dynamic_cast<obj_natur_parent*>(inst);
        // An object of another type, or a kind without a table entry, is removed again before
        // serial or placed change, so the numbering keeps no gap.
        if (!s || !info) {
            if (inst) game.world().destroy(*inst);
            return nullptr;
        }
        s->nr = ++serial;
        s->x = on_grid ? snap(x) : std::round(x);
        s->y = on_grid ? snap(y) : std::round(y);
        s->image_angle = info->turns ? rot : 0;
        switch (info->frame_rule) {
            case PlacedFrame::Fixed:
                s->image_index = info->frame;
                break;
            case PlacedFrame::TreeRandom:
                s->image_index = alt ? 6 : 0;
                break;
            case PlacedFrame::TyreWall:
                // Eight directions per variant, with variants counted from 1: rot 90 and variant 2
                // give 2 + 8 = 10.
                s->image_index = rot / 45 + 8 * (variant - 1);
                break;
            case PlacedFrame::Fence:
                s->image_index = rot / 45;
                break;
        }
        placed.emplace_back(s->x, s->y);
        return s;
    }

    bool meets_track(const Instance& s) {
        const Assets& a = game.assets();
        for (const obj_bitar& p : game.world().each<obj_bitar>())
            if (instances_meet(a, s, p)) return true;
        return false;
    }

    // Works on a bare point and radius, so a spot can be refused before an object exists there.
    bool near_track(double x, double y, double clear) {
        const Assets& a = game.assets();
        for (const obj_bitar& p : game.world().each<obj_bitar>())
            if (shape_meets_circle(instance_shape(a, p), x, y, clear)) return true;
        return false;
    }

    bool near_scenery(double x, double y, double spacing) const {
        for (const auto& [px, py] : placed)
            if (std::hypot(px - x, py - y) < spacing) return true;
        return false;
    }

    void place_checked(const ScenerySpec& s, const std::string& kind, double x, double y, int rot,
                       bool on_grid = true) {
        // The object has to exist before its shape can be tested against the track. A reported
        // object stays in the world and in the count.
        obj_natur_parent* obj = create(kind, x, y, rot, s.variant, s.alt, on_grid);
        if (!obj) return;
        const RoomDef& room = game.world().room();
        if (obj->x < 0 || obj->y < 0 || obj->x > room.width || obj->y > room.height)
            problems.add(where(t, s.line) + kind + " lies outside the room");
        else if (!is_ground_cover(kind) && meets_track(*obj))
            problems.add(where(t, s.line) + kind + " at (" + std::to_string(obj->x) + ", " +
                         std::to_string(obj->y) + ") lies on the track");
    }

    void scatter(const ScenerySpec& s) {
        // The tool's own generator: the same scenery every time a description is laid.
        std::uint32_t h = 2166136261u;
        // Without the cast to an unsigned byte, characters above 127 would hash differently where
        // char is signed.
        for (char c : t.name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
        // The entry's ordinal is mixed in so that two scatters with the same seed in one
        // description draw different sequences.
        std::mt19937 rng(h ^ (s.seed * 2654435761u) ^
                         (static_cast<std::uint32_t>(s.ordinal) * 40503u));
        // Gives values from 0 up to but not including 1. The standard fixes the output of mt19937
        // but not that of its distributions, so dividing by hand keeps the layout equal across
        // libraries.
        auto unit = [&] { return static_cast<double>(rng()) / 4294967296.0; };
        const RoomDef& room = game.world().room();
        int made = 0;
        // At most 60 tries per wanted object, so a crowded area ends the loop: a count of 10 stops
        // after 600 tries.
        for (int tries = 0; made < s.count && tries < s.count * 60; ++tries) {
            // Chosen by the number made, not by the try, so a refused spot is retried with the
            // same kind and the kinds take turns evenly.
            const std::string& kind = s.kinds[static_cast<std::size_t>(made) % s.kinds.size()];
            const double x = snap(s.x1 + unit() * (s.x2 - s.x1));
            const double y = snap(s.y1 + unit() * (s.y2 - s.y1));
            const int rot = s.any_rot ? 45 * static_cast<int>(rng() % 8) : s.rot;
            // The extra number is drawn only for obj_tree1 without alt. Adding, dropping or
            // reordering draws shifts every later object of the entry.
            const bool alt = s.alt || (kind == "obj_tree1" && rng() % 2 == 1);
            // A negative clear stands for the default: 72 for trees, 48 for other kinds.
            const double clear = s.clear >= 0 ? s.clear : is_tree(kind) ? 72 : 48;
            if (x < 64 || y < 64 || x > room.width - 64 || y > room.height - 64) continue;
            if (near_track(x, y, clear) || near_scenery(x, y, s.spacing)) continue;
            create(kind, x, y, rot, s.variant, alt);
            ++made;
        }
        // Goes to stderr and not into problems, so a shortage does not count as a fault of the
        // track.
        if (made < s.count)
            std::fprintf(stderr, "%sonly %d of %d scattered objects found room\n",
                         where(t, s.line).c_str(), made, s.count);
    }

    void place(const ScenerySpec& s) {
        switch (s.form) {
            case SceneryForm::One:
                place_checked(s, s.kinds[0], s.x1, s.y1, s.rot);
                break;
            case SceneryForm::Row:
                for (int i = 0; i < s.count; ++i) {
                    // Runs from 0 to 1 with both ends included: five objects stand at 0, 0.25,
                    // 0.5, 0.75 and 1. A single object stands at the first point, which avoids
                    // dividing 0 by 0.
                    const double f = s.count == 1 ? 0 : static_cast<double>(i) / (s.count - 1);
                    place_checked(s, s.kinds[0], s.x1 + f * (s.x2 - s.x1), s.y1 + f * (s.y2 - s.y1),
                                  s.rot);
                }
                break;
            case SceneryForm::Scatter:
                scatter(s);
                break;
            case SceneryForm::Beside:
                beside(s);
                break;
        }
    }

    // Objects along a run of a lane's pieces, measured along its centre line: straights from
    // their entry to their exit, 45-degree turns round their arc; each turned to the lane's
    // heading there (to the nearest 45 degrees) plus the given rotation.
    void beside(const ScenerySpec& s) {
        const Globals& g = game.g;
        // Carried from piece to piece so that the spacing runs on across joints: with step 100 and
        // a 128 px straight, one object stands at 50, and 150 - 128 = 22 is left for the next
        // piece. The loops need a step above 0 to end.
        double to_next = s.step / 2;  // distance along the run to the next object
        for (int k = s.first; k <= s.last; ++k) {
            const obj_bitar* p = game.world().get<obj_bitar>(g.bi_at(s.lane, k));
            if (!p) {
                problems.add(where(t, s.line) + "lane " + std::to_string(s.lane) +
                             " has no piece " + std::to_string(k));
                return;
            }
            const double d = p->grad;
            const double fx = std::cos(deg_to_rad(d)), fy = -std::sin(deg_to_rad(d));
            if (const TurnKind* turn = turn_kind(p->index)) {
                const bool left = is_left_side(p->way);
                const double from =
                    left ? d - 90 : d + 90;  // angle of the entry seen from the centre
                const double sweep = left ? 45 : -45;
                // A positive offset lies to the left of the heading, toward the centre of a left
                // turn and away from that of a right one: radius 200 and offset 40 give 160 or
                // 240.
                const double r = turn->radius + (left ? -s.offset : s.offset);
                // An eighth of a circle on the centre line. Leaving the offset out keeps the
                // spacing independent of how far the objects stand from the lane.
                const double length = turn->radius * PI / 4;
                for (; to_next <= length; to_next += s.step) {
                    const double a = from + sweep * to_next / length;
                    const double heading = left ? a + 90 : a - 90;
                    put(s, p->x + r * std::cos(deg_to_rad(a)), p->y - r * std::sin(deg_to_rad(a)),
                        heading);
                }
                to_next -= length;
                continue;
            }
            const StraightKind* straight = straight_kind(p->index);
            if (!straight) {
                problems.add(where(t, s.line) + "piece " + std::to_string(k) +
                             " is a hairpin: nothing stands beside it");
                return;
            }
            const double length = p->index == PIECE_RAKN ? filler_points(d, p->xlength, p->ylength)
                                                         : straight->length;
            // A straight's position is its exit, so the entry lies one length back along the
            // heading.
            const double ex = p->x - length * fx, ey = p->y - length * fy;  // its entry
            for (; to_next <= length; to_next += s.step)
                put(s, ex + to_next * fx + s.offset * fy, ey + to_next * fy - s.offset * fx, d);
            to_next -= length;
        }
    }

    void put(const ScenerySpec& s, double x, double y, double heading) {
        // Rounds to the nearest eighth of a turn and wraps: heading 350 rounds to 8 * 45 = 360 and
        // becomes 0 when no rotation is added.
        int rot = static_cast<int>(fmod_floor(std::round(heading / 45) * 45 + s.rot, 360));
        // Boards with writing on them face the right way up.
        if (has_writing(s.kinds[0]) && rot >= 135 && rot <= 225) rot -= 180;
        // Kept off the grid, since snapping would change the distance from the lane.
        place_checked(s, s.kinds[0], x, y, rot, false);
    }

    static bool has_writing(const std::string& kind) {
        for (const char* k :
             {"obj_reklam1", "obj_reklam2", "obj_reklam3", "obj_reklam4", "obj_reklam5",
              "obj_reklam6", "obj_reklam7", "obj_50", "obj_100", "obj_150", "obj_200"})
            if (kind == k) return true;
        return false;
    }
};

}  // namespace

int place_scenery(Game& game, const TrackSpec& t, Problems& problems) {
    SceneryPlacer scenery{game, t, problems};
    // Set for the whole placement and then cleared to 0, whatever it held before.
    game.g.Loading = 1;
    for (const ScenerySpec& s : t.scenery) scenery.place(s);
    game.g.Loading = 0;
    return scenery.serial;
}

}  // namespace sr::lay
