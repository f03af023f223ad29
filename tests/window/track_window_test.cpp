// The track in the window: a closed two-lane circuit of the game's own pieces, laid the way the
// editor lays them, with a crossover, a junction pair, kerbs, guard rails and scenery, drawn in
// the play room by the real renderer. The screenshot lands in screenshots/track.png.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/placement.hpp"
#include "engine/real.hpp"
#include "engine/world.hpp"
#include "game/game_constants.hpp"
#include "game/rooms.hpp"
#include "platform/assets.hpp"
#include "platform/sfml/sfml_platform.hpp"
#include "platform/sfml/sfml_renderer.hpp"
#include "top/game.hpp"
#include "track/obj_bitar.hpp"
#include "window/window_game.hpp"
#include "window/window_support.hpp"

namespace sr {
namespace {

// The two lanes of the circuit, piece by piece: lane 1 lies 64 px right of lane 0 and runs on
// the inside of the (right-hand) turns, so its turns are one size smaller.
struct Lay {
    const char* kind0;
    const char* kind1;
    int kerbs0, kerbs1;  // kerb setting of each lane's piece (lane 0 outside left, lane 1 inside)
};
constexpr Lay kCircuit[] = {
    {"obj_grid1", "obj_grid1", 0, 0},     {"obj_switch1", "obj_rak3", 1, 2},
    {"obj_switch2", "obj_switch2", 1, 2}, {"obj_turn3", "obj_turn2", 0, 1},
    {"obj_rak1", "obj_rak1", 1, 2},       {"obj_turn3", "obj_turn2", 0, 1},
    {"obj_rak2", "obj_rak2", 1, 2},       {"obj_turn3", "obj_turn2", 0, 1},
    {"obj_rak1", "obj_rak1", 1, 2},       {"obj_turn3", "obj_turn2", 0, 1},
    {"obj_rak5", "obj_rak5", 1, 2},       {"obj_rak5", "obj_rak5", 1, 2},
    {"obj_turn3", "obj_turn2", 0, 1},     {"obj_rak1", "obj_rak1", 1, 2},
    {"obj_turn3", "obj_turn2", 0, 1},     {"obj_rak2", "obj_rak2", 1, 2},
    {"obj_turn3", "obj_turn2", 0, 1},     {"obj_rak1", "obj_rak1", 1, 2},
    {"obj_turn3", "obj_turn2", 0, 1},
};

struct Scenery {
    const char* kind;
    double x, y, angle;
    int frame;
};
constexpr Scenery kScenery[] = {
    {"obj_tree1", 1150, 900, 0, 0},     {"obj_tree3", 1260, 960, 0, 2},
    {"obj_tree4", 1420, 900, 0, 3},     {"obj_tree5", 1600, 980, 0, 4},
    {"obj_tree2", 1900, 920, 0, 1},     {"obj_tree6", 800, 460, 0, 5},
    {"obj_tyrewall", 1960, 700, 0, 10}, {"obj_tyrewall", 1960, 820, 0, 2},
    {"obj_staket", 1300, 480, 0, 0},    {"obj_staket", 1396, 480, 0, 0},
    {"obj_reklam3", 1750, 470, 0, 2},   {"obj_reklam9", 1700, 800, 0, 8},
    {"obj_150", 2080, 520, 0, 2},       {"obj_100", 2160, 520, 0, 1},
    {"obj_50", 2240, 520, 0, 0},        {"obj_mark2", 1300, 1060, 0, 1},
};

constexpr double kStartX = 1000, kStartY = 600;

int code_of(const std::string& kind) {
    const std::pair<const char*, int> codes[] = {
        {"obj_grid1", PIECE_GRID1}, {"obj_switch1", PIECE_SWITCH1}, {"obj_switch2", PIECE_SWITCH2},
        {"obj_rak1", PIECE_RAK1},   {"obj_rak2", PIECE_RAK2},       {"obj_rak3", PIECE_RAK3},
        {"obj_rak5", PIECE_RAK5},   {"obj_turn2", PIECE_TURN2},     {"obj_turn3", PIECE_TURN3},
    };
    for (const auto& [name, code] : codes)
        if (kind == name) return code;
    return PIECE_NONE;
}

class TrackWindowTest : public test::WindowTest {
  protected:
    void SetUp() override {
        test::WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(open_window());
    }

