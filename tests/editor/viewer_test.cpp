// The editor's view: zoom levels and widths with the top-left kept, the drag by the middle button
// or two fingers, the fling's slowing, and the clamp into the room.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "editor/Viewer.hpp"
#include "engine/real.hpp"
#include "engine/runtime.hpp"
#include "engine/world.hpp"
#include "game/rooms.hpp"
#include "support/headless_game.hpp"

namespace sr::test {
namespace {

// Stands in for the editor controller: made before the Viewer, it runs the pan in its update
// while `allowed` says the view may be dragged, as the controller does in scenery mode.
class test_pan_driver : public Kind<test_pan_driver> {
  public:
    static constexpr std::string_view kName = "test_pan_driver";
    Viewer* viewer = nullptr;
    bool allowed = true;
    void on_step() override {
        if (allowed && viewer) viewer->pan_step();
    }
};

class ViewerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(hg.start_in_play_room());
        driver = &hg.world().create<test_pan_driver>(0, 0);
        viewer = &hg.world().create<Viewer>(0, 0);
        driver->viewer = viewer;
        view().follow = NO_HANDLE;
        view().w = 800;
        view().h = 480;
        view().x = 2000;
        view().y = 1200;
    }
    View& view() { return hg.game().view(); }
    // The view's left and top after each of the given steps.
    std::vector<std::pair<double, double>> track(int steps) {
        std::vector<std::pair<double, double>> out;
        for (int i = 0; i < steps; ++i) {
            hg.run(1);
            out.emplace_back(view().x, view().y);
        }
        return out;
    }

    HeadlessGame hg;
    test_pan_driver* driver = nullptr;
    Viewer* viewer = nullptr;
};

TEST_F(ViewerTest, FourWidthsKeepTheTopLeftAndStopAtTheEnds) {
    struct Step {
        bool wider;
        bool changes;
        int level;
        double w;
    };
    // From level 1: wider to the widest, once more for nothing, then closer to the closest.
    const Step steps[] = {{true, true, 2, 1056},  {true, true, 3, 1312}, {true, false, 3, 1312},
                          {false, true, 2, 1056}, {false, true, 1, 800}, {false, true, 0, 544},
                          {false, false, 0, 544}, {true, true, 1, 800}};
    driver->allowed = false;  // nothing but the zoom moves the view
    for (const Step& s : steps) {
        SCOPED_TRACE(s.w);
        EXPECT_EQ(s.wider ? viewer->zoom_out() : viewer->zoom_in(), s.changes);
        EXPECT_EQ(viewer->level(), s.level);
        hg.run(1);
        EXPECT_DOUBLE_EQ(view().w, s.w);
        EXPECT_NEAR(view().h, s.w * 480 / 800, 1e-9);
        EXPECT_EQ(view().x, 2000);
        EXPECT_EQ(view().y, 1200);
        EXPECT_EQ(viewer->zoom, 0);
    }
    EXPECT_NEAR(ZOOM_VIEW_WIDTHS[0] * VIEW_ASPECT, 326.4, 1e-9);
    EXPECT_NEAR(ZOOM_VIEW_WIDTHS[3] * VIEW_ASPECT, 787.2, 1e-9);
    viewer->zoom_out();
    viewer->zoom_out();
    viewer->reset_zoom();
    hg.run(1);
    EXPECT_EQ(view().w, 800);
    EXPECT_EQ(view().h, 480);
    EXPECT_EQ(viewer->level(), 1);
}

TEST_F(ViewerTest, ADragKeepsTheGrabbedPointUnderTheFingers) {
    // Two fingers down: the grab, the view still.
    hg.input().press(hg.next_step(), 1, 500, 300);
    hg.press(400, 240);
    EXPECT_EQ(viewer->panning, 1);
    EXPECT_EQ(viewer->grab_x, 2400);
    EXPECT_EQ(viewer->grab_y, 1440);
    EXPECT_EQ(view().x, 2000);
    // The first finger moves 30 right and 12 up: the view follows it the other way.
    hg.move(430, 228);
    EXPECT_EQ(view().x, 1970);
    EXPECT_EQ(view().y, 1212);
    EXPECT_EQ(view().follow, NO_HANDLE);
    // Held still for a step: the grabbed point is under the finger again, nothing moves.
    hg.run(1);
    EXPECT_EQ(view().x, 1970);
    EXPECT_EQ(viewer->fling_dx, 0);
    // One finger lifted ends the drag; with a last velocity of (0, 0) there is no fling.
    hg.release(1);
    EXPECT_EQ(viewer->panning, 0);
    EXPECT_EQ(track(5).back(), std::make_pair(1970.0, 1212.0));
    // One finger alone drags nothing.
    hg.move(300, 100);
    hg.run(2);
    EXPECT_EQ(view().x, 1970);
}

