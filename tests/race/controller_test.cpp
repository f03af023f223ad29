// The race field: the grid spots of one to four lanes, the single race's field and the grid
// order, what the race controller sets up at its creation (cars on their spots with their
// drivers and figures, the test drive's one car, network seats), the start lights' step counts,
// and the race's particle system.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "race/race_field_fixture.hpp"
#include "race/start_lights.hpp"

namespace sr::test {
namespace {

// ---- grid spots ----

struct SpotCase {
    int lanes;
    int spot;
    GridSpot expected;
};

constexpr int LAST = -1;  // stands for the lane's last piece in the table below

TEST(GridSpots, FillAcrossTheLanesFirstWithTheSlotAlternatingFromRowToRow) {
    // The first eight spots for one to four lanes, and a few beyond them.
    const SpotCase cases[] = {
        {1, 0, {0, 0, SPAR_LEFT, 240}},     {1, 1, {0, 0, SPAR_RIGHT, 175}},
        {1, 2, {0, 0, SPAR_LEFT, 110}},     {1, 3, {0, 0, SPAR_RIGHT, 45}},
        {1, 4, {0, LAST, SPAR_LEFT, 240}},  {1, 5, {0, LAST, SPAR_RIGHT, 175}},
        {1, 6, {0, LAST, SPAR_LEFT, 110}},  {1, 7, {0, LAST, SPAR_RIGHT, 45}},
        {2, 0, {0, 0, SPAR_LEFT, 240}},     {2, 1, {1, 0, SPAR_LEFT, 240}},
        {2, 2, {0, 0, SPAR_RIGHT, 175}},    {2, 3, {1, 0, SPAR_RIGHT, 175}},
        {2, 4, {0, 0, SPAR_LEFT, 110}},     {2, 5, {1, 0, SPAR_LEFT, 110}},
        {2, 6, {0, 0, SPAR_RIGHT, 45}},     {2, 7, {1, 0, SPAR_RIGHT, 45}},
        {2, 8, {0, LAST, SPAR_LEFT, 240}},  {2, 15, {1, LAST, SPAR_RIGHT, 45}},
        {3, 0, {0, 0, SPAR_LEFT, 240}},     {3, 2, {2, 0, SPAR_LEFT, 240}},
        {3, 3, {0, 0, SPAR_RIGHT, 175}},    {3, 5, {2, 0, SPAR_RIGHT, 175}},
        {3, 6, {0, 0, SPAR_LEFT, 110}},     {3, 7, {1, 0, SPAR_LEFT, 110}},
        {3, 12, {0, LAST, SPAR_LEFT, 240}}, {3, 15, {0, LAST, SPAR_RIGHT, 175}},
        {4, 0, {0, 0, SPAR_LEFT, 240}},     {4, 3, {3, 0, SPAR_LEFT, 240}},
        {4, 4, {0, 0, SPAR_RIGHT, 175}},    {4, 7, {3, 0, SPAR_RIGHT, 175}},
        {4, 8, {0, 0, SPAR_LEFT, 110}},     {4, 15, {3, 0, SPAR_RIGHT, 45}},
    };
    for (const SpotCase& c : cases) {
        TrackGlobals track;
        track.nr_of_lanes = c.lanes;
        track.lane_bitar = {12, 9, 7, 5};
        GridSpot want = c.expected;
        if (want.piece == LAST)
            want.piece = track.lane_bitar[static_cast<std::size_t>(want.lane)] - 1;
        const GridSpot got = scr_grid_spots(track)[static_cast<std::size_t>(c.spot)];
        EXPECT_EQ(got, want) << c.lanes << " lanes, spot " << c.spot << ": lane " << got.lane
                             << " piece " << got.piece << " slot " << got.slot << " point "
                             << got.point;
    }
}

TEST(GridSpots, AOneLaneTrackGoesBackAPieceAfterEveryFourRows) {
    TrackGlobals track;
    track.nr_of_lanes = 1;
    track.lane_bitar[0] = 10;
    const GridSpots spots = scr_grid_spots(track);
    EXPECT_EQ(spots[8].piece, 8);  // the piece before the last
    EXPECT_EQ(spots[8].point, 240);
    EXPECT_EQ(spots[12].piece, 7);
    EXPECT_EQ(spots[15].slot, SPAR_RIGHT);
    EXPECT_EQ(spots[15].point, 45);
}

// ---- the single race's field and the grid order ----

TEST(SingleRaceField, OpponentsGetDistinctModelsNoneThePlayersWithTheirDriversNames) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        HeadlessGameOptions o;
        o.seed = seed;
        HeadlessGame hg(o);
        hg.run(1);
        Globals& g = hg.g();
        const int player_model = static_cast<int>(seed % MODELS_PER_CLASS);
        g.Car[0].car = player_model;
        scr_blanda_ai(hg.game());

