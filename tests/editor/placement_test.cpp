// The placement rule as plain functions: poses of the turns, the hairpin's side step, closing a
// circle of turns, the filler's length from the grid, removal and the start grid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "editor/placement.hpp"
#include "engine/real.hpp"

namespace sr {
namespace {

constexpr double kD64 = 45.25483399593904;  // 64 px along a diagonal, on each axis

::testing::AssertionResult near_end(const OpenEnd& e, double x, double y, double dir,
                                    double tol = 1e-9) {
    if (std::fabs(e.x - x) <= tol && std::fabs(e.y - y) <= tol && e.dir == dir)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "open end (" << e.x << ", " << e.y << ") heading " << e.dir << ", expected (" << x
           << ", " << y << ") heading " << dir;
}

// Lays `code` n times from (x, y) at heading dir and returns the open end after the last one.
OpenEnd lay_run(int code, const std::string& lr, double dir, double x, double y, int n) {
    OpenEnd end{x, y, dir, 0, 0};
    for (int i = 0; i < n; ++i) {
        const PiecePlacement at = piece_placement(code, lr, end.dir, end.x, end.y);
        EXPECT_TRUE(at.placed);
        end = open_end_after(at);
    }
    return end;
}

TEST(Placement, StraightsAndTurnsFromTheOpenEnd) {
    // A three-unit straight at heading 0: its origin is its exit end, 192 px on.
    const PiecePlacement rak3 = piece_placement(PIECE_RAK3, "r", 0, 1000, 800);
    EXPECT_EQ(rak3.x, 1192);
    EXPECT_EQ(rak3.y, 800);
    EXPECT_EQ(rak3.t_dir, 0);
    EXPECT_EQ(rak3.temp_x, 0);
    EXPECT_EQ(rak3.temp_y, 0);
    // A right turn of radius 96: the arc centre 96 px to the right, out at heading 315, the exit
    // 96 px from the centre to the left of the new heading.
    const PiecePlacement turn = piece_placement(PIECE_TURN2, "r", 0, 1000, 800);
    EXPECT_EQ(turn.x, 1000);
    EXPECT_EQ(turn.y, 896);
    EXPECT_EQ(turn.t_dir, 315);
    EXPECT_NEAR(turn.temp_x, 67.88225099390856, 1e-12);
    EXPECT_NEAR(turn.temp_y, -67.88225099390856, 1e-12);
    // A left one: the centre to the left, the heading up by 45.
    const PiecePlacement left = piece_placement(PIECE_TURN4, "l", 90, 1000, 800);
    EXPECT_EQ(left.x, 776);
    EXPECT_EQ(left.y, 800);
    EXPECT_EQ(left.t_dir, 135);
    // The junctions and the grid pieces are straights of 192 and 256 px.
    EXPECT_EQ(piece_placement(PIECE_SWITCH2, "l", 180, 1000, 800).x, 808);
    EXPECT_EQ(piece_placement(PIECE_SWITCH2, "l", 180, 1000, 800).image_yscale, -1);
    EXPECT_EQ(piece_placement(PIECE_GRID2, "r", 270, 1000, 800).y, 1056);
    EXPECT_EQ(piece_placement(PIECE_GRID1, "r", 90, 1000, 800).y, 544);
}

TEST(Placement, TurnPicturesArePosedByEntryHeadingAndSide) {
    struct Pose {
        double angle, xscale, yscale, frame;
    };
    // Entry heading 0, 45, ..., 315: right turn, left turn.
    const Pose right[8] = {{0, -1, 1, 0}, {0, 1, 1, 0},   {0, 1, 1, 1},   {90, 1, 1, 0},
                           {0, 1, -1, 0}, {90, 1, -1, 1}, {180, 1, 1, 1}, {0, -1, 1, 1}};
    const Pose left[8] = {{0, -1, -1, 0}, {180, 1, 1, 1}, {90, -1, -1, 0},  {270, 1, 1, 1},
                          {0, 1, 1, 0},   {0, 1, 1, 1},   {270, -1, -1, 0}, {90, 1, 1, 1}};
    for (int code : {PIECE_TURN2, PIECE_TURN3, PIECE_TURN4, PIECE_TURN5, PIECE_TURN6})
        for (int h = 0; h < 8; ++h)
            for (const char* lr : {"r", "l"}) {
                SCOPED_TRACE(testing::Message() << code << " " << lr << " " << 45 * h);
                const Pose& want = lr[0] == 'r' ? right[h] : left[h];
                const PiecePlacement at = piece_placement(code, lr, 45 * h, 1000, 800);
                ASSERT_TRUE(at.placed);
                EXPECT_EQ(at.image_angle, want.angle);
                EXPECT_EQ(at.image_xscale, want.xscale);
                EXPECT_EQ(at.image_yscale, want.yscale);
                EXPECT_EQ(at.image_index, want.frame);
                EXPECT_EQ(at.t_dir, fmod_floor(45 * h + (lr[0] == 'r' ? -45 : 45), 360));
            }
}

TEST(Placement, EightTurnsToOneSideCloseACircle) {
    for (int code : {PIECE_TURN2, PIECE_TURN3, PIECE_TURN4, PIECE_TURN5, PIECE_TURN6})
        for (const char* lr : {"r", "l"})
            for (double dir : {0.0, 45.0, 270.0}) {
                SCOPED_TRACE(testing::Message() << code << " " << lr << " " << dir);
                EXPECT_TRUE(near_end(lay_run(code, lr, dir, 2000, 1500, 8), 2000, 1500, dir));
            }
}

TEST(Placement, HairpinEndsOneLaneToItsSide) {
    // Right at heading 0: 64 px down (+y), heading 180; left: 64 px up.
    EXPECT_TRUE(near_end(lay_run(PIECE_TURN1, "r", 0, 1000, 800, 1), 1000, 864, 180));
    EXPECT_TRUE(near_end(lay_run(PIECE_TURN1, "l", 0, 1000, 800, 1), 1000, 736, 180));
    // Left at heading 90: origin P + (-32, -64), offset (-32, 64), open end P + (-64, 0).
    const PiecePlacement at = piece_placement(PIECE_TURN1, "l", 90, 1000, 800);
    EXPECT_TRUE(near_end(open_end_after(at), 936, 800, 270));
    EXPECT_EQ(at.x, 968);
    EXPECT_EQ(at.y, 736);
    // On a diagonal the side step is 64 px across the heading: to the right of 45 is (+, +).
    EXPECT_TRUE(
        near_end(lay_run(PIECE_TURN1, "r", 45, 1000, 800, 1), 1000 + kD64, 800 + kD64, 225));
    // Two hairpins to the same side make a circle back to where they began.
    EXPECT_TRUE(near_end(lay_run(PIECE_TURN1, "r", 90, 1000, 800, 2), 1000, 800, 90));
}

TEST(Placement, DiagonalPartsAreTheLengthOverTheRootOfTwo) {
    struct Case {
        int code;
        double part;  // each axis part of the step to the open end at heading 315
    };
    const Case cases[] = {{PIECE_RAK1, 45.25483399593904},  {PIECE_RAK2, 90.50966799187808},
                          {PIECE_RAK3, 135.7645019878171},  {PIECE_RAK4, 181.01933598375615},
                          {PIECE_RAK5, 226.2741699796952},  {PIECE_SWITCH3, 135.7645019878171},
                          {PIECE_GRID2, 181.01933598375615}};
    for (const Case& c : cases) {
        const PiecePlacement at = piece_placement(c.code, "r", 315, 0, 0);
        EXPECT_EQ(at.x, c.part) << c.code;
        EXPECT_EQ(at.y, c.part) << c.code;
    }
    // The arc centre of a turn at heading 45 lies R / sqrt(2) on each axis to its side.
    EXPECT_EQ(piece_placement(PIECE_TURN3, "r", 45, 0, 0).x, 113.1370849898476);
    EXPECT_EQ(piece_placement(PIECE_TURN6, "l", 45, 0, 0).x, -248.9015869776647);
}

TEST(Placement, UnknownKindsAndHeadingsPlaceNothing) {
    EXPECT_FALSE(piece_placement(PIECE_NONE, "r", 0, 0, 0).placed);
    EXPECT_FALSE(piece_placement(12, "r", 0, 0, 0).placed);
    EXPECT_FALSE(piece_placement(PIECE_RAK1, "r", 30, 0, 0).placed);
    EXPECT_FALSE(piece_placement(PIECE_RAKN, "r", 135, 0, 0, 20, 20).placed);
    // A heading given as 360 or -90 is the heading 0 or 270.
    EXPECT_TRUE(near_end(open_end_after(piece_placement(PIECE_RAK1, "r", 360, 0, 0)), 64, 0, 0));
    EXPECT_TRUE(near_end(open_end_after(piece_placement(PIECE_RAK1, "r", -90, 0, 0)), 0, 64, 270));
}

TEST(Filler, LengthBringsTheOpenEndOntoTheGrid) {
    struct Case {
        double dir, x, y, start_angle;
        bool place;
        double xrest, yrest;
    };
    const Case cases[] = {
        // A track started along x: lines across x at whole units, across y half a unit off.
        {0, 1000, 800, 0, true, 24, 0},
        {0, 1024, 800, 0, false, 64, 0},
        {180, 1000, 800, 180, true, 40, 0},
        {90, 1000, 800, 0, false, 0, 0},
        {90, 1000, 810, 0, true, 0, 10},
        {270, 1000, 810, 45, true, 0, 54},
        // Started along y: the other way round.
        {0, 1000, 800, 90, true, 0 + 56, 0},
        {180, 1000, 800, 270, true, 8, 0},
        {90, 1000, 810, 90, true, 0, 42},
        {270, 1000, 768, 90, false, 0, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.dir << " (" << c.x << ", " << c.y << ") start " << c.start_angle);
        const FillerRest f = filler_rest(c.dir, c.x, c.y, 0, 0, c.start_angle);
        EXPECT_EQ(f.place, c.place);
        EXPECT_DOUBLE_EQ(f.xrest, c.xrest);
        EXPECT_DOUBLE_EQ(f.yrest, c.yrest);
    }
    // The grid phase shifts the lines with the start piece: with the start 10 px past a unit,
    // the next line after x 1000 is at 1034, and an end on such a line needs no filler.
    EXPECT_DOUBLE_EQ(filler_rest(0, 1000, 800, 10, 0, 0).xrest, 34);
    EXPECT_DOUBLE_EQ(filler_rest(180, 1000, 800, 10, 0, 0).xrest, 30);
    EXPECT_DOUBLE_EQ(filler_rest(90, 1000, 810, 0, 20, 0).yrest, 54);
    EXPECT_FALSE(filler_rest(0, 1034, 800, 10, 0, 0).place);
    // No filler on a diagonal.
    EXPECT_FALSE(filler_rest(45, 1000, 800, 0, 0, 0).place);
}

TEST(Filler, RoundingNoiseLaysNoFiller) {
    // An open end a hair's breadth either side of a grid line is on it: no filler of almost 0 or
    // almost 64 px.
    for (double x : {1024 + 1e-9, 1024 - 1e-9, 1024.3, 1023.7}) {
        SCOPED_TRACE(x);
        EXPECT_FALSE(filler_rest(0, x, 800, 0, 0, 0).place);
        EXPECT_FALSE(filler_rest(180, x, 800, 0, 0, 0).place);
    }
    // After a diagonal stretch the filler takes the fraction with it.
    const OpenEnd end = lay_run(PIECE_RAK1, "r", 45, 1024, 800, 1);
    const FillerRest f = filler_rest(0, end.x, end.y, 0, 0, 0);
    ASSERT_TRUE(f.place);
    EXPECT_NEAR(f.xrest, 64 - kD64, 1e-9);
    const PiecePlacement at = piece_placement(PIECE_RAKN, "r", 0, end.x, end.y, f.xrest, f.yrest);
    EXPECT_NEAR(at.x, 1088, 1e-9);
    EXPECT_FALSE(filler_rest(0, at.x, at.y, 0, 0, 0).place);
}

TEST(Removal, KeepsTheStartPiece) {
    struct Case {
        int count;
        bool destroy;
        int after;
    };
    const Case cases[] = {{0, false, 0}, {1, false, 1}, {2, true, 1}, {7, true, 6}};
    for (const Case& c : cases) {
        const PieceRemoval r = piece_removal(c.count);
        EXPECT_EQ(r.destroy, c.destroy) << c.count;
        EXPECT_EQ(r.count, c.after) << c.count;
    }
}

TEST(StartGrid, LanesLieOneSpacingToTheRight) {
    struct Case {
        double dir, dx, dy;  // step from one lane to the next
    };
    const Case cases[] = {{0, 0, 64},          {90, 64, 0},       {180, 0, -64},
                          {270, -64, 0},       {45, kD64, kD64},  {135, kD64, -kD64},
                          {225, -kD64, -kD64}, {315, -kD64, kD64}};
    for (const Case& c : cases)
        for (int lane = 0; lane < MAX_LANES; ++lane) {
            const TrackPoint p = start_grid_origin(1024, 1536, c.dir, lane);
            EXPECT_NEAR(p.x, 1024 + lane * c.dx, 1e-9) << c.dir << " lane " << lane;
            EXPECT_NEAR(p.y, 1536 + lane * c.dy, 1e-9) << c.dir << " lane " << lane;
        }
}

}  // namespace
}  // namespace sr
