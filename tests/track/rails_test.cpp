// Guard rails: the pose taken on the first step, the knock by a crashing car (debris once, the
// glide to a stop, the return 60 steps after the first knocked step), the tint, and debris into a
// particle system that is gone.
#include <cmath>

#include "engine/real.hpp"
#include "track/obj_rails.hpp"
#include "trackside_fixture.hpp"

namespace sr::test::trackside {
namespace {

// Tests make rails in the fixture's world, advance them with run() and read back pose, speed and
// particle state. No car takes part: knock() writes the fields a car would write, and the rail
// acts on them in its next step. Every knock therefore needs a run(1) before anything can be
// checked.
class RailTest : public TracksideTest {
  protected:
    void SetUp() override {
        TracksideTest::SetUp();
        // Rails shed their debris into the system named by g().partsystem, so a live one has to be
        // in place before a test knocks anything.
        g().partsystem = hg.game().particles().system_create(-1);
    }
    Particles& parts() { return hg.game().particles(); }
    // A rail as a turn makes it, its first step run.
    obj_rail2& make_rail(double x = 2000, double y = 1500) {
        obj_rail2& r = world().create<obj_rail2>(x, y);
        // The pose is written between creation and the first step because the rail copies it on
        // that step only.
        r.img_ind = 1;
        r.img_ang = 90;
        r.xscale = -1;
        r.yscale = 1;
        run(1);
        return r;
    }
    template <class T>
    T& make_rail_of(double x = 2000, double y = 1500) {
        // Unlike make_rail, this leaves the pose fields as creation set them, which is enough for
        // tests that look at debris and speed.
        T& r = world().create<T>(x, y);
        run(1);
        return r;
    }
    // What a crashing car does to a rail it touches.
    static void knock(rail_parent& r, double car_x, double car_y, double car_dir,
                      double car_speed) {
        // paj stays 1 until the rail is home again. paja_x and paja_y are the hit point, where the
        // debris appears.
        r.paj = 1;
        r.paja_x = car_x;
        r.paja_y = car_y;
        r.direction = car_dir;
        // The rail leaves 5 faster than the car, so a car speed of 3 gives 8. The rail's step
        // takes 1 off before a test can read it, so the first reading is 7.
        r.speed = car_speed + 5;
    }
};

TEST_F(RailTest, TakesThePoseOfItsTurnOnItsFirstStep) {
    obj_rail2& r = world().create<obj_rail2>(700, 800);
    r.img_ind = 1;
    r.img_ang = 135;
    r.xscale = -1;
    r.yscale = -1;
    EXPECT_EQ(r.initVariables, 1);
    run(1);
    EXPECT_EQ(r.initVariables, 0);
    EXPECT_DOUBLE_EQ(r.image_angle, 135);
    EXPECT_DOUBLE_EQ(r.image_xscale, -1);
    EXPECT_DOUBLE_EQ(r.image_yscale, -1);
    EXPECT_DOUBLE_EQ(r.image_index, 1);
    EXPECT_DOUBLE_EQ(r.posX, 700);
    EXPECT_DOUBLE_EQ(r.posY, 800);
    EXPECT_EQ(sprite_name(r.sprite_index), "spr_rail2");
    run(5);
    EXPECT_DOUBLE_EQ(r.image_index, 1) << "the frame is held";
}

TEST_F(RailTest, KnockedAtCrashSpeedThreeGlidesEightStepsAndComesHomeSixtyStepsLater) {
    obj_rail2& r = make_rail(2000, 1500);
    knock(r, 2010, 1490, 30, 3);  // the rail flies off at 8

    run(1);  // the first knocked step
    // The return is timed from this step, so its number is kept before any further step is run.
    const std::int64_t knocked = hg.step_number();
    EXPECT_EQ(r.reseting, 1);
    EXPECT_EQ(parts().count(g().partsystem), static_cast<std::size_t>(RAIL_DEBRIS_COUNT));
    for (const Particle& p : *parts().particles(g().partsystem)) {
        EXPECT_EQ(p.type, r.raeck_bitar);
        EXPECT_LE(std::hypot(p.x - 2010, p.y - 1490), 8.0) << "debris starts at the hit point";
        // Life still reads in full after the step that shed the debris, so debris and knock run
        // out on the same step.
        EXPECT_EQ(p.life, RAIL_RETURN_STEPS);
    }
    // One value per step, losing 1 each time. The trailing zeros check that the speed stops at 0
    // and does not turn negative.
    const std::vector<double> speeds = {7, 6, 5, 4, 3, 2, 1, 0, 0, 0};
    // Starts with the 7 px of the step already run; the loop adds 6 + 5 + 4 + 3 + 2 + 1 = 21,
    // which makes 28.
    double travelled = 7;
    EXPECT_DOUBLE_EQ(r.speed, speeds[0]);
    for (std::size_t i = 1; i < speeds.size(); ++i) {
        run(1);
        EXPECT_DOUBLE_EQ(r.speed, speeds[i]) << "step " << i + 1 << " of the knock";
        travelled += speeds[i];
    }
    EXPECT_DOUBLE_EQ(travelled, 28);
    // The rail moves by the speed left after the loss of 1. Moving before the loss would give 8 +
    // 7 + ... + 1 = 36 px instead of 28.
    EXPECT_NEAR(r.x, 2000 + lengthdir_x(28, 30), 1e-9);
    EXPECT_NEAR(r.y, 1500 + lengthdir_y(28, 30), 1e-9);
    EXPECT_EQ(parts().count(g().partsystem), static_cast<std::size_t>(RAIL_DEBRIS_COUNT))
        << "debris is shed once per knock";

    // The loop ran 9 steps after the knocked one, so this runs 60 - 1 - 9 = 50 and stops one step
    // short of the return.
    run(static_cast<int>(knocked + RAIL_RETURN_STEPS - 1 - hg.step_number()));
    EXPECT_EQ(r.paj, 1) << "still away one step before the return";
    run(1);
    EXPECT_EQ(hg.step_number(), knocked + RAIL_RETURN_STEPS);
    EXPECT_EQ(r.paj, 0);
    EXPECT_EQ(r.reseting, 0);
    EXPECT_DOUBLE_EQ(r.speed, 0);
    EXPECT_DOUBLE_EQ(r.x, 2000);
    EXPECT_DOUBLE_EQ(r.y, 1500);
    EXPECT_EQ(parts().count(g().partsystem), 0u) << "debris lives exactly 60 steps";

    // Home again, it can be knocked again, and sheds debris again.
    knock(r, 1990, 1500, 200, 3);
    run(1);
    EXPECT_EQ(r.reseting, 1);
    EXPECT_DOUBLE_EQ(r.speed, 7);
    EXPECT_EQ(parts().count(g().partsystem), static_cast<std::size_t>(RAIL_DEBRIS_COUNT));
}

TEST_F(RailTest, AHardKnockIsTamedToAGlideUnderTen) {
    // The tamed speed is checked as a range and not as one value, so several rails are tried.
    for (int i = 0; i < 6; ++i) {
        obj_rail3& r = world().create<obj_rail3>(1000 + 300 * i, 1000);
        run(1);
        knock(r, r.x, r.y, 90, 20);  // 25
        run(1);
        EXPECT_GE(r.speed, 8.9);
        EXPECT_LE(r.speed, 9.9);
        // The next step is compared with this reading, since the exact speed after taming is not
        // fixed.
        const double first = r.speed;
        run(1);
        EXPECT_DOUBLE_EQ(r.speed, first - 1);
    }
}

TEST_F(RailTest, TintOfRailAndDebrisFollowsTheRailColour) {
    struct Case {
        int rail_colour;
        Color tint;
    };
    const Case cases[] = {
        {0, {255, 255, 255}}, {1, {26, 136, 239}},  {2, {255, 0, 0}},
        {3, {255, 255, 0}},   {9, {255, 255, 255}},  // out of range: white
    };
    for (const Case& c : cases) {
        // The colour must be set before the rail is created: blend and debris type are checked
        // without running a step.
        g().rail_colour = c.rail_colour;
        obj_rail4& r = world().create<obj_rail4>(1500, 1500);
        EXPECT_EQ(r.image_blend, c.tint) << "rail_colour " << c.rail_colour;
        const PartType* t = parts().type(r.raeck_bitar);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->color[0], c.tint) << "rail_colour " << c.rail_colour;
        EXPECT_EQ(t->shape, PartShape::Line);
        EXPECT_EQ(t->life_min, 60);
        EXPECT_EQ(t->life_max, 60);
        EXPECT_DOUBLE_EQ(t->size.min, 0.2);
        EXPECT_DOUBLE_EQ(t->size.max, 0.3);
        EXPECT_DOUBLE_EQ(t->size.incr, 0);
    }
}

TEST_F(RailTest, DebrisIntoAReleasedOrMissingSystemIsHarmless) {
    obj_rail5& a = make_rail_of<obj_rail5>(1000, 1000);
    obj_rail6& b = make_rail_of<obj_rail6>(2000, 1000);
    parts().system_free(g().partsystem);  // released by the race, the handle left behind
    knock(a, a.x, a.y, 0, 10);
    // The knock itself must go on as usual even though there is nowhere to put debris.
    run(1);
    EXPECT_EQ(a.reseting, 1);
    // Shedding debris must not bring the released system back under its old handle.
    EXPECT_FALSE(parts().system_exists(g().partsystem));

    g().partsystem = NO_PARTSYSTEM;
    knock(b, b.x, b.y, 0, 10);
    run(1);
    EXPECT_EQ(b.reseting, 1);
    // The knock gave 10 + 5 = 15, so any lower speed shows that the step went on to slow the rail.
    EXPECT_LT(b.speed, 15);
}

TEST_F(RailTest, DestroyingARailReleasesItsDebris) {
    obj_rail1& r = world().create<obj_rail1>(1200, 1200);
    run(1);
    knock(r, r.x, r.y, 45, 6);
    run(1);
    // The id is copied because the rail cannot be read once it is destroyed.
    const PartTypeId debris = r.raeck_bitar;
    ASSERT_TRUE(parts().type_exists(debris));
    ASSERT_GT(parts().count(g().partsystem), 0u);
    world().destroy(r);
    // The type goes with the rail at once, without a step, and the particles still alive in the
    // system go with it.
    EXPECT_FALSE(parts().type_exists(debris));
    EXPECT_EQ(parts().count(g().partsystem), 0u);
    run(2);
}

TEST_F(RailTest, LeavingTheRoomReleasesTheDebrisType) {
    obj_rail2& r = make_rail();
    const PartTypeId debris = r.raeck_bitar;
    ASSERT_TRUE(parts().type_exists(debris));
    world().goto_room(ROOM_PLAY);  // the room starts over: its instances go without a destroy
    run(1);
    EXPECT_EQ(world().count<rail_parent>(), 0u);
    // A release tied to destroy alone would miss this case and leave one type behind for each rail
    // of the old room.
    EXPECT_FALSE(parts().type_exists(debris));
}

}  // namespace
}  // namespace sr::test::trackside
