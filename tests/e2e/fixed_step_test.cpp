// The window program's pace: steps fall due at a fixed rate; a program behind by a few steps runs
// them in one go and keeps its rate, one further behind runs only a few and drops the rest.
#include "app/fixed_step.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace sr::test {
namespace {

using namespace std::chrono_literals;
using Clock = FixedStep::Clock;

const Clock::time_point t0 = Clock::time_point{} + 1h;

// Polls the pace every `poll` from `from` to `to` (to excluded); the steps run at each poll.
std::vector<int> run_polls(FixedStep& pace, Clock::time_point from, Clock::time_point to,
                           Clock::duration poll) {
    std::vector<int> out;
    for (Clock::time_point now = from; now < to; now += poll) out.push_back(pace.steps_due(now));
    return out;
}

int total(const std::vector<int>& steps) {
    int n = 0;
    for (int s : steps) n += s;
    return n;
}

TEST(FixedStep, OnTimeOneStepFallsDueAtEachStepAndTheWaitIsWhatIsLeft) {
    FixedStep pace(t0, 10ms, 4);
    EXPECT_EQ(pace.wait(t0), 0ms);
    EXPECT_EQ(pace.steps_due(t0), 1);
    EXPECT_EQ(pace.wait(t0), 10ms);
    EXPECT_EQ(pace.steps_due(t0 + 3ms), 0);
    EXPECT_EQ(pace.wait(t0 + 3ms), 7ms);
    EXPECT_EQ(pace.steps_due(t0 + 10ms), 1);
    EXPECT_EQ(pace.steps_due(t0 + 19ms), 0);
    EXPECT_EQ(pace.steps_due(t0 + 20ms), 1);
}

TEST(FixedStep, ThirtyStepsASecondWhenPolledOften) {
    FixedStep pace(t0, std::chrono::nanoseconds(1'000'000'000 / 30), 4);
    const std::vector<int> steps = run_polls(pace, t0, t0 + 1s, 1ms);
    EXPECT_EQ(total(steps), 30);
    for (int s : steps) EXPECT_LE(s, 1) << "never two at once when on time";
    EXPECT_EQ(total(run_polls(pace, t0 + 1s, t0 + 10s, 1ms)), 270) << "and no drift";
}

struct LateCase {
    const char* what;
    Clock::duration late;  // when the program looks again after the first step
    int due;               // the steps it runs then
    Clock::duration wait;  // until the next one
};

class FixedStepLate : public ::testing::TestWithParam<LateCase> {};

// Steps fall due at 0, 10, 20, ... ms; the one at 0 has run.
TEST_P(FixedStepLate, CatchesUpAtMostFourAndDropsTheRest) {
    const LateCase c = GetParam();
    FixedStep pace(t0, 10ms, 4);
    ASSERT_EQ(pace.steps_due(t0), 1);
    EXPECT_EQ(pace.steps_due(t0 + c.late), c.due);
    EXPECT_EQ(pace.wait(t0 + c.late), c.wait);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FixedStepLate,
    ::testing::Values(
        // owed: the steps at 10 and 20; the one at 30 keeps its time
        LateCase{"TwoOwed", 25ms, 2, 5ms},
        // owed: 10, 20, 30, 40; all run, and the one at 50 keeps its time
        LateCase{"FourOwed", 45ms, 4, 5ms},
        // owed: 10 to 50; four run, the fifth is dropped and the next falls due a step from now
        LateCase{"FiveOwed", 55ms, 4, 10ms},
        // a long stall: still four, then the pace starts again from now
        LateCase{"ASecondsStall", 1005ms, 4, 10ms}),
    [](const ::testing::TestParamInfo<LateCase>& info) { return std::string(info.param.what); });

TEST(FixedStep, AfterAStallThePaceGoesOnAtItsRateWithoutRacing) {
    FixedStep pace(t0, 10ms, 4);
    EXPECT_EQ(total(run_polls(pace, t0, t0 + 100ms, 1ms)), 10);
    EXPECT_EQ(pace.steps_due(t0 + 600ms), 4);  // a half-second stall
    const std::vector<int> after = run_polls(pace, t0 + 601ms, t0 + 701ms, 1ms);
    EXPECT_EQ(total(after), 10);
    for (int s : after) EXPECT_LE(s, 1);
}

}  // namespace
}  // namespace sr::test