        std::set<int> models{player_model};
        EXPECT_EQ(g.Car[0].car, player_model);
        EXPECT_EQ(g.Car[0].name, g.Name);
        EXPECT_EQ(g.Car[0].grid, 1);
        EXPECT_EQ(g.Car[0].ai, 0);
        EXPECT_EQ(g.Car[0].type, SEAT_ME);
        for (int n = 1; n < MAX_RACERS; ++n) {
            const CarRow& row = g.Car[static_cast<std::size_t>(n)];
            ASSERT_GE(row.car, 0);
            ASSERT_LT(row.car, MODELS_PER_CLASS);
            EXPECT_TRUE(models.insert(row.car).second) << "seed " << seed << " row " << n;
            EXPECT_EQ(row.name, g.C_name[static_cast<std::size_t>(row.car)]);
            EXPECT_EQ(row.grid, n + 1);
            EXPECT_EQ(row.ai, 1);
            EXPECT_EQ(row.nr, n);
            EXPECT_EQ(row.type, SEAT_EMPTY);
        }
        for (int n = 0; n < MAX_RACERS; ++n) {
            const auto e = static_cast<std::size_t>(n);
            EXPECT_EQ(g.Cup_info[CUPINFO_AI][e], n);
            EXPECT_EQ(g.Cup_info[CUPINFO_POINTS][e], 0);
            EXPECT_EQ(g.Cup_info[CUPINFO_LASTFINISH][e], n);
            EXPECT_EQ(g.Cup_info[CUPINFO_STANDINGS][e], n);
        }
    }
}

TEST_F(RaceFieldTest, TheGridStartsTheLastFinisherFirstAndKeepsRowsWithoutAPlace) {
    single_race(4, 3, true);
    EXPECT_EQ(g().Car[0].grid, 4);
    EXPECT_EQ(g().Car[1].grid, 3);
    EXPECT_EQ(g().Car[3].grid, 1);

    // A later cup race: the last race's winner (racer 2) starts last; racer 1's place is out of
    // range and its entry keeps the grid it had.
    g().Cup_info[CUPINFO_LASTFINISH] = {3, 9, 0, 1, 4, 5, 6, 7};
    scr_reverse_grid(hg.game());
    EXPECT_EQ(g().Car[0].grid, 1);
    EXPECT_EQ(g().Car[1].grid, 3);
    EXPECT_EQ(g().Car[2].grid, 4);
    EXPECT_EQ(g().Car[3].grid, 3);
}

// ---- the controller's creation ----

