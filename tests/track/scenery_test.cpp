// Scenery objects: tiles and remembered positions in a race at the medium and low graphics levels,
// shadows at the high level, what destroying an object frees, and the editor's placing rules.
#include <cmath>
#include <limits>

#include "game/game_constants.hpp"
#include "track/obj_skugga.hpp"
#include "track/scenery_objects.hpp"
#include "track/scenery_table.hpp"
#include "trackside_fixture.hpp"

namespace sr::test::trackside {
namespace {

// Placed scenery takes these options while it is being created, so they have to be set before the
// create call. rotate is in degrees; build_grid is 1 to snap the position and 0 to keep it as
// given.
void set_editor_options(Globals& g, int rotate, int build_grid) {
    g.rotate = rotate;
    g.build_grid = build_grid;
}

// Tests create scenery, run a step and look at what is left: tiles at the two lower levels of a
// race, or the object with its obj_skugga at the high level. The graphics level is set before that
// step, because the step decides between the two.
class SceneryTest : public TracksideTest {
  protected:
    // Tiles cut from the background strip of a kind.
    std::vector<Tile> tiles_of(std::string_view kind) {
        const SpriteId strip = assets().sprite(scenery_background(kind));
        std::vector<Tile> out;
        // Tiles are told apart by their background strip alone. The copies keep the order of
        // world().tiles(), which puts deeper tiles first, and tests index the result by that
        // order.
        for (const Tile& t : world().tiles())
            if (t.background == strip) out.push_back(t);
        return out;
    }
    const SpriteInfo* strip_of(std::string_view kind) {
        // The pointer is null when the art lacks the strip, so tests assert on it before they rely
        // on tiles of that kind.
        return assets().sprite_info(assets().sprite(scenery_background(kind)));
    }
    // An object as a track reader makes it for a race: created at (0, 0), then placed, turned and
    // given its frame in the same step.
    template <class T>
    T& read(double x, double y, double angle, double frame) {
        // At creation the object still stands at (0, 0) with no angle or frame. Set-up has to wait
        // for the first step, or tiles and remembered positions would be taken from the wrong
        // place.
        T& o = world().create<T>(0, 0);
        o.x = x;
        o.y = y;
        o.image_angle = angle;
        o.image_index = frame;
        return o;
    }
};

TEST_F(SceneryTest, ATreeAtMediumGraphicsBecomesItsCellWithAShadowTile) {
    g().graphic_level = GRAPHICS_MED;
    obj_tree3& tree = read<obj_tree3>(1000, 600, 90, 2);
    EXPECT_EQ(tree.height, 10);
    EXPECT_EQ(tree.krockbar, 1);
    // Copied now, since the tree turns into tiles in the next step and its reference must not be
    // used after that.
    const double depth = tree.depth;
    ASSERT_NE(strip_of("obj_tree3"), nullptr) << "bak_tree3 is part of the art";

    run(1);
    EXPECT_EQ(world().count<obj_natur_parent>(), 0u) << "only tiles remain";
    EXPECT_EQ(world().count<obj_skugga>(), 0u);
    const std::vector<Tile> tiles = tiles_of("obj_tree3");
    ASSERT_EQ(tiles.size(), 2u);
    // The shadow lies one deeper, so it stands first in drawing order.
    const Tile& cell = tiles[1];
    // The column comes from the angle, 90 / 45 = 2. The frame is 2 here as well, but for trees it
    // has no say, as the obj_tree1 case of the next test shows.
    EXPECT_DOUBLE_EQ(cell.left, 2 * 109);
    EXPECT_DOUBLE_EQ(cell.top, 0);
    EXPECT_DOUBLE_EQ(cell.width, 109);
    EXPECT_DOUBLE_EQ(cell.height, 109);
    // A tile is placed by its corner and the object by its centre, so half a cell comes off: 1000
    // - 54.5 = 945.5.
    EXPECT_DOUBLE_EQ(cell.x, 1000 - 54.5);
    EXPECT_DOUBLE_EQ(cell.y, 600 - 54.5);
    EXPECT_DOUBLE_EQ(cell.depth, depth);
    EXPECT_EQ(cell.blend, C_WHITE);
    EXPECT_DOUBLE_EQ(cell.alpha, 1);
    const Tile& shadow = tiles[0];
    EXPECT_DOUBLE_EQ(shadow.left, cell.left);
    EXPECT_DOUBLE_EQ(shadow.width, 109);
    // The shift of 10 on both axes is the tree's height.
    EXPECT_DOUBLE_EQ(shadow.x, cell.x + 10);
    EXPECT_DOUBLE_EQ(shadow.y, cell.y + 10);
    EXPECT_DOUBLE_EQ(shadow.depth, depth + 1);
    EXPECT_EQ(shadow.blend, C_BLACK);
    EXPECT_DOUBLE_EQ(shadow.alpha, 0.5);

    // The tree is no longer an instance, so these arrays are what still holds its position.
    EXPECT_EQ(g().OBJ_NR, 1);
    EXPECT_DOUBLE_EQ(g().OBJ_POSX[0], 1000);
    EXPECT_DOUBLE_EQ(g().OBJ_POSY[0], 600);
}

TEST_F(SceneryTest, TileCellsAndRememberedPositionsAtLowGraphics) {
    g().graphic_level = GRAPHICS_LOW;
    struct Case {
        std::string_view kind;
        double angle, frame;
        int cell;  // column of the strip
        bool solid;
    };
    // The column is the angle in steps of 45 degrees, so 270 gives 6 and 360 comes round to 0. The
    // two marks repeat after two columns: 135 is step 3 and gives 1, 180 is step 4 and gives 0.
    // The tyre wall ignores the angle and uses its frame, 13.
    const Case cases[] = {
        {"obj_mark1", 135, 0, 1, false},  {"obj_mark2", 180, 1, 0, false},
        {"obj_reklam9", 45, 8, 1, false}, {"obj_reklam3", 90, 2, 2, false},
        {"obj_50", 270, 0, 6, false},     {"obj_tyrewall", 0, 13, 13, true},
        {"obj_staket", 315, 7, 7, true},  {"obj_tree1", 360, 6, 0, true},
        {"obj_tree6", 225, 5, 5, true},
    };
    // Each object gets its own x, 300 px on from the last. The checking loop starts at 800 again
    // and walks the cases in the same order, so both loops must advance x alike.
    double x = 800;
    for (const Case& c : cases) {
        Instance* o = world().create_by_name(c.kind, 0, 0);
        ASSERT_NE(o, nullptr) << c.kind;
        o->x = x;
        o->y = 900;
        o->image_angle = c.angle;
        o->image_index = c.frame;
        x += 300;
    }
    run(1);
    EXPECT_EQ(world().count<obj_natur_parent>(), 0u);
    // Counts the solid cases seen so far, which is also the index of the next remembered position.
    // Flat kinds take no place in the arrays: obj_tyrewall is the sixth case but sits at index 0,
    // with x 2300.
    int solid = 0;
    x = 800;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind));
        const SceneryInfo* info = scenery_info(c.kind);
        ASSERT_NE(info, nullptr);
        const SpriteInfo* pic = assets().sprite_info(assets().sprite(info->sprite));
        ASSERT_NE(pic, nullptr);
        ASSERT_NE(strip_of(c.kind), nullptr);
        // Where the table gives no cell size, the cell is a square as wide as the sprite is high.
        const double s = info->cell > 0 ? info->cell : pic->height;
        const std::vector<Tile> tiles = tiles_of(c.kind);
        ASSERT_EQ(tiles.size(), 1u) << "no shadow tile at the low level";
        EXPECT_DOUBLE_EQ(tiles[0].left, s * c.cell);
        EXPECT_DOUBLE_EQ(tiles[0].width, s);
        EXPECT_DOUBLE_EQ(tiles[0].x, x - s / 2);
        EXPECT_DOUBLE_EQ(tiles[0].y, 900 - s / 2);
        if (c.solid) {
            // Stops the test before it reads past the positions that were remembered.
            ASSERT_LT(solid, g().OBJ_NR);
            EXPECT_DOUBLE_EQ(g().OBJ_POSX[static_cast<std::size_t>(solid)], x);
            EXPECT_DOUBLE_EQ(g().OBJ_POSY[static_cast<std::size_t>(solid)], 900);
            ++solid;
        }
        x += 300;
    }
    // Four of the nine kinds are solid, so the count ends at 4 and no flat kind has slipped in.
    EXPECT_EQ(g().OBJ_NR, solid);
}