    // Lays the circuit as a track reader does: each piece created, then given its place, pose
    // and fields in the same step.
    void lay_circuit(Game& game) {
        game.g.Loading = 1;
        game.g.nr_of_lanes = 2;
        double x[2] = {kStartX, kStartX}, y[2] = {kStartY, kStartY + LANE_SPACING};
        double dir[2] = {0, 0};
        int k = 0;
        for (const Lay& step : kCircuit) {
            for (int lane = 0; lane < 2; ++lane) {
                const std::string kind = lane == 0 ? step.kind0 : step.kind1;
                const std::string way = kind == "obj_switch2" && lane == 1 ? "l" : "r";
                const PiecePlacement at =
                    piece_placement(code_of(kind), way, dir[lane], x[lane], y[lane]);
                ASSERT_TRUE(at.placed) << kind;
                Instance* inst = game.world().create_by_name(kind, 0, 0);
                ASSERT_NE(inst, nullptr) << kind;
                auto* p = dynamic_cast<obj_bitar*>(inst);
                ASSERT_NE(p, nullptr) << kind;
                p->x = at.x;
                p->y = at.y;
                p->image_angle = at.image_angle;
                p->image_xscale = at.image_xscale;
                p->image_yscale = at.image_yscale;
                p->image_index = at.image_index;
                p->way = way;
                p->grad = dir[lane];
                p->t_dir = at.t_dir;
                p->temp_x = at.temp_x;
                p->temp_y = at.temp_y;
                p->nbr = k;
                // Rails on the outer lane's turns, kerbs as the table says.
                p->ril = is_turn_code(code_of(kind)) && lane == 0 ? 1 : 0;
                p->antal_kerbs = lane == 0 ? step.kerbs0 : step.kerbs1;
                game.g.bi_set(lane, k, p->id());
                x[lane] = at.x + at.temp_x;
                y[lane] = at.y + at.temp_y;
                dir[lane] = at.t_dir;
            }
            ++k;
        }
        game.g.lane_bitar[0] = game.g.lane_bitar[1] = k;
        for (const Scenery& s : kScenery) {
            Instance* inst = game.world().create_by_name(s.kind, 0, 0);
            ASSERT_NE(inst, nullptr) << s.kind;
            inst->x = s.x;
            inst->y = s.y;
            inst->image_angle = s.angle;
            inst->image_index = s.frame;
        }
        game.g.Loading = 0;
    }
};

// Mean colour of a small square of the frame around a world point, for a view that shows the
// world from (vx, vy) at half size.
test::Rgba mean_at(const Image& img, double wx, double wy, double vx, double vy) {
    const int sx = static_cast<int>(std::floor((wx - vx) / 2)),
              sy = static_cast<int>(std::floor((wy - vy) / 2));
    int r = 0, g = 0, b = 0, n = 0;
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const test::Rgba p = test::pixel(img, sx + i, sy + j);
            r += p.r, g += p.g, b += p.b, ++n;
        }
    return {r / n, g / n, b / n, 255};
}

TEST_F(TrackWindowTest, TwoLaneCircuitLooksLikeASlotTrack) {
    Game game(*platform_, assets_);
    game.start_game();
    game.world().goto_room(ROOM_PLAY);
    game.step();
    ASSERT_EQ(game.world().room().name, ROOM_PLAY);
    game.g.graphic_level = GRAPHICS_HIGH;
    game.g.kerb_colour = 0;
    game.g.rail_colour = 0;
    lay_circuit(game);
    game.world().ground() = "bg_race0";
    // The view shows the circuit at half size.
    const double vx = 720, vy = 360;
    View& view = game.view();
    view.follow = 0;
    view.x = vx;
    view.y = vy;
    view.w = 1600;
    view.h = 960;
    for (int i = 0; i < 4; ++i) game.step();
    view.x = vx;
    view.y = vy;
    game.step();

    // Every piece built its rows and the trackside objects stand.
    int pieces = 0;
    for (const obj_bitar& p : game.world().each<obj_bitar>()) {
        EXPECT_EQ(p.draw_ready, 1);
        ++pieces;
    }
    EXPECT_EQ(pieces, 2 * static_cast<int>(std::size(kCircuit)));

    const Image frame = renderer_->frame_image();
    test::save_screenshot(frame, "track.png");
    ASSERT_EQ(frame.width, 800);

    auto dark_grey = [](test::Rgba c) {
        return c.r > 35 && c.r < 90 && std::abs(c.r - c.g) < 12 && std::abs(c.g - c.b) < 14 &&
               c.b < 100;
    };
    // Asphalt on the centre lines of both lanes of the top straight, between their slots.
    EXPECT_TRUE(dark_grey(mean_at(frame, 1500, 600, vx, vy)));
    EXPECT_TRUE(dark_grey(mean_at(frame, 1500, 664, vx, vy)));
    // Ground outside the track is grass.
    const test::Rgba grass = mean_at(frame, 900, 420, vx, vy);
    EXPECT_GT(grass.g, grass.r + 30);
    EXPECT_GT(grass.g, grass.b + 30);
    // The start/finish line: white and ink squares at point 240 of the grid (16 px before its
    // exit, x = 1000 + 256 - 16), so that spot is light on average or dark, but never asphalt.
    int bright = test::bright_pixels(frame, (1240 - 4 - vx) / 2, (568 - vy) / 2,
                                     (1240 + 4 - vx) / 2, (632 - vy) / 2, 180);
    EXPECT_GT(bright, 4);
    // Kerbs: red and white blocks left of lane 0 on the crossover (y = 600 - 37).
    int red = 0;
    for (double wx = 1260; wx < 1440; wx += 4) {
        const test::Rgba c =
            test::pixel(frame, static_cast<int>((wx - vx) / 2), static_cast<int>((563 - vy) / 2));
        if (c.r > 150 && c.g < 90 && c.b < 100) ++red;
    }
    EXPECT_GT(red, 5);
    // The slot grooves of lane 0 (16.5 px either side of its centre line) are dark lines.
    auto dark_pixels = [&](double wx, double wy) {
        int n = 0;
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i) {
                const test::Rgba c = test::pixel(frame, static_cast<int>((wx - vx) / 2) + i,
                                                 static_cast<int>((wy - vy) / 2) + j);
                n += c.r < 40 && c.g < 40 && c.b < 45;
            }
        return n;
    };
    EXPECT_GT(dark_pixels(1500, 600 - 16.5), 0);
    EXPECT_GT(dark_pixels(1500, 600 + 16.5), 0);
    EXPECT_EQ(dark_pixels(1500, 600), 0);
    // The guard rail outside lane 0's first turn (arc centre (1640, 760), radius 160 + 37) is
    // drawn near white.
    const double rx = 1640 + 197 * std::cos(PI * 67.5 / 180),
                 ry = 760 - 197 * std::sin(PI * 67.5 / 180);
    EXPECT_GT(test::bright_pixels(
                  frame, static_cast<int>((rx - vx) / 2) - 2, static_cast<int>((ry - vy) / 2) - 2,
                  static_cast<int>((rx - vx) / 2) + 2, static_cast<int>((ry - vy) / 2) + 2, 200),
              0);
    // A tree crown is green and darker than the grass around it.
    const test::Rgba tree = mean_at(frame, 1150, 900, vx, vy);
    EXPECT_GT(tree.g, tree.r);
    game.end();
}

}  // namespace
}  // namespace sr
