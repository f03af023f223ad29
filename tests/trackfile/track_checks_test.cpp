// A track only counts as raceable when a car leaving each junction arrives on a junction beside
// it that faces back.
#include "trackfile/track_checks.hpp"

#include <vector>

#include "track/headings.hpp"
#include "track_file_fixture.hpp"

namespace sr::test::trackfile {
namespace {

class JunctionsTest : public TrackFileTest {
  protected:
    // Lanes side by side from (x, y) with heading dir: lane n starts n lane spacings to the right.
    LaneLayer lane(int n, double dir = 0) {
        g().nr_of_lanes = std::max(g().nr_of_lanes, n + 1);
        const double d = -LANE_SPACING * n;
        return LaneLayer(game(), n, 2000 + scr_dirx(d, dir), 1500 + scr_diry(d, dir), dir);
    }
    void SetUp() override { g().nr_of_lanes = 1; }

    // Takes every piece away and empties the lanes.
    void clear_track() {
        for (obj_bitar* p : world().each<obj_bitar>().list()) world().destroy(*p);
        g().clear_track_model();
    }
    // A piece and its side.
    struct Laid {
        int code;
        const char* way = "r";
    };
    // Lanes 0, 1, ... side by side at heading dir, each its start piece and then its pieces (the
    // lanes' start pieces first, then each lane's pieces in turn).
    void lay_lanes(const std::vector<std::vector<Laid>>& lanes, double dir) {
        std::vector<LaneLayer> layers;
        for (int n = 0; n < static_cast<int>(lanes.size()); ++n) layers.push_back(lane(n, dir));
        for (std::size_t n = 0; n < lanes.size(); ++n)
            for (const Laid& p : lanes[n]) layers[n].lay(p.code, p.way);
    }
};

TEST_F(JunctionsTest, NoJunctionsArePaired) {
    LaneLayer l0 = lane(0);
    l0.lay(PIECE_RAK3);
    l0.lay(PIECE_SWITCH1);
    EXPECT_TRUE(junctions_paired(game()));
}

TEST_F(JunctionsTest, OneSidedJunctionsFacingEachOther) {
    LaneLayer l0 = lane(0), l1 = lane(1);
    l0.lay(PIECE_RAK1);
    obj_bitar& j0 = l0.lay(PIECE_SWITCH2, "r");
    l1.lay(PIECE_RAK1);
    obj_bitar& j1 = l1.lay(PIECE_SWITCH2, "l");
    EXPECT_TRUE(junctions_paired(game()));

    j1.way = "r";  // faces away: a car from lane 0 would arrive on a row it lacks
    EXPECT_FALSE(junctions_paired(game()));
    j1.way = "l";
    j1.nbr = 1;  // its number names another piece of lane 1
    EXPECT_FALSE(junctions_paired(game()));
    j1.nbr = 2;
    j0.x += PARTNER_TOLERANCE + 0.5;  // too far along the lane to be found
    EXPECT_FALSE(junctions_paired(game()));
    j0.x -= 1;
    EXPECT_TRUE(junctions_paired(game()));
}

TEST_F(JunctionsTest, APartnerOfAnotherKindOrOutsideTheModelDoesNotCount) {
    LaneLayer l0 = lane(0), l1 = lane(1);
    l0.lay(PIECE_SWITCH2, "r");
    l1.lay(PIECE_RAK3);
    EXPECT_FALSE(junctions_paired(game()));  // an ordinary piece beside it

    // A junction beside it that no lane lists is no partner.
    auto* loose = dynamic_cast<obj_bitar*>(world().create_by_name("obj_switch2", 0, 0));
    const obj_bitar* listed = world().get<obj_bitar>(g().bi_at(1, 1));
    loose->x = listed->x;
    loose->y = listed->y;
    loose->way = "l";
    loose->nbr = 1;
    EXPECT_FALSE(junctions_paired(game()));
}

TEST_F(JunctionsTest, TwoSidedJunctionNeedsBothPartners) {
    LaneLayer l0 = lane(0), l1 = lane(1), l2 = lane(2);
    l0.lay(PIECE_SWITCH3);
    l1.lay(PIECE_SWITCH3);
    l2.lay(PIECE_SWITCH3);
    EXPECT_FALSE(junctions_paired(game()));  // lane 0's and lane 2's lead out of the track

    clear_track();
    LaneLayer m0 = lane(0), m1 = lane(1), m2 = lane(2), m3 = lane(3);
    m0.lay(PIECE_RAK3);
    m1.lay(PIECE_SWITCH3);
    m2.lay(PIECE_SWITCH3);
    m3.lay(PIECE_RAK3);
    EXPECT_FALSE(junctions_paired(game()));  // lane 1's has none on its left
}

// A car leaving a two-sided junction finds none of its kind beside it and goes on at its own
// number in the lane it turns to: one-sided junctions beside it at that number, facing it, pair.
TEST_F(JunctionsTest, TwoSidedJunctionPairsWithFacingJunctionsAtItsNumber) {
    LaneLayer l0 = lane(0), l1 = lane(1), l2 = lane(2);
    l0.lay(PIECE_RAK3);
    obj_bitar& left = l0.lay(PIECE_SWITCH2, "r");
    l1.lay(PIECE_RAK3);
    l1.lay(PIECE_SWITCH3);
    l2.lay(PIECE_RAK3);
    obj_bitar& right = l2.lay(PIECE_SWITCH2, "l");
    EXPECT_TRUE(junctions_paired(game()));

    right.way = "r";  // faces away: a car from the middle would arrive on a row it lacks
    const auto faults = unpaired_junctions(game());
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].lane, 1);  // the middle one toward the right
    EXPECT_EQ(faults[0].side, JunctionSide::Right);
    EXPECT_EQ(faults[1].lane, 2);  // and lane 2's own, now leading out of the lanes
    right.way = "l";

    // At its number in lane 0 stands a piece that is not beside it.
    const double x = left.x;
    left.x += PARTNER_TOLERANCE + 1;
    EXPECT_FALSE(junctions_paired(game()));
    left.x = x;
    EXPECT_TRUE(junctions_paired(game()));
}

TEST_F(JunctionsTest, DiagonalPairs) {
    struct Case {
        const char* what;
        std::vector<std::vector<Laid>> lanes;
        bool paired;
    };
    const std::vector<Case> cases = {
        {"a two-sided junction between one-sided ones facing it",
         {{{PIECE_RAK2}, {PIECE_SWITCH2, "r"}},
          {{PIECE_RAK2}, {PIECE_SWITCH3}},
          {{PIECE_RAK2}, {PIECE_SWITCH2, "l"}}},
         true},
        // One piece more before lane 0's junction: the middle one's number there names a straight.
        {"one piece more before lane 0's junction",
         {{{PIECE_RAK1}, {PIECE_RAK1}, {PIECE_SWITCH2, "r"}},
          {{PIECE_RAK2}, {PIECE_SWITCH3}},
          {{PIECE_RAK2}, {PIECE_SWITCH2, "l"}}},
         false},
        {"two one-sided junctions facing each other",
         {{{PIECE_RAK2}, {PIECE_SWITCH2, "r"}}, {{PIECE_RAK2}, {PIECE_SWITCH2, "l"}}},
         true},
    };
    for (const double dir : {45.0, 135.0, 225.0, 315.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "heading " << dir << ": " << c.what);
            clear_track();
            lay_lanes(c.lanes, dir);
            EXPECT_EQ(junctions_paired(game()), c.paired);
        }
    }
}

}  // namespace
}  // namespace sr::test::trackfile
