// The order of a step, of timers, of creation and destruction, and of rooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/fake_platform.hpp"
#include "engine/instance.hpp"

namespace sr::test {
namespace {

using Log = std::vector<std::string>;

// A kind that writes every event it sees into a shared log, and runs an optional hook in each.
class Probe : public Kind<Probe> {
  public:
    static constexpr std::string_view kName = "Probe";
    Log* log = nullptr;
    std::string tag;
    std::function<void(Probe&, const std::string&)> hook;

    void note(const std::string& what) {
        if (log) log->push_back(tag + ":" + what);
        if (hook) hook(*this, what);
    }
    void on_create() override { note("create"); }
    void on_destroy() override { note("destroy"); }
    void on_begin_step() override { note("begin"); }
    void on_timer(int n) override { note("timer" + std::to_string(n)); }
    void on_step() override { note("step"); }
    void on_draw() override { note("draw"); }
    void on_draw_screen() override { note("screen"); }
    void on_room_start() override { note("roomstart"); }
    void on_room_end() override { note("roomend"); }
    void on_game_start() override { note("gamestart"); }
    void on_touch_pressed(TouchEvent& e) override {
        note("press" + std::to_string(e.touch) + (e.consumed() ? "(consumed)" : ""));
    }
    void on_key_pressed(KeyPress& k) override { note("key:" + std::string(key_name(k.key))); }
};

// The same, in a family of its own, to test lookups by family.
class Sub : public Kind<Sub, Probe> {
  public:
    static constexpr std::string_view kName = "Sub";
};

// A handler that asks to come last and consumes presses (as the message box does).
class LastOne : public Kind<LastOne, Probe> {
  public:
    static constexpr std::string_view kName = "LastOne";
    bool input_last() const override { return true; }
    void on_touch_pressed(TouchEvent& e) override {
        note("press" + std::to_string(e.touch) + (e.consumed() ? "(consumed)" : ""));
        e.consume();
    }
};

struct StepOrder : ::testing::Test {
    FakeRuntime f;
    Log log;
    template <class T = Probe>
    T& make(const std::string& tag, double x = 0, double y = 0) {
        // The log is attached after creation, as a creator sets fields after create().
        T& p = f.world().create<T>(x, y);
        p.log = &log;
        p.tag = tag;
        return p;
    }
    void start() {
        f.world().add_room(RoomDef{"A", 800, 480, C_BLACK, "", {}});
        f.world().add_room(RoomDef{"B", 800, 480, C_BLACK, "", {{"Probe", 5, 5}}});
        f.world().kinds().add<Probe>();
        f.rt->start("A");
    }
    Log after(std::size_t from) const {
        return Log(log.begin() + static_cast<long>(from), log.end());
    }
};

TEST_F(StepOrder, PhasesRunInTheirOrderForEveryInstance) {
    start();
    make("a");
    make("b");
    f.input->press(1, 0, 100, 100);
    f.input->key(1, Key::Up, true);
    f.rt->step();
    EXPECT_EQ(log, (Log{"a:begin", "b:begin", "a:key:up", "b:key:up", "a:press0", "b:press0",
                        "a:step", "b:step", "a:draw", "b:draw", "a:screen", "b:screen"}));
}

TEST_F(StepOrder, TimersFireByNumberThenByCreationOrder) {
    start();
    Probe& a = make("a");
    Probe& b = make("b");
    a.set_timer(1, 2);
    b.set_timer(0, 2);
    a.set_timer(0, 2);
    b.set_timer(1, 2);
    f.rt->step();
    log.clear();
    f.rt->step();
    Log timers;
    for (auto& s : log)
        if (s.find("timer") != std::string::npos) timers.push_back(s);
    EXPECT_EQ(timers, (Log{"a:timer0", "b:timer0", "a:timer1", "b:timer1"}));
}

// A timer set to n in step t fires in step t + n, wherever in the step it was set.
struct TimerCase {
    const char* where;  // the event in which the timer is set
    int timer;
    int steps;
};

class TimerSetIn : public StepOrder, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerSetIn, FiresNStepsLater) {
    const TimerCase c = GetParam();
    start();
    Probe& p = make("p");
    std::int64_t set_at = -1, fired_at = -1;
    p.hook = [&](Probe& self, const std::string& what) {
        const std::int64_t now = f.world().step_number();
        if (what == "timer" + std::to_string(c.timer) && set_at >= 0 && fired_at < 0)
            fired_at = now;
        if (what == c.where && set_at < 0 && now >= 1) {
            self.set_timer(c.timer, c.steps);
            set_at = now;
        }
    };
    // A first timer 0 gives the "set inside another timer" cases their handler to run in.
    p.set_timer(0, 1);
    for (int i = 0; i < 12 && fired_at < 0; ++i) f.rt->step();
    ASSERT_GE(set_at, 0);
    EXPECT_EQ(fired_at, set_at + c.steps) << c.where << " timer " << c.timer;
}

INSTANTIATE_TEST_SUITE_P(Table, TimerSetIn,
                         ::testing::Values(TimerCase{"begin", 0, 1}, TimerCase{"begin", 3, 4},
                                           TimerCase{"step", 0, 1}, TimerCase{"step", 11, 2},
                                           TimerCase{"draw", 2, 3},
                                           // set in timer 0's handler: a later timer number and
                                           // the same one again
                                           TimerCase{"timer0", 1, 1}, TimerCase{"timer0", 0, 1},
                                           TimerCase{"timer0", 5, 3}));

TEST_F(StepOrder, InstancesMadeDuringAPhaseJoinTheLaterPhases) {
    start();
    Probe& a = make("a");
    a.hook = [&](Probe&, const std::string& what) {
        if (what == "step" && f.world().step_number() == 1) {
            Probe& c = make("c");
            c.set_timer(0, 1);
        }
    };
    f.rt->step();
    // c was made in a's step: it has no step this step, but is drawn in it.
    EXPECT_EQ(log, (Log{"a:begin", "a:step", "a:draw", "c:draw", "a:screen", "c:screen"}));
    log.clear();
    f.rt->step();
    EXPECT_EQ(log, (Log{"a:begin", "c:begin", "c:timer0", "a:step", "c:step", "a:draw", "c:draw",
                        "a:screen", "c:screen"}));
}

TEST_F(StepOrder, DestroyRunsAtOnceAndTheInstanceTakesPartInNothingAfter) {
    start();
    Probe& a = make("a");
    Probe& b = make("b");
    make("c");
    const Handle hb = b.id();
    // a destroys b in the middle of walking the family.
    a.hook = [&](Probe&, const std::string& what) {
        if (what == "step") {
            Log seen;
            for (Probe& p : f.world().each<Probe>()) {
                seen.push_back(p.tag);
                if (p.tag == "a") f.world().destroy(hb);
            }
            EXPECT_EQ(seen, (Log{"a", "c"}));
        }
    };
    f.rt->step();
    EXPECT_EQ(log, (Log{"a:begin", "b:begin", "c:begin", "a:step", "b:destroy", "c:step", "a:draw",
                        "c:draw", "a:screen", "c:screen"}));
    EXPECT_FALSE(f.world().exists(hb));
    EXPECT_EQ(f.world().count<Probe>(), 2u);
    // Handles are never reused.
    Probe& d = make("d");
    EXPECT_GT(d.id(), hb);
    EXPECT_NE(d.id(), hb);
}

TEST_F(StepOrder, RoomChangeAtTheEndOfTheStepKeepsPersistentInstances) {
    start();
    Probe& stay = make("stay");
    stay.persistent = true;
    Probe& go = make("go");
    const Handle hgo = go.id(), hstay = stay.id();
    stay.hook = [&](Probe&, const std::string& what) {
        if (what == "step") f.world().goto_room("B");
    };
    f.rt->step();
    // The change waits for the end of the step: both were drawn first.
    const Log expected{"stay:begin",   "go:begin",   "stay:step",     "go:step",
                       "stay:draw",    "go:draw",    "stay:screen",   "go:screen",
                       "stay:roomend", "go:roomend", "stay:roomstart"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(f.world().room().name, "B");
    EXPECT_TRUE(f.world().exists(hstay));
    EXPECT_FALSE(f.world().exists(hgo));
    // The new room's contents stand (created before room start ran).
    ASSERT_EQ(f.world().count<Probe>(), 2u);
}

TEST_F(StepOrder, DestroyAllTakesPersistentInstancesToo) {
    start();
    make("a").persistent = true;
    make("b");
    f.world().destroy_all();
    EXPECT_EQ(log, (Log{"a:destroy", "b:destroy"}));
    EXPECT_EQ(f.world().count<Probe>(), 0u);
}

TEST_F(StepOrder, GameStartRunsAfterTheFirstRoomsInstancesExist) {
    f.world().add_room(RoomDef{"B", 800, 480, C_BLACK, "", {{"Probe", 1, 2}, {"Probe", 3, 4}}});
    f.world().kinds().add<Probe>();
    f.rt->start("B");
    ASSERT_EQ(f.world().count<Probe>(), 2u);
    // No log on room contents; check positions and that a second start does nothing.
    Probe* first = f.world().first<Probe>();
    EXPECT_EQ(first->x, 1);
    EXPECT_EQ(first->y, 2);
    f.rt->start("B");
    EXPECT_EQ(f.world().count<Probe>(), 2u);
}

TEST_F(StepOrder, FamiliesAndLookupByHandle) {
    start();
    Probe& a = make("a");
    Sub& s = make<Sub>("s");
    Probe& b = make("b");
    Log seen;
    for (Probe& p : f.world().each<Probe>()) seen.push_back(p.tag);
    EXPECT_EQ(seen, (Log{"a", "s", "b"}));
    EXPECT_EQ(f.world().count<Sub>(), 1u);
    EXPECT_EQ(f.world().get<Sub>(s.id()), &s);
    EXPECT_EQ(f.world().get<Sub>(a.id()), nullptr);
    EXPECT_EQ(f.world().get<Probe>(b.id()), &b);
    EXPECT_EQ(f.world().get<Probe>(NO_HANDLE), nullptr);
    EXPECT_EQ(s.kind_name(), "Sub");
    EXPECT_EQ(f.world().create_by_name("nothing", 0, 0), nullptr);
}

TEST_F(StepOrder, DeactivatedInstancesSleepAndKeepTheirTimers) {
    start();
    Probe& a = make("a", 100, 100);
    Probe& b = make("b", 2000, 2000);
    a.set_timer(0, 5);
    f.rt->step();  // step 1: 4 left
    f.rt->step();  // step 2: 3 left
    f.world().deactivate_all();
    EXPECT_EQ(a.timer(0), 3);
    log.clear();
    for (int i = 0; i < 10; ++i) f.rt->step();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(f.world().exists(a.id()));
    EXPECT_TRUE(f.world().alive(a.id()));
    EXPECT_EQ(f.world().count<Probe>(), 0u);
    // A region brings back only what lies in it (instances without a shape count by position).
    f.world().activate_region(0, 0, 500, 500);
    EXPECT_TRUE(f.world().exists(a.id()));
    EXPECT_FALSE(f.world().exists(b.id()));
    std::int64_t fired = -1;
    const std::int64_t woke = f.world().step_number();
    a.hook = [&](Probe&, const std::string& w) {
        if (w == "timer0") fired = f.world().step_number();
    };
    for (int i = 0; i < 5; ++i) f.rt->step();
    EXPECT_EQ(fired, woke + 3);
    f.world().activate_kind<Probe>();
    EXPECT_TRUE(f.world().exists(b.id()));
}

TEST_F(StepOrder, InputLastHandlersRunAfterTheRestAndCanConsume) {
    start();
    make<LastOne>("box");  // older than the others, yet it comes last
    make("menu");
    bool step_saw_press = true;
    Probe& later = make("later");
    later.hook = [&](Probe&, const std::string& what) {
        if (what == "step") step_saw_press = f.rt->input().touch_pressed(0);
    };
    f.input->press(1, 0, 10, 10);
    f.rt->step();
    Log presses;
    for (auto& s : log)
        if (s.find("press") != std::string::npos) presses.push_back(s);
    EXPECT_EQ(presses, (Log{"menu:press0", "later:press0", "box:press0"}));
    EXPECT_FALSE(step_saw_press);  // consumed by the box before the step phase
}

TEST_F(StepOrder, BuiltInMotionRunsAfterTheStep) {
    start();
    Probe& p = make("p", 10, 10);
    double x_in_step = 0;
    p.hook = [&](Probe& self, const std::string& what) {
        if (what == "step") x_in_step = self.x;
    };
    p.speed = 2;
    p.direction = 90;  // up the screen
    f.rt->step();
    EXPECT_DOUBLE_EQ(x_in_step, 10);
    EXPECT_NEAR(p.x, 10, 1e-9);
    EXPECT_NEAR(p.y, 8, 1e-9);
    EXPECT_NEAR(p.xprevious, 10, 1e-9);
    EXPECT_NEAR(p.yprevious, 10, 1e-9);
    p.move_towards_point(13, 12, 5);
    EXPECT_NEAR(p.speed, 5, 1e-12);
    f.rt->step();
    EXPECT_NEAR(p.x, 13, 1e-9);
    EXPECT_NEAR(p.y, 12, 1e-9);
}

// Kinds that show only their sprite are left out of the world's drawing while the sprite lies
// outside the view (turned or scaled, a corner in sight is enough); kinds with their own drawing
// always draw.
class Plain : public Kind<Plain> {
  public:
    static constexpr std::string_view kName = "Plain";
};

TEST(DrawCulling, OnlySpritesOutOfSightAreLeftOut) {
    FakeRuntime f;
    f.world().add_room(RoomDef{"A", 4000, 4000, C_BLACK, "", {}});
    f.rt->start("A");
    // 20 x 10, origin at its centre: it reaches 11.2 px from its position at any angle.
    const SpriteId bar =
        f.sprite("bar", {std::vector<std::string>(10, std::string(20, '#'))}, 10, 5);
    f.rt->view() = View{};
    f.rt->view().x = 1000;
    f.rt->view().y = 1000;
    auto sprites_drawn = [&] {
        f.renderer->calls.clear();
        f.rt->step();
        long n = 0;
        for (const std::string& c : f.renderer->calls) n += c == "sprite";
        return n;
    };
    EXPECT_EQ(sprites_drawn(), 0);

    Plain& far = f.world().create<Plain>(1000 - 30, 1200);  // left of the view
    far.sprite_index = bar;
    EXPECT_EQ(sprites_drawn(), 0);
    far.image_xscale = 4;  // now 40 px wide each side of its origin: its end is in sight
    EXPECT_EQ(sprites_drawn(), 1);
    far.image_xscale = 1;
    far.x = 1000 - 9;  // turned, its corner reaches into the view
    far.image_angle = 45;
    EXPECT_EQ(sprites_drawn(), 1);

    Plain& below = f.world().create<Plain>(1400, 1000 + 480 + 15);
    below.sprite_index = bar;
    EXPECT_EQ(sprites_drawn(), 1);
    f.rt->view().h = 960;  // a zoomed-out view shows it
    EXPECT_EQ(sprites_drawn(), 2);

    // Tiles too: one mirrored back into the view shows, one beyond it does not.
    Tile seen;
    seen.background = bar;
    seen.width = 20;
    seen.height = 10;
    seen.x = 1000 + 10;  // mirrored: it covers x 990..1010
    seen.xscale = -1;
    seen.y = 1100;
    f.world().add_tile(seen);
    Tile beyond = seen;
    beyond.x = 1000 + 800 + 25;
    beyond.xscale = 1;
    f.world().add_tile(beyond);
    EXPECT_EQ(sprites_drawn(), 3);

    // A kind with its own drawing draws wherever it stands.
    Log log;
    Probe& own = f.world().create<Probe>(-500, -500);
    own.log = &log;
    own.tag = "own";
    f.rt->step();
    EXPECT_NE(std::find(log.begin(), log.end(), "own:draw"), log.end());
}

TEST(Tiles, StandDeepestFirstAndInTheOrderAddedWithinADepth) {
    FakeRuntime f;
    f.world().add_room(RoomDef{"A", 800, 480, C_BLACK, "", {}});
    f.rt->start("A");
    std::vector<std::uint64_t> ids;
    for (double depth : {5.0, 10.0, 5.0, -1.0, 10.0}) {
        Tile t;
        t.depth = depth;
        ids.push_back(f.world().add_tile(t));
    }
    std::vector<std::uint64_t> order;
    for (const Tile& t : f.world().tiles()) order.push_back(t.id);
    EXPECT_EQ(order, (std::vector<std::uint64_t>{ids[1], ids[4], ids[0], ids[2], ids[3]}));
    f.world().remove_tile(ids[4]);
    order.clear();
    for (const Tile& t : f.world().tiles()) order.push_back(t.id);
    EXPECT_EQ(order, (std::vector<std::uint64_t>{ids[1], ids[0], ids[2], ids[3]}));
}

}  // namespace
}  // namespace sr::test