TEST_F(SceneryTest, FramesAndRotationsFromAFileNeverReachOutsideTheStrip) {
    g().graphic_level = GRAPHICS_MED;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Converting NaN or a number far beyond the integer range to an integer is undefined in C++,
    // so the column has to be brought into range before it is used to cut a tile.
    read<obj_tyrewall>(1000, 1000, 0, 1000);
    read<obj_tyrewall>(1200, 1000, 0, -3);
    read<obj_tyrewall>(1400, 1000, 0, nan);
    read<obj_tree2>(1000, 1400, -45, 1);
    read<obj_tree2>(1200, 1400, 1e12, 1);
    read<obj_tree2>(1400, 1400, nan, 1);
    read<obj_mark3>(1600, 1400, -1e300, 2);
    run(1);
    for (std::string_view kind : {"obj_tyrewall", "obj_tree2", "obj_mark3"}) {
        const SpriteInfo* strip = strip_of(kind);
        ASSERT_NE(strip, nullptr) << kind;
        // For most of these inputs no particular column is promised, only that the whole cell lies
        // inside the strip.
        for (const Tile& t : tiles_of(kind)) {
            EXPECT_GE(t.left, 0) << kind;
            EXPECT_LE(t.left + t.width, strip->width) << kind;
        }
    }
    const std::vector<Tile> trees = tiles_of("obj_tree2");
    // Three trees with a cell and a shadow each.
    ASSERT_EQ(trees.size(), 6u);
    // 315 / 45 = 7. It does not matter whether this tile is the shadow or the cell, since both are
    // cut at the same left edge.
    EXPECT_DOUBLE_EQ(trees[0].left, 7 * 109) << "-45 degrees is 315";
}

