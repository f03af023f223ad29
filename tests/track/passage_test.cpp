// The passage rules at a piece's end and the search for a junction's partner.
#include <gtest/gtest.h>

#include <vector>

#include "track/partner.hpp"
#include "track/passage.hpp"
#include "track/passage_fixture.hpp"

namespace sr::test {
namespace {

constexpr RowCounts kSwitchRows = {192, 192, 96, 96, 96, 96};
constexpr double kDiag = 45.25483399593904;  // LANE_SPACING on each axis across a diagonal

struct PassageCase {
    int kind;
    int row;
    int next_row, next_lane, next_bit;
};

// The piece being left is piece 3 of lane 1, at (1000, 1000) heading 0; beside it lie pieces of
// the same kind, number 5 in lane 0 (to the left, 64 px up) and number 7 in lane 2 (to the right).
class PassageRules : public ::testing::TestWithParam<PassageCase> {};

TEST_P(PassageRules, NextRowLaneAndPiece) {
    const PassageCase c = GetParam();
    HeadlessGame hg;
    PassageTrack t(hg);
    t.add_straights(0, 5);
    t.add(0, c.kind, kSwitchRows, 1000, 1000 - LANE_SPACING);
    t.add_straights(1, 3);
    t.add(1, c.kind, kSwitchRows, 1000, 1000);
    t.add_straights(2, 7);
    t.add(2, c.kind, kSwitchRows, 1000, 1000 + LANE_SPACING);

    const Passage p = scr_passage(hg.game(), c.row, 1, 3);
    EXPECT_EQ(p.spar, c.next_row);
    EXPECT_EQ(p.bana, c.next_lane);
    EXPECT_EQ(p.bit, c.next_bit);
    // The three single rules give the same answers on the same old values.
    EXPECT_EQ(scr_sparvaxel(hg.game(), c.row, 1, 3), c.next_row);
    EXPECT_EQ(scr_sparvaxel2(hg.game(), c.row, 1, 3), c.next_lane);
    EXPECT_EQ(scr_sparvaxel3(hg.game(), c.row, 1, 3), c.next_bit);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PassageRules,
    ::testing::Values(
        // Junctions: leaving rows go one lane over, onto the partner's number and arrival row.
        PassageCase{PIECE_SWITCH2, SPAR_OUT_LEFT, SPAR_TO_RIGHT, 0, 5},
        PassageCase{PIECE_SWITCH2, SPAR_OUT_RIGHT, SPAR_TO_LEFT, 2, 7},
        PassageCase{PIECE_SWITCH3, SPAR_OUT_LEFT, SPAR_TO_RIGHT, 0, 5},
        PassageCase{PIECE_SWITCH3, SPAR_OUT_RIGHT, SPAR_TO_LEFT, 2, 7},
        // Crossing and arrival rows end in a slot of the same lane.
        PassageCase{PIECE_SWITCH1, SPAR_TO_RIGHT, SPAR_RIGHT, 1, 4},
        PassageCase{PIECE_SWITCH1, SPAR_TO_LEFT, SPAR_LEFT, 1, 4},
        PassageCase{PIECE_SWITCH2, SPAR_TO_RIGHT, SPAR_RIGHT, 1, 4},
        PassageCase{PIECE_SWITCH2, SPAR_TO_LEFT, SPAR_LEFT, 1, 4},
        PassageCase{PIECE_SWITCH3, SPAR_TO_RIGHT, SPAR_RIGHT, 1, 4},
        PassageCase{PIECE_SWITCH3, SPAR_TO_LEFT, SPAR_LEFT, 1, 4},
        // Everything else keeps its row and goes on to the next piece of the lane.
        PassageCase{PIECE_SWITCH1, SPAR_LEFT, SPAR_LEFT, 1, 4},
        PassageCase{PIECE_SWITCH1, SPAR_OUT_LEFT, SPAR_OUT_LEFT, 1, 4},
        PassageCase{PIECE_SWITCH1, SPAR_OUT_RIGHT, SPAR_OUT_RIGHT, 1, 4},
        PassageCase{PIECE_SWITCH2, SPAR_RIGHT, SPAR_RIGHT, 1, 4},
        PassageCase{PIECE_RAK3, SPAR_TO_RIGHT, SPAR_TO_RIGHT, 1, 4},
        PassageCase{PIECE_RAK3, SPAR_OUT_RIGHT, SPAR_OUT_RIGHT, 1, 4},
        PassageCase{PIECE_TURN2, SPAR_RIGHT, SPAR_RIGHT, 1, 4},
        PassageCase{PIECE_GRID1, SPAR_LEFT, SPAR_LEFT, 1, 4}));

TEST(PassageRules, PlacesNamingNoPieceGoOnAsAPlainPiece) {
    HeadlessGame hg;
    PassageTrack t(hg);
    t.add(0, PIECE_SWITCH3, kSwitchRows);
    t.add(0, PIECE_SWITCH3, kSwitchRows);
    hg.g().bi_set(0, 1, 0);
    for (int bit : {1, 2, -3}) {  // an empty entry, past the count, before the lane
        const Passage p = scr_passage(hg.game(), SPAR_OUT_LEFT, 0, bit);
        EXPECT_EQ(p.spar, SPAR_OUT_LEFT);
        EXPECT_EQ(p.bana, 0);
        EXPECT_EQ(p.bit, bit + 1);
    }
}

TEST(PassageRules, JunctionWithoutPartnerKeepsItsNumberInTheNeighbourLane) {
    HeadlessGame hg;
    PassageTrack t(hg);
    // Beside the one-sided junction lies a two-sided one, which is no partner of it.
    t.add_straights(0, 2);
    t.add(0, PIECE_SWITCH2, kSwitchRows, 500, 300);
    t.add_straights(1, 6);
    t.add(1, PIECE_SWITCH3, kSwitchRows, 500, 300 + LANE_SPACING);
    const Passage p = scr_passage(hg.game(), SPAR_OUT_RIGHT, 0, 2);
    EXPECT_EQ(p.bana, 1);
    EXPECT_EQ(p.bit, 2);
    EXPECT_EQ(p.spar, SPAR_TO_LEFT);
}

// ---- the partner search ----

struct PartnerCase {
    double grad;
    JunctionSide side;
    double dx, dy;  // the candidate's origin from the junction's origin
    bool found;
};

class PartnerSearch : public ::testing::TestWithParam<PartnerCase> {};

TEST_P(PartnerSearch, WithinTheToleranceOnBothAxesBoundsIncluded) {
    const PartnerCase c = GetParam();
    HeadlessGame hg;
    PassageTrack t(hg);
    test_piece& junction = t.add(1, PIECE_SWITCH2, kSwitchRows, 1000, 1000, c.grad);
    test_piece& other = t.add(2, PIECE_SWITCH2, kSwitchRows, 1000 + c.dx, 1000 + c.dy, c.grad);
    const obj_bitar* partner = find_partner(hg.world(), junction, c.side);
    EXPECT_EQ(partner, c.found ? &other : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PartnerSearch,
    ::testing::Values(PartnerCase{0, JunctionSide::Left, 0, -64, true},
                      PartnerCase{0, JunctionSide::Right, 0, 64, true},
                      PartnerCase{0, JunctionSide::Right, 0, -64, false},
                      PartnerCase{0, JunctionSide::Right, 8, 72, true},
                      PartnerCase{0, JunctionSide::Right, -8, 56, true},
                      PartnerCase{0, JunctionSide::Right, 8.01, 64, false},
                      PartnerCase{0, JunctionSide::Right, 0, 72.01, false},
                      PartnerCase{0, JunctionSide::Right, 0, 55.99, false},
                      PartnerCase{90, JunctionSide::Left, -64, 0, true},
                      PartnerCase{180, JunctionSide::Left, 0, 64, true},
                      PartnerCase{270, JunctionSide::Right, -64, 0, true},
                      PartnerCase{45, JunctionSide::Right, kDiag, kDiag, true},
                      PartnerCase{45, JunctionSide::Left, -kDiag, -kDiag, true},
                      PartnerCase{45, JunctionSide::Right, kDiag + 8, kDiag - 8, true},
                      PartnerCase{45, JunctionSide::Right, kDiag + 8.01, kDiag, false},
                      PartnerCase{135, JunctionSide::Left, -kDiag, kDiag, true},
                      PartnerCase{225, JunctionSide::Left, kDiag, kDiag, true},
                      PartnerCase{315, JunctionSide::Right, -kDiag, kDiag, true},
                      PartnerCase{315, JunctionSide::Right, -kDiag, kDiag - 8.01, false}));

TEST(PartnerSearchRules, SameKindOnlyAndTheLastOneExaminedWins) {
    HeadlessGame hg;
    PassageTrack t(hg);
    test_piece& junction = t.add(0, PIECE_SWITCH3, kSwitchRows, 1000, 1000);
    t.add(1, PIECE_SWITCH2, kSwitchRows, 1000, 1064);  // other kind: no partner
    EXPECT_EQ(find_partner(hg.world(), junction, JunctionSide::Right), nullptr);
    t.add(1, PIECE_SWITCH3, kSwitchRows, 1002, 1063);
    test_piece& last = t.add(1, PIECE_SWITCH3, kSwitchRows, 999, 1066);
    EXPECT_EQ(find_partner(hg.world(), junction, JunctionSide::Right), &last);
    EXPECT_EQ(scr_sparvaxel3(hg.game(), SPAR_OUT_RIGHT, 0, 0), last.nbr);
    hg.world().destroy(last);
    EXPECT_EQ(scr_sparvaxel3(hg.game(), SPAR_OUT_RIGHT, 0, 0), 1);
}

TEST(PartnerSearchRules, AJunctionIsNeverItsOwnPartner) {
    HeadlessGame hg;
    PassageTrack t(hg);
    // A heading that is not one of the eight puts the searched point on the piece's own origin.
    test_piece& junction = t.add(0, PIECE_SWITCH3, kSwitchRows, 1000, 1000, 30);
    EXPECT_EQ(find_partner(hg.world(), junction, JunctionSide::Left), nullptr);
}

}  // namespace
}  // namespace sr::test
