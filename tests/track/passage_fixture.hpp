#pragma once
// Track layouts for the passage and look-ahead tests, built from a piece kind whose rows the test
// sets directly. Every point tells where it came from: x is its index in the row, y names the
// lane, the piece number and the row (tag()).
#include <array>
#include <string_view>

#include "support/headless_game.hpp"
#include "track/lookahead.hpp"
#include "track/obj_bitar.hpp"
#include "track/track_constants.hpp"

namespace sr::test {

class test_piece : public Kind<test_piece, obj_bitar> {
  public:
    static constexpr std::string_view kName = "test_piece";

  protected:
    void build_rows() override {}
};

using RowCounts = std::array<int, SPAR_ROWS>;
inline constexpr RowCounts kStraight100 = {100, 100, 0, 0, 0, 0};

class PassageTrack {
  public:
    explicit PassageTrack(HeadlessGame& hg) : hg_(hg) {}

    static double tag(int lane, int k, int row) { return lane * 10000 + k * 10 + row; }

    // Appends a piece of kind code `index` to a lane, with rows of the given point counts; its
    // `nbr` is its number in the lane.
    test_piece& add(int lane, int index, const RowCounts& counts, double x = 0, double y = 0,
                    double grad = 0, const char* way = "r") {
        auto& g = hg_.g();
        const int k = g.lane_bitar[static_cast<std::size_t>(lane)];
        test_piece& p = hg_.world().create<test_piece>(x, y);
        p.index = index;
        p.grad = grad;
        p.way = way;
        p.nbr = k;
        for (int row = 0; row < SPAR_ROWS; ++row) {
            auto r = static_cast<std::size_t>(row);
            p.ptx[r].clear();
            p.pty[r].clear();
            for (int i = 0; i < counts[r]; ++i) {
                p.ptx[r].push_back(i);
                p.pty[r].push_back(tag(lane, k, row));
            }
        }
        g.bi_set(lane, k, p.id());
        g.lane_bitar[static_cast<std::size_t>(lane)] = k + 1;
        if (g.nr_of_lanes < lane + 1) g.nr_of_lanes = lane + 1;
        return p;
    }
    // Appends `n` straights of 100 points.
    void add_straights(int lane, int n) {
        for (int i = 0; i < n; ++i) add(lane, PIECE_RAK1, kStraight100);
    }

    WalkEnd walk(int bana, int bit, int spar, double ps_movd, double d) const {
        return walk_track(hg_.game(), CarTrackPlace{bana, bit, spar, ps_movd}, d);
    }

  private:
    HeadlessGame& hg_;
};

// The walk ended on point i of row `spar` of piece `bit` of lane `bana`, and the point is that one.
inline ::testing::AssertionResult ends_at(const WalkEnd& e, int bana, int bit, int spar, int i) {
    if (!e.found) return ::testing::AssertionFailure() << "the walk found no point";
    if (e.bana != bana || e.bit != bit || e.spar != spar || e.x != i ||
        e.y != PassageTrack::tag(bana, bit, spar))
        return ::testing::AssertionFailure()
               << "ended at lane " << e.bana << " piece " << e.bit << " row " << e.spar
               << " point (" << e.x << ", " << e.y << "), expected lane " << bana << " piece "
               << bit << " row " << spar << " point " << i;
    return ::testing::AssertionSuccess();
}

}  // namespace sr::test
