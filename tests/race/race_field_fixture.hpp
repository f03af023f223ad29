#pragma once
// A race field in code for the race controller's tests: lanes laid along +x (car_fixture.hpp's
// RaceTrack), each a start-grid piece of 256 points followed by straights and, when asked, an
// extra grid piece; a driver table drawn up as a single race; and stand-ins for the kinds the
// controller only looks for by name (the editor controller, the free camera, the motion blur).
#include <gtest/gtest.h>

#include <string_view>

#include "race/Race_controller.hpp"
#include "race/car_fixture.hpp"
#include "race/grid.hpp"

namespace sr::test {

inline constexpr RowCounts kGridPiece = {256, 256, 0, 0, 0, 0};

class editor_stand_in : public Kind<editor_stand_in> {
  public:
    static constexpr std::string_view kName = "Track_maker";
};
class free_camera_stand_in : public Kind<free_camera_stand_in> {
  public:
    static constexpr std::string_view kName = "persistents";
};
class speedblur_stand_in : public Kind<speedblur_stand_in> {
  public:
    static constexpr std::string_view kName = "obj_speedblur";
};

class RaceFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(hg.start_in_play_room());
        g().sound_on = 0;
        g().blur_enabled = 0;
    }

    Globals& g() { return hg.g(); }
    World& world() { return hg.world(); }

    // `lanes` lanes, each its start-grid piece, `straights` straights of 100 points and, when
    // asked, an extra grid piece at its end.
    void lay_lanes(int lanes, int straights, bool grid2_last = false) {
        for (int l = 0; l < lanes; ++l) {
            track.add(l, PIECE_GRID1, kGridPiece);
            track.add_straights(l, straights);
            if (grid2_last) track.add(l, PIECE_GRID2, kGridPiece);
        }
    }

    // A single race of `racers` cars, the player in model `model`, drawn up as the car choice
    // does it; the grid in reverse of the last race when asked.
    void single_race(int racers, int model = 3, bool reverse = false) {
        g().Car[0].car = model;
        scr_blanda_ai(hg.game());
        g().antal_racers = racers;
        if (reverse) scr_reverse_grid(hg.game());
    }

    Race_controller& start_race() { return world().create<Race_controller>(0, 0); }

    // The race controller's car of a row (fails the test when there is none).
    obj_car& car_of(const Race_controller& rc, int row) {
        obj_car* c = rc.car_of(row);
        EXPECT_NE(c, nullptr) << "row " << row << " has no car";
        return *c;
    }

    // The point of a row of piece k of a lane.
    std::pair<double, double> point(int lane, int k, int row, int i) {
        const auto* p = world().get<obj_bitar>(g().bi_at(lane, k));
        EXPECT_NE(p, nullptr);
        return {p->ptx[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)],
                p->pty[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)]};
    }

    HeadlessGame hg;
    RaceTrack track{hg};
};

}  // namespace sr::test