TEST_F(SceneryTest, AtHighGraphicsTallObjectsStayAndCastAShadow) {
    g().graphic_level = GRAPHICS_HIGH;
    obj_tree4& tree = read<obj_tree4>(1500, 900, 45, 3);
    obj_staket& fence = read<obj_staket>(1700, 900, 90, 2);
    obj_reklam2& board = read<obj_reklam2>(1900, 900, 0, 1);
    run(1);
    EXPECT_EQ(world().count<obj_natur_parent>(), 3u);
    EXPECT_TRUE(world().tiles().empty());
    // Nothing is remembered here, because the objects themselves are still in the world.
    EXPECT_EQ(g().OBJ_NR, 0);
    EXPECT_EQ(board.skugga, NO_HANDLE) << "flat objects cast no shadow";
    // The casts give the list a single element type, as the tree and the fence are of different
    // classes.
    for (obj_natur_parent* o :
         {static_cast<obj_natur_parent*>(&tree), static_cast<obj_natur_parent*>(&fence)}) {
        SCOPED_TRACE(std::string(o->kind_name()));
        auto* s = world().get<obj_skugga>(o->skugga);
        ASSERT_NE(s, nullptr);
        // The offset is the object's own height, so the tree's shadow stands at (1510, 910) and
        // the fence's at (1704, 904).
        EXPECT_DOUBLE_EQ(s->x, o->x + o->height);
        EXPECT_DOUBLE_EQ(s->y, o->y + o->height);
        EXPECT_EQ(s->sprite_index, o->sprite_index);
        EXPECT_DOUBLE_EQ(s->image_index, o->image_index);
        EXPECT_DOUBLE_EQ(s->image_angle, o->image_angle);
        EXPECT_EQ(s->image_blend, C_BLACK);
        EXPECT_DOUBLE_EQ(s->image_alpha, 0.5);
        EXPECT_DOUBLE_EQ(s->depth, o->depth + 1);
    }
    EXPECT_EQ(tree.height, 10);
    EXPECT_EQ(fence.height, 4);

    // The shadow goes with its object, even once the graphics level has changed since.
    const Handle tree_shadow = tree.skugga, fence_shadow = fence.skugga;
    // Both handles were copied first because the objects cannot be read after destroy. The shadow
    // has to be gone at once, without a step.
    world().destroy(tree);
    EXPECT_FALSE(world().alive(tree_shadow));
    // The shadow must be freed by its handle and not by asking the level: at the low level such a
    // check would leave the fence's shadow in the world.
    g().graphic_level = GRAPHICS_LOW;
    world().destroy(fence);
    EXPECT_FALSE(world().alive(fence_shadow));
    run(1);
    EXPECT_EQ(world().count<obj_skugga>(), 0u);
}

TEST_F(SceneryTest, AnObjectDestroyedBeforeItsSetUpLeavesNothingBehind) {
    for (int level : {GRAPHICS_HIGH, GRAPHICS_MED}) {
        g().graphic_level = level;
        obj_tree5& tree = read<obj_tree5>(1000, 1000, 0, 4);
        // No step has run, so the tree has no shadow yet. Set-up must not happen later either: it
        // would leave a shadow at the high level, and tiles and a remembered position at the
        // medium one.
        world().destroy(tree);
        run(2);
        EXPECT_EQ(world().count<obj_skugga>(), 0u);
        EXPECT_TRUE(world().tiles().empty());
        EXPECT_EQ(g().OBJ_NR, 0);
    }
}

