// The race clock, the positions and the head-up display: the clock's text, best and last laps,
// the ranking rule, the position every ninth step, what the display shows (and leaves out under
// the developer's free camera), the minimap dots, name plates and control hints, the full-screen
// key.
#include <gtest/gtest.h>

#include <algorithm>

#include "race/control_hints.hpp"
#include "race/race_clock.hpp"
#include "race/race_field_fixture.hpp"
#include "race/race_hud.hpp"
#include "race/race_minimap.hpp"
#include "race/race_positions.hpp"

namespace sr::test {
namespace {

// The clock counts steps at 30 a second, so each expected text follows from steps / 30: 299 steps
// are 9.9667 s and read 0:09.97, while 3645 steps are 121.5 s and read 2:01.50.
TEST(RaceClock, ShowsMinutesAndSecondsToTwoDecimalsWithTwoDigitsBeforeThePoint) {
    struct Case {
        std::int64_t steps;
        const char* text;
    } cases[] = {
        {0, "0:00.00"},    {1, "0:00.03"},    {299, "0:09.97"},  {300, "0:10.00"},
        {1799, "0:59.97"}, {1800, "1:00.00"}, {3645, "2:01.50"}, {18000 + 15, "10:00.50"},
    };
    for (const Case& c : cases) {
        const ClockTime t = clock_time(c.steps);
        EXPECT_EQ(time_text(t.min, t.sec), c.text) << c.steps;
    }
    // Exactly one minute after 1800 steps: no rounding on the way.
    EXPECT_EQ(clock_time(1800).min, 1);
    EXPECT_EQ(clock_time(1800).sec, 0);
    // 5399 steps are two full minutes (3600) and 1799 steps more. The comparison is exact, so the
    // seconds must come from the leftover steps and not from a running sum of fractions.
    EXPECT_EQ(clock_time(5399).sec * 30, 1799);
}

// Fixture for the clock, ranking and display tests. race() gives a field whose start sequence is
// already over, lap_of() drives the clock directly without running the game, and sprites() reads
// back what the last frame drew.
class HudTest : public RaceFieldTest {
  protected:
    // A race of `racers` cars on two lanes with the lights out of the way and the display shown.
    Race_controller& race(int racers, bool reverse = false) {
        lay_lanes(2, 3);
        hg.run(1);
        single_race(racers, 3, reverse);
        Race_controller& rc = start_race();
        // The display fades in as the start cover clears, so a cover left at 1 would hide what the
        // tests look for. Tests of the lights or the fade set these two fields again afterwards.
        rc.ljus_start = LIGHTS_DONE;
        rc.fader = 0;
        return rc;
    }
    // The clock runs `seconds` on (from GO) and the player's car then reports a lap.
    void lap_of(Race_controller& rc, int seconds) {
        g().GO = 1;
        // This loop makes one step fewer than the lap has, because the call that reports the lap
        // counts as a step too: for 70 seconds it is 2099 steps here and the 2100th below.
        for (int i = 1; i < seconds * STEPS_PER_SECOND; ++i) race_clock_step(rc);
        rc.new_lap = 1;
        race_clock_step(rc);
    }
    // The records come back in drawing order, which the tests rely on when they pair a record's
    // index with a row or with a part of a plate.
    std::vector<DrawRecord> sprites(std::string_view name) {
        return hg.renderer().sprites_named(name);
    }
};

TEST_F(HudTest, TheBestLapIsTheShortestTheFirstLapAlwaysCounts) {
    struct Case {
        int first, second;
        int best, last;
    } cases[] = {{70, 55, 55, 55}, {55, 70, 55, 70}};
    Race_controller& rc = race(1);
    for (const Case& c : cases) {
        // Both cases share one race, so the best lap goes back to zero, which stands for no lap
        // yet. Without this the second case would begin with the 55 seconds left by the first, and
        // its opening lap would not be a first lap.
        rc.best_steps = rc.best_min = rc.best_sec = 0;
        lap_of(rc, c.first);
        EXPECT_EQ(rc.best_min * 60 + rc.best_sec, c.first);  // the first lap is the best so far
        // Reporting a lap restarts the count, so the next lap_of() measures its own lap only.
        EXPECT_EQ(rc.race_steps, 0);
        lap_of(rc, c.second);
        EXPECT_EQ(rc.best_min * 60 + rc.best_sec, c.best);
        EXPECT_EQ(rc.last_min * 60 + rc.last_sec, c.last);
        EXPECT_EQ(rc.new_lap, 0);
    }
    // The sums above would also accept 0 minutes and 70 seconds. After the last case (55, then 70)
    // these lines check the split itself: 0:55 for the best lap and 1:10 for the last.
    EXPECT_EQ(rc.best_min, 0);
    EXPECT_EQ(rc.best_sec, 55);
    EXPECT_EQ(rc.last_min, 1);
    EXPECT_EQ(rc.last_sec, 10);
}

TEST_F(HudTest, TheClockStandsUntilGoAndWhileAMessageBoxIsOpen) {
    Race_controller& rc = race(1);
    hg.run(5);
    EXPECT_EQ(rc.race_steps, 0);
    g().GO = 1;
    hg.run(5);
    EXPECT_EQ(rc.race_steps, 5);
    // GO stays at 1, so it is the open message box alone that holds the count at 5.
    g().PAUSE = 1;
    hg.run(5);
    EXPECT_EQ(rc.race_steps, 5);
}

TEST_F(HudTest, ForSixtyStepsAfterALapTheClockLineShowsTheLapInBlue) {
    Race_controller& rc = race(1);
    g().GO = 1;
    hg.run(1);
    EXPECT_TRUE(hg.shows("Time 0:00.03"));
    EXPECT_TRUE(hg.shows("Best 0:00.00"));
    rc.race_steps = 2099;  // 70 seconds with the next step
    rc.new_lap = 1;
    hg.run(1);
    // The first pass looks at the frame of the step that ended the lap, and each pass then runs
    // one step more. After 60 passes the new lap is 60 steps old, which is why the clock line
    // returns at 0:02.00.
    for (int step = 1; step <= 60; ++step) {
        const auto line = hg.screen_text("Lap 1:10.00");
        ASSERT_TRUE(line.has_value()) << step;
        EXPECT_NE(line->color, C_WHITE);
        EXPECT_GT(line->color.b, line->color.r);  // blue
        EXPECT_FALSE(hg.shows("Time ")) << step;
        hg.run(1);
    }
    EXPECT_TRUE(hg.shows("Time 0:02.00"));
    EXPECT_TRUE(hg.shows("Best 1:10.00"));
    EXPECT_FALSE(hg.shows("Lap 1:10.00"));
}

TEST_F(HudTest, LapsAndPositionTexts) {
    Race_controller& rc = race(4, true);
    g().antal_varv = 5;
    hg.run(1);
    // The player starts behind the line (lap 0): the display says lap 1.
    ASSERT_EQ(rc.player_car()->lap, 0);
    EXPECT_EQ(hud_lap_shown(rc), 1);
    const auto texts = hg.texts();
    // Compares whole texts, so the lap number "1" cannot be matched by a longer text that merely
    // contains a 1.
    auto has = [&](const char* t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    EXPECT_TRUE(has("Lap"));
    EXPECT_TRUE(has("1"));
    EXPECT_TRUE(has("/5"));
    EXPECT_TRUE(has("Pos"));
    EXPECT_TRUE(has("/4"));
    rc.player_car()->lap = 3;
    EXPECT_EQ(hud_lap_shown(rc), 3);
}

TEST_F(HudTest, TheLapShownNeverPassesTheRacesLaps) {
    // Over the line at the end of the last lap the car counts one lap more; the display stays at
    // the last lap until the results cover it.
    Race_controller& rc = race(2);
    const struct {
        int laps, car_lap, shown;
    } cases[] = {{3, 0, 1}, {3, 3, 3}, {3, 4, 3}, {1, 1, 1}, {1, 2, 1}, {5, 9, 5}};
    for (const auto& c : cases) {
        g().antal_varv = c.laps;
        rc.player_car()->lap = c.car_lap;
        EXPECT_EQ(hud_lap_shown(rc), c.shown) << c.laps << " laps, car at " << c.car_lap;
    }
    g().antal_varv = 1;
    rc.player_car()->lap = 2;
    hg.run(1);
    const auto texts = hg.texts();
    const auto lap = std::find(texts.begin(), texts.end(), "Lap");
    ASSERT_TRUE(lap != texts.end() && lap + 2 < texts.end());
    EXPECT_EQ(*(lap + 1), "1");
    EXPECT_EQ(*(lap + 2), "/1");
}

TEST_F(HudTest, ATestDriveShowsNoLapCountAndPositionOneOfOne) {
    world().create<editor_stand_in>(0, 0);
    Race_controller& rc = race(6);
    hg.run(1);
    EXPECT_EQ(hud_laps_total(rc), "/-");
    // Its laps go on without end, and so does the count shown.
    rc.player_car()->lap = 7;
    EXPECT_EQ(hud_lap_shown(rc), 7);
    const auto texts = hg.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "/-"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "/1"), texts.end());
    EXPECT_EQ(rc.bilpos, 1);
}

// ---- the ranking rule and the position ----

struct RankCase {
    const char* what;
    int c_lap, c_bit;
    double c_ps;
    int x_lap, x_bit;
    double x_ps;
    // Both directions are listed because "not ahead" does not mean "behind": in a tie, and in the
    // case beyond the line, neither car ranks ahead of the other.
    bool c_ahead, x_ahead;
};

TEST_F(HudTest, TheRankingRule) {
    // Laps decide first, then the piece, then the distance along it. Piece 0 is the exception:
    // short of the line it counts as the end of the lap, so at equal laps a car at 100 on piece 0
    // beats one on piece 9, although 0 is the lower number. A lap more still beats it.
    const RankCase cases[] = {
        {"more laps", 3, 0, 10, 2, 5, 90, true, false},
        {"same lap, higher piece", 2, 5, 10, 2, 3, 90, true, false},
        {"same piece, further on", 2, 3, 50, 2, 3, 10, true, false},
        {"equal", 2, 3, 50, 2, 3, 50, false, false},
        {"on piece 0 short of the line, ahead of any piece", 2, 0, 100, 2, 9, 90, true, false},
        {"on piece 0 beyond the line, neither", 2, 0, 250, 2, 4, 10, false, false},
        {"both on piece 0: by distance alone", 2, 0, 250, 2, 0, 100, true, false},
        {"a lap more beats piece 0 short of the line", 3, 1, 0, 2, 0, 239, true, false},
    };
    race(2);
    obj_car& c = *world().first<obj_car>();
    obj_car* x = nullptr;
    for (obj_car& car : world().each<obj_car>())
        if (&car != &c) x = &car;
    ASSERT_NE(x, nullptr);
    // The rule is called directly and no step runs between the cases, so the cars stay exactly
    // where the table puts them.
    for (const RankCase& k : cases) {
        c.lap = k.c_lap;
        c.bit = k.c_bit;
        c.ps_movd = k.c_ps;
        x->lap = k.x_lap;
        x->bit = k.x_bit;
        x->ps_movd = k.x_ps;
        EXPECT_EQ(ranks_ahead(c, *x), k.c_ahead) << k.what;
        EXPECT_EQ(ranks_ahead(*x, c), k.x_ahead) << k.what;
    }
    // The lane plays no part.
    c.bana = 0;
    x->bana = 1;
    c.lap = x->lap = 1;
    c.bit = x->bit = 2;
    c.ps_movd = x->ps_movd = 30;
    EXPECT_FALSE(ranks_ahead(c, *x));
    EXPECT_FALSE(ranks_ahead(*x, c));
}

TEST_F(HudTest, ThePositionIsWorkedOutEveryNinthStep) {
    Race_controller& rc = race(4);
    obj_car& me = *rc.player_car();
    hg.run(1);
    me.lap = 0;
    // Rows 1 and 2 get two laps and row 3 none, so the player's true position is 1 + 2 = 3. The
    // position must still read 1 until the check counter comes round.
    for (int row = 1; row < 4; ++row) car_of(rc, row).lap = row == 3 ? 0 : 2;  // two ahead
    rc.check = 0;
    for (int step = 1; step <= 8; ++step) {
        hg.run(1);
        EXPECT_EQ(rc.bilpos, 1) << step;
        EXPECT_EQ(rc.check, step);
    }
    hg.run(1);  // the ninth
    EXPECT_EQ(rc.bilpos, 3);
    EXPECT_EQ(rc.check, 0);
}

// A row without a car (its grid spot has no piece) must not hide the cars of later rows from
// the position, the minimap or the name plates.
TEST_F(HudTest, RankingsMinimapAndPlatesCoverTheSameCarsWhenARowHasNoCar) {
    lay_lanes(1, 3);
    hg.run(1);
    single_race(6);
    std::swap(g().Car[1].grid, g().Car[4].grid);  // row 1 at grid 5: on a straight, no spot
    Race_controller& rc = start_race();
    rc.ljus_start = LIGHTS_DONE;
    rc.fader = 0;
    ASSERT_EQ(rc.car_of(1), nullptr);
    // Row 4 has a car although only 4 cars exist, so a loop over the first nr_cars rows would stop
    // at row 3 and miss it. The checks below all look for that car.
    ASSERT_EQ(rc.nr_cars, 4);
    obj_car& fourth = car_of(rc, 4);
    fourth.lap = 3;
    fourth.spelar_namn = "Faraway";
    // One step short of the check, so the very next step works out the position. Only the car of
    // row 4 is ahead, which makes it 1 + 1 = 2.
    rc.check = POSITION_CHECK_STEPS - 1;
    hg.run(1);
    EXPECT_EQ(rc.bilpos, 2);

    const auto dots = sprites("spr_race_minimap_dot");
    EXPECT_EQ(dots.size(), 4u);
    const bool dot_of_fourth = std::any_of(dots.begin(), dots.end(), [&](const DrawRecord& d) {
        return d.frame == MINIMAP_DOT_NAMED && d.x == minimap_dot_x(rc, fourth.x) &&
               d.y == minimap_dot_y(rc, fourth.y);
    });
    EXPECT_TRUE(dot_of_fourth);
    EXPECT_TRUE(hg.renderer().find_text("Faraway").has_value());
}

// ---- the minimap, plates and hints ----

TEST_F(HudTest, EveryCarHasAMinimapDotOfItsKindLaterRowsOverEarlierOnes) {
    Race_controller& rc = race(3);
    car_of(rc, 2).spelar_namn = "Guest";
    hg.run(1);
    const auto dots = sprites("spr_race_minimap_dot");
    ASSERT_EQ(dots.size(), 3u);
    const int frames[] = {MINIMAP_DOT_PLAYER, MINIMAP_DOT_COMPUTER, MINIMAP_DOT_NAMED};
    for (int row = 0; row < 3; ++row) {
        const obj_car& car = car_of(rc, row);
        // Record number and row must agree: a dot drawn later lies on top, so this also proves the
        // order of the rows.
        EXPECT_EQ(dots[static_cast<std::size_t>(row)].frame, frames[row]);
        // The room is scaled to the map's width and the map ends at the screen's right edge: a car
        // at x = 0 lands on 800 - map_w, one at the room's full width on 800.
        EXPECT_DOUBLE_EQ(dots[static_cast<std::size_t>(row)].x,
                         car.x / PLAY_ROOM_WIDTH * rc.map_w + 800 - rc.map_w);
        EXPECT_DOUBLE_EQ(dots[static_cast<std::size_t>(row)].y,
                         car.y / PLAY_ROOM_HEIGHT * rc.map_h);
    }
    // The track's picture sits in the top-right corner.
    bool map_drawn = false;
    for (const DrawRecord& r : hg.renderer().last_frame())
        if (r.kind == DrawKind::Sprite && r.sprite == rc.minimap_spr.get())
            map_drawn = r.x == 800 - rc.map_w && r.y == 0;
    EXPECT_TRUE(map_drawn);
}

TEST_F(HudTest, NamePlatesAreAsWideAsTheNamePlusTwenty) {
    Race_controller& rc = race(3);
    obj_car& guest = car_of(rc, 1);
    guest.spelar_namn = "Guest Driver";
    hg.run(1);
    const auto plate = sprites("spr_race_nameplate");
    ASSERT_EQ(plate.size(), 3u);  // one plate: its left end, middle and right end
    const auto name = hg.renderer().find_text("Guest Driver");
    ASSERT_TRUE(name.has_value());
    // The plate belongs to the world pass, so its position is in room units and can be compared
    // with the car's own.
    EXPECT_EQ(name->pass, DrawPass::World);
    // A sprite's x is where it starts, so the right end's width of 10 is added to reach the
    // plate's outer edge.
    const double left = plate[0].x, right = plate[2].x + 10;
    EXPECT_GT(left, guest.x);
    EXPECT_LT(plate[0].y, guest.y);  // above and to the right of the car
    const double text_w = hg.renderer().text_width(name->font, "Guest Driver");
    EXPECT_NEAR(right - left, text_w + 20, 1e-9);
}

TEST_F(HudTest, TheThrottleHintFollowsTheOptionsAndHidesWithThem) {
    struct Case {
        int invert, size, frame;
    } cases[] = {{0, 0, 0}, {0, 1, 1}, {1, 0, 2}, {1, 1, 3}};
    race(1);
    for (const Case& c : cases) {
        // The options change while the race runs and must show in the next frame. The frame is 2 *
        // invert + size, so inverted controls with size 1 give 2 + 1 = 3.
        g().invert_controls = c.invert;
        g().accel_size = c.size;
        hg.run(1);
        const auto hint = sprites("spr_race_hint_throttle");
        ASSERT_EQ(hint.size(), 1u);
        EXPECT_EQ(hint[0].frame, c.frame);
        EXPECT_EQ(throttle_hint_frame(c.invert, c.size), c.frame);
        EXPECT_EQ(sprites("spr_race_hint_lane").size(), 1u);
    }
    g().show_controls = 0;
    hg.run(1);
    EXPECT_TRUE(sprites("spr_race_hint_throttle").empty());
    EXPECT_TRUE(sprites("spr_race_hint_lane").empty());
}

TEST_F(HudTest, UnderTheFreeCameraOnlyThePlatesAndHintsAreDrawn) {
    Race_controller& rc = race(2);
    // race() has finished the start lights. They are set counting again so that their absence
    // below is due to the free camera and not to a start that is already over.
    rc.ljus_start = LIGHTS_COUNT;
    rc.start_tid = 1000;
    car_of(rc, 1).spelar_namn = "Guest";
    world().create<free_camera_stand_in>(0, 0);
    hg.run(1);
    EXPECT_FALSE(hg.shows("Time "));
    EXPECT_FALSE(hg.shows("Pos"));
    EXPECT_TRUE(sprites("spr_startlights").empty());
    EXPECT_TRUE(sprites("spr_race_minimap_dot").empty());
    EXPECT_TRUE(sprites("spr_race_panel_top").empty());
    EXPECT_TRUE(hg.renderer().find_text("Guest").has_value());
    EXPECT_EQ(sprites("spr_race_hint_throttle").size(), 1u);
    // The clock still runs.
    g().GO = 1;
    hg.run(3);
    EXPECT_EQ(rc.race_steps, 3);
}

TEST_F(HudTest, TheDisplayFadesInWithTheStartCover) {
    Race_controller& rc = race(1);
    rc.ljus_start = LIGHTS_LOWER;
    // One step takes the cover from 1 to 0.9. The clock and the lights are drawn at 1 - 0.9 = 0.1,
    // while the panel, 0.75 at its strongest, would come to -0.15 and is held at 0.
    rc.fader = 1;
    hg.run(1);  // the cover clears by 0.1
    const auto clock = hg.screen_text("Time ");
    ASSERT_TRUE(clock.has_value());
    EXPECT_NEAR(clock->alpha, 0.1, 1e-9);
    const auto panel = sprites("spr_race_panel_top");
    ASSERT_EQ(panel.size(), 1u);
    EXPECT_EQ(panel[0].alpha, 0);  // 0.75 - 0.9 counts as 0
    const auto lights = sprites("spr_startlights");
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_NEAR(lights[0].alpha, 0.1, 1e-9);
    EXPECT_EQ(lights[0].x, 400);
    EXPECT_EQ(lights[0].y, -90);
}

TEST_F(HudTest, FTogglesFullScreen) {
    race(1);
    EXPECT_FALSE(hg.system().fullscreen());
    hg.key(Key::F);
    EXPECT_TRUE(hg.system().fullscreen());
    hg.key(Key::F);
    EXPECT_FALSE(hg.system().fullscreen());
}

TEST(HudReadout, TheFrameRatesShowOnlyInDebugMode) {
    // Debug mode is an option given when the game is built, so each value gets a game of its own,
    // with a one-car race on a single grid piece.
    for (bool debug : {false, true}) {
        HeadlessGameOptions o;
        o.debug = debug;
        HeadlessGame hg(o);
        ASSERT_TRUE(hg.start_in_play_room());
        RaceTrack track(hg);
        track.add(0, PIECE_GRID1, kGridPiece);
        hg.run(1);
        hg.g().antal_racers = 1;
        hg.g().Car[0].grid = 1;
        hg.world().create<Race_controller>(0, 0);
        hg.run(3);
        // Comparing with the flag checks both ways: all four lines are there in debug mode, and
        // none of them without it.
        for (const char* line : {"FPS = ", "Avg = ", "Max = ", "Min = "})
            EXPECT_EQ(hg.shows(line), debug) << line;
    }
}

}  // namespace
}  // namespace sr::test
