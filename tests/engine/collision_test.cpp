// Collision shapes under rotation, mirroring, scaling and per frame; points, circles, boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/collision.hpp"
#include "engine/fake_platform.hpp"
#include "engine/instance.hpp"

namespace sr::test {
namespace {

class Thing : public Kind<Thing> {
  public:
    static constexpr std::string_view kName = "Thing";
};
class Other : public Kind<Other> {
  public:
    static constexpr std::string_view kName = "Other";
};

struct Shapes : ::testing::Test {
    FakeRuntime f;
    SpriteId bar, ell, halves, tri_box, tri_precise;
    Shapes() {
        // 20 x 10, origin at its centre.
        std::vector<std::string> rows(10, std::string(20, '#'));
        bar = f.sprite("bar", {rows}, 10, 5);
        ell = f.sprite("ell", {{"#...", "#...", "#...", "####"}}, 0, 0);
        halves = f.sprite("halves", {{"##..", "##.."}, {"..##", "..##"}}, 0, 0);
        tri_box = f.sprite("tri_box", {{"#...", "##..", "###.", "####"}}, 0, 0, true);
        tri_precise = f.sprite("tri", {{"#...", "##..", "###.", "####"}}, 0, 0);
        f.rt->start("none");
    }
    Thing& thing(SpriteId s, double x, double y) {
        Thing& t = f.world().create<Thing>(x, y);
        t.sprite_index = s;
        return t;
    }
    bool point(const Instance& i, double px, double py) {
        return shape_meets_point(instance_shape(f.assets, i), px, py);
    }
};

struct PointCase {
    const char* what;
    double angle, xscale, yscale, frame;
    double px, py;
    bool inside;
};

class ShapePoints : public Shapes, public ::testing::WithParamInterface<PointCase> {};

TEST_P(ShapePoints, PointInsideOrOut) {
    const PointCase c = GetParam();
    const std::string w = c.what;
    const SpriteId s = w == "bar"       ? bar
                       : w == "ell"     ? ell
                       : w == "halves"  ? halves
                       : w == "tri_box" ? tri_box
                                        : tri_precise;
    const double at = (w == "bar") ? 100 : (w == "halves" || w.rfind("tri", 0) == 0) ? 0 : 50;
    Thing& t = thing(s, at, at);
    t.image_angle = c.angle;
    t.image_xscale = c.xscale;
    t.image_yscale = c.yscale;
    t.image_index = c.frame;
    EXPECT_EQ(point(t, c.px, c.py), c.inside)
        << c.what << " angle " << c.angle << " scale " << c.xscale << "," << c.yscale << " frame "
        << c.frame << " at " << c.px << "," << c.py;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShapePoints,
    ::testing::Values(
        // the bar spans x 90..110, y 95..105
        PointCase{"bar", 0, 1, 1, 0, 109.9, 100, true},
        PointCase{"bar", 0, 1, 1, 0, 110.1, 100, false},
        PointCase{"bar", 0, 1, 1, 0, 100, 105.1, false},
        PointCase{"bar", 0, 1, 1, 0, 90.0, 95.0, true},
        // turned a quarter counter-clockwise it stands upright: x 95..105, y 90..110
        PointCase{"bar", 90, 1, 1, 0, 100, 109, true},
        PointCase{"bar", 90, 1, 1, 0, 109, 100, false},
        PointCase{"bar", -270, 1, 1, 0, 100, 91, true},
        // a 45-degree turn: the tip lies up and to the right of the centre
        PointCase{"bar", 45, 1, 1, 0, 106, 94, true},
        PointCase{"bar", 45, 1, 1, 0, 106, 106, false},
        // scaled twice as wide
        PointCase{"bar", 0, 2, 1, 0, 118, 100, true}, PointCase{"bar", 0, 2, 1, 0, 121, 100, false},
        // the L: a column on the left and a foot at the bottom, origin top-left at (50, 50)
        PointCase{"ell", 0, 1, 1, 0, 50.5, 53.5, true},
        PointCase{"ell", 0, 1, 1, 0, 52.5, 50.5, false},
        PointCase{"ell", 0, 1, 1, 0, 52.5, 53.5, true},
        // mirrored left-right: the foot points left
        PointCase{"ell", 0, -1, 1, 0, 47.5, 53.5, true},
        PointCase{"ell", 0, -1, 1, 0, 49.5, 50.5, true},
        PointCase{"ell", 0, -1, 1, 0, 47.5, 50.5, false},
        PointCase{"ell", 0, -1, 1, 0, 52.5, 53.5, false},
        // mirrored top-bottom: the foot lies at the top, above the origin
        PointCase{"ell", 0, 1, -1, 0, 50.5, 46.5, true},
        PointCase{"ell", 0, 1, -1, 0, 52.5, 46.5, true},
        PointCase{"ell", 0, 1, -1, 0, 52.5, 49.5, false},
        // frames have their own masks
        PointCase{"halves", 0, 1, 1, 0, 0.5, 0.5, true},
        PointCase{"halves", 0, 1, 1, 1, 0.5, 0.5, false},
        PointCase{"halves", 0, 1, 1, 1, 3.5, 1.5, true},
        PointCase{"halves", 0, 1, 1, 2, 0.5, 0.5, true},
        PointCase{"halves", 0, 1, 1, -1, 3.5, 0.5, true},
        // a box mask fills its bounding box; a precise one only the drawn pixels
        PointCase{"tri_box", 0, 1, 1, 0, 3.5, 0.5, true},
        PointCase{"tri", 0, 1, 1, 0, 3.5, 0.5, false},
        PointCase{"tri", 0, 1, 1, 0, 0.5, 3.5, true}));

TEST_F(Shapes, BoundingBoxOfATurnedShape) {
    Thing& t = thing(bar, 100, 100);
    t.image_angle = 90;
    const Box b = instance_box(f.assets, t);
    EXPECT_NEAR(b.left, 95, 1e-9);
    EXPECT_NEAR(b.right, 105, 1e-9);
    EXPECT_NEAR(b.top, 90, 1e-9);
    EXPECT_NEAR(b.bottom, 110, 1e-9);
    t.image_angle = 45;
    const Box d = instance_box(f.assets, t);
    const double half = (10 + 5) * std::sqrt(0.5);
    EXPECT_NEAR(d.left, 100 - half, 1e-9);
    EXPECT_NEAR(d.bottom, 100 + half, 1e-9);
}

TEST_F(Shapes, InstancesMeetWhenTheyShareAPixelNotWhenTheyTouch) {
    Thing& a = thing(bar, 100, 100);
    Thing& b = thing(bar, 119, 100);
    EXPECT_TRUE(instances_meet(f.assets, a, b));
    b.x = 120;  // edges touch, no pixel shared
    EXPECT_FALSE(instances_meet(f.assets, a, b));
    // Upright a spans x 95..105: a horizontal b from 104.4 shares the pixel centred on 104.5, one
    // from 104.9 or 105.5 shares none.
    a.image_angle = 90;
    b.x = 114.4;
    EXPECT_TRUE(instances_meet(f.assets, a, b));
    b.x = 114.9;
    EXPECT_FALSE(instances_meet(f.assets, a, b));
    b.x = 114.4;
    EXPECT_TRUE(instances_meet(f.assets, a, b));
    b.x = 115.5;
    EXPECT_FALSE(instances_meet(f.assets, a, b));
    // Precise shapes: the L and the triangle's empty corners.
    Thing& l = thing(ell, 0, 0);
    Thing& t = thing(tri_precise, 2, -3);  // its bottom row lies on y 0
    EXPECT_FALSE(instances_meet(f.assets, l, t))
        << "the triangle's row 3 starts at x 2, the L's row 0 is x 0 only";
    t.x = 0;
    EXPECT_TRUE(instances_meet(f.assets, l, t));
}

TEST_F(Shapes, BoxShapesWhoseEdgesMeetAtAFractionOfAPixelStayApart) {
    Thing& a = thing(tri_box, 0, 0);  // a 4 x 4 box
    Thing& b = thing(tri_box, 4.0000001, 0);
    EXPECT_FALSE(instances_meet(f.assets, a, b));
    b.x = 3.4;  // shares the pixel centred on 3.5
    EXPECT_TRUE(instances_meet(f.assets, a, b));
    b.x = 3.6;
    EXPECT_FALSE(instances_meet(f.assets, a, b));
    EXPECT_FALSE(shape_meets_rect(instance_shape(f.assets, a), 3.9999999, 0, 10, 10));
}

TEST_F(Shapes, CirclesAndRectangles) {
    Thing& a = thing(bar, 100, 100);
    const Shape s = instance_shape(f.assets, a);
    EXPECT_FALSE(shape_meets_circle(s, 100, 112, 3));
    EXPECT_TRUE(shape_meets_circle(s, 100, 112, 8));
    EXPECT_TRUE(shape_meets_circle(s, 100, 100, 0.1));  // inside
    EXPECT_TRUE(shape_meets_rect(s, 109, 99, 120, 101));
    EXPECT_FALSE(shape_meets_rect(s, 110.5, 90, 120, 110));
    EXPECT_TRUE(shape_meets_rect(s, 120, 110, 80, 90));  // corners in any order
    a.image_angle = 45;
    const Shape r = instance_shape(f.assets, a);
    // The corner region of the turned bar's bounding box is empty.
    EXPECT_FALSE(shape_meets_rect(r, 89.5, 89.5, 92, 92));
    EXPECT_TRUE(shape_meets_rect(r, 98, 98, 102, 102));
}

// The cheap reach test never turns away a circle the shape meets, at any angle, mirroring or
// scale, and it does turn away circles far from the frame.
TEST_F(Shapes, TheReachHoldsEveryMeetingAndRefusesWhatLiesFarAway) {
    Thing& a = thing(ell, 50, 50);
    int met = 0;
    for (double angle : {0.0, 30.0, 45.0, 133.0, 270.0})
        for (double xs : {1.0, -2.5})
            for (double ys : {1.0, 0.5, -3.0}) {
                a.image_angle = angle;
                a.image_xscale = xs;
                a.image_yscale = ys;
                const Shape s = instance_shape(f.assets, a);
                for (double px = 30; px <= 70; px += 1.5)
                    for (double py = 30; py <= 70; py += 1.5)
                        for (double r : {0.0, 2.0}) {
                            if (!shape_meets_circle(s, px, py, r)) continue;
                            ++met;
                            ASSERT_TRUE(may_reach(f.assets, a, px, py, r))
                                << angle << " " << xs << " " << ys << " at " << px << "," << py;
                        }
            }
    EXPECT_GT(met, 100);
    a.image_angle = 0;
    a.image_xscale = a.image_yscale = 1;
    EXPECT_FALSE(may_reach(f.assets, a, 60, 60, 2));  // the 4 x 4 ell reaches 5.7 px at most
    EXPECT_TRUE(may_reach(f.assets, a, 60, 60, 10));
    Thing& bare = f.world().create<Thing>(0, 0);  // no sprite: the full test decides
    EXPECT_TRUE(may_reach(f.assets, bare, 500, 500, 1));
}

// A circle meets a turned, mirrored or stretched shape exactly when a pixel centre inside the
// circle lies inside the shape, near the shape's corners too.
// Whether a pixel centre inside the circle lies inside the shape, by sampling every one.
bool sampled_meet(const Shape& s, double cx, double cy, double r) {
    for (double px = std::floor(cx - r) + 0.5; px <= cx + r; ++px)
        for (double py = std::floor(cy - r) + 0.5; py <= cy + r; ++py)
            if ((px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r && s.contains(px, py))
                return true;
    return false;
}

TEST_F(Shapes, CirclesMeetTurnedShapesExactlyWhereAPixelCentreIsShared) {
    // A solid bar, and a sparse 24 x 24 frame holding only a thin ring (mostly empty cells).
    std::vector<std::string> ring(24, std::string(24, '.'));
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const double d = std::hypot(x + 0.5 - 12, y + 0.5 - 12);
            if (d > 9.5 && d < 11.5) ring[y][x] = '#';
        }
    const SpriteId hoop = f.sprite("hoop", {ring}, 12, 12);
    int met = 0, missed = 0;
    for (SpriteId spr : {bar, hoop})
        for (double angle : {0.0, 45.0, 100.0})
            for (double xs : {1.0, -1.5})
                for (double ys : {1.0, 0.4}) {
                    Thing& a = thing(spr, 50, 50);
                    a.image_angle = angle;
                    a.image_xscale = xs;
                    a.image_yscale = ys;
                    const Shape s = instance_shape(f.assets, a);
                    for (double cx = 20; cx <= 80; cx += 2.5)
                        for (double cy = 20; cy <= 80; cy += 2.5)
                            for (double r : {1.5, 6.0}) {
                                const bool any = sampled_meet(s, cx, cy, r);
                                ASSERT_EQ(shape_meets_circle(s, cx, cy, r), any)
                                    << angle << " " << xs << " " << ys << " at " << cx << "," << cy
                                    << " r " << r;
                                (any ? met : missed) += 1;
                            }
                }
    EXPECT_GT(met, 200);
    EXPECT_GT(missed, 200);
}

// Shapes thrown beyond all reach by a position or a scale (what a hostile file could ask for)
// meet nothing, and are tested without a pixel walk that counters cannot hold.
TEST_F(Shapes, ShapesBeyondAllReachMeetNothing) {
    for (double at : {1e19, -5e18, 1e300, std::numeric_limits<double>::infinity(),
                      std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(at);
        Thing& a = thing(ell, at, at);
        Thing& b = thing(ell, at, at);
        a.image_angle = b.image_angle = 30;
        EXPECT_FALSE(instances_meet(f.assets, a, b));
        const Shape s = instance_shape(f.assets, a);
        EXPECT_FALSE(shape_meets_rect(s, at - 8, at - 8, at + 8, at + 8));
        EXPECT_FALSE(shape_meets_circle(s, at, at, 6));
        EXPECT_FALSE(shape_meets_point(s, at, at));
    }
    Thing& frames = thing(halves, 0, 0);
    frames.image_index = 1e300;  // frame 0 of two, as 1e300 is even
    EXPECT_TRUE(point(frames, 0.5, 0.5));
    // Squeezed to next to nothing: a circle beside it lies at frame coordinates no int holds.
    Thing& thin = thing(ell, 0, 0);
    thin.image_xscale = 1e-300;
    const Shape s = instance_shape(f.assets, thin);
    EXPECT_FALSE(shape_meets_circle(s, 1.5, 1.5, 3));
    EXPECT_FALSE(shape_meets_circle(s, 0, 2, 1e300));
}

TEST_F(Shapes, QueriesByKindAndAtAnotherPlace) {
    Thing& a = thing(bar, 100, 100);
    Other& o = f.world().create<Other>(140, 100);
    o.sprite_index = bar;
    EXPECT_EQ(place_meeting<Other>(a, 100, 100), nullptr);
    EXPECT_EQ(place_meeting<Other>(a, 125, 100), &o);
    EXPECT_EQ(collision_point<Other>(f.world(), 140, 100), &o);
    EXPECT_EQ(collision_point<Thing>(f.world(), 140, 100), nullptr);
    EXPECT_EQ(collision_point<Thing>(f.world(), 100, 100, &a), nullptr);  // left out
    EXPECT_EQ(collision_circle<Other>(f.world(), 120, 100, 11), &o);
    EXPECT_EQ(collision_rectangle<Instance>(f.world(), 0, 0, 95, 300), &a);
    // Without a sprite there is no shape.
    Thing& bare = f.world().create<Thing>(140, 100);
    EXPECT_EQ(collision_point<Thing>(f.world(), 140, 100), nullptr);
    EXPECT_EQ(place_meeting<Other>(bare, 140, 100), nullptr);
    // A mask sprite stands in for the picture.
    bare.mask_index = bar;
    EXPECT_EQ(collision_point<Thing>(f.world(), 140, 100), &bare);
}

TEST_F(Shapes, CollisionEventsInTheCollisionPhase) {
    Thing& a = thing(bar, 100, 100);
    Other& o = f.world().create<Other>(300, 100);
    o.sprite_index = bar;
    int hits = 0;
    a.on_collision_with<Other>([&](Other& other) {
        EXPECT_EQ(&other, &o);
        ++hits;
    });
    f.rt->step();
    EXPECT_EQ(hits, 0);
    // Moving by built-in motion into the other: the event sees the moved position.
    a.speed = 190;
    a.direction = 0;
    f.rt->step();
    EXPECT_EQ(hits, 1);
}

}  // namespace
}  // namespace sr::test
