#pragma once
// A headless game in the play room with a track of long straight pieces laid along the x axis,
// for the tests of the crash and of the car's camera, sound and visuals. Lane k's left slot runs
// along y = LANE_Y + 64 k from x = TRACK_X (one point a pixel), its right slot 33 px below. Cars
// are created as the race controller makes them (fields set in the step of creation).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/collision.hpp"
#include "game/rooms.hpp"
#include "race/obj_car.hpp"
#include "support/headless_game.hpp"
#include "track/obj_bitar.hpp"
#include "track/track_constants.hpp"

namespace sr::test::crash {

// A piece whose rows the test lays itself.
class crash_piece : public Kind<crash_piece, obj_bitar> {
  public:
    static constexpr std::string_view kName = "crash_piece";

  protected:
    bool makes_probe() const override { return false; }
    void build_rows() override {}
};

// Stand-ins for kinds that the car only looks for by name.
class EditorStandIn : public Kind<EditorStandIn> {
  public:
    static constexpr std::string_view kName = "Track_maker";
};
class FreeCameraStandIn : public Kind<FreeCameraStandIn> {
  public:
    static constexpr std::string_view kName = "persistents";
};
class SpeedBlurStandIn : public Kind<SpeedBlurStandIn> {
  public:
    static constexpr std::string_view kName = "obj_speedblur";
};

struct Pt {
    double x = 0, y = 0;
};

inline constexpr double TRACK_X = 1000;
inline constexpr double LANE_Y = 1000;
inline constexpr int PIECE_POINTS = 2000;

class CrashVisualsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(hg.start_in_play_room());
        g().GO = 0;
    }
    World& world() { return hg.world(); }
    Globals& g() { return hg.g(); }
    Game& game() { return hg.game(); }
    View& view() { return hg.game().view(); }
    void run(int steps = 1) { hg.run(steps); }

    // Appends a straight piece of PIECE_POINTS points to a lane (kind code `index`, side `way`);
    // it starts where the lane's last one ended.
    crash_piece& add_piece(int lane, int index = PIECE_RAK1, const char* way = "r") {
        const int k = g().lane_bitar[static_cast<std::size_t>(lane)];
        const double x0 = TRACK_X + k * PIECE_POINTS;
        const double y0 = LANE_Y + lane * LANE_SPACING;
        crash_piece& p = world().create<crash_piece>(x0 + PIECE_POINTS, y0);
        p.index = index;
        p.way = way;
        p.nbr = k;
        for (int row = SPAR_LEFT; row <= SPAR_RIGHT; ++row) {
            const auto r = static_cast<std::size_t>(row);
            for (int i = 0; i < PIECE_POINTS; ++i) {
                p.ptx[r].push_back(x0 + i);
                p.pty[r].push_back(y0 + row * SLOT_SPACING);
            }
        }
        g().bi_set(lane, k, p.id());
        g().lane_bitar[static_cast<std::size_t>(lane)] = k + 1;
        if (g().nr_of_lanes < lane + 1) g().nr_of_lanes = lane + 1;
        return p;
    }

    // A car standing on point `at` of a slot of a lane's piece `bit`, as the race controller sets
    // one up: a rally car (model frame 0) with the given figures.
    obj_car& make_car(int lane, int bit, int spar, double at, int player = 0,
                      std::string_view picture = "spr_car") {
        const double x = TRACK_X + bit * PIECE_POINTS + std::floor(at);
        const double y = LANE_Y + lane * LANE_SPACING + spar * SLOT_SPACING;
        obj_car& car = world().create<obj_car>(x, y);
        car.bana = lane;
        car.bit = bit;
        car.spar = spar;
        car.ps_movd = at;
        car.spar_prev = spar;
        car.Player = player;
        car.Ai = static_cast<int>(world().count<obj_car>()) - 1;
        car.bil_nummrering = car.Ai;
        car.topspeed = 20;
        car.ax = 0.2;
        car.brake = 0.3;
        car.grip = 0.7;
        car.sprite_index = hg.game().assets().sprite(picture);
        car.image_index = 0;
        car.skugg_height = picture == "spr_f1" ? 3 : 5;
        return car;
    }

    // Puts a car into its flight by hand: off the slot, moving and spinning as given, its crash
    // timer started.
    static void throw_off(obj_car& car, double speed, double direction, double slide = 0) {
        car.crash = CRASH_OFF_TRACK;
        car.speed = speed;
        car.direction = direction;
        car.slide = slide;
        car.crash_angle = car.image_angle;
        car.resettimer = 1;
        car.set_timer(CAR_TIMER_CRASH, CAR_CRASH_WAIT);
    }

    // A point where the instance's shape is solid (its shape's box centre when that is solid,
    // else the first solid pixel centre found).
    Pt solid_point(const Instance& inst) {
        const Shape s = instance_shape(hg.game().assets(), inst);
        const double cx = (s.box.left + s.box.right) / 2, cy = (s.box.top + s.box.bottom) / 2;
        if (s.contains(cx, cy)) return {cx, cy};
        for (double py = std::floor(s.box.top) + 0.5; py <= s.box.bottom; py += 1)
            for (double px = std::floor(s.box.left) + 0.5; px <= s.box.right; px += 1)
                if (s.contains(px, py)) return {px, py};
        ADD_FAILURE() << "the instance has no solid point";
        return {inst.x, inst.y};
    }

    HeadlessGame hg;
};

}  // namespace sr::test::crash
