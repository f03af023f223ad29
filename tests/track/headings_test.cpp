// The heading functions: the offset to the left of a heading, the diagonal test, and how the
// pieces bring an angle into 0..359.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "track/headings.hpp"

namespace sr {
namespace {

constexpr double kD = 45.25483399593904;  // 64 px across a diagonal, on each axis

TEST(Headings, OffsetToTheLeftOfEachHeading) {
    struct Case {
        double grad, x, y;
    };
    const Case cases[] = {
        {0, 0, -64},  {45, -kD, -kD}, {90, -64, 0}, {135, -kD, kD},
        {180, 0, 64}, {225, kD, kD},  {270, 64, 0}, {315, kD, -kD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grad);
        EXPECT_DOUBLE_EQ(scr_dirx(64, c.grad), c.x);
        EXPECT_DOUBLE_EQ(scr_diry(64, c.grad), c.y);
        // A negative distance is the point to the right.
        EXPECT_DOUBLE_EQ(scr_dirx(-64, c.grad), -c.x);
        EXPECT_DOUBLE_EQ(scr_diry(-64, c.grad), -c.y);
    }
}

TEST(Headings, OtherAnglesGiveNoOffset) {
    for (double grad : {360.0, -45.0, 30.0, 44.9999, 720.0, std::nan("")}) {
        SCOPED_TRACE(grad);
        EXPECT_EQ(scr_dirx(64, grad), 0);
        EXPECT_EQ(scr_diry(64, grad), 0);
    }
}

TEST(Headings, DiagonalOnlyForTheFourDiagonalHeadings) {
    for (double a : {45.0, 135.0, 225.0, 315.0}) EXPECT_EQ(scr_diagonal(a), 1) << a;
    for (double a : {0.0, 90.0, 180.0, 270.0, 360.0, 405.0, -45.0, -315.0, 46.0})
        EXPECT_EQ(scr_diagonal(a), 0) << a;
}

TEST(Headings, NormalizedIntoOneTurn) {
    struct Case {
        double in, out;
    };
    const Case cases[] = {{0, 0},    {360, 0},   {-90, 270},       {450, 90},  {-270, 90},
                          {810, 90}, {315, 315}, {89.9999999, 90}, {-1e-9, 0}, {30, 30}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(normalize_heading(c.in), c.out) << c.in;
    EXPECT_EQ(normalize_heading(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(heading_number_normalized(-45), 7);
    EXPECT_EQ(heading_number_normalized(30), -1);
}

}  // namespace
}  // namespace sr
