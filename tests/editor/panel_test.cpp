// The tool panel's taps: every control answers on its rectangle, bounds included, and not a
// pixel beyond, at every zoom; the palette slots that work only on some lanes and headings; the
// help pages; the zoom; and the states in which the panel takes no taps.
#include <gtest/gtest.h>

#include <functional>

#include "editor/editor_fixture.hpp"
#include "track/obj_natur_parent.hpp"

namespace sr::test {
namespace {

// Each test first lays a start grid with start_track, then taps in screen space and reads the
// effect from the controller or the globals. The grid piece counts as piece 0 of its lane, so a
// count of 1 means that nothing has been added.
class PanelTest : public EditorTest {
  protected:
    // Sets the view and the viewer's level together, since the zoom buttons step from the level
    // while taps on the world go by the view. Level 0 gives 544 by 326.4, level 1 800 by 480,
    // level 3 1312 by 787.2.
    void set_zoom(int level) {
        View& v = game().view();
        v.w = 544 + 256.0 * level;
        v.h = v.w * 0.6;
        tm().viewer()->zoom_level = level;
        hg.run(1);  // the view settles on the cursor
    }
};

// Four zoom levels, sixteen cases and eight points make 512 taps on one track, so every pass has
// to leave a state in which the next tap can still change its value.
TEST_F(PanelTest, EveryControlAnswersOnItsRectangleAtEveryZoom) {
    // Three lanes give the lane buttons somewhere to go. The Remove case reads the count of lane
    // 0, so the lane has to be back at 0 when the next zoom level begins.
    start_track(3);
    prelay("rak1 rak1 rak1 rak1 rak1 rak1 rak1 rak1");
    struct Case {
        PanelControl control;
        int mode;
        // Run before every tap, to put the value where a press must change it: Tab1 starts from
        // menu 2, for example, because a press with menu 1 already open would look like a miss.
        std::function<void(PanelTest&)> prepare;
        // Read before and after the tap. Only a difference counts, so toggles, cycles and counters
        // share one check.
        std::function<double(PanelTest&)> value;
    };
    auto nothing = [](PanelTest&) {};
    const Case cases[] = {
        {PanelControl::Help, EDIT_MODE_TRACK, [](PanelTest& t) { t.tm().helping = 0; },
         [](PanelTest& t) { return t.tm().helping; }},
        {PanelControl::Tab1, EDIT_MODE_TRACK, [](PanelTest& t) { t.tm().Tmenu = 2; },
         [](PanelTest& t) { return t.tm().Tmenu; }},
        {PanelControl::Tab2, EDIT_MODE_OBJECTS, [](PanelTest& t) { t.tm().Tmenu = 1; },
         [](PanelTest& t) { return t.tm().Tmenu; }},
        {PanelControl::Tab3, EDIT_MODE_TRACK, [](PanelTest& t) { t.tm().Tmenu = 1; },
         [](PanelTest& t) { return t.tm().Tmenu; }},
        {PanelControl::TrackTab, EDIT_MODE_OBJECTS,
         [](PanelTest& t) { t.tm().enter_mode(EDIT_MODE_OBJECTS); },
         [](PanelTest& t) { return t.tm().Mode; }},
        {PanelControl::SceneryTab, EDIT_MODE_TRACK,
         [](PanelTest& t) { t.tm().enter_mode(EDIT_MODE_TRACK); },
         [](PanelTest& t) { return t.tm().Mode; }},
        {PanelControl::Remove, EDIT_MODE_TRACK, nothing, [](PanelTest& t) { return t.count(0); }},
        {PanelControl::Remove, EDIT_MODE_OBJECTS, [](PanelTest& t) { t.tm().natur = 0; },
         [](PanelTest& t) { return t.tm().natur; }},
        {PanelControl::LaneUp, EDIT_MODE_TRACK, nothing, [](PanelTest& t) { return t.g().lane; }},
        {PanelControl::LaneDown, EDIT_MODE_TRACK, nothing, [](PanelTest& t) { return t.g().lane; }},
        {PanelControl::Kerbs, EDIT_MODE_TRACK, nothing, [](PanelTest& t) { return t.g().kerbs; }},
        {PanelControl::Rail, EDIT_MODE_TRACK, [](PanelTest& t) { t.tm().Tmenu = 2; },
         [](PanelTest& t) { return t.g().rail; }},
        {PanelControl::Rotate, EDIT_MODE_OBJECTS, nothing,
         [](PanelTest& t) { return t.g().rotate; }},
        {PanelControl::Clear, EDIT_MODE_OBJECTS, [](PanelTest& t) { t.tm().natur = 20; },
         [](PanelTest& t) { return t.tm().natur; }},
        {PanelControl::Snap, EDIT_MODE_OBJECTS, nothing,
         [](PanelTest& t) { return t.g().build_grid; }},
        {PanelControl::OnTop, EDIT_MODE_OBJECTS, nothing,
         [](PanelTest& t) { return t.g().build_over; }},
    };
    for (int level = 0; level < 4; ++level) {
        set_zoom(level);
        for (const Case& c : cases) {
            const PanelRect* r = nullptr;
            // The loop variable must be a reference: r keeps pointing into the map after the loop,
            // and a copy would be gone by then.
            for (const PanelButton& b : PANEL_BUTTON_MAP)
                if (b.control == c.control) r = &b.rect;
            ASSERT_NE(r, nullptr);
            // The four corners belong to the rectangle; the other four points lie one pixel
            // outside on both axes. A tap outside may reach another control, but this case's value
            // must not move.
            for (const auto& [sx, sy, inside] : {std::tuple{r->x1, r->y1, true},
                                                 {r->x2, r->y1, true},
                                                 {r->x1, r->y2, true},
                                                 {r->x2, r->y2, true},
                                                 {r->x1 - 1, r->y1 - 1, false},
                                                 {r->x2 + 1, r->y1 - 1, false},
                                                 {r->x1 - 1, r->y2 + 1, false},
                                                 {r->x2 + 1, r->y2 + 1, false}}) {
                SCOPED_TRACE(testing::Message()
                             << "zoom " << level << " control " << static_cast<int>(c.control)
                             << " mode " << c.mode << " at " << sx << ", " << sy);
                // A tap on a mode tab, or a neighbour hit from outside, can leave the other mode
                // on, so the mode is restored for each point.
                if (tm().Mode != c.mode) tm().enter_mode(c.mode);
                c.prepare(*this);
                const double before = c.value(*this);
                tap(sx, sy);
                hg.run(3);  // a removal's closure check
                EXPECT_EQ(c.value(*this) != before, inside);
                // An open help overlay takes every tap, so it is closed before the next point.
                tm().helping = 0;
                // The start piece can't be removed, so Remove needs spare pieces. From nine, the
                // first level's four removals leave five; the second level goes to 4, 3, 2, is
                // refilled to 6 and ends at 5.
                if (count(0) < 3) prelay("rak1 rak1 rak1 rak1");
            }
        }
    }
}

TEST_F(PanelTest, JunctionSlotsWorkOnlyWhereTheyHaveNeighbours) {
    struct Case {
        int lanes, lane, code;
        bool works;
    };
    // A two-way junction needs one neighbouring lane, a three-way one a lane on both sides: with
    // three lanes only lane 1 qualifies, with four lanes 1 and 2.
    const Case cases[] = {
        {1, 0, PIECE_SWITCH2, false}, {2, 0, PIECE_SWITCH2, true}, {2, 1, PIECE_SWITCH2, true},
        {3, 0, PIECE_SWITCH3, false}, {3, 1, PIECE_SWITCH3, true}, {3, 2, PIECE_SWITCH3, false},
        {4, 1, PIECE_SWITCH3, true},  {4, 2, PIECE_SWITCH3, true}, {4, 3, PIECE_SWITCH3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.lanes << " lanes, lane " << c.lane << ", code " << c.code);
        start_track(c.lanes);
        // A new track starts on lane 0 and each tap goes one lane on, so the lane number is also
        // the number of taps.
        for (int i = 0; i < c.lane; ++i) tap_control(PanelControl::LaneDown);
        ASSERT_EQ(g().lane, c.lane);
        tap_control(PanelControl::Tab3);
        tap_slot(c.code == PIECE_SWITCH2 ? 2 : 3);
        EXPECT_EQ(count(c.lane), c.works ? 2 : 1);
        if (c.works) {
            EXPECT_EQ(piece(c.lane, 1)->index, c.code);
        }
    }
}

TEST_F(PanelTest, KerbButtonCyclesAndThePieceTakesTheOption) {
    start_track(1);
    // The fourth tap wraps from 3 to 0; the fifth leaves option 1, which the piece laid next must
    // carry.
    for (int expect : {1, 2, 3, 0, 1}) {
        tap_control(PanelControl::Kerbs);
        EXPECT_EQ(g().kerbs, expect);
    }
    tap_slot(3);
    EXPECT_EQ(piece(0, 1)->antal_kerbs, KERBS_ONE_SIDE);
}

TEST_F(PanelTest, HelpTurnsItsSevenPagesAndTakesEveryTap) {
    start_track(1);
    for (const std::string& f : hg.storage().find("tracks\\*.map"))
        hg.storage().remove("tracks\\" + f);
    tap_control(PanelControl::Help);
    ASSERT_EQ(tm().helping, 1);
    EXPECT_TRUE(hg.shows("1/7"));
    tap_rect(HELP_PREVIOUS);  // on page 1: nothing
    EXPECT_EQ(tm().help_page, 0);
    // Pages count from 0 but are shown from 1. Six taps reach page 6, shown as 7/7, and the last
    // two must not go past it.
    for (int i = 0; i < 8; ++i) tap_rect(HELP_NEXT);
    EXPECT_EQ(tm().help_page, 6);
    EXPECT_TRUE(hg.shows("7/7"));
    tap_rect(HELP_PREVIOUS);
    EXPECT_EQ(tm().help_page, 5);
    // The load button under the overlay does nothing.
    tap_control(PanelControl::Load);
    // PAUSE is 1 while a message box is open, so 0 shows that the covered button opened none.
    EXPECT_EQ(g().PAUSE, 0);
    hg.key(Key::Escape);
    EXPECT_EQ(tm().helping, 0);
    // It opens again on the page last shown.
    tap_control(PanelControl::Help);
    EXPECT_EQ(tm().help_page, 5);
    EXPECT_TRUE(hg.shows("6/7"));
}

TEST_F(PanelTest, ZoomWidensInFourStepsKeepingTheTopLeft) {
    start_track(1);
    tap_control(PanelControl::SceneryTab);
    View& v = game().view();
    v.follow = NO_HANDLE;  // dragged away: the view stays where it is put
    v.x = 1000;
    v.y = 600;
    struct Step {
        PanelControl button;
        int level;
        double w;
    };
    // The track opens at level 1, 800 wide, and each step is 256. The repeated rows press once
    // more at either end, where level and size must stay put.
    for (const Step s : {Step{PanelControl::Wider, 2, 1056},
                         {PanelControl::Wider, 3, 1312},
                         {PanelControl::Wider, 3, 1312},
                         {PanelControl::Closer, 2, 1056},
                         {PanelControl::Closer, 1, 800},
                         {PanelControl::Closer, 0, 544},
                         {PanelControl::Closer, 0, 544}}) {
        tap_control(s.button);
        EXPECT_EQ(tm().zoom_level(), s.level);
        EXPECT_DOUBLE_EQ(v.w, s.w);
        EXPECT_DOUBLE_EQ(v.h, s.w * 0.6);
        EXPECT_EQ(v.x, 1000);
        EXPECT_EQ(v.y, 600);
    }
    // Near the room's right edge a wider view stays inside the room.
    v.x = PLAY_ROOM_WIDTH - 544;
    // At 544 wide the view ends exactly at the room's edge. Widening to 800 with the left side
    // fixed would overhang by 256, so here x has to give way.
    tap_control(PanelControl::Wider);
    hg.run(1);  // the controller pulls it back inside at the latest in the next step
    EXPECT_DOUBLE_EQ(v.x + v.w, PLAY_ROOM_WIDTH);
}

TEST_F(PanelTest, NoTapCountsWhileTheBoxIsOpenBeforeTheGridOrOutsideTheTwoModes) {
    start_track(1);
    show_mymessage(game(), "Hello");
    tap_control(PanelControl::Kerbs);
    EXPECT_EQ(g().kerbs, 0);
    // The box must be gone before the modes are tried, or it alone would explain the ignored taps.
    close_message();
    for (int mode : {EDIT_MODE_TEST, EDIT_MODE_DIALOG}) {
        tm().Mode = mode;
        tap_control(PanelControl::Kerbs);
        EXPECT_EQ(g().kerbs, 0) << mode;
    }
    tm().Mode = EDIT_MODE_TRACK;
    tm().TM_Start = 0;
    tap_control(PanelControl::Kerbs);
    EXPECT_EQ(g().kerbs, 0);
    tm().TM_Start = 1;
    // The same tap now works, which shows that the zeros above came from the blocked states and
    // not from a missed button.
    tap_control(PanelControl::Kerbs);
    EXPECT_EQ(g().kerbs, 1);
}

TEST_F(PanelTest, SceneryTapsOnTheBarNeverPlaceButOnTheMinimapDo) {
    start_track(1);
    tap_control(PanelControl::SceneryTab);
    tap_control(PanelControl::Tab2);
    tap_slot(1);  // a tree
    ASSERT_EQ(tm().natur, 20);
    for (double x : {75.0, 160.0, 360.0, 450.0, 790.0}) tap(x, 465);
    EXPECT_EQ(world().count<obj_natur_parent>(), 0u);
    tap(700, 60);  // on the minimap: the tree stands in the world under the tap
    ASSERT_EQ(world().count<obj_natur_parent>(), 1u);
    const View& v = game().view();
    // The screen is 800 wide, so screen x 700 lies 700/800 of the view's width from its left side;
    // at 800 wide that is v.x + 700. The check allows 16 px either way.
    EXPECT_NEAR(world().first<obj_natur_parent>()->x, v.x + 700 * v.w / 800, 16);
}

}  // namespace
}  // namespace sr::test
