// The developer's free camera: it stands still at the centre of each room it comes into, Enter
// has the view follow it and switches its arrow-key motion on and off, each arrow key moves it by
// itself, and F toggles full screen once, also in a race, where the race has the key too.
#include <gtest/gtest.h>

#include <vector>

#include "game/persistents.hpp"
#include "game/rooms.hpp"
#include "race/race_field_fixture.hpp"
#include "support/headless_game.hpp"

namespace sr::test {
namespace {

class FreeCamera : public ::testing::Test {
  protected:
    void SetUp() override {
        hg.start();
        hg.run(1);
    }
    persistents& camera() {
        persistents& cam = hg.world().create<persistents>(100, 100);
        cam.move = 1;
        return cam;
    }
    void hold(Key k, int steps) {
        hg.input().key_hold(hg.next_step(), hg.next_step() + steps - 1, k);
        hg.run(steps);
    }
    HeadlessGame hg;
};

TEST_F(FreeCamera, ComesIntoEachRoomStandingStillAtItsCentre) {
    persistents& cam = camera();
    hg.world().goto_room(ROOM_PLAY);
    hg.run(1);
    ASSERT_TRUE(hg.world().exists(cam.id())) << "it goes from room to room";
    EXPECT_EQ(cam.move, 0);
    EXPECT_DOUBLE_EQ(cam.x, PLAY_ROOM_WIDTH / 2);
    EXPECT_DOUBLE_EQ(cam.y, PLAY_ROOM_HEIGHT / 2);
    hold(Key::Right, 3);
    EXPECT_DOUBLE_EQ(cam.x, PLAY_ROOM_WIDTH / 2) << "the arrows do nothing until Enter";
}

TEST_F(FreeCamera, EnterLetsTheArrowsMoveItAndTheViewFollows) {
    hg.world().goto_room(ROOM_PLAY);
    hg.run(1);
    persistents& cam = hg.world().create<persistents>(0, 0);
    cam.x = PLAY_ROOM_WIDTH / 2;
    cam.y = PLAY_ROOM_HEIGHT / 2;
    hg.key(Key::Enter);
    EXPECT_EQ(cam.move, 1);
    EXPECT_EQ(hg.game().view().follow, cam.id());
    const double view_x = hg.game().view().x;
    hold(Key::Right, 10);
    EXPECT_DOUBLE_EQ(cam.x, PLAY_ROOM_WIDTH / 2 + 50);
    EXPECT_DOUBLE_EQ(hg.game().view().x, view_x + 50) << "5 room units a step";

    // A second Enter stops it; the view stays where it is.
    hg.key(Key::Enter);
    EXPECT_EQ(cam.move, 0);
    hold(Key::Right, 5);
    EXPECT_DOUBLE_EQ(cam.x, PLAY_ROOM_WIDTH / 2 + 50);
    EXPECT_DOUBLE_EQ(hg.game().view().x, view_x + 50);
}

struct ArrowCase {
    std::vector<Key> keys;
    double dx, dy;
};

class FreeCameraArrows : public FreeCamera, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(FreeCameraArrows, EachKeyMovesItByItself) {
    const ArrowCase k = GetParam();
    persistents& cam = camera();
    for (Key key : k.keys) hg.input().key_hold(hg.next_step(), hg.next_step() + 3, key);
    hg.run(4);
    EXPECT_DOUBLE_EQ(cam.x, 100 + 4 * k.dx);
    EXPECT_DOUBLE_EQ(cam.y, 100 + 4 * k.dy);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FreeCameraArrows,
    ::testing::Values(ArrowCase{{Key::Left}, -5, 0}, ArrowCase{{Key::Right}, 5, 0},
                      ArrowCase{{Key::Up}, 0, -5}, ArrowCase{{Key::Down}, 0, 5},
                      ArrowCase{{Key::Up, Key::Left}, -5, -5},
                      ArrowCase{{Key::Down, Key::Right}, 5, 5},
                      ArrowCase{{Key::Left, Key::Right, Key::Up, Key::Down}, 0, 0}));

TEST_F(FreeCamera, FTogglesFullScreen) {
    camera();
    hg.key(Key::F);
    EXPECT_TRUE(hg.system().fullscreen());
    hg.key(Key::F);
    EXPECT_FALSE(hg.system().fullscreen());
}

// In a race with the free camera the race's own F key and the camera's do not cancel out, and
// the view stays with the camera while the player's car drives off.
class FreeCameraInARace : public RaceFieldTest {};

TEST_F(FreeCameraInARace, TheViewStaysWithTheCameraAndFTogglesOnce) {
    persistents& cam = world().create<persistents>(0, 0);
    lay_lanes(1, 6);
    single_race(1);
    Race_controller& rc = start_race();
    g().GO = 1;
    cam.x = 1500;
    cam.y = 600;
    hg.key(Key::Enter);
    const double view_x = hg.game().view().x, view_y = hg.game().view().y;
    hg.input().hold(hg.next_step(), hg.next_step() + 30, 700, 300, 0);  // full throttle
    hg.run(30);
    const obj_car* me = rc.player_car();
    ASSERT_NE(me, nullptr);
    EXPECT_GT(me->hastighet, 0);
    EXPECT_DOUBLE_EQ(hg.game().view().x, view_x);
    EXPECT_DOUBLE_EQ(hg.game().view().y, view_y);
    hg.key(Key::F);
    EXPECT_TRUE(hg.system().fullscreen());
}

}  // namespace
}  // namespace sr::test
