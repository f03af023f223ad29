// The game's random numbers: a seed gives the same numbers on every machine and every run, the
// runtime seeds from its fixed seed or from the clock, and each kind of number keeps to its range
// with every value as likely.
#include "engine/random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/fake_platform.hpp"

namespace sr::test {
namespace {

// Takes the generator by reference and moves it on, so a second call returns the next n numbers,
// not the same ones.
std::vector<std::uint64_t> draws(Random& r, int n = 8) {
    std::vector<std::uint64_t> out;
    for (int i = 0; i < n; ++i) out.push_back(r.bits());
    return out;
}

// ---- seeding ----

TEST(RandomSeed, TheSameSeedGivesTheSameNumbersAndReseedingStartsThemAgain) {
    Random a(42), b(42), c(43);
    const auto first = draws(a);
    EXPECT_EQ(draws(b), first);
    EXPECT_NE(draws(c), first);
    // The generator is eight numbers on by now, so a match shows that seeding resets the whole
    // state.
    a.seed(42);
    EXPECT_EQ(draws(a), first);
    // This one started from another seed, so nothing of the earlier seed may linger either.
    c.seed(42);
    EXPECT_EQ(draws(c), first);
}

// The generator is the standard 64-bit Mersenne Twister (its 10000th number from seed 5489 is the
// one the standard names) and the numbers made from it are the same wherever the game runs.
TEST(RandomSeed, ASeedGivesTheSameNumbersOnEveryMachine) {
    Random r(5489);
    // Uses up 9999 numbers so that the next call gives the 10000th.
    for (int i = 0; i < 9999; ++i) r.bits();
    EXPECT_EQ(r.bits(), 9981545732273789042ULL);

    // These values pin how raw bits become a whole number. The standard library's distributions
    // may differ between implementations, so a change of method would show here even with the same
    // generator.
    Random w(1);
    EXPECT_EQ(w.whole(99), 28);
    EXPECT_EQ(w.whole(99), 62);
    EXPECT_EQ(w.whole(99), 30);
    // A fresh generator keeps the expected reals independent of how many raw numbers whole() used.
    Random u(1);
    EXPECT_DOUBLE_EQ(u.uniform(1), 0.13387664401253263);
    EXPECT_DOUBLE_EQ(u.uniform(1), 0.13640703636619722);
}

TEST(RandomSeed, TheRuntimeUsesItsFixedSeedOrElseTheClock) {
    FakeRuntime fixed1, fixed2;
    // The seed has to be set before seed_random, which is the call that applies it.
    fixed1.rt->fixed_seed = 7;
    fixed2.rt->fixed_seed = 7;
    fixed1.rt->seed_random();
    fixed2.rt->seed_random();
    Random seven(7);
    const auto expected = draws(seven);
    EXPECT_EQ(draws(fixed1.rt->random()), expected);
    EXPECT_EQ(draws(fixed2.rt->random()), expected);

    // Two launches a moment apart race differently.
    FakeRuntime clock1, clock2;
    clock1.rt->seed_random();
    // Without the pause both runtimes could read the same clock tick and get equal seeds.
    // NullSystem's millis is 0 for both, so the difference must come from another clock.
    std::this_thread::sleep_for(std::chrono::microseconds(10));
    clock2.rt->seed_random();
    EXPECT_NE(draws(clock1.rt->random()), draws(clock2.rt->random()));
}

// ---- ranges ----

TEST(RandomRange, RealsStayInTheirHalfOpenRanges) {
    Random r(3);
    // Both start outside the range, so the first draw replaces them.
    double lowest = 1e9, highest = -1e9;
    for (int i = 0; i < 20000; ++i) {
        const double u = r.uniform(5);
        ASSERT_GE(u, 0);
        ASSERT_LT(u, 5);
        const double v = r.range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // The last hundredth is 1/500 of the range, so about 40 of the 20000 draws should land in it.
    EXPECT_LT(lowest, -1.99);  // the whole range is reached
    EXPECT_GT(highest, 2.99);
    // With equal ends the half-open range is empty, and the end itself is returned.
    EXPECT_DOUBLE_EQ(r.uniform(0), 0);
    EXPECT_DOUBLE_EQ(r.range(4, 4), 4);
}

TEST(RandomRange, WholeNumbersReachBothEndsAndNoFurther) {
    struct Case {
        const char* what;
        std::int64_t lo, hi;
        std::int64_t (*draw)(Random&);
    };
    // Bounds are inclusive. A negative argument to whole counts from it up to 0, and whole_range
    // takes its ends in either order.
    const std::vector<Case> cases = {
        {"whole(6)", 0, 6, [](Random& r) { return r.whole(6); }},
        {"whole(-4)", -4, 0, [](Random& r) { return r.whole(-4); }},
        {"whole(0)", 0, 0, [](Random& r) { return r.whole(0); }},
        {"whole_range(-3, 2)", -3, 2, [](Random& r) { return r.whole_range(-3, 2); }},
        {"whole_range(2, -3)", -3, 2, [](Random& r) { return r.whole_range(2, -3); }},
        {"whole_range(5, 5)", 5, 5, [](Random& r) { return r.whole_range(5, 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own generator, so adding or reordering cases does not change the
        // draws of the others.
        Random r(11);
        std::set<std::int64_t> seen;
        for (int i = 0; i < 2000; ++i) {
            const std::int64_t v = c.draw(r);
            ASSERT_GE(v, c.lo);
            ASSERT_LE(v, c.hi);
            seen.insert(v);
        }
        // Every value was already checked to lie in range, so the count alone proves none is
        // missing: -3 to 2 needs 2 + 3 + 1 = 6.
        EXPECT_EQ(static_cast<std::int64_t>(seen.size()), c.hi - c.lo + 1) << "every value drawn";
    }
}

TEST(RandomRange, TheWidestRangesStayInRange) {
    Random r(5);
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t v = r.whole(kMax);
        ASSERT_GE(v, 0);
        const std::int64_t w = r.whole(-kMax);
        ASSERT_LE(w, 0);
        // This range holds 2 * (2^62 - 1) + 1 = 2^63 - 1 values, the most a signed 64-bit count
        // can express; the two calls above span 2^63, one more.
        const std::int64_t x = r.whole_range(-kMax / 2, kMax / 2);
        ASSERT_GE(x, -kMax / 2);
        ASSERT_LE(x, kMax / 2);
    }
}

TEST(RandomRange, EveryValueIsAsLikely) {
    Random r(9);
    std::map<std::int64_t, int> counts;
    for (int i = 0; i < 6000; ++i) ++counts[r.whole(5)];
    // Checked first because a value never drawn has no map entry, and the loop would pass over it.
    ASSERT_EQ(counts.size(), 6u);
    // The expected count is 6000 / 6, with a standard deviation near 29, so 120 leaves about four
    // deviations of room.
    for (const auto& [value, n] : counts) EXPECT_NEAR(n, 1000, 120) << "value " << value;

    int hits = 0;
    for (int i = 0; i < 8000; ++i) hits += r.one_in(4);
    EXPECT_NEAR(hits, 2000, 150);
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(r.one_in(1));

    double sum = 0;
    for (int i = 0; i < 10000; ++i) sum += r.uniform(1);
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(RandomRange, ChooseGivesEachOfTheValues) {
    Random r(13);
    std::map<std::string, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[r.choose<std::string>({"grass", "sand", "tarmac"})];
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [value, n] : counts) EXPECT_NEAR(n, 1000, 120) << value;
    // A list of one leaves no choice, so its value must come back.
    EXPECT_EQ(r.choose({7}), 7);
}

}  // namespace
}  // namespace sr::test