TEST_F(ViewerTest, AFlingSlowsByOnePixelAStepAndStopsOnBothAxesAtOnce) {
    struct Case {
        double dx, dy;  // the last drag step, in world px
        double xspeed, yspeed;
        int steps;                // steps until it stands
        double moved_x, moved_y;  // how far the view goes on after the drag
    };
    const Case cases[] = {
        {6, -2, 0.75, 0.25, 8, -21, 7},  // 21 px further left, 7 px further down
        {-3, 0, 1, 0, 3, 3, 0},
        {0, 4, 0, 1, 4, 0, -6},
        {2.5, 2.5, 0.5, 0.5, 5, -5, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        view().x = 2000;
        view().y = 1200;
        hg.input().press(hg.next_step(), 1, 500, 300);
        hg.press(400, 240);
        hg.move(400 + c.dx, 240 + c.dy);  // at zoom level 1 a screen px is a world px
        EXPECT_NEAR(viewer->xspeed, c.xspeed, 1e-9);
        EXPECT_NEAR(viewer->yspeed, c.yspeed, 1e-9);
        const double x0 = view().x, y0 = view().y;
        hg.input().release(hg.next_step(), 1);
        // The fling's velocity comes down to nothing in exactly `steps` steps, both axes at once.
        for (int i = 1; i <= c.steps; ++i) {
            hg.run(1);
            const bool still = real_zero(viewer->fling_dx) && real_zero(viewer->fling_dy);
            EXPECT_EQ(still, i == c.steps) << "step " << i;
        }
        EXPECT_NEAR(view().x - x0, c.moved_x, 1e-9);
        EXPECT_NEAR(view().y - y0, c.moved_y, 1e-9);
        EXPECT_EQ(viewer->fling_dx, 0);
        EXPECT_EQ(viewer->fling_dy, 0);
        const auto rest = track(3);
        EXPECT_EQ(rest.back(), std::make_pair(x0 + c.moved_x, y0 + c.moved_y));
        hg.release(0);
    }
}

TEST_F(ViewerTest, TheMiddleButtonDragsUnderTheHoveringMouse) {
    // The mouse hovers (no button of its own held) while the middle button is down.
    hg.move(200, 200);
    hg.input().middle(hg.next_step(), true);
    hg.run(1);
    EXPECT_EQ(viewer->panning, 1);
    hg.move(180, 150);
    EXPECT_EQ(view().x, 2020);
    EXPECT_EQ(view().y, 1250);
    hg.input().middle(hg.next_step(), false);
    hg.run(1);
    EXPECT_EQ(viewer->panning, 0);
}

TEST_F(ViewerTest, TheViewIsClampedIntoTheRoomAtEveryZoom) {
    struct Case {
        int wider;      // zoom-out presses from level 1 (negative: closer)
        double x0, y0;  // where the view stands before the drag
        double sx, sy;  // the drag, in screen px
        double x, y;    // where the view ends
    };
    const double rw = PLAY_ROOM_WIDTH, rh = PLAY_ROOM_HEIGHT;
    const Case cases[] = {
        // Far to the right at level 2: the view's right edge stops on the room's.
        {1, 3500, 1200, -790, 0, rw - 1056, 1200},
        {0, 300, 200, 700, 470, 0, 0},  // into the top-left corner
        {2, 3500, 2000, -790, -470, rw - 1312, rh - 787.2},
        // Inside the room the view goes where it is dragged, a screen px being 0.68 world px.
        {-1, 2000, 1200, 300, -100, 2000 - 300 * 0.68, 1200 + 100 * 0.68},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wider << ": " << c.sx << ", " << c.sy);
        viewer->reset_zoom();
        for (int i = 0; i < c.wider; ++i) viewer->zoom_out();
        for (int i = 0; i > c.wider; --i) viewer->zoom_in();
        hg.run(1);
        view().x = c.x0;
        view().y = c.y0;
        // One drag step, then held so nothing flings.
        hg.input().press(hg.next_step(), 1, 700, 400);
        hg.press(400, 240);
        hg.move(400 + c.sx, 240 + c.sy);
        hg.run(1);
        EXPECT_NEAR(view().x, c.x, 1e-9);
        EXPECT_NEAR(view().y, c.y, 1e-9);
        hg.input().release(hg.next_step(), 1);
        hg.release(0);
        hg.run(2);
    }
    // A zoom near the right edge is pulled back inside by the next pan step.
    viewer->reset_zoom();
    hg.run(1);
    view().x = rw - 800;
    viewer->zoom_out();
    hg.run(2);
    EXPECT_NEAR(view().x, rw - 1056, 1e-9);
}

TEST_F(ViewerTest, NothingMovesWhileTheEditorDoesNotPan) {
    // A drag and a fling begun while panning was allowed stand still while it is not (track
    // mode, the help shown); the next drag grabs afresh.
    hg.input().press(hg.next_step(), 1, 500, 300);
    hg.press(400, 240);
    hg.move(420, 240);
    EXPECT_EQ(view().x, 1980);
    driver->allowed = false;
    hg.move(500, 240);
    hg.run(3);
    EXPECT_EQ(view().x, 1980);
    driver->allowed = true;
    hg.run(1);
    EXPECT_EQ(view().x, 1980);  // grabbed again under the fingers, not dragged by the old grab
    EXPECT_EQ(viewer->grab_x, 1980 + 500);
}

}  // namespace
}  // namespace sr::test
