// Laying pieces into the track model: the fields a laid piece receives, the start grid, and the
// commands that lay nothing.
#include <gtest/gtest.h>

#include "editor/track_builder.hpp"
#include "engine/world.hpp"
#include "track/obj_bitar.hpp"

namespace sr::test {
namespace {

using LayPieceTest = TrackBuilderTest;

TEST_F(LayPieceTest, LaidPieceCarriesItsHeadingsOffsetAndNumber) {
    lay({"rak2 switch2:r turn1:l rakN", "rak2 switch2:l"}, 1536, 1024, 0);
    const obj_bitar& grid = *piece(0, 0);
    EXPECT_EQ(grid.index, PIECE_GRID1);
    EXPECT_EQ(grid.x, 1536);
    EXPECT_EQ(grid.image_angle, 0);
    const obj_bitar& grid1 = *piece(1, 0);
    EXPECT_EQ(grid1.y, 1088);  // lane 1 one spacing to the right of heading 0
    EXPECT_EQ(grid1.nbr, 0);

    const obj_bitar& junction = *piece(0, 2);
    EXPECT_EQ(junction.index, PIECE_SWITCH2);
    EXPECT_EQ(junction.nbr, 2);
    EXPECT_EQ(junction.x, 1536 + 128 + 192);
    EXPECT_EQ(piece(1, 2)->image_yscale, -1);  // side "l" is the mirrored picture

    const obj_bitar& hairpin = *piece(0, 3);
    EXPECT_EQ(hairpin.way, "l");
    EXPECT_EQ(hairpin.t_dir, 180);
    EXPECT_EQ(hairpin.image_angle, 180);
    EXPECT_EQ(hairpin.temp_x, -64);
    EXPECT_EQ(hairpin.temp_y, -32);
    // The hairpin reads its heading from its rotation when it builds its rows.
    EXPECT_EQ(hairpin.grad, 180);
    // After the hairpin the lane runs back one spacing up: heading 180 at (1856, 960).
    EXPECT_NEAR(ends[0].x, 1856, 1e-9);
    EXPECT_NEAR(ends[0].y, 960, 1e-9);
    EXPECT_EQ(ends[0].dir, 180);
    // The filler was laid with no length: it has no points, but it stands in the model.
    const obj_bitar& filler = *piece(0, 4);
    EXPECT_EQ(filler.index, PIECE_RAKN);
    EXPECT_EQ(filler.row_count(SPAR_LEFT), 0);
}

TEST_F(LayPieceTest, FillerTakesItsLengthAndBuildsThatManyPoints) {
    g().Loading = 1;
    const OpenEnd from{1000, 810, 90, 0, 0};
    const FillerRest f = filler_rest(from.dir, from.x, from.y, 0, 0, 0);
    ASSERT_TRUE(f.place);
    const LaidPiece laid = lay_piece(game(), 0, 1, PIECE_RAKN, "r", from, f.xrest, f.yrest);
    g().Loading = 0;
    ASSERT_NE(laid.piece, nullptr);
    EXPECT_EQ(laid.piece->ylength, 10);
    EXPECT_EQ(laid.end.y, 800);
    hg.run(1);
    EXPECT_EQ(laid.piece->row_count(SPAR_LEFT), 10);
    EXPECT_EQ(laid.piece->image_index, 10);
}

TEST_F(LayPieceTest, FillerAfterADiagonalLandsOnTheGridAndKeepsItsPoints) {
    // A one-unit diagonal leaves the open end 45.25 px along x: the filler of 18.745 px brings it
    // to the next grid line and stores the 19 points it builds.
    g().Loading = 1;
    const PiecePlacement diag = piece_placement(PIECE_RAK1, "r", 45, 1024, 800);
    const OpenEnd from{diag.x, diag.y, 0, 0, 0};
    const FillerRest f = filler_rest(0, from.x, from.y, 0, 0, 0);
    ASSERT_TRUE(f.place);
    const LaidPiece laid = lay_piece(game(), 0, 1, PIECE_RAKN, "r", from, f.xrest, f.yrest);
    g().Loading = 0;
    ASSERT_NE(laid.piece, nullptr);
    EXPECT_NEAR(laid.end.x, 1088, 1e-9);
    EXPECT_EQ(laid.piece->xlength, 19);
    hg.run(1);
    EXPECT_EQ(laid.piece->row_count(SPAR_LEFT), 19);
}

TEST_F(LayPieceTest, NothingIsLaidWithoutAPlacement) {
    const OpenEnd diagonal{1000, 800, 45, 0, 0};
    EXPECT_EQ(lay_piece(game(), 0, 1, PIECE_RAKN, "r", diagonal, 20, 20).piece, nullptr);
    EXPECT_EQ(lay_piece(game(), 0, 1, PIECE_NONE, "r", diagonal).piece, nullptr);
    EXPECT_EQ(lay_piece(game(), 0, 1, 12, "r", diagonal).piece, nullptr);
    EXPECT_EQ(lay_piece(game(), MAX_LANES, 1, PIECE_RAK1, "r", diagonal).piece, nullptr);
    EXPECT_EQ(g().bi_at(0, 1), 0u);
    EXPECT_EQ(game().world().count<obj_bitar>(), 0u);
}

}  // namespace
}  // namespace sr::test
