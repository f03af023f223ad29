#pragma once
// A small race in code for the car tests: lanes of pieces laid along +x at heading 0 (lane k lies
// 64 px below lane k-1, its left slot 16 px above the lane's centre line and its right slot 16 px
// below), with rows whose point counts the test gives, and cars made the way the race controller
// makes them, with a box-shaped 40 x 20 picture so that car length and contacts do not hang on
// the race art.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/rooms.hpp"
#include "race/obj_car.hpp"
#include "support/headless_game.hpp"
#include "top/game.hpp"
#include "track/obj_bitar.hpp"
#include "track/track_constants.hpp"

namespace sr::test {

class race_piece : public Kind<race_piece, obj_bitar> {
  public:
    static constexpr std::string_view kName = "race_piece";

  protected:
    void build_rows() override {}
};

using RowCounts = std::array<int, SPAR_ROWS>;
inline constexpr RowCounts kStraight = {100, 100, 0, 0, 0, 0};
inline constexpr RowCounts kCrossover = {192, 192, 192, 192, 0, 0};
inline constexpr RowCounts kJunctionR = {192, 192, 96, 0, 96, 0};  // obj_switch2, side "r"
inline constexpr RowCounts kJunctionL = {192, 192, 0, 96, 0, 96};  // obj_switch2, side "l"
inline constexpr RowCounts kJunction3 = {192, 192, 96, 96, 96, 96};

inline constexpr double kLaneY0 = 400;
inline constexpr double kSlotOffset = 16;
inline constexpr int kCarLength = 40;

inline double lane_y(int lane) {
    return kLaneY0 + LANE_SPACING * lane;
}

// Start and end height of a row of a piece in a lane.
inline std::pair<double, double> row_heights(int lane, int row) {
    const double y = lane_y(lane), l = y - kSlotOffset, r = y + kSlotOffset;
    switch (row) {
        case SPAR_LEFT:
            return {l, l};
        case SPAR_RIGHT:
            return {r, r};
        case SPAR_TO_RIGHT:
            return {l, r};
        case SPAR_TO_LEFT:
            return {r, l};
        case SPAR_OUT_RIGHT:
            return {r, r + LANE_SPACING - 2 * kSlotOffset};
        default:
            return {l, l - LANE_SPACING + 2 * kSlotOffset};
    }
}

class RaceTrack {
  public:
    explicit RaceTrack(HeadlessGame& hg) : hg_(hg) {}

    // Appends a piece of kind code `index` to a lane: its rows start where the lane's last piece
    // ended (x from 1000), one point a px; its origin is the exit end of the lane's centre line.
    race_piece& add(int lane, int index, const RowCounts& counts, const char* way = "r",
                    int ril = 0) {
        auto& g = hg_.g();
        const auto l = static_cast<std::size_t>(lane);
        const int k = g.lane_bitar[l];
        const double x0 = lane_end_[l];
        int length = 0;
        for (int c : counts) length = std::max(length, c);
        race_piece& p = hg_.world().create<race_piece>(x0 + length, lane_y(lane));
        p.index = index;
        p.way = way;
        p.ril = ril;
        p.nbr = k;
        p.grad = 0;
        p.image_angle = 0;
        for (int row = 0; row < SPAR_ROWS; ++row) {
            const auto r = static_cast<std::size_t>(row);
            const auto [from, to] = row_heights(lane, row);
            p.ptx[r].clear();
            p.pty[r].clear();
            const int n = counts[r];
            for (int i = 0; i < n; ++i) {
                p.ptx[r].push_back(x0 + i);
                p.pty[r].push_back(n > 1 ? from + (to - from) * i / (n - 1) : from);
            }
        }
        p.draw_ready = 1;
        g.bi_set(lane, k, p.id());
        g.lane_bitar[l] = k + 1;
        if (g.nr_of_lanes < lane + 1) g.nr_of_lanes = lane + 1;
        lane_end_[l] = x0 + length;
        return p;
    }
    void add_straights(int lane, int n) {
        for (int i = 0; i < n; ++i) add(lane, PIECE_RAK1, kStraight);
    }
    // Moves the next piece of a lane to start at x (so junction partners line up).
    void start_lane_at(int lane, double x) { lane_end_[static_cast<std::size_t>(lane)] = x; }

  private:
    HeadlessGame& hg_;
    std::array<double, MAX_LANES> lane_end_{1000, 1000, 1000, 1000};
};

// The test car's picture: 40 x 20, a box mask, its origin in the middle.
inline SpriteId test_car_sprite(Game& game) {
    const SpriteId known = game.assets().sprite("spr_test_car");
    if (known >= 0) return known;
    SpriteInfo info;
    info.name = "spr_test_car";
    info.width = kCarLength;
    info.height = 20;
    info.xorig = kCarLength / 2.0;
    info.yorig = 10;
    info.mask_kind = SpriteInfo::MaskKind::Box;
    Mask m;
    m.width = kCarLength;
    m.height = 20;
    m.left = 0;
    m.top = 0;
    m.right = kCarLength - 1;
    m.bottom = 19;
    m.box = true;
    info.masks = std::make_shared<const std::vector<Mask>>(std::vector<Mask>{m});
    info.dynamic = true;
    return game.assets().add_dynamic(std::move(info));
}

// The place of a car as the controller sets it.
struct CarPlace {
    int bana = 0, bit = 0, spar = SPAR_LEFT;
    double ps_movd = 0;
};

// A headless game in the play room with the race started (GO) and sound off, a track, and cars
// made as the race controller makes them.
class CarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(hg.start_in_play_room());
        g().sound_on = 0;
        g().GO = 1;
    }

    Globals& g() { return hg.g(); }

    // A car on a point of a row, figures given, not yet stepped.
    obj_car& car(const CarPlace& at, double topspeed = 20, double ax = 1, double brake = 1,
                 double grip = 1) {
        obj_car& c = hg.world().create<obj_car>(0, 0);
        c.bana = at.bana;
        c.bit = at.bit;
        c.spar = at.spar;
        c.ps_movd = at.ps_movd;
        c.spar_prev = at.spar;
        c.topspeed = topspeed;
        c.ax = ax;
        c.brake = brake;
        c.grip = grip;
        c.sprite_index = test_car_sprite(hg.game());
        if (const obj_bitar* p = c.piece(); p && c.row_points() > 0) {
            const auto r = static_cast<std::size_t>(at.spar);
            const auto i =
                static_cast<std::size_t>(std::min<double>(at.ps_movd, c.row_points() - 1));
            c.x = p->ptx[r][i];
            c.y = p->pty[r][i];
            c.xprevious = c.x;
            c.yprevious = c.y;
        }
        return c;
    }
    // A computer car: Player 0.
    obj_car& computer_car(const CarPlace& at) {
        obj_car& c = car(at);
        c.Player = 0;
        return c;
    }
    // A remote car: Player 0, networkcar 1.
    obj_car& remote_car(const CarPlace& at, double topspeed = 20, double ax = 1, double brake = 1,
                        double grip = 1) {
        obj_car& c = car(at, topspeed, ax, brake, grip);
        c.Player = 0;
        c.networkcar = 1;
        return c;
    }

    int count_named(std::string_view kind) {
        int n = 0;
        for (Instance* i : hg.world().all_instances())
            if (i->alive() && i->kind_name() == kind) ++n;
        return n;
    }

    HeadlessGame hg;
    RaceTrack track{hg};
};

}  // namespace sr::test
