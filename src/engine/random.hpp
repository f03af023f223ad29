#pragma once
// The game's random numbers: one generator per game, seeded from the clock at game start or with a
// fixed seed by tests and the runner. The distributions are computed here rather than with the
// standard library's, so a seed gives the same race on every machine.
#include <cstdint>
#include <initializer_list>
#include <random>

namespace sr {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : eng_(seed) {}
    void seed(std::uint64_t s) { eng_.seed(s); }
    void seed_from_clock();

    // Uniform real in [0, n).
    double uniform(double n) { return unit() * n; }
    // Uniform real in [lo, hi).
    double range(double lo, double hi) { return lo + unit() * (hi - lo); }
    // Uniform whole number in [0, n] (both ends included); n < 0 gives a number in [n, 0].
    std::int64_t whole(std::int64_t n);
    // Uniform whole number in [lo, hi], both included.
    std::int64_t whole_range(std::int64_t lo, std::int64_t hi);
    // True with chance 1 in n (n >= 1).
    bool one_in(std::int64_t n) { return whole(n - 1) == 0; }
    // One of the given values, each as likely.
    template <class T>
    T choose(std::initializer_list<T> items) {
        auto i = static_cast<std::size_t>(whole(static_cast<std::int64_t>(items.size()) - 1));
        return *(items.begin() + i);
    }
    std::uint64_t bits() { return eng_(); }

private:
    double unit() { return static_cast<double>(eng_() >> 11) * (1.0 / 9007199254740992.0); }
    std::mt19937_64 eng_;
};

}  // namespace sr
