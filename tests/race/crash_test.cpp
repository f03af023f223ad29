// The crash: its start (the variants and the one spark kick), the flight coming to rest, the wait
// and the glide back to the slot, guard rails and scenery hit in flight, dust, received crash
// messages, and the message box holding a flight.
#include <cmath>
#include <limits>
#include <vector>

#include "crash_visuals_fixture.hpp"
#include "engine/real.hpp"
#include "game/message_box.hpp"
#include "race/car_crash.hpp"
#include "race/car_state_message.hpp"
#include "race/car_visuals.hpp"
#include "race/obj_bilskugga.hpp"
#include "race/obj_spark.hpp"
#include "track/obj_rails.hpp"
#include "track/scenery_objects.hpp"

namespace sr::test::crash {
namespace {

// Each test gets a fresh game from the base fixture, but the cases of a loop inside one test share
// its world. Sparks, particles and laid pieces carry over from case to case, so such loops destroy
// their own cars and compare counts with a value taken just before.
class CrashTest : public CrashVisualsTest {
  protected:
    // A car on lane 0, left slot, point 500 (at 1500, 1000), set up.
    obj_car& standing_car() {
        // The piece is laid only once. Without this test, every further call within a test would
        // append another 2000 points to lane 0, while the car would still be put on piece 0.
        if (g().lane_bitar[0] == 0) add_piece(0);
        obj_car& car = make_car(0, 0, SPAR_LEFT, 500);
        // The step comes after make_car has filled in the fields, so the car is set up from those
        // values and tests may overwrite them afterwards.
        run(1);
        return car;
    }
    obj_bilskugga* shadow(const obj_car& car) { return world().get<obj_bilskugga>(car.skugga); }
    // Counts the sparks of the whole world, not those of one car, so a second crash in the same
    // test raises it to 2.
    int sparks() { return static_cast<int>(world().count<obj_spark>()); }
    // A car lying still off its slot, its wait over: its return begins in the next step.
    static void wait_over(obj_car& car) {
        // throw_off goes first, since it sets resettimer to 1 and starts the crash timer, which
        // the next two lines undo. It also copies image_angle into crash_angle, so a test that
        // wants the car to turn on its way back must set crash_angle after this call.
        throw_off(car, 0, 0);
        car.resettimer = 0;
        car.clear_timer(CAR_TIMER_CRASH);
    }
    // Moves an instance so that its solid point `p` (found where it stands) lands on (x, y).
    static void put_solid_point_at(Instance& inst, Pt p, double x, double y) {
        // Only the difference is added, so the origin keeps its offset from the solid point. `p`
        // must have been found at the instance's present place and angle, or the wrong spot lands
        // on (x, y).
        inst.x += x - p.x;
        inst.y += y - p.y;
    }
};

// ---- the flight and the return ----

TEST_F(CrashTest, AFlightAtTwentySlowsByGripRestsAfter29StepsAndStartsBackAtStep30) {
    obj_car& car = standing_car();
    car.hastighet = 20;
    scr_car_crash(car, CrashCause::TailHit, 20);
    EXPECT_EQ(car.crash, CRASH_OFF_TRACK);
    EXPECT_EQ(car.resettimer, 1);
    EXPECT_DOUBLE_EQ(car.speed, 20);
    // The last step with speed left is 28: 20 - 0.7 * 28 = 0.4. One more loss of 0.7 would give
    // -0.3, which is cut to 0 in step 29.
    for (int k = 1; k <= 28; ++k) {
        run(1);
        ASSERT_NEAR(car.speed, 20 - 0.7 * k, 1e-9) << "flight step " << k;
    }
    run(1);  // step 29: below 0, so 0, and the spin stops
    EXPECT_DOUBLE_EQ(car.speed, 0);
    EXPECT_DOUBLE_EQ(car.slide, 0);
    EXPECT_EQ(car.crash, CRASH_OFF_TRACK) << "it lies still until the crash timer runs out";
    EXPECT_EQ(car.resettimer, 1);
    run(1);  // step 30: the timer runs out and the return begins in the same step
    EXPECT_EQ(car.resettimer, 0);
    EXPECT_EQ(car.crash, CRASH_RETURNING);
    // hastighet was 20 at the crash and is cleared when the return begins, so the car does not
    // re-enter its slot with its old driving speed.
    EXPECT_DOUBLE_EQ(car.hastighet, 0);
    EXPECT_DOUBLE_EQ(car.image_alpha, 0.5);
    ASSERT_NE(shadow(car), nullptr);
    EXPECT_DOUBLE_EQ(shadow(car)->image_alpha, 0.3);
    EXPECT_GT(car.dist, 0);
}

TEST_F(CrashTest, TheGlideSpeedsUpToTwentySlowsToTwoAndTurnsBackToTheSlotHeading) {
    obj_car& car = standing_car();  // its slot point is (1500, 1000)
    // At rest 400 px below its slot, turned across the track, its wait over.
    car.x = 1500;
    car.y = 1400;
    car.image_angle = 90;
    wait_over(car);
    // wait_over has just copied the 90 degrees into crash_angle. Setting it back to 0 leaves a
    // difference of 90 degrees to turn through during the glide.
    car.crash_angle = 0;
    run(1);
    ASSERT_EQ(car.crash, CRASH_RETURNING);
    // The box of a car turned upright reaches 21 px above its centre.
    EXPECT_NEAR(car.dist, 379, 2);
    // dist runs from the edge of the car's box, not its centre: 400 - 21 = 379. The 90 degrees are
    // spread over that length, which makes rotspeed about 0.24.
    EXPECT_NEAR(car.rotspeed, 90 / car.dist, 1e-12);

    std::vector<double> speeds;
    // The limit of 200 steps ends the loop if the car never arrives, and the assertion after it
    // then fails instead of the test hanging. The landing step is recorded as well, but its alpha
    // is not checked here because the car is opaque again by then.
    while (car.crash == CRASH_RETURNING && speeds.size() < 200) {
        run(1);
        speeds.push_back(car.resetspeed);
        if (car.crash == CRASH_RETURNING) {
            EXPECT_EQ(car.image_alpha, 0.5);
        }
    }
    ASSERT_EQ(car.crash, CRASH_ON_TRACK) << "back in its slot";
    EXPECT_LE(std::fabs(car.x - 1500), 5);
    EXPECT_LE(std::fabs(car.y - 1000), 5);
    EXPECT_DOUBLE_EQ(car.speed, 0);
    EXPECT_DOUBLE_EQ(car.image_alpha, 1);
    EXPECT_DOUBLE_EQ(shadow(car)->image_alpha, 0.5);
    EXPECT_LE(std::fabs(car.image_angle - car.crash_angle), 10) << "turned back to within 10";
    EXPECT_GT(car.image_angle - car.crash_angle, 4) << "and no further";

    // 1, 2, 3, ... by one a step, never above 20; then down by one a step to 2.
    EXPECT_EQ(speeds.front(), 1);
    double top = 0;
    std::size_t i = 1;
    // Equal neighbours count as part of the rise, so a stretch at the top speed does not end it.
    // `i` is declared outside because the next loop goes on from the first drop.
    for (; i < speeds.size() && speeds[i] >= speeds[i - 1]; ++i) {
        EXPECT_LE(speeds[i] - speeds[i - 1], 1);
        top = speeds[i];
    }
    EXPECT_GE(top, 15);
    EXPECT_LE(top, 20);
    for (; i < speeds.size(); ++i) {
        // The second half of the condition allows the glide to stay at its lowest speed, as in 4,
        // 3, 2, 2, 2.
        EXPECT_TRUE(speeds[i] == speeds[i - 1] - 1 || speeds[i] == 2) << "step " << i;
        EXPECT_GE(speeds[i], 2);
    }

    // The next return starts from the glide speed this one ended with.
    const double kept = car.resetspeed;
    car.y = 1400;
    wait_over(car);
    // Two steps are needed: the first only begins the return and the second is the first to glide.
    // That is also why the first recorded speed above is 1, one more than the starting 0.
    run(2);
    EXPECT_EQ(car.resetspeed, kept + 1);
}

TEST_F(CrashTest, ACarWhoseBoxCoversItsSlotPointDoesNotTurnAndDropsStraightIn) {
    obj_car& car = standing_car();
    car.x = 1504;
    car.image_angle = 45;
    wait_over(car);
    // With image_angle at 45 there is a difference to turn through, so a rotspeed of 0 below comes
    // from the distance of 0 and not from angles that already agree. A plain division by dist
    // would have no usable result here.
    car.crash_angle = 0;
    run(1);
    ASSERT_EQ(car.crash, CRASH_RETURNING);
    EXPECT_DOUBLE_EQ(car.dist, 0);
    EXPECT_DOUBLE_EQ(car.rotspeed, 0);
    run(1);
    EXPECT_EQ(car.crash, CRASH_ON_TRACK);
    EXPECT_DOUBLE_EQ(car.image_angle, 45);
}

TEST_F(CrashTest, ARunningCarOnTheSlotPointKeepsTheGhostWaitingACrashedOrFinishedOneDoesNot) {
    struct Case {
        const char* what;
        int crash, finish;
        bool blocks;
    };
    for (const Case& c :
         {Case{"running", CRASH_ON_TRACK, 0, true}, Case{"crashed", CRASH_OFF_TRACK, 0, false},
          Case{"finished", CRASH_ON_TRACK, 1, false}}) {
        SCOPED_TRACE(c.what);
        obj_car& car = standing_car();
        // The second car stands on the very point the first one returns to. Only its crash and
        // finish fields decide whether it counts as being in the way.
        obj_car& other = make_car(0, 0, SPAR_LEFT, 500);
        run(1);
        other.crash = c.crash;
        other.finish = c.finish;
        other.resettimer = 1;  // a crashed one lies still
        car.y = 1100;
        wait_over(car);
        // Stops at whichever comes first: the car has dropped in, or it still glides but is within
        // 5 px of its slot. The three steps that follow give it time to drop in if nothing holds
        // it back.
        ASSERT_TRUE(hg.run_until(
            [&] {
                return car.crash == CRASH_ON_TRACK ||
                       (car.crash == CRASH_RETURNING && std::fabs(car.y - 1000) <= 5);
            },
            100));
        run(3);
        if (c.blocks) {
            EXPECT_EQ(car.crash, CRASH_RETURNING);
            EXPECT_DOUBLE_EQ(car.image_alpha, 0.5);
            // The blocker is moved by hand, as GO is 0 in this fixture. One step with the point
            // free is enough for the waiting car to drop in.
            other.x += 200;  // it drives on
            run(1);
        }
        EXPECT_EQ(car.crash, CRASH_ON_TRACK);
        world().destroy(car);
        world().destroy(other);
        run(1);
    }
}

TEST_F(CrashTest, ARemoteCarWaitsAtItsPointForTheCrashReset) {
    obj_car& car = standing_car();
    car.networkcar = 1;
    car.y = 1060;
    wait_over(car);
    // Even at the slow end of the glide, 2 px a step, 60 px take about 30 steps. After 60 the car
    // has long arrived, so it is the missing reset that keeps it returning.
    run(60);
    EXPECT_EQ(car.crash, CRASH_RETURNING);
    EXPECT_LE(std::fabs(car.y - 1000), 5);
    apply_received_crash_reset(car);
    EXPECT_EQ(car.crash, CRASH_ON_TRACK);
    EXPECT_DOUBLE_EQ(car.speed, 0);
    EXPECT_DOUBLE_EQ(car.image_alpha, 1);
    EXPECT_DOUBLE_EQ(shadow(car)->image_alpha, 0.5);
}

TEST_F(CrashTest, TheSlotPointIsAlwaysAPointOfTheRow) {
    obj_car& car = standing_car();
    double px = 0, py = 0;
    // Distance 2030 on a row of 2000 points gives index 1999, which lies at x = 2999.
    car.ps_movd = PIECE_POINTS + 30;  // past the row's end: its last point
    ASSERT_TRUE(car_slot_point(car, px, py));
    EXPECT_DOUBLE_EQ(px, TRACK_X + PIECE_POINTS - 1);
    // The fraction is dropped, not rounded: 12.7 gives point 12, at x = 1012.
    car.ps_movd = 12.7;
    car.bit = 7;  // past the lane's end: piece 0
    ASSERT_TRUE(car_slot_point(car, px, py));
    EXPECT_DOUBLE_EQ(px, TRACK_X + 12);
    EXPECT_DOUBLE_EQ(py, LANE_Y);
    // Not-a-number passes no ordinary comparison, so a clamp made only of `<` and `>` could let it
    // through to the index. The expected result is the row's first point.
    car.ps_movd = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(car_slot_point(car, px, py));
    EXPECT_DOUBLE_EQ(px, TRACK_X);

    // The return clamps the distance itself.
    car.bit = 0;
    car.ps_movd = PIECE_POINTS + 30;
    throw_off(car, 0, 0);
    // Unlike in wait_over, the crash timer keeps running here: resettimer at 0 is enough for a car
    // at rest to begin its return.
    car.resettimer = 0;
    run(1);
    EXPECT_EQ(car.crash, CRASH_RETURNING);
    // This looks at the car's own field, not at a looked-up point: the return writes the clamped
    // value back, 2030 becoming 1999.
    EXPECT_DOUBLE_EQ(car.ps_movd, PIECE_POINTS - 1);
}

// ---- the crash start ----

TEST_F(CrashTest, ACorneringCrashFliesOffAlongTheDriftAndSendsNothingOffline) {
    obj_car& car = standing_car();
    car.image_angle = -45;
    car.temp_angle = -40;
    car.slide = 36;
    car.rail_slide = 0;
    car.vilket_spar = 0;  // the hairpin's inner slot: L = 2
    car.hastighet = 12;
    scr_car_crash(car, CrashCause::Cornering);
    EXPECT_EQ(car.crash, CRASH_OFF_TRACK);
    // The heading to return to is image_angle less the slide, -81. The flight direction starts
    // from temp_angle instead and takes only a share of the slide: -40 - 36 * 2 / 60 = -41.2.
    EXPECT_DOUBLE_EQ(car.crash_angle, -45 - 36);
    EXPECT_DOUBLE_EQ(car.speed, 12);
    EXPECT_DOUBLE_EQ(car.direction, -40 - 36.0 * 2 / 60);
    // The spin has a random part, so only its range is fixed. The spark kick cannot push it past
    // 36, since it triples only values below 10, which stay below 30.
    EXPECT_GT(car.slide, 0);
    EXPECT_LE(car.slide, 36);
    EXPECT_EQ(car.resettimer, 1);
    EXPECT_EQ(car.timer(CAR_TIMER_CRASH), CAR_CRASH_WAIT);
    EXPECT_EQ(sparks(), 1);
}

TEST_F(CrashTest, TailHitAndCrossingCrashesTakeTheirFlightFromTheTable) {
    obj_car& car = standing_car();
    car.image_angle = -90;
    car.hastighet = 3;
    // A tail hit takes its flight speed from the last argument, 12 here, and not from the car's
    // own hastighet of 3.
    scr_car_crash(car, CrashCause::TailHit, 12);
    EXPECT_DOUBLE_EQ(car.crash_angle, -90);
    EXPECT_DOUBLE_EQ(car.direction, -90);
    EXPECT_DOUBLE_EQ(car.speed, 12);
    EXPECT_LE(std::fabs(car.slide), 36) << "a spin in [-12, 12), tripled below 10";
    EXPECT_EQ(car.invincible, 0);

    // Placed on the other slot 400 px further on, clear of the first car, so that only the
    // explicit call below crashes it.
    obj_car& other = make_car(0, 0, SPAR_RIGHT, 900);
    run(1);
    other.image_angle = 0;
    other.hastighet = 6;
    scr_car_crash(other, CrashCause::Crossing);
    EXPECT_DOUBLE_EQ(other.speed, 5);
    EXPECT_GT(other.direction, -6);
    EXPECT_LE(other.direction, 6);
    EXPECT_LE(std::fabs(other.slide), 90);
    EXPECT_EQ(other.invincible, 1);
    EXPECT_EQ(sparks(), 2);
}

TEST_F(CrashTest, TheSparkKickSpinsAStillSlideAndTriplesASmallOne) {
    obj_car& car = standing_car();
    struct Case {
        double slide, after_min, after_max;
    };
    // The kick keeps the sign: 4 becomes 12 and -9.5 becomes -28.5, while 12 is large enough to
    // stay. From 0 the result may lie anywhere from 0 to 40, hence a minimum and a maximum instead
    // of one value.
    for (const Case& c : {Case{4, 12, 12}, Case{-4, -12, -12}, Case{12, 12, 12},
                          Case{-9.5, -28.5, -28.5}, Case{0, 0, 40}}) {
        car.slide = c.slide;
        scr_create_spark(car);
        EXPECT_GE(car.slide, c.after_min) << "from " << c.slide;
        EXPECT_LE(car.slide, c.after_max) << "from " << c.slide;
    }
}

// A car at speed 10 on the inner slot of a left hairpin, its slide about to pass 35.
class CorneringCrash : public CrashTest {
  protected:
    obj_car& car_in_hairpin(int networkcar) {
        // Only the kind code and the side make this a left hairpin to the car. The points laid by
        // add_piece still run straight along the x axis.
        add_piece(0, PIECE_TURN1, "l");
        obj_car& car = make_car(0, 0, SPAR_LEFT, 500);
        run(1);
        // The base fixture holds the race with GO at 0, so it is released only after the car's
        // setup step. The caller's next step is then the first one driven, and it takes the slide
        // from 34 past the limit.
        g().GO = 1;
        car.networkcar = networkcar;
        car.gas = 0;
        car.gasar = 0;
        car.brake = 0;
        car.grip = 1;
        car.hastighet = 10;
        car.slide = 34;
        return car;
    }
};

TEST_F(CorneringCrash, KicksOnceWhenTheSlidePassesTheLimit) {
    obj_car& car = car_in_hairpin(0);
    ASSERT_EQ(sparks(), 0);
    run(1);
    EXPECT_EQ(car.crash, CRASH_OFF_TRACK);
    EXPECT_EQ(sparks(), 1) << "one spark kick per crash";
}

TEST_F(CorneringCrash, ARemoteCarOnlyGetsTheKick) {
    obj_car& car = car_in_hairpin(1);
    run(1);
    EXPECT_EQ(car.crash, CRASH_ON_TRACK) << "its own device decides its crash";
    EXPECT_EQ(sparks(), 1);
}

// ---- guard rails ----

class RailHit : public CrashTest {
  protected:
    void SetUp() override {
        // The base must run first, as it starts the game whose particles are used on the next
        // line.
        CrashTest::SetUp();
        g().partsystem = game().particles().system_create(-1);
    }
    // A car flying from a solid point of a rail.
    obj_rail2& rail_under(obj_car& car) {
        // The rail is made far from the lane and the car is brought to it last, with no step in
        // between. The car is therefore still on the rail's solid point when the caller starts the
        // crash.
        obj_rail2& rail = world().create<obj_rail2>(2500, 2000);
        run(1);
        const Pt p = solid_point(rail);
        car.x = p.x;
        car.y = p.y;
        return rail;
    }
    // A cornering crash from the outer slot of a turn: heading 30, slide 36.
    static void corner_off(obj_car& car, double speed) {
        car.image_angle = car.temp_angle = 30;
        car.vilket_spar = 3;
        car.slide = 36;
        car.hastighet = speed;
        scr_car_crash(car, CrashCause::Cornering);
    }
};

TEST_F(RailHit, ACorneringCrashIntoARailKnocksItAwayAndLosesFive) {
    struct Case {
        double speed, car_after, rail_after;
    };
    // The rail leaves with the car's speed plus 5, and the car loses 5 but never goes below 0: 12
    // gives 17 and 7, while 3 gives 8 and 0.
    for (const Case& c : {Case{12, 7, 17}, Case{3, 0, 8}}) {
        SCOPED_TRACE(c.speed);
        obj_car& car = standing_car();
        obj_rail2& rail = rail_under(car);
        // No step runs between this call and the checks, so they prove that the start of the crash
        // itself tests for rails, before the first flight step.
        corner_off(car, c.speed);
        EXPECT_EQ(rail.paj, 1);
        EXPECT_DOUBLE_EQ(rail.paja_x, car.x);
        EXPECT_DOUBLE_EQ(rail.paja_y, car.y);
        EXPECT_DOUBLE_EQ(rail.direction, car.direction);
        EXPECT_DOUBLE_EQ(rail.speed, c.rail_after);
        EXPECT_DOUBLE_EQ(car.speed, c.car_after);
        world().destroy(car);
        world().destroy(rail);
    }
}

// The other devices of a network race, as far as the crash is concerned.
class crash_peers : public Kind<crash_peers>, public RacePeers {
  public:
    static constexpr std::string_view kName = "crash_peers";
    std::vector<CarCrashMessage> crashes;
    std::vector<int> resets;
    bool race_peers_connected() const override { return true; }
    void send_car_state(const CarStateMessage&) override {}
    void send_car_crash(const CarCrashMessage& m) override { crashes.push_back(m); }
    void send_car_crash_reset(int car) override { resets.push_back(car); }
    void send_car_bump(const CarBumpMessage&) override {}
};

TEST_F(RailHit, TheCrashMessageCarriesTheFlightBeforeTheRailAndTheKickAndTheResetFollowsTheReturn) {
    g().Networkplay = 1;
    g().Networktype = NETWORKTYPE_CLIENT;
    // The object is handed to nobody: the crash finds it in the world through its RacePeers
    // interface. It has to exist before the crash starts, or the message is not recorded.
    auto& peers = world().create<crash_peers>(0, 0);
    obj_car& car = standing_car();
    rail_under(car);
    corner_off(car, 12);
    ASSERT_EQ(peers.crashes.size(), 1u);
    const CarCrashMessage m = peers.crashes[0];
    EXPECT_EQ(m.car, car.Ai);
    EXPECT_EQ(m.collision, 0);
    EXPECT_DOUBLE_EQ(m.speed, 12) << "the speed before the rail took its 5";
    EXPECT_DOUBLE_EQ(car.speed, 7);
    EXPECT_DOUBLE_EQ(m.crash_angle, car.crash_angle);
    EXPECT_DOUBLE_EQ(m.direction, car.direction);
    EXPECT_GT(m.slide, 0);
    EXPECT_LE(m.slide, 36);
    // A sent slide of 3 ends as 9 on this car. Were the 9 sent instead, the receiver's own kick
    // would make it 27 and the two devices would show different spins.
    EXPECT_DOUBLE_EQ(car.slide, m.slide < 10 ? 3 * m.slide : m.slide)
        << "the kick comes after the message; every receiver applies it";
    EXPECT_TRUE(peers.resets.empty());

    ASSERT_TRUE(hg.run_until([&] { return car.crash == CRASH_ON_TRACK; }, 400));
    EXPECT_EQ(peers.resets, std::vector<int>{car.Ai});
    // The car stays on the track for these steps, which shows that the reset is sent once on
    // landing and not in each step spent there.
    run(5);
    EXPECT_EQ(peers.resets.size(), 1u);
    EXPECT_EQ(peers.crashes.size(), 1u);
}

TEST_F(RailHit, AFlyingCarKnocksARailAtHomeAndPassesOneAlreadyKnocked) {
    obj_car& car = standing_car();
    obj_rail2& rail = rail_under(car);
    throw_off(car, 10, 0);
    car_crash_step(car);
    EXPECT_EQ(rail.paj, 1);
    EXPECT_DOUBLE_EQ(rail.speed, 15);
    EXPECT_NEAR(car.speed, 10 - 5 - 0.7, 1e-12);

    // The speed is put back by hand and only the car's crash step is called again, so the rail
    // gets no step of its own in between. What differs from the first call is that paj is already
    // 1.
    car.speed = 10;
    car_crash_step(car);
    EXPECT_NEAR(car.speed, 10 - 0.7, 1e-12) << "a rail that is away costs nothing";
    EXPECT_DOUBLE_EQ(rail.speed, 15);
}

// ---- scenery ----

TEST_F(CrashTest, AtGraphicsHighEachKindOfSceneryUnderTheCarSlowsItOnceAStep) {
    struct Case {
        const char* what;
        std::vector<std::string> kinds;
        double loss;
    };
    // Loss is counted per kind, not per object: two trees of one kind cost 1 together, two
    // different kinds cost 1 each. A fence or a tyre wall costs 5, so a tree with a fence makes 6,
    // and boards and ground covers cost nothing.
    const std::vector<Case> cases = {
        {"nothing", {}, 0},
        {"two trees of one kind", {"obj_tree1", "obj_tree1"}, 1},
        {"two kinds of tree", {"obj_tree1", "obj_tree4"}, 2},
        {"a tree and a fence", {"obj_tree2", "obj_staket"}, 6},
        {"a tyre wall", {"obj_tyrewall"}, 5},
        {"a board and a ground cover", {"obj_reklam3", "obj_mark2"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        obj_car& car = standing_car();
        std::vector<Instance*> made;
        for (const std::string& kind : c.kinds) {
            Instance* s = world().create_by_name(kind, car.x, car.y);
            ASSERT_NE(s, nullptr) << kind;
            // An object's origin need not be solid, so the object is shifted until a solid pixel
            // lies on the car's position. Otherwise the collision could miss and the case would
            // measure nothing.
            put_solid_point_at(*s, solid_point(*s), car.x, car.y);
            made.push_back(s);
        }
        run(1);
        // The car is thrown off only after the world step, so exactly one crash step, called
        // directly, acts on the speed of 10.
        throw_off(car, 10, 0);
        car_crash_step(car);
        EXPECT_NEAR(car.speed, 10 - 0.7 - c.loss, 1e-12);
        for (Instance* s : made) world().destroy(*s);
        world().destroy(car);
    }
}

TEST_F(CrashTest, AtGraphicsMedStoredSceneryStrictlyWithin60SlowsByFiveEveryEighthStep) {
    g().graphic_level = GRAPHICS_MED;
    struct Case {
        double dx;
        int editor;
        bool hit;
    };
    for (const Case& c : {Case{59.9, 0, true}, Case{60, 0, false}, Case{-59.9, 1, false}}) {
        SCOPED_TRACE(c.dx);
        obj_car& car = standing_car();
        // A low grip keeps the car moving at nearly 10 through the five steps and makes a loss of
        // 5 stand out from the ordinary 0.1.
        car.grip = 0.1;
        g().Editor = c.editor;
        // By the fifth step the car has risen about 40 px and is some 20 px past the object. In a
        // straight line that is about 63 px for dx = 59.9, yet it counts as a hit, so the limit of
        // 60 applies to each axis by itself. OBJ_NR must match the length of both lists.
        g().OBJ_POSX = {car.x + c.dx};
        g().OBJ_POSY = {car.y - 20};
        g().OBJ_NR = 1;
        throw_off(car, 10, 90);  // upward, 10 px a step
        for (int k = 1; k <= 4; ++k) {
            const double before = car.speed;
            run(1);
            EXPECT_NEAR(car.speed, before - 0.1, 1e-9) << "flight step " << k;
        }
        const double before = car.speed;
        run(1);  // the first flight of a car tests in its 5th step
        EXPECT_NEAR(car.speed, before - 0.1 - (c.hit ? 5 : 0), 1e-9);
        if (c.editor == 0) {
            // Checked for the hit and for the miss: a test that finds nothing restarts the counter
            // as well, so the next one is a full interval away in both cases.
            EXPECT_EQ(car.crash_check, CRASH_CHECK_EVERY - 1);
        }
        world().destroy(car);
        g().Editor = 0;
    }
}

TEST_F(CrashTest, DustComesFromTheCoverUnderTheCarOrInTheColourOfTheGround) {
    Particles& parts = game().particles();
    struct Cover {
        const char* kind;
        // A pointer to member, because the particle type ids belong to each car. `car.*c.type`
        // below reads the one of the car made for this case.
        PartTypeId CarVisuals::*type;
    };
    for (const Cover& c :
         {Cover{"obj_mark1", &CarVisuals::grass_smoke}, Cover{"obj_mark2", &CarVisuals::sand_smoke},
          Cover{"obj_mark3", &CarVisuals::smoke}}) {
        SCOPED_TRACE(c.kind);
        obj_car& car = standing_car();
        Instance* cover = world().create_by_name(c.kind, car.x, car.y);
        put_solid_point_at(*cover, solid_point(*cover), car.x, car.y);
        run(1);
        throw_off(car, 10, 0);
        // Set apart from the flight speed of 10 to show which of the two the dust uses: its alpha
        // is 6 / 15 = 0.4, taken from hastighet.
        car.hastighet = 6;
        const std::size_t before = parts.count(car.bil_partsystem);
        car_crash_step(car);
        ASSERT_EQ(parts.count(car.bil_partsystem), before + 1);
        // The newest particle is last in the list, and the count has just been shown to have grown
        // by exactly one, so this is the puff of this step.
        const Particle& p = parts.particles(car.bil_partsystem)->back();
        EXPECT_EQ(p.type, car.*c.type);
        EXPECT_NEAR(p.x, car.x - 24, 1e-9) << "24 px behind the car";
        EXPECT_NEAR(parts.type(p.type)->alpha[0], 6.0 / 15, 1e-12);
        world().destroy(*cover);
        world().destroy(car);
    }

    // Over bare ground: a puff in the ground's colour.
    const Color colours[] = {rgb(0, 128, 0), rgb(115, 115, 12), rgb(168, 140, 83),
                             rgb(128, 128, 128)};
    for (int ground = 0; ground < 4; ++ground) {
        SCOPED_TRACE(ground);
        g().ground = ground;
        obj_car& car = standing_car();
        throw_off(car, 10, 0);
        auto puffs = [&] {
            std::size_t n = 0;
            for (PartSystemId s : parts.systems_by_depth()) {
                // The car's own system holds the dust raised from covers, so only puffs in the
                // other systems are counted. They are told apart by the first colour of their
                // type.
                if (s == car.bil_partsystem) continue;
                for (const Particle& p : *parts.particles(s))
                    if (parts.type(p.type)->color[0] == colours[ground]) ++n;
            }
            return n;
        };
        // Puffs of earlier grounds may still be alive, so only the growth within this case counts.
        const std::size_t before = puffs();
        car_crash_step(car);
        EXPECT_GT(puffs(), before);
        world().destroy(car);
    }
}

// ---- crash messages ----

TEST_F(CrashTest, AReceivedCrashIsTakenOnlyWithFiniteValuesInRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        ReceivedCrash m;
        bool taken;
    };
    // The values are slide, crash angle, direction, speed and collision flag. Each refused row
    // spoils one field of the good row and leaves the others valid, so a failure points at the
    // check for that field.
    const std::vector<Case> cases = {
        {"good", {20, -45, -50, 12, 0}, true},
        {"from a contact", {-5, 0, 10, 4, 1}, true},
        {"slide not a number", {nan, -45, -50, 12, 0}, false},
        {"angle infinite", {20, inf, -50, 12, 0}, false},
        {"direction not a number", {20, -45, nan, 12, 0}, false},
        {"speed infinite", {20, -45, -50, inf, 0}, false},
        {"speed below 0", {20, -45, -50, -1, 0}, false},
        {"speed far too high", {20, -45, -50, 1e6, 0}, false},
        {"angle far out", {20, 1e9, -50, 12, 0}, false},
        {"collision flag 2", {20, -45, -50, 12, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        obj_car& car = standing_car();
        const int before = sparks();
        EXPECT_EQ(apply_received_crash(car, c.m), c.taken);
        if (c.taken) {
            EXPECT_EQ(car.crash, CRASH_OFF_TRACK);
            EXPECT_DOUBLE_EQ(car.crash_angle, c.m.crash_angle);
            EXPECT_DOUBLE_EQ(car.direction, c.m.direction);
            // The slide is left out of these comparisons because the kick may change it: the -5 of
            // the second case becomes -15, while the 20 of the first stays.
            EXPECT_DOUBLE_EQ(car.speed, c.m.speed);
            EXPECT_EQ(car.resettimer, 1);
            EXPECT_EQ(car.timer(CAR_TIMER_CRASH), CAR_CRASH_WAIT);
            EXPECT_EQ(sparks(), before + 1) << "the same one kick as on the sending device";
        } else {
            // A refused message must leave the car as it was. One bad field rejects the whole
            // message, so none of its valid values may reach the car.
            EXPECT_EQ(car.crash, CRASH_ON_TRACK);
            EXPECT_DOUBLE_EQ(car.speed, 0);
            EXPECT_DOUBLE_EQ(car.slide, 0);
            EXPECT_EQ(car.resettimer, 0);
            EXPECT_EQ(sparks(), before);
        }
        world().destroy(car);
    }
}

TEST_F(CrashTest, ACrashResetLeavesAFinishedCarGhosted) {
    obj_car& car = standing_car();
    throw_off(car, 5, 0);
    car.finish = 1;
    // For a car that has not finished, the same call raises alpha back to 1, as the remote car's
    // test shows. Here finish is 1, so the 0.5 must survive.
    car.image_alpha = 0.5;
    apply_received_crash_reset(car);
    EXPECT_EQ(car.crash, CRASH_ON_TRACK);
    EXPECT_DOUBLE_EQ(car.speed, 0);
    EXPECT_DOUBLE_EQ(car.image_alpha, 0.5);
}

// ---- the message box ----

TEST_F(CrashTest, ASingleRaceFreezesAFlightWhileTheBoxIsOpenAndItFliesOnAfter) {
    obj_car& car = standing_car();
    throw_off(car, 12, 0);
    run(2);
    const double speed = car.speed, x = car.x;
    show_mymessage(game(), "Paused");
    // Without the box the return would begin at step 30 of the crash. These 40 steps go past that,
    // so the car still being off the track shows that the box holds back the return although the
    // wait is over.
    run(40);
    EXPECT_DOUBLE_EQ(car.x, x);
    EXPECT_EQ(car.crash, CRASH_OFF_TRACK);
    EXPECT_EQ(car.resettimer, 0) << "the crash timer counts on";
    close_mymessage(game());
    EXPECT_DOUBLE_EQ(car.speed, speed);
    run(1);
    EXPECT_GT(car.x, x);
}

TEST_F(CrashTest, InANetworkRaceTheBoxStopsTheFlightButTheCarStillGlidesBackAfterItsWait) {
    g().Networkplay = 1;
    obj_car& car = standing_car();
    car.y = 1200;
    throw_off(car, 12, 90);
    car.slide = 20;
    run(2);
    const double y = car.y;
    show_mymessage(game(), "Server shut down");
    EXPECT_DOUBLE_EQ(car.speed, 0);
    // Opening the box moves the flight speed into temp_speed at once, before any step runs.
    EXPECT_GT(car.temp_speed, 0);
    run(10);
    EXPECT_DOUBLE_EQ(car.y, y) << "it stops at once";
    EXPECT_EQ(car.crash, CRASH_OFF_TRACK);
    ASSERT_TRUE(hg.run_until([&] { return car.crash == CRASH_ON_TRACK; }, 200))
        << "it glides back with the box still open";
    EXPECT_EQ(g().PAUSE, 1);
    close_mymessage(game());
    // In a single race, closing the box gives the flight its speed back. Here the car is already
    // in its slot, and restoring about 10.6 would set it moving again.
    EXPECT_DOUBLE_EQ(car.speed, 0) << "the stored flight speed is stale by then";
}

}  // namespace
}  // namespace sr::test::crash
