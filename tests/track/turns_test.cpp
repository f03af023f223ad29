// The turns: the five 45-degree turns and the hairpin, their rows at every heading and side, where
// they leave the lane, and their rail and kerb.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/real.hpp"
#include "track/headings.hpp"
#include "track/obj_turn1.hpp"
#include "track/obj_turn2.hpp"
#include "track/obj_turn3.hpp"
#include "track/obj_turn4.hpp"
#include "track/obj_turn5.hpp"
#include "track/obj_turn6.hpp"
#include "track/pieces_fixture.hpp"

namespace sr::test::pieces {
namespace {

template <class T>
obj_bitar& create_kind(World& w, double x, double y) {
    return w.create<T>(x, y);
}

struct TurnCase {
    const char* name;
    int code;
    double radius;
    int inner, outer;  // points of the inner and the outer row
    obj_bitar& (*create)(World&, double, double);
};
const TurnCase kTurns[] = {
    {"obj_turn2", PIECE_TURN2, 96, 63, 89, &create_kind<obj_turn2>},
    {"obj_turn3", PIECE_TURN3, 160, 113, 139, &create_kind<obj_turn3>},
    {"obj_turn4", PIECE_TURN4, 224, 163, 189, &create_kind<obj_turn4>},
    {"obj_turn5", PIECE_TURN5, 288, 214, 240, &create_kind<obj_turn5>},
    {"obj_turn6", PIECE_TURN6, 352, 264, 290, &create_kind<obj_turn6>},
};

// Angle of p seen from c, in degrees counter-clockwise (y down), 0 to 360.
double angle_from(Pt c, Pt p) {
    return point_direction(c.x, c.y, p.x, p.y);
}
// Smallest difference of two angles, in degrees.
double angle_gap(double a, double b) {
    return std::fabs(angle_difference(a, b));
}

class TurnTest : public PieceTest {};

TEST_F(TurnTest, RowsOfEveryTurnAtEveryHeadingAndSide) {
    struct Made {
        const TurnCase* kind;
        int h;
        bool left;
        obj_bitar* piece;
    };
    std::vector<Made> made;
    for (const TurnCase& k : kTurns)
        for (int h = 0; h < 8; ++h)
            for (bool left : {false, true}) {
                obj_bitar& p = k.create(world(), 2000 + h, 1500 - h);
                p.grad = 45 * h;
                p.way = left ? "l" : "r";
                made.push_back({&k, h, left, &p});
            }
    run();
    for (const Made& m : made) {
        SCOPED_TRACE(std::string(m.kind->name) + (m.left ? " l " : " r ") +
                     std::to_string(45 * m.h));
        const obj_bitar& p = *m.piece;
        const int inner = m.left ? 0 : 1, outer = 1 - inner;
        ASSERT_EQ(p.row_count(inner), m.kind->inner);
        ASSERT_EQ(p.row_count(outer), m.kind->outer);
        EXPECT_EQ(p.row_count(2), 0);
        const Pt c{p.x - 1, p.y - 1};
        const double grad = 45 * m.h;
        for (int row : {inner, outer}) {
            SCOPED_TRACE(row);
            const double r = m.kind->radius + (row == inner ? -16.5 : 16.5);
            for (int i = 0; i < p.row_count(row); ++i)
                ASSERT_NEAR(distance(c, point(p, row, i)), r, 1e-9) << i;
            // One px of arc from point to point, clockwise for "r".
            for (int i = 0; i + 1 < p.row_count(row); ++i) {
                const Pt a = point(p, row, i), b = point(p, row, i + 1);
                ASSERT_NEAR(distance(a, b), 1, 1e-4) << i;
                const double turned = angle_difference(angle_from(c, b), angle_from(c, a));
                ASSERT_EQ(turned < 0, !m.left) << i;
            }
            // From about the heading's side to 45 degrees further round (the shift moves the
            // ends by up to 2 degrees).
            const double from = m.left ? grad - 90 : grad + 90;
            const double to = m.left ? grad - 45 : grad + 45;
            EXPECT_LT(angle_gap(angle_from(c, first_point(p, row)), from), 2.5);
            EXPECT_LT(angle_gap(angle_from(c, last_point(p, row)), to), 2.5);
        }
    }
}

TEST_F(TurnTest, RightTurn2AtHeadingZero) {
    const PiecePlacement at = piece_placement(PIECE_TURN2, "r", 0, 0, -96);
    EXPECT_TRUE(near_pt({at.x, at.y}, 0, 0));
    EXPECT_EQ(at.t_dir, 315);
    EXPECT_TRUE(near_pt({at.temp_x, at.temp_y}, 67.88225099390856, -67.88225099390856));
    auto& p = make<obj_turn2>(0, 0, 0);
    run();
    ASSERT_EQ(p.row_count(1), 63);
    ASSERT_EQ(p.row_count(0), 89);
    EXPECT_TRUE(near_pt(first_point(p, 1), 1.2, -80.5, 0.05));
    EXPECT_TRUE(near_pt(last_point(p, 1), 56.5, -55.9, 0.05));
    EXPECT_TRUE(near_pt(first_point(p, 0), 2, -113, 0.5));
    EXPECT_TRUE(near_pt(last_point(p, 0), 81, -78, 0.5));
}

TEST_F(TurnTest, PlacedTurnsStandOnTheirArcCentre) {
    struct Case {
        int code;
        const char* lr;
        double dir, x, y, t_dir, temp_x, temp_y;
        double angle, xscale, yscale, frame;
    };
    const double d2 = 67.88225099390856, d6 = 248.9015869776647;
    const Case cases[] = {
        {PIECE_TURN2, "r", 0, 0, 96, 315, d2, -d2, 0, -1, 1, 0},
        {PIECE_TURN2, "l", 0, 0, -96, 45, d2, d2, 0, -1, -1, 0},
        {PIECE_TURN6, "r", 90, 352, 0, 45, -d6, -d6, 0, 1, 1, 1},
        {PIECE_TURN6, "l", 225, d6, d6, 270, -352, 0, 0, 1, 1, 1},
        {PIECE_TURN1, "r", 0, 64, 32, 180, -64, 32, 0, 1, 1, 0},
        {PIECE_TURN1, "l", 0, 64, -32, 180, -64, -32, 180, -1, -1, 0},
        {PIECE_TURN1, "l", 90, -32, -64, 270, -32, 64, 270, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.lr << " " << c.dir);
        const PiecePlacement at = piece_placement(c.code, c.lr, c.dir, 1000, 800);
        ASSERT_TRUE(at.placed);
        EXPECT_TRUE(near_pt({at.x, at.y}, 1000 + c.x, 800 + c.y));
        EXPECT_EQ(at.t_dir, c.t_dir);
        EXPECT_TRUE(near_pt({at.temp_x, at.temp_y}, c.temp_x, c.temp_y));
        EXPECT_EQ(at.image_angle, c.angle);
        EXPECT_EQ(at.image_xscale, c.xscale);
        EXPECT_EQ(at.image_yscale, c.yscale);
        EXPECT_EQ(at.image_index, c.frame);
    }
}

// Eight 45-degree turns to one side, each laid at the open end the one before left.
class TurnCircle : public PieceTest {
  protected:
    std::vector<obj_bitar*> circle(const TurnCase& k, const std::string& lr, double dir) {
        double px = 2400, py = 1500;
        std::vector<obj_bitar*> out;
        for (int i = 0; i < 8; ++i) {
            const PiecePlacement at = piece_placement(k.code, lr, dir, px, py);
            obj_bitar& p = k.create(world(), at.x, at.y);
            p.way = lr;
            p.grad = dir;
            p.t_dir = at.t_dir;
            p.temp_x = at.temp_x;
            p.temp_y = at.temp_y;
            out.push_back(&p);
            px = at.x + at.temp_x;
            py = at.y + at.temp_y;
            dir = at.t_dir;
        }
        end_x = px;
        end_y = py;
        end_dir = dir;
        return out;
    }
    double end_x = 0, end_y = 0, end_dir = 0;
};

TEST_F(TurnCircle, EightTurnsCloseTheCircle) {
    for (const TurnCase& k : kTurns)
        for (const char* lr : {"r", "l"})
            for (double start : {0.0, 45.0, 90.0}) {
                SCOPED_TRACE(std::string(k.name) + " " + lr + " " + std::to_string(start));
                const auto turns = circle(k, lr, start);
                EXPECT_NEAR(end_x, 2400, 1e-9);
                EXPECT_NEAR(end_y, 1500, 1e-9);
                EXPECT_EQ(end_dir, start);
                // Each turn's exit heading is the next one's entry, 45 degrees round.
                EXPECT_EQ(turns[1]->grad, turns[0]->t_dir);
                EXPECT_EQ(turns[0]->t_dir, fmod_floor(start + (lr[0] == 'r' ? -45 : 45), 360));
            }
}

TEST_F(TurnCircle, RowsOfTheLastTurnLeadBackToTheFirst) {
    const auto turns = circle(kTurns[0], "r", 0);
    run();
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        EXPECT_LT(distance(last_point(*turns[7], row), first_point(*turns[0], row)), 0.5);
        // ... and every turn's rows continue where the one before ended.
        for (int i = 1; i < 8; ++i)
            EXPECT_LT(distance(last_point(*turns[i - 1], row), first_point(*turns[i], row)), 0.5);
    }
    EXPECT_EQ(turns[1]->grad, 315);
    EXPECT_EQ(turns[1]->t_dir, 270);
}

// ---------------------------------------------------------------- the hairpin

TEST_F(TurnTest, HairpinRowsRoundItsCentre) {
    for (const char* lr : {"r", "l"})
        for (int h = 0; h < 8; ++h) {
            SCOPED_TRACE(std::string(lr) + " " + std::to_string(45 * h));
            const double dir = 45 * h;
            auto& p = lay<obj_turn1>(PIECE_TURN1, lr, dir, 2400, 1500);
            run();
            const int inner = lr[0] == 'l' ? 0 : 1, outer = 1 - inner;
            ASSERT_EQ(p.row_count(inner), 49);
            ASSERT_EQ(p.row_count(outer), 153);
            EXPECT_EQ(p.grad, normalize_heading(p.image_angle));
            // The centre lies 64 px behind the origin along the entry heading, 1 px left and up:
            // half a lane spacing to the turning side of the entry point.
            const double s = lr[0] == 'l' ? -1 : 1;
            const double fx = std::cos(deg_to_rad(dir)), fy = -std::sin(deg_to_rad(dir));
            const Pt c{2400 + 32 * s * -fy - 1, 1500 + 32 * s * fx - 1};
            EXPECT_TRUE(near_pt(c, p.x - 64 * fx - 1, p.y - 64 * fy - 1, 1e-9));
            for (int row : {inner, outer}) {
                const double r = row == inner ? 15.5 : 48.5;
                for (int i = 0; i < p.row_count(row); ++i)
                    ASSERT_NEAR(distance(c, point(p, row, i)), r, 1e-9);
                // About 176 of the 180 degrees.
                const double turned = angle_gap(angle_from(c, first_point(p, row)),
                                                angle_from(c, last_point(p, row)));
                EXPECT_GT(turned, 172);
                EXPECT_LT(turned, 176);
            }
            // The rows begin near the entry's slots and end near the exit's, half a lane from
            // the attach point on either side (the rows of neighbouring pieces need not meet
            // exactly: up to about 7 px apart on the outer row at the exit of a left hairpin).
            const Pt exit_point{p.x + p.temp_x, p.y + p.temp_y};
            for (int row : {0, 1}) {
                const double side = row == 0 ? 16.5 : -16.5;  // left of the entry heading
                const Pt entry_slot{2400 + side * fy, 1500 - side * fx};
                EXPECT_LT(distance(first_point(p, row), entry_slot), 5) << row;
                // Left of the reversed heading is right of the entry heading.
                const Pt exit_slot{exit_point.x - side * fy, exit_point.y + side * fx};
                EXPECT_LT(distance(last_point(p, row), exit_slot), 8) << row;
            }
            world().destroy(p);
        }
}

TEST_F(TurnTest, HairpinFollowsItsRotationBroughtIntoOneTurn) {
    std::vector<obj_turn1*> pins;
    for (double angle : {90.0, 450.0, -270.0, 810.0}) {
        auto& p = make<obj_turn1>(2400, 1500, 123);  // a stored grad gives way
        p.image_angle = angle;
        pins.push_back(&p);
    }
    auto& odd = make<obj_turn1>(2400, 1500, 0);
    odd.image_angle = 30;
    run();
    for (obj_turn1* p : pins) {
        EXPECT_EQ(p->grad, 90);
        EXPECT_EQ(p->ptx, pins[0]->ptx);
        EXPECT_EQ(p->pty, pins[0]->pty);
        EXPECT_EQ(p->row_count(0), 153);
    }
    // A rotation that is none of the eight headings has no geometry.
    EXPECT_EQ(odd.grad, 30);
    EXPECT_EQ(odd.row_count(0), 0);
    EXPECT_EQ(odd.row_count(1), 0);
    EXPECT_EQ(odd.draw_ready, 1);
}

// ---------------------------------------------------------------- rail and kerb

TEST_F(TurnTest, RailOptionIsReadAtSetUpOnly) {
    g().rail = 0;
    auto& t = make<obj_turn3>(2400, 1500, 0);
    auto& pin = make<obj_turn1>(2400, 1800, 0);
    g().rail = 1;  // switched on before the set-up step
    run();
    EXPECT_EQ(t.ril, 1);
    ASSERT_NE(t.temp, NO_HANDLE);
    EXPECT_TRUE(world().alive(t.temp));
    EXPECT_EQ(pin.ril, 1);
    EXPECT_NE(pin.temp, NO_HANDLE);
    g().rail = 0;
    run(2);
    EXPECT_EQ(t.ril, 1);
    EXPECT_TRUE(world().alive(t.temp));
}

TEST_F(TurnTest, RailFromTheFileWithTheOptionOff) {
    g().rail = 0;
    auto& on = make<obj_turn2>(2400, 1500, 0);
    on.ril = 1;
    auto& off = make<obj_turn2>(2400, 1800, 0);
    run();
    EXPECT_NE(on.temp, NO_HANDLE);
    EXPECT_EQ(off.ril, 0);
    EXPECT_EQ(off.temp, NO_HANDLE);
    EXPECT_EQ(count_named("obj_rail"), 1);
}

TEST_F(TurnTest, ATurnHasOneKerbAndTheHairpinNone) {
    open_editor();
    g().kerbs = KERBS_BOTH;
    auto& t = make<obj_turn5>(2400, 1500, 0, "l");
    auto& pin = make<obj_turn1>(2400, 1800, 0);
    EXPECT_EQ(t.antal_kerbs, KERBS_BOTH);
    EXPECT_EQ(pin.antal_kerbs, 0);
    run();
    ASSERT_NE(t.ost, NO_HANDLE);
    EXPECT_EQ(t.ost2, NO_HANDLE);
    EXPECT_EQ(pin.ost, NO_HANDLE);
    EXPECT_EQ(count_named("obj_kerb"), 1);
    const Handle kerb = t.ost, probe = t.par;
    g().rail = 1;
    auto& r = make<obj_turn4>(2400, 2100, 0);
    r.antal_kerbs = KERBS_ONE_SIDE;
    run();
    const Handle rail = r.temp;
    world().destroy(t);
    world().destroy(r);
    EXPECT_FALSE(world().alive(kerb));
    EXPECT_FALSE(world().alive(probe));
    EXPECT_FALSE(world().alive(rail));
    EXPECT_EQ(count_named("obj_kerb"), 0);
    EXPECT_EQ(count_named("obj_rail"), 0);
    EXPECT_EQ(count_named("obj_par"), 0);  // r's probe went with it before its verdict
    g().rail = 0;
}

TEST_F(TurnTest, TurnsTakeTheirCollisionShapeFromTheirMaskPicture) {
    auto& t = make<obj_turn2>(2400, 1500, 0);
    auto& pin = make<obj_turn1>(2400, 1800, 0);
    const Assets& a = hg.session().assets();
    EXPECT_EQ(t.mask_index, a.sprite("spr_turn2_mask"));
    EXPECT_EQ(t.sprite_index, a.sprite("spr_turn2"));
    EXPECT_EQ(pin.mask_index, a.sprite("spr_turn1_mask"));
}

}  // namespace
}  // namespace sr::test::pieces