TEST_F(SceneryTest, InTheEditorSceneryStaysAnObjectAtEveryLevel) {
    open_editor();
    // These are the two levels that turn scenery into tiles in a race.
    for (int level : {GRAPHICS_MED, GRAPHICS_LOW}) {
        g().graphic_level = level;
        obj_tree2& tree = world().create<obj_tree2>(960, 960);
        run(1);
        EXPECT_TRUE(tree.alive());
        EXPECT_EQ(tree.skugga, NO_HANDLE);
    }
    EXPECT_TRUE(world().tiles().empty());
    EXPECT_EQ(g().OBJ_NR, 0);
    g().graphic_level = GRAPHICS_HIGH;
    // The high level works in the editor as it does in a race: the object stays and gets a shadow.
    obj_tyrewall& wall = world().create<obj_tyrewall>(960, 960);
    run(1);
    EXPECT_NE(world().get<obj_skugga>(wall.skugga), nullptr);
}

TEST_F(SceneryTest, PlacedInTheEditorAnObjectSnapsAndTakesTheEditorsRotationAndFrame) {
    set_editor_options(g(), 0, 1);
    FakeTrackMaker& editor = open_editor();
    g().graphic_level = GRAPHICS_HIGH;
    // Numbers are checked relative to this, so the test does not depend on where the count starts.
    const int first = g().natur_nr;

    obj_tree2& snapped = world().create<obj_tree2>(100, 47);
    // With the grid on, 100 becomes 96 and 47 becomes 32, both multiples of 32. The same point is
    // kept as it is once build_grid is 0.
    EXPECT_DOUBLE_EQ(snapped.x, 96);
    EXPECT_DOUBLE_EQ(snapped.y, 32);
    EXPECT_EQ(snapped.nr, first + 1);
    EXPECT_DOUBLE_EQ(snapped.image_index, 1);
    set_editor_options(g(), 0, 0);
    obj_tree2& free = world().create<obj_tree2>(100, 47);
    EXPECT_DOUBLE_EQ(free.x, 100);
    EXPECT_DOUBLE_EQ(free.y, 47);
    EXPECT_EQ(free.nr, first + 2);

    set_editor_options(g(), 45, 1);
    obj_staket& fence = world().create<obj_staket>(500, 500);
    EXPECT_DOUBLE_EQ(fence.image_angle, 45);
    EXPECT_DOUBLE_EQ(fence.image_index, 1);

    struct Wall {
        int natur, rotate;
        double frame;
    };
    // The frame is (natur - 1) * 8 + rotate / 45, a block of eight rotations for each tool. Tool 3
    // at 90 gives 16 + 2 = 18, and tool 4 at 315 gives 24 + 7 = 31.
    for (const Wall& w : {Wall{1, 0, 0}, Wall{3, 90, 18}, Wall{4, 315, 31}}) {
        editor.natur = w.natur;
        set_editor_options(g(), w.rotate, 1);
        obj_tyrewall& wall = world().create<obj_tyrewall>(600, 600);
        EXPECT_DOUBLE_EQ(wall.image_angle, 0) << "the tyre wall carries its rotation in its frame";
        EXPECT_DOUBLE_EQ(wall.image_index, w.frame)
            << "tool " << w.natur << ", rotate " << w.rotate;
    }

    set_editor_options(g(), 270, 1);
    bool saw0 = false, saw6 = false;
    // Each new obj_tree1 gets frame 0 or 6, so many are made to see both. At even odds the chance
    // that forty trees miss one of them is 2 in 2^40.
    for (int i = 0; i < 40; ++i) {
        obj_tree1& t = world().create<obj_tree1>(700, 700);
        EXPECT_DOUBLE_EQ(t.image_angle, 270);
        EXPECT_TRUE(t.image_index == 0 || t.image_index == 6) << t.image_index;
        saw0 |= t.image_index == 0;
        saw6 |= t.image_index == 6;
    }
    EXPECT_TRUE(saw0 && saw6);

    // Deleting leaves a gap in the numbers: the count only grows.
    const int before = g().natur_nr;
    world().destroy(free);
    obj_mark1& mark = world().create<obj_mark1>(800, 800);
    // The number of the destroyed tree, first + 2, is not handed out again, so a number never
    // stands for two objects.
    EXPECT_EQ(mark.nr, before + 1);
    EXPECT_EQ(g().natur_nr, before + 1);
}

}  // namespace
}  // namespace sr::test::trackside