TEST_F(RaceFieldTest, FourCarsStandOnTheirSpotsAfterTheReversedGrid) {
    lay_lanes(2, 3);
    hg.run(1);
    single_race(4, 5, true);
    g().GO = 1;
    g().End = 1;
    g().P1_Finished = 1;
    g().P1_Finish_pos = 2;
    for (CarRow& row : g().Car) row.ready = 1;
    Race_controller& rc = start_race();

    EXPECT_EQ(g().GO, 0);
    EXPECT_EQ(g().End, 0);
    EXPECT_EQ(g().P1_Finished, 0);
    EXPECT_EQ(g().P1_Finish_pos, 0);
    EXPECT_EQ(rc.nr_cars, 4);
    EXPECT_EQ(static_cast<int>(world().count<obj_car>()), 4);
    for (const CarRow& row : g().Car) EXPECT_EQ(row.ready, 0);

    // Row 3 starts on the line (spot 0), the player (row 0, grid 4) at spot 3: lane 1, right
    // slot, point 175 of piece 0.
    obj_car& first = car_of(rc, 3);
    EXPECT_EQ(first.bana, 0);
    EXPECT_EQ(first.bit, 0);
    EXPECT_EQ(first.spar, SPAR_LEFT);
    EXPECT_EQ(first.ps_movd, 240);
    EXPECT_EQ(first.lap, 1);
    const auto [fx, fy] = point(0, 0, SPAR_LEFT, 240);
    EXPECT_EQ(first.x, fx);
    EXPECT_EQ(first.y, fy);

    obj_car& me = car_of(rc, 0);
    EXPECT_EQ(me.bana, 1);
    EXPECT_EQ(me.spar, SPAR_RIGHT);
    EXPECT_EQ(me.ps_movd, 175);
    EXPECT_EQ(me.lap, 0);
    EXPECT_EQ(me.Player, 1);
    EXPECT_EQ(me.spar_prev, SPAR_RIGHT);
    EXPECT_EQ(rc.Spelarens_bil, 0);
    const auto [mx, my] = point(1, 0, SPAR_RIGHT, 175);
    EXPECT_EQ(me.x, mx);
    EXPECT_EQ(me.y, my);

    // Cars on the line (spots 0 and 1, one per lane) start with lap 1, those behind it with 0.
    EXPECT_EQ(car_of(rc, 2).lap, 1);  // grid 2: spot 1, lane 1 on the line
    EXPECT_EQ(car_of(rc, 2).bana, 1);
    EXPECT_EQ(car_of(rc, 1).lap, 0);  // grid 3: spot 2, lane 0 at 175

    // Drivers and figures: each car its row's model in the rally table.
    for (int row = 0; row < 4; ++row) {
        obj_car& c = car_of(rc, row);
        const CarFigures& f =
            g().R_Car[static_cast<std::size_t>(g().Car[static_cast<std::size_t>(row)].car)];
        EXPECT_EQ(c.Ai, row);
        EXPECT_EQ(c.topspeed, f.topspeed) << row;
        EXPECT_EQ(c.ax, f.ax);
        EXPECT_EQ(c.brake, f.brake);
        EXPECT_EQ(c.grip, f.grip);
        EXPECT_EQ(c.image_index, f.image);
        EXPECT_EQ(c.sprite_index, hg.game().assets().sprite("spr_car"));
        EXPECT_EQ(c.skugg_height, 5);
        EXPECT_EQ(c.spelar_namn, "");  // nobody on another device
        EXPECT_EQ(c.networkcar, 0);
        if (row > 0) {
            EXPECT_EQ(c.Player, 0);
            EXPECT_EQ(c.bil_nummrering, row);
        }
    }
    EXPECT_EQ(rc.car_of(4), nullptr);
}

TEST_F(RaceFieldTest, SetsTheMinimapTheParticlesAndTheDifficultyAtCreation) {
    lay_lanes(1, 3);
    hg.run(1);
    single_race(2);
    g().bil_sort = BILSORT_FORMULA;
    g().Difficulty = DIFFICULTY_HARD;
    g().Cup_difficulty = DIFFICULTY_EASY;
    g().cup_nr = CUPNR_NONE;
    Race_controller& rc = start_race();
    EXPECT_DOUBLE_EQ(rc.map_w, PLAY_ROOM_WIDTH / 20);
    EXPECT_DOUBLE_EQ(rc.map_h, PLAY_ROOM_HEIGHT / 20);
    EXPECT_DOUBLE_EQ(rc.xs, 0.8);
    EXPECT_DOUBLE_EQ(rc.ys, 0.8);
    EXPECT_NE(rc.minimap_spr.get(), NO_SPRITE);
    EXPECT_TRUE(hg.game().particles().system_exists(g().partsystem));
    EXPECT_EQ(rc.this_difficulty, DIFFICULTY_HARD);
    EXPECT_EQ(rc.ljus_start, LIGHTS_LOWER);
    EXPECT_EQ(rc.lights_y, -100);
    EXPECT_EQ(rc.fader, 1);
    EXPECT_EQ(rc.stage, RACE_STAGE_RACING);
    EXPECT_EQ(rc.Endtime, ENDTIME_IDLE);
    EXPECT_EQ(rc.move_a[0], -1000);
    EXPECT_EQ(rc.move_a[13], 3000);
    for (int p : rc.finish_pos) EXPECT_EQ(p, FINISH_POS_FREE);
    EXPECT_FALSE(hg.game().input().double_tap_is_right);

    obj_car& c = car_of(rc, 1);
    EXPECT_EQ(c.sprite_index, hg.game().assets().sprite("spr_f1"));
    EXPECT_EQ(c.skugg_height, 3);
    EXPECT_EQ(c.topspeed, g().F_Car[static_cast<std::size_t>(g().Car[1].car)].topspeed);

    // In a cup the cup's difficulty counts.
    world().destroy(rc);
    g().cup_nr = CUPNR_RALLY;
    EXPECT_EQ(start_race().this_difficulty, DIFFICULTY_EASY);
}

