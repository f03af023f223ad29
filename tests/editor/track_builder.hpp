#pragma once
// A headless game in the play room and a way to lay whole tracks in it through the placement
// functions, as a track reader makes them (pieces take no editor options, no probes). The pieces
// build their rows in the step after laying.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "editor/placement.hpp"
#include "game/rooms.hpp"
#include "support/headless_game.hpp"
#include "track/obj_bitar.hpp"
#include "trackfile/track_file.hpp"

namespace sr::test {

class TrackBuilderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(hg.start_in_play_room());
    }

    Game& game() { return hg.game(); }
    Globals& g() { return hg.g(); }

    // Lays a start grid at (x, y) heading dir and, after it, each lane's pieces: words such as
    // "rak4", "turn3:r", "switch2:l", "4*turn2:r" ("obj_" is added; the side defaults to "r").
    // Then runs one step so that the rows exist.
    void lay(const std::vector<std::string>& lanes, double x = 1536, double y = 1024,
             double dir = 0) {
        g().nr_of_lanes = static_cast<int>(lanes.size());
        g().Loading = 1;
        lay_start_grid(game(), x, y, dir, "r", g().nr_of_lanes);
        for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
            const TrackPoint p = start_grid_origin(x, y, dir, static_cast<int>(lane));
            OpenEnd end{p.x, p.y, dir, 0, 0};
            int k = 1;
            std::istringstream words(lanes[lane]);
            for (std::string w; words >> w;) {
                int times = 1;
                if (const auto star = w.find('*'); star != std::string::npos) {
                    times = std::stoi(w.substr(0, star));
                    w = w.substr(star + 1);
                }
                std::string side = "r";
                if (const auto colon = w.find(':'); colon != std::string::npos) {
                    side = w.substr(colon + 1);
                    w = w.substr(0, colon);
                }
                const PieceRecordKind* kind = piece_record_kind("obj_" + w);
                EXPECT_NE(kind, nullptr) << w;
                if (!kind) continue;
                for (int i = 0; i < times; ++i) {
                    const LaidPiece laid =
                        lay_piece(game(), static_cast<int>(lane), k, kind->code, side, end);
                    EXPECT_NE(laid.piece, nullptr) << w;
                    if (!laid.piece) continue;
                    end = laid.end;
                    ++k;
                }
            }
            nr[lane] = k;
            g().lane_bitar[lane] = k;
            ends[lane] = end;
        }
        g().Loading = 0;
        hg.run(1);
    }

    obj_bitar* piece(int lane, int k) { return game().world().get<obj_bitar>(g().bi_at(lane, k)); }

    HeadlessGame hg;
    std::array<int, MAX_LANES> nr{};
    std::array<OpenEnd, MAX_LANES> ends{};
};

// A one-lane oval of 256-px straights and right turns of 96 px, closed at its start grid (at
// (1536, 1024) heading 0): its last piece is an extra grid piece.
inline const char* kOval = "rak4 4*turn2 3*rak4 4*turn2 grid2";

}  // namespace sr::test
