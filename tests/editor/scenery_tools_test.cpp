// The scenery tools: the order of a world tap (select, place, delete), the nearest of overlapping
// objects, the delete and clear buttons, the rotation by wheel and button, the right button (twice
// on a phone), Shift with the right button held, and numbering that deletions leave alone.
#include <gtest/gtest.h>

#include "editor/editor_fixture.hpp"
#include "editor/scenery_tools.hpp"
#include "track/obj_natur_parent.hpp"

namespace sr::test {
namespace {

class SceneryToolsTest : public EditorTest {
  public:
    explicit SceneryToolsTest(const HeadlessGameOptions& o = {}) : EditorTest(o) {}

  protected:
    // A track to stand beside, scenery mode, snapping off so objects stand where they are put.
    void SetUp() override {
        start_track(1);
        tap_control(PanelControl::SceneryTab);
        g().build_grid = 0;
        game().view().follow = NO_HANDLE;
    }
    void choose(int code) { tm().natur = code; }
    // A tree placed with the tool, on top of anything.
    obj_natur_parent* plant(double wx, double wy) {
        const int over = g().build_over, tool = tm().natur;
        g().build_over = 1;
        choose(20);
        tap_world(wx, wy);
        g().build_over = over;
        choose(tool);
        return objects().empty() ? nullptr : objects().back();
    }
    std::vector<obj_natur_parent*> objects() { return world().each<obj_natur_parent>().list(); }
    // The right button pressed with the pointer over a world point, the pointer not held.
    void right_click(double wx, double wy) {
        const View& v = game().view();
        const std::int64_t s = hg.next_step();
        hg.input().move(s, 0, (wx - v.x) * 800 / v.w, (wy - v.y) * 480 / v.h);
        hg.input().right(s, true);
        hg.input().right(s + 1, false);
        hg.run(2);
    }
};

constexpr double X = START_X + 100, Y = START_Y - 100;

TEST_F(SceneryToolsTest, TheNearestOfOverlappingObjectsIsSelectedAndDeleted) {
    obj_natur_parent* a = plant(X, Y);
    obj_natur_parent* b = plant(X + 12, Y);
    ASSERT_NE(a, b);
    const Handle ha = a->id(), hb = b->id();
    choose(NATUR_NONE);
    tap_world(X + 8, Y);
    EXPECT_EQ(tm().marked, hb);
    tap_world(X + 2, Y);
    EXPECT_EQ(tm().marked, ha);
    // The delete button deletes the selected object at once and keeps the delete tool.
    tap_control(PanelControl::Remove);
    EXPECT_FALSE(world().exists(ha));
    EXPECT_TRUE(world().exists(hb));
    EXPECT_EQ(tm().marked, NO_HANDLE);
    EXPECT_EQ(tm().natur, NATUR_DELETE);
    // Every further tap on an object deletes it, until the clear button.
    const Handle hc = plant(X + 200, Y)->id();
    tap_world(X + 12, Y);
    EXPECT_FALSE(world().exists(hb));
    tap_control(PanelControl::Clear);
    EXPECT_EQ(tm().natur, NATUR_NONE);
    tap_world(X + 200, Y);
    EXPECT_TRUE(world().exists(hc));
    EXPECT_EQ(tm().marked, hc);
    // A tap on free ground clears the selection.
    tap_world(X - 300, Y + 50);
    EXPECT_EQ(tm().marked, NO_HANDLE);
}

TEST_F(SceneryToolsTest, AToolSelectsWhatItIsTappedOnUnlessPlacingOnTop) {
    const Handle tree = plant(X, Y)->id();
    choose(21);
    tap_world(X, Y);
    EXPECT_EQ(tm().marked, tree);
    EXPECT_EQ(objects().size(), 1u);
    tap_world(X + 250, Y);
    EXPECT_EQ(objects().size(), 2u);
    EXPECT_EQ(objects().back()->kind_name(), "obj_tree2");
    EXPECT_EQ(tm().marked, NO_HANDLE);
    // On top: every tap places, the selection is cleared.
    tap_control(PanelControl::OnTop);
    ASSERT_EQ(g().build_over, 1);
    tap_world(X, Y);
    EXPECT_EQ(objects().size(), 3u);
    EXPECT_EQ(tm().marked, NO_HANDLE);
}

TEST_F(SceneryToolsTest, RotationByWheelAndButtonTurnsNewObjects) {
    hg.input().wheel(hg.next_step(), -1);
    hg.run(1);
    EXPECT_EQ(g().rotate, 315);
    tap_control(PanelControl::Rotate);
    EXPECT_EQ(g().rotate, 0);
    hg.input().wheel(hg.next_step(), 3);
    hg.run(1);
    EXPECT_EQ(g().rotate, 135);
    // In track mode too.
    tap_control(PanelControl::TrackTab);
    hg.input().wheel(hg.next_step(), 1);
    hg.run(1);
    EXPECT_EQ(g().rotate, 180);
    tap_control(PanelControl::SceneryTab);
    game().view().follow = NO_HANDLE;
    choose(5);  // an advertising board turns with the rotation
    tap_world(X, Y);
    ASSERT_EQ(objects().size(), 1u);
    EXPECT_EQ(objects()[0]->image_angle, 180);
}

TEST_F(SceneryToolsTest, TheRightButtonDeletesInSceneryModeOnly) {
    const Handle a = plant(X, Y)->id();
    tap_control(PanelControl::TrackTab);
    right_click(X, Y);
    EXPECT_TRUE(world().exists(a));
    tap_control(PanelControl::SceneryTab);
    game().view().follow = NO_HANDLE;
    right_click(X + 200, Y);  // nothing there
    EXPECT_TRUE(world().exists(a));
    tap_world(X, Y);  // selected, then deleted by the right button
    right_click(X, Y);
    EXPECT_FALSE(world().exists(a));
    EXPECT_EQ(tm().marked, NO_HANDLE);
}

TEST_F(SceneryToolsTest, ShiftWithTheRightButtonHeldErasesWhatThePointerPasses) {
    for (int i = 0; i < 4; ++i) plant(X + 120 * i, Y);
    plant(X, Y + 200);
    const View& v = game().view();
    auto sx = [&](double wx) { return (wx - v.x) * 800 / v.w; };
    const double sy = (Y - v.y) * 480 / v.h;
    std::int64_t s = hg.next_step();
    hg.input().key(s, Key::Shift, true);
    hg.input().move(s, 0, sx(X - 60), sy);
    hg.input().right(s, true);
    for (int i = 1; i <= 8; ++i) hg.input().move(s + i, 0, sx(X - 60 + 60 * i), sy);
    hg.input().right(s + 9, false);
    hg.input().key(s + 9, Key::Shift, false);
    hg.run(10);
    ASSERT_EQ(objects().size(), 1u);  // only the one off the path is left
    EXPECT_EQ(objects()[0]->y, Y + 200);
}

TEST_F(SceneryToolsTest, DeletingLeavesTheNumbersAlone) {
    plant(X, Y);
    const Handle second = plant(X + 150, Y)->id();
    plant(X + 300, Y);
    EXPECT_EQ(g().natur_nr, 3);
    right_click(X + 150, Y);
    EXPECT_FALSE(world().exists(second));
    EXPECT_EQ(g().natur_nr, 3);
    ASSERT_EQ(objects().size(), 2u);
    EXPECT_EQ(objects()[0]->nr, 1);
    EXPECT_EQ(objects()[1]->nr, 3);
}

class PhoneSceneryToolsTest : public SceneryToolsTest {
  public:
    PhoneSceneryToolsTest() : SceneryToolsTest(HeadlessGameOptions{.os = OsType::Android}) {}
};

TEST_F(PhoneSceneryToolsTest, OnAPhoneTheRightButtonDeletesTwice) {
    plant(X, Y);
    plant(X + 10, Y);
    plant(X + 400, Y);
    right_click(X + 4, Y);
    EXPECT_EQ(objects().size(), 1u);
}

}  // namespace
}  // namespace sr::test
