// The pointer: touch 0 while it is held, the hovering mouse otherwise; the right button finds
// the world point under it.
#include <gtest/gtest.h>

#include "engine/fake_platform.hpp"
#include "engine/instance.hpp"

namespace sr::test {
namespace {

class RightProbe : public Kind<RightProbe> {
  public:
    static constexpr std::string_view kName = "RightProbe";
    int presses = 0;
    double wx = -1, wy = -1;
    void on_right_pressed(double x, double y) override {
        ++presses;
        wx = x;
        wy = y;
    }
};

TEST(Pointer, FollowsTheHoveringMouseAndLeadsTheRightButton) {
    FakeRuntime f;
    f.world().add_room(RoomDef{"A", 4000, 3000, C_BLACK, "", {}});
    f.rt->start("A");
    RightProbe& probe = f.world().create<RightProbe>(0, 0);
    f.rt->view().x = 1000;
    f.rt->view().y = 500;
    f.rt->input().double_tap_is_right = false;

    f.input->press(1, 0, 100, 100);
    f.input->release(3, 0);
    RawInput hover;
    hover.touches[0] = {false, 300, 200};  // lifted, the mouse moved on
    f.input->at[20] = hover;
    RawInput right = hover;
    right.right_held = true;
    f.input->at[21] = right;

    for (int s = 0; s < 2; ++s) f.rt->step();
    EXPECT_EQ(f.rt->input().pointer().wx, 1100);  // touch 0, held
    for (int s = 2; s < 20; ++s) f.rt->step();
    const Input& in = f.rt->input();
    EXPECT_FALSE(in.touch_held(0));
    EXPECT_EQ(in.touch(0).x, 100);  // the touch keeps the point where it was lifted
    EXPECT_EQ(in.pointer().x, 300);
    EXPECT_EQ(in.pointer().wx, 1300);
    EXPECT_EQ(in.pointer().wy, 700);
    f.rt->step();
    EXPECT_EQ(probe.presses, 1);
    EXPECT_EQ(probe.wx, 1300);
    EXPECT_EQ(probe.wy, 700);
}

}  // namespace
}  // namespace sr::test
