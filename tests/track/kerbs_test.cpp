// Kerbs and rails as the pieces make them at set-up: the kerb kind of each piece kind, the sides
// the setting gives, the colour scheme, the single kerb of a turn on its turning side, and the
// turn's guard rail with the turn's pose.
#include <string>

#include "engine/real.hpp"
#include "track/obj_bitar.hpp"
#include "track/obj_kerbs.hpp"
#include "track/obj_rails.hpp"
#include "trackside_fixture.hpp"

namespace sr::test::trackside {
namespace {

// Each test sets the global colour first, then makes a piece and looks up what its set-up created
// through the handles the piece keeps: ost and ost2 for kerbs, temp for a rail.
class KerbTest : public TracksideTest {
  protected:
    // A piece as a track reader makes it (no editor: no probe, the file's settings), set up.
    obj_bitar& piece(std::string_view kind, int kerbs, const char* way = "r", double grad = 0,
                     double angle = 0) {
        Instance* i = world().create_by_name(kind, 2000, 1500);
        EXPECT_NE(i, nullptr) << kind;
        auto& p = static_cast<obj_bitar&>(*i);
        // All settings must be in place before run(1), since set-up happens in that step and reads
        // them to decide which kerbs to make.
        p.antal_kerbs = kerbs;
        p.way = way;
        p.grad = grad;
        p.t_dir = grad;
        p.image_angle = angle;
        run(1);
        return p;
    }
    // A handle that finds nothing gives "(none)", so a missing kerb shows up as a readable
    // mismatch in the comparison.
    std::string kind_of(Handle h) {
        Instance* i = world().find(h);
        return i ? std::string(i->kind_name()) : std::string("(none)");
    }
};

TEST_F(KerbTest, StraightsTakeTheirKerbKindOnTheSidesTheSettingGives) {
    struct Kinds {
        std::string_view piece, kerb;
    };
    const Kinds kinds[] = {
        {"obj_rak1", "obj_kerb1"},    {"obj_rak2", "obj_kerb2"},    {"obj_rak3", "obj_kerb3"},
        {"obj_rak4", "obj_kerb4"},    {"obj_rak5", "obj_kerb5"},    {"obj_switch1", "obj_kerb3"},
        {"obj_switch2", "obj_kerb3"}, {"obj_switch3", "obj_kerb3"}, {"obj_grid2", "obj_kerb4"},
    };
    g().kerb_colour = 2;
    for (const Kinds& k : kinds) {
        SCOPED_TRACE(std::string(k.piece));
        // Heading and image angle are given the same value here, so the kerb's angle of 45 does
        // not tell which of the two it follows; the turn test below separates them.
        obj_bitar& one = piece(k.piece, KERBS_ONE_SIDE, "r", 45, 45);
        EXPECT_EQ(kind_of(one.ost), k.kerb);
        EXPECT_EQ(one.ost2, NO_HANDLE);
        Instance* kerb = world().find(one.ost);
        // The ASSERT leaves the whole test, loop included, before a null kerb could be
        // dereferenced.
        ASSERT_NE(kerb, nullptr);
        EXPECT_DOUBLE_EQ(kerb->x, one.x);
        EXPECT_DOUBLE_EQ(kerb->y, one.y);
        EXPECT_DOUBLE_EQ(kerb->image_angle, 45);
        EXPECT_DOUBLE_EQ(kerb->image_yscale, 1);
        EXPECT_DOUBLE_EQ(kerb->image_index, 2) << "frame = kerb_colour";
        // substr(4) drops "obj_", so "obj_kerb3" expects the sprite "spr_kerb3".
        EXPECT_EQ(sprite_name(kerb->sprite_index), "spr_" + std::string(k.kerb.substr(4)));

        // A single kerb is held in ost whichever side it is on, with ost2 left empty. The side
        // shows only in the sign of image_yscale.
        obj_bitar& other = piece(k.piece, KERBS_OTHER_SIDE, "r", 90, 90);
        EXPECT_EQ(other.ost2, NO_HANDLE);
        Instance* mirrored = world().find(other.ost);
        ASSERT_NE(mirrored, nullptr);
        EXPECT_DOUBLE_EQ(mirrored->image_yscale, -1) << "mirrored to the other side of the lane";
        EXPECT_DOUBLE_EQ(mirrored->image_angle, 90);

        // With both sides set, ost holds the unmirrored kerb and ost2 the mirrored one.
        obj_bitar& both = piece(k.piece, KERBS_BOTH);
        ASSERT_NE(world().find(both.ost), nullptr);
        ASSERT_NE(world().find(both.ost2), nullptr);
        EXPECT_DOUBLE_EQ(world().find(both.ost)->image_yscale, 1);
        EXPECT_DOUBLE_EQ(world().find(both.ost2)->image_yscale, -1);
        EXPECT_EQ(kind_of(both.ost2), k.kerb);

        // The handles are copied out first because the piece is not to be read once destroyed. Its
        // kerbs have to go with it.
        const Handle a = both.ost, b = both.ost2;
        world().destroy(both);
        EXPECT_FALSE(world().alive(a));
        EXPECT_FALSE(world().alive(b));
    }
}

TEST_F(KerbTest, TheStraightKerbShowsTheFrameOfTheColourScheme) {
    // Scheme 2 is covered by the test above, which completes the four schemes 0 to 3.
    for (int colour : {0, 1, 3}) {
        g().kerb_colour = colour;
        obj_bitar& p = piece("obj_rak2", KERBS_ONE_SIDE);
        EXPECT_DOUBLE_EQ(world().find(p.ost)->image_index, colour);
    }
    g().kerb_colour = 7;  // not a scheme: the first
    obj_bitar& p = piece("obj_rak2", KERBS_ONE_SIDE);
    EXPECT_DOUBLE_EQ(world().find(p.ost)->image_index, 0);
}

TEST_F(KerbTest, KindsWithoutKerbsMakeNone) {
    for (std::string_view kind : {"obj_grid1", "obj_turn1", "obj_rakN"}) {
        obj_bitar& p = piece(kind, KERBS_BOTH);
        EXPECT_EQ(p.ost, NO_HANDLE) << kind;
        EXPECT_EQ(p.ost2, NO_HANDLE) << kind;
    }
    // Counting in the world also catches a kerb that was created without its handle being stored
    // in the piece.
    EXPECT_EQ(world().count<obj_kerb1>() + world().count<obj_kerb4>(), 0u);
}

TEST_F(KerbTest, ATurnMakesOneKerbOnItsTurningSideInThePictureOfTheColour) {
    struct Turn {
        std::string_view piece, kerb, sprites;
    };
    const Turn turns[] = {
        {"obj_turn2", "obj_kerb7", "spr_kerb_turn2"},
        {"obj_turn3", "obj_kerb8", "spr_kerb_turn3"},
        {"obj_turn4", "obj_kerb9", "spr_kerb_turn4"},
        {"obj_turn5", "obj_kerb10", "spr_kerb_turn5"},
        {"obj_turn6", "obj_kerb11", "spr_kerb_turn6"},
    };
    const char* letters = "abcd";
    for (const Turn& t : turns) {
        // All three settings must give the same result: for a turn the setting chooses neither the
        // number of kerbs nor the side, which comes from way alone.
        for (int setting : {KERBS_ONE_SIDE, KERBS_OTHER_SIDE, KERBS_BOTH}) {
            for (const char* way : {"r", "l"}) {
                // Varies the colour between cases while the remainder keeps it an index into the
                // four letters. A setting of 1 with way "l" gives (1 + 1) % 4 = 2, hence the
                // sprite ending in "c".
                const int colour = (setting + (way[0] == 'l')) % 4;
                g().kerb_colour = colour;
                SCOPED_TRACE(std::string(t.piece) + " setting " + std::to_string(setting) +
                             " way " + way);
                // The image angle stays at its default 0 while grad is 45, so the expected angle
                // can only come from grad: 45 - 180 = -135, brought into one turn as 225.
                obj_bitar& p = piece(t.piece, setting, way, 45);
                EXPECT_EQ(kind_of(p.ost), t.kerb);
                EXPECT_EQ(p.ost2, NO_HANDLE) << "a turn has a single kerb";
                Instance* kerb = world().find(p.ost);
                ASSERT_NE(kerb, nullptr);
                EXPECT_DOUBLE_EQ(kerb->x, p.x) << "at the arc centre";
                EXPECT_DOUBLE_EQ(kerb->image_angle, 225) << "grad - 180";
                // The mirroring follows the turning direction: -1 for a right turn, 1 for a left
                // one.
                EXPECT_DOUBLE_EQ(kerb->image_yscale, way[0] == 'r' ? -1 : 1);
                EXPECT_EQ(sprite_name(kerb->sprite_index),
                          std::string(t.sprites) + letters[colour]);
            }
        }
    }
    obj_bitar& p = piece("obj_turn2", KERBS_ONE_SIDE, "l", 0);
    EXPECT_DOUBLE_EQ(world().find(p.ost)->image_angle, 180) << "0 - 180 is written as 180";
}

TEST_F(KerbTest, ATurnWithARailStandsItsRailInItsPose) {
    struct Turn {
        std::string_view piece, rail;
        // Not a copy of the piece's image_index, which is 1 for every turn below: the rail of
        // obj_turn1 still shows frame 0.
        double frame;  // of the rail
    };
    const Turn turns[] = {
        {"obj_turn1", "obj_rail1", 0}, {"obj_turn2", "obj_rail2", 1}, {"obj_turn3", "obj_rail3", 1},
        {"obj_turn4", "obj_rail4", 1}, {"obj_turn5", "obj_rail5", 1}, {"obj_turn6", "obj_rail6", 1},
    };
    g().rail_colour = 3;
    for (const Turn& t : turns) {
        SCOPED_TRACE(std::string(t.piece));
        // Built by hand instead of through piece(), which sets neither ril nor the scales and runs
        // one step where the rail needs two.
        Instance* i = world().create_by_name(t.piece, 1800, 1200);
        ASSERT_NE(i, nullptr);
        auto& p = static_cast<obj_bitar&>(*i);
        p.ril = 1;
        // A turned and mirrored pose, so that a rail left at angle 0 and scale 1 would fail the
        // checks below.
        p.image_angle = 270;
        p.image_index = 1;
        p.image_xscale = -1;
        p.image_yscale = -1;
        run(2);  // set-up, then the rail's first step
        EXPECT_EQ(kind_of(p.temp), t.rail);
        // Fetched as rail_parent, the type through which all six rail kinds give access to posX,
        // posY and img_ind.
        auto* rail = world().get<rail_parent>(p.temp);
        ASSERT_NE(rail, nullptr);
        EXPECT_DOUBLE_EQ(rail->posX, 1800);
        EXPECT_DOUBLE_EQ(rail->posY, 1200);
        // The frame is checked twice: as the value held in img_ind and as the image_index actually
        // shown after the rail's own step.
        EXPECT_DOUBLE_EQ(rail->img_ind, t.frame);
        EXPECT_DOUBLE_EQ(rail->image_index, t.frame);
        EXPECT_DOUBLE_EQ(rail->image_angle, 270);
        EXPECT_DOUBLE_EQ(rail->image_xscale, -1);
        EXPECT_DOUBLE_EQ(rail->image_yscale, -1);
        // The blend that rail_colour 3, set before the loop, has to produce.
        EXPECT_EQ(rail->image_blend, (Color{255, 255, 0}));
        EXPECT_GT(rail->depth, p.depth) << "beneath the pieces, hidden under a neighbouring lane";
        // As with the kerbs, the rail must not outlive its piece, and its handle is saved before
        // the piece goes.
        const Handle h = p.temp;
        world().destroy(p);
        EXPECT_FALSE(world().alive(h));
    }
}

}  // namespace
}  // namespace sr::test::trackside