TEST_F(RaceFieldTest, OneLaneSixCarsUseTheExtraGridPieceAtTheEnd) {
    lay_lanes(1, 3, true);
    hg.run(1);
    single_race(6);
    Race_controller& rc = start_race();
    EXPECT_EQ(rc.nr_cars, 6);
    const int last = g().lane_bitar[0] - 1;
    struct Want {
        int row;
        int slot;
        double point;
    } wants[] = {{4, SPAR_LEFT, 240}, {5, SPAR_RIGHT, 175}};  // grid positions 5 and 6
    for (const Want& w : wants) {
        obj_car& c = car_of(rc, w.row);
        EXPECT_EQ(c.bit, last);
        EXPECT_EQ(c.spar, w.slot);
        EXPECT_EQ(c.ps_movd, w.point);
        EXPECT_EQ(c.lap, 0);
        const auto [x, y] = point(0, last, w.slot, static_cast<int>(w.point));
        EXPECT_EQ(c.x, x);
        EXPECT_EQ(c.y, y);
    }
}

TEST_F(RaceFieldTest, ASpotWithoutItsPieceHoldsNoCar) {
    // One lane of plain straights after the grid: grid positions 5 and 6 would stand on the
    // lane's last piece, a 100-point straight that has no point 240.
    lay_lanes(1, 3);
    hg.run(1);
    single_race(6);
    Race_controller& rc = start_race();
    EXPECT_EQ(rc.nr_cars, 4);
    EXPECT_EQ(rc.car_of(4), nullptr);
    EXPECT_EQ(rc.car_of(5), nullptr);
    EXPECT_NE(rc.car_of(3), nullptr);
}

TEST_F(RaceFieldTest, ATestDriveIsOneNeutralCarWithTheClassesFixedFigures) {
    struct ClassCase {
        int car_class;
        const char* sprite;
        double topspeed, ax, brake, grip, shadow;
    } cases[] = {
        {BILSORT_RALLY, "spr_car", 22, 0.7, 1, 0.7, 5},
        {BILSORT_STOCK, "spr_nascar", 26, 0.8, 1.08, 0.76, 5},
        {BILSORT_FORMULA, "spr_f1", 29, 0.9, 1.15, 0.9, 3},
    };
    lay_lanes(2, 3);
    hg.run(1);
    world().create<editor_stand_in>(0, 0);
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.sprite);
        // The editor's row 0 as the editor leaves it; the other rows from an earlier race.
        single_race(8);
        g().Car[0].car = CAR_MODEL_NEUTRAL;
        g().Car[0].type = SEAT_EMPTY;
        g().Car[0].grid = 5;
        g().Car[0].ai = 1;
        g().bil_sort = c.car_class;
        Race_controller& rc = start_race();
        EXPECT_EQ(g().antal_racers, 1);
        EXPECT_EQ(rc.nr_cars, 1);
        EXPECT_EQ(static_cast<int>(world().count<obj_car>()), 1);
        EXPECT_EQ(g().Car[0].grid, 1);
        EXPECT_EQ(g().Car[0].ai, 0);
        obj_car& car = car_of(rc, 0);
        EXPECT_EQ(car.bana, 0);
        EXPECT_EQ(car.bit, 0);
        EXPECT_EQ(car.spar, SPAR_LEFT);
        EXPECT_EQ(car.ps_movd, 240);
        EXPECT_EQ(car.lap, 1);
        EXPECT_EQ(car.Player, 1);
        EXPECT_EQ(car.spelar_namn, "");
        EXPECT_EQ(car.image_index, CAR_MODEL_NEUTRAL);
        EXPECT_EQ(car.sprite_index, hg.game().assets().sprite(c.sprite));
        EXPECT_EQ(car.topspeed, c.topspeed);
        EXPECT_EQ(car.ax, c.ax);
        EXPECT_EQ(car.brake, c.brake);
        EXPECT_EQ(car.grip, c.grip);
        EXPECT_EQ(car.skugg_height, c.shadow);
        world().destroy(rc);
        for (obj_car& other : world().each<obj_car>()) world().destroy(other);
    }
}

