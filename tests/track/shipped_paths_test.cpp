// A car's path round every shipped track, laid with the look-ahead walk one point at a time: in
// both slots of every lane it comes back to the start line without a gap between two points larger
// than the pieces allow, and every crossover and junction leads on without one either.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/closure.hpp"
#include "engine/world.hpp"
#include "game/rooms.hpp"
#include "support/headless_game.hpp"
#include "track/lookahead.hpp"
#include "track/obj_bitar.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/track_names.hpp"

namespace sr::test {
namespace {

// Along a row the points lie about 1 px apart (up to the root of two where they are rounded to
// whole pixels). From one piece to the next the rows meet within a few pixels: about 4 after a
// straight into a tight turn, about 6 on the outer row after a left hairpin. Where a lap closes the
// last point of a lane lies less than CLOSE_TOLERANCE from its first one on each axis.
constexpr double kAlongRow = 1.5;
constexpr double kPieceToPiece = 6.5;

struct Step {
    double x, y;
    int bana, bit, spar;
};

class ShippedPathsTest : public HeadlessGameTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(hg.start_in_play_room());
    }

    bool read(std::string_view folder, std::string_view name) {
        if (!scr_read_track(hg.game(), folder, name)) return false;
        hg.run(1);  // the pieces build their rows
        return true;
    }

    const obj_bitar* piece(int lane, int k) {
        return hg.world().get<obj_bitar>(hg.g().bi_at(lane, k));
    }
    int points(int lane, int k, int row) {
        const obj_bitar* p = piece(lane, k);
        return p ? p->row_count(row) : 0;
    }

    // Walks `n` points on from `start`, one at a time, carrying the place from step to step.
    std::vector<Step> walk(CarTrackPlace place, int n) {
        std::vector<Step> out;
        for (int i = 0; i <= n; ++i) {
            const WalkEnd e = walk_track(hg.game(), place, i == 0 ? 0 : 1);
            if (!e.found) break;
            // The walk leaves the index along the row it ended on: one on, less the rows passed.
            if (i > 0) {
                if (e.bana == place.bana && e.bit == place.bit && e.spar == place.spar)
                    place.ps_movd += 1;
                else
                    place.ps_movd = place.ps_movd + 1 - points(place.bana, place.bit, place.spar);
                place.bana = e.bana;
                place.bit = e.bit;
                place.spar = e.spar;
            }
            out.push_back({e.x, e.y, e.bana, e.bit, e.spar});
        }
        return out;
    }

    // Every gap between two steps of the walk within its bound; `wrap_ok` for the lap's close.
    void check_gaps(const std::vector<Step>& steps, const std::string& what) {
        for (std::size_t i = 1; i < steps.size(); ++i) {
            const Step& a = steps[i - 1];
            const Step& b = steps[i];
            const double gap = std::hypot(b.x - a.x, b.y - a.y);
            const bool same_piece = a.bana == b.bana && a.bit == b.bit && a.spar == b.spar;
            const bool wraps = a.bana == b.bana && b.bit == 0 && a.bit != 0;
            if (same_piece) {
                EXPECT_LE(gap, kAlongRow) << what << " along piece " << a.bit << " row " << a.spar;
            } else if (wraps) {
                EXPECT_LT(std::fabs(b.x - a.x), CLOSE_TOLERANCE) << what << " at the lap's close";
                EXPECT_LT(std::fabs(b.y - a.y), CLOSE_TOLERANCE) << what << " at the lap's close";
            } else {
                EXPECT_LE(gap, kPieceToPiece)
                    << what << " from piece " << a.bit << " row " << a.spar << " to piece " << b.bit
                    << " row " << b.spar << " of lane " << b.bana;
            }
        }
    }

    // Both slots of every lane: a whole lap and on to the start line again.
    void check_laps(const std::string& name) {
        const Globals& g = hg.g();
        for (int lane = 0; lane < g.nr_of_lanes; ++lane)
            for (int row : {SPAR_LEFT, SPAR_RIGHT}) {
                int lap = 0;
                for (int k = 0; k < g.lane_bitar[static_cast<std::size_t>(lane)]; ++k)
                    lap += points(lane, k, row);
                ASSERT_GT(lap, 0);
                const int line = static_cast<int>(START_LINE_POS);
                const std::vector<Step> steps = walk({lane, 0, row, 0}, lap + line);
                const std::string what =
                    name + " lane " + std::to_string(lane) + " row " + std::to_string(row);
                ASSERT_EQ(static_cast<int>(steps.size()), lap + line + 1) << what;
                // It stayed in its lane and slot, and stands on the start line again.
                for (const Step& s : steps) {
                    ASSERT_EQ(s.bana, lane) << what;
                    ASSERT_EQ(s.spar, row) << what;
                }
                EXPECT_EQ(steps.back().bit, 0) << what;
                const obj_bitar* start = piece(lane, 0);
                EXPECT_EQ(steps.back().x, start->ptx[static_cast<std::size_t>(row)][line]) << what;
                EXPECT_EQ(steps.back().y, start->pty[static_cast<std::size_t>(row)][line]) << what;
                check_gaps(steps, what);
            }
    }

    // From the crossing rows of every crossover and the leaving rows of every junction into the
    // pieces after them; a junction lands on the neighbouring lane.
    void check_changes(const std::string& name) {
        const Globals& g = hg.g();
        for (int lane = 0; lane < g.nr_of_lanes; ++lane)
            for (int k = 0; k < g.lane_bitar[static_cast<std::size_t>(lane)]; ++k) {
                const obj_bitar* p = piece(lane, k);
                ASSERT_NE(p, nullptr);
                for (int row : {SPAR_TO_RIGHT, SPAR_TO_LEFT, SPAR_OUT_RIGHT, SPAR_OUT_LEFT}) {
                    const bool leaving = row == SPAR_OUT_RIGHT || row == SPAR_OUT_LEFT;
                    if (p->row_count(row) == 0 || (leaving && p->index == PIECE_SWITCH1)) continue;
                    if (!leaving && p->index != PIECE_SWITCH1) continue;
                    const std::string what = name + " lane " + std::to_string(lane) + " piece " +
                                             std::to_string(k) + " row " + std::to_string(row);
                    const std::vector<Step> steps = walk({lane, k, row, 0}, 600);
                    check_gaps(steps, what);
                    const int to = leaving ? lane + (row == SPAR_OUT_RIGHT ? 1 : -1) : lane;
                    EXPECT_EQ(steps.back().bana, to) << what;
                    EXPECT_LE(steps.back().spar, SPAR_RIGHT) << what << " ends in a slot";
                }
            }
    }
};

TEST_F(ShippedPathsTest, EveryLaneOfEveryShippedTrackIsOneUnbrokenPath) {
    for (const ShippedTrackName& t : shipped_track_names()) {
        SCOPED_TRACE(std::string(t.file));
        ASSERT_TRUE(read(INCLUDED_FOLDER, t.file));
        check_laps(std::string(t.file));
        check_changes(std::string(t.file));
    }
}

TEST_F(ShippedPathsTest, ExampleTrackIsOneUnbrokenPath) {
    ASSERT_TRUE(read(TRACKS_FOLDER, "bubble"));
    check_laps("bubble");
}

}  // namespace
}  // namespace sr::test
