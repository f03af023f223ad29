// The placement probe: its verdict two steps after a piece is laid by hand, the limits of the
// build area (383 rejected, 384 kept, on every side), overlaps with other pieces, and a probe whose
// piece has gone.
#include "track/obj_bitar.hpp"
#include "track/obj_par.hpp"
#include "track/track_constants.hpp"
#include "track/trackside.hpp"
#include "trackside_fixture.hpp"

namespace sr::test::trackside {
namespace {

// A piece that builds no rows; the test gives it a straight's picture: 64 x 34 px with its origin
// at the exit end of the centre line.
class probe_test_piece : public Kind<probe_test_piece, obj_bitar> {
  public:
    static constexpr std::string_view kName = "probe_test_piece";

  protected:
    void build_rows() override {}
};

class ProbeTest : public TracksideTest {
  protected:
    void SetUp() override {
        TracksideTest::SetUp();
        straight_ = solid_sprite(assets(), "test_straight", 64, 34, 64, 17);
    }
    probe_test_piece& lay(double x, double y, double angle = 0) {
        probe_test_piece& p = world().create<probe_test_piece>(x, y);
        p.sprite_index = straight_;
        p.image_angle = angle;
        return p;
    }
    // Lays a piece and runs its set-up and verdict; true when the editor was asked to take it back.
    bool rejected(double x, double y, double angle = 0) {
        g().next_piece = NEXT_PIECE_NONE;
        lay(x, y, angle);
        run(2);
        return g().next_piece == NEXT_PIECE_REMOVE;
    }
    SpriteId straight_ = NO_SPRITE;
};

TEST_F(ProbeTest, TheVerdictComesTwoStepsAfterThePieceIsLaid) {
    open_editor();
    probe_test_piece& p = lay(447, 1500);  // left edge at 383
    EXPECT_EQ(p.doit, 1);
    run(1);
    auto* probe = world().get<obj_par>(p.par);
    ASSERT_NE(probe, nullptr) << "the set-up makes the probe";
    EXPECT_DOUBLE_EQ(probe->x, p.x);
    EXPECT_DOUBLE_EQ(probe->y, p.y);
    EXPECT_EQ(probe->piece, p.id());
    EXPECT_EQ(probe->tabort, 0) << "the area is tested one step after the probe is made";
    EXPECT_EQ(g().next_piece, NEXT_PIECE_NONE);
    const Handle probe_id = p.par;
    run(1);
    EXPECT_EQ(g().next_piece, NEXT_PIECE_REMOVE);
    EXPECT_FALSE(world().alive(probe_id)) << "the verdict ends the probe";
    EXPECT_EQ(world().count<obj_par>(), 0u);
}

TEST_F(ProbeTest, TheBuildAreaEndsAt384And224FromTheRoomsEdges) {
    open_editor();
    const double W = world().room().width, H = world().room().height;
    struct Case {
        const char* what;
        double x, y;
        bool rejected;
    };
    // The piece's box is x - 64 .. x by y - 17 .. y + 17.
    const Case cases[] = {
        {"left edge at 383", 447, 600, true},
        {"left edge at 384", 448, 1000, false},
        {"right edge at width - 384", W - 384, 1400, false},
        {"right edge at width - 383", W - 383, 1800, true},
        {"top edge at 223", 1000, 240, true},
        {"top edge at 224", 1500, 241, false},
        {"bottom edge at height - 224", 2000, H - 224 - 17, false},
        {"bottom edge at height - 223", 2500, H - 223 - 17, true},
    };
    for (const Case& c : cases) EXPECT_EQ(rejected(c.x, c.y), c.rejected) << c.what;
    // A diagonal piece well inside: its turned box stays inside.
    EXPECT_FALSE(rejected(3000, 1500, 45));
    // Heading up (90 degrees) the piece lies below its exit end: its box reaches from y to y + 64.
    EXPECT_TRUE(rejected(3000, 223, 90));
    EXPECT_FALSE(rejected(3400, 224, 90));
}

TEST_F(ProbeTest, APieceOverOtherPiecesIsTakenBackButNeighboursThatOnlyTouchAreNot) {
    lay(2000, 1500);  // already on the track: laid before the editor opened, so never probed
    open_editor();
    EXPECT_TRUE(rejected(2032, 1500)) << "half over the other piece";
    // A piece of the editor's current lane counts too, whatever the lane's newest piece is.
    EXPECT_TRUE(rejected(2000, 1500 + 33)) << "1 px over the parallel piece";
    EXPECT_FALSE(rejected(2000 + 64 * 10, 1500)) << "far away";
    EXPECT_FALSE(rejected(2000, 1500 - 34 - 64)) << "a lane spacing over, only touching";
}

TEST_F(ProbeTest, APieceEndToEndWithTheOneBeforeItStays) {
    lay(2000, 1500);
    open_editor();
    EXPECT_FALSE(rejected(2064, 1500));
    EXPECT_FALSE(rejected(2000, 1534)) << "side by side, edges touching";
}

TEST_F(ProbeTest, TheProbeNeverCountsItsOwnPieceWhicheverLaneIsCurrent) {
    open_editor();
    g().lane = 2;
    g().bi_set(0, 0, 0);
    EXPECT_FALSE(rejected(2000, 1500));
}

TEST_F(ProbeTest, AProbeWhosePieceHasGoneEndsQuietly) {
    probe_test_piece& p = lay(2000, 1500);  // no editor: makes no probe of its own
    run(2);
    EXPECT_EQ(p.doit, 0);
    EXPECT_EQ(world().count<obj_par>(), 0u);
    const Handle probe = make_probe(p);
    ASSERT_NE(world().get<obj_par>(probe), nullptr);
    world().destroy(p);
    run(1);
    EXPECT_FALSE(world().alive(probe));
    EXPECT_EQ(g().next_piece, NEXT_PIECE_NONE);
    EXPECT_FALSE(probe_rejects(world(), probe));
    EXPECT_FALSE(probe_rejects(world(), NO_HANDLE));

    // A piece taken back between its set-up and its verdict takes its probe with it.
    open_editor();
    probe_test_piece& q = lay(2500, 1500);
    run(1);
    const Handle qprobe = q.par;
    ASSERT_TRUE(world().alive(qprobe));
    world().destroy(q);
    run(2);
    EXPECT_FALSE(world().alive(qprobe));
    EXPECT_EQ(g().next_piece, NEXT_PIECE_NONE);
}

TEST_F(ProbeTest, TheProbeTakesThePiecesShapeAndPose) {
    const SpriteId mask = solid_sprite(assets(), "test_mask", 10, 10, 5, 5, 3);
    probe_test_piece& p = lay(2000, 1500, 135);
    p.mask_index = mask;
    p.image_index = 2;
    p.image_xscale = -1;
    p.image_yscale = -1;
    const Handle h = make_probe(p);
    const auto* probe = world().get<obj_par>(h);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(p.par, h);
    EXPECT_EQ(probe->sprite_index, p.sprite_index);
    EXPECT_EQ(probe->mask_index, mask);
    EXPECT_DOUBLE_EQ(probe->image_angle, 135);
    EXPECT_DOUBLE_EQ(probe->image_xscale, -1);
    EXPECT_DOUBLE_EQ(probe->image_yscale, -1);
    EXPECT_DOUBLE_EQ(probe->image_index, 2);
    EXPECT_FALSE(probe->visible);
}

}  // namespace
}  // namespace sr::test::trackside