TEST_F(RaceFieldTest, NetworkSeatsGetNamePlatesAndAreMovedByTheirOwners) {
    lay_lanes(2, 3);
    hg.run(1);
    g().Networkplay = 1;
    g().antal_racers = 4;
    const struct Seat {
        const char* name;
        int type;
        int ai;
    } seats[] = {
        {"Host", SEAT_HOST, 1}, {"Bot", SEAT_AI, 1}, {"Me", SEAT_ME, 0}, {"Other", SEAT_CLIENT, 1}};
    for (int n = 0; n < 4; ++n) {
        CarRow& row = g().Car[static_cast<std::size_t>(n)];
        row.name = seats[n].name;
        row.type = seats[n].type;
        row.ai = seats[n].ai;
        row.nr = n;
        row.grid = n + 1;
        row.car = n;
    }

    // On a client: the host's and the other client's cars carry plates, the host's computer car
    // does not; every car but the own one is remote.
    g().Networktype = NETWORKTYPE_CLIENT;
    Race_controller& rc = start_race();
    EXPECT_EQ(car_of(rc, 0).spelar_namn, "Host");
    EXPECT_EQ(car_of(rc, 1).spelar_namn, "");
    EXPECT_EQ(car_of(rc, 2).spelar_namn, "");
    EXPECT_EQ(car_of(rc, 3).spelar_namn, "Other");
    for (int n : {0, 1, 3}) EXPECT_EQ(car_of(rc, n).networkcar, 1) << n;
    EXPECT_EQ(car_of(rc, 2).networkcar, 0);
    EXPECT_EQ(car_of(rc, 2).Player, 1);
    EXPECT_EQ(rc.Spelarens_bil, 2);
    EXPECT_EQ(car_of(rc, 3).bil_nummrering, 3);

    // On the host its computer car is driven locally.
    world().destroy(rc);
    for (obj_car& c : world().each<obj_car>()) world().destroy(c);
    g().Networktype = NETWORKTYPE_HOST;
    Race_controller& host = start_race();
    EXPECT_EQ(car_of(host, 1).networkcar, 0);
    EXPECT_EQ(car_of(host, 0).networkcar, 1);
    EXPECT_EQ(car_of(host, 3).networkcar, 1);
}

// ---- start lights ----

class StartLightsTest : public RaceFieldTest {
  protected:
    // A one-car race, run until the count has begun; then its start time is set to `tid` (left
    // as the race chose it when `tid` is 0).
    Race_controller& race_counting_to(double tid, double start_heading = 0) {
        lay_lanes(1, 3);
        for (obj_bitar& p : world().each<obj_bitar>()) {
            p.grad = start_heading;
            p.image_angle = start_heading;
        }
        hg.run(1);
        single_race(1);
        Race_controller& rc = start_race();
        for (int step = 1; step <= 20; ++step) {
            hg.run(1);
            EXPECT_EQ(rc.ljus_start, LIGHTS_LOWER) << step;
        }
        EXPECT_EQ(rc.lights_y, 100);
        EXPECT_NEAR(rc.fader, 0, 1e-9);
        hg.run(1);  // the 21st step: the count begins and counts 1
        EXPECT_EQ(rc.ljus_start, LIGHTS_COUNT);
        EXPECT_EQ(rc.lights_timer, 1);
        EXPECT_GE(rc.start_tid, 150);
        EXPECT_LT(rc.start_tid, 240);
        if (tid > 0) rc.start_tid = tid;
        return rc;
    }
    // Runs until GO; the count it came at.
    int run_to_go(Race_controller& rc) {
        while (g().GO == 0 && rc.lights_timer < 400) hg.run(1);
        return rc.ljus_start == LIGHTS_GO ? rc.lights_timer - 1 : -1;
    }
};

TEST_F(StartLightsTest, ALampEveryThirtyStepsAndGoAfterTheStartTime) {
    Race_controller& rc = race_counting_to(172.5);
    struct Lamp {
        int count, lampa;
    } lamps[] = {{30, 0}, {31, 1}, {60, 1}, {61, 2}, {91, 3}, {121, 4}, {151, 5}, {172, 5}};
    for (const Lamp& l : lamps) {
        while (rc.lights_timer < l.count) hg.run(1);
        EXPECT_EQ(rc.lampa, l.lampa) << "count " << l.count;
        EXPECT_EQ(g().GO, 0);
    }
    hg.run(1);  // count 173
    EXPECT_EQ(g().GO, 1);
    EXPECT_EQ(rc.lampa, 6);
    EXPECT_EQ(rc.ljus_start, LIGHTS_GO);
    EXPECT_EQ(rc.lights_timer, 174);  // counted once more in the step of GO
}

TEST_F(StartLightsTest, GoComesOneCountAfterAWholeStartTime) {
    Race_controller& rc = race_counting_to(180);
    EXPECT_EQ(run_to_go(rc), 181);
}

TEST_F(StartLightsTest, ANetworkRaceCountsToTheHostsStartTime) {
    g().Networkplay = 1;
    g().Networktype = NETWORKTYPE_HOST;
    g().global_start_tid = 180;
    Race_controller& rc = race_counting_to(0);
    EXPECT_EQ(rc.start_tid, 180);
    EXPECT_EQ(run_to_go(rc), 181);
}

struct RaiseCase {
    double heading;
    int raise_at;  // the count at which the lights begin to rise, for a start time of 150
};

class StartLightsRaise : public StartLightsTest, public ::testing::WithParamInterface<RaiseCase> {};

TEST_P(StartLightsRaise, TheLightsRiseLaterOnAFlatStartThanOnAVerticalOne) {
    const RaiseCase c = GetParam();
    Race_controller& rc = race_counting_to(150, c.heading);
    while (rc.ljus_start != LIGHTS_RAISE && rc.lights_timer < 400) hg.run(1);
    EXPECT_EQ(rc.lights_timer, c.raise_at);
    const double y = rc.lights_y;
    hg.run(1);
    EXPECT_EQ(rc.lights_y, y - 30);
    while (rc.ljus_start == LIGHTS_RAISE) hg.run(1);
    EXPECT_EQ(rc.ljus_start, LIGHTS_DONE);
    EXPECT_LT(rc.lights_y, -100);
    // Row 0's car heads as the start piece does: at 270 degrees the lights stand to the left.
    EXPECT_EQ(rc.xoff, c.heading == 270 ? -150 : 0);
}

INSTANTIATE_TEST_SUITE_P(Headings, StartLightsRaise,
                         ::testing::Values(RaiseCase{0, 182}, RaiseCase{45, 182},
                                           RaiseCase{90, 157}, RaiseCase{270, 157}));

TEST_F(StartLightsTest, AMessageBoxFreezesTheCountInSinglePlayButNotInANetworkRace) {
    Race_controller& rc = race_counting_to(200);
    g().PAUSE = 1;
    hg.run(10);
    EXPECT_EQ(rc.lights_timer, 1);
    g().Networkplay = 1;
    hg.run(10);
    EXPECT_EQ(rc.lights_timer, 11);
}

// ---- the race's particle system ----

TEST_F(RaceFieldTest, TheParticleSystemGoesWithTheRaceAndIsMarkedGone) {
    lay_lanes(1, 3);
    hg.run(1);
    single_race(1);
    Race_controller& rc = start_race();
    const PartSystemId ps = g().partsystem;
    ASSERT_NE(ps, NO_PARTSYSTEM);
    world().destroy(rc);  // the test drive's end removes the controller
    EXPECT_EQ(g().partsystem, NO_PARTSYSTEM);
    EXPECT_FALSE(hg.game().particles().system_exists(ps));

    start_race();
    const PartSystemId ps2 = g().partsystem;
    ASSERT_TRUE(hg.game().particles().system_exists(ps2));
    world().goto_room(ROOM_MENU);
    hg.run(1);
    EXPECT_EQ(g().partsystem, NO_PARTSYSTEM);
    EXPECT_FALSE(hg.game().particles().system_exists(ps2));
}

}  // namespace
}  // namespace sr::test
