/*
 * Seeds the generator from the clock and draws unbiased whole numbers from its raw 64-bit output.
 */
#include "engine/random.hpp"

#include <chrono>

namespace sr {

void Random::seed_from_clock() {
    auto t = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    eng_.seed(static_cast<std::uint64_t>(t) ^ 0x9e3779b97f4a7c15ULL);
}

std::int64_t Random::whole(std::int64_t n) {
    if (n < 0) return -whole(-n);
    if (n == 0) return 0;
    const std::uint64_t span = static_cast<std::uint64_t>(n) + 1;
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    // For n = 5, span is 6 and the top four generator values are redrawn, which leaves a whole
    // multiple of 6.
    std::uint64_t v;
    do v = eng_();
    while (v >= limit);
    return static_cast<std::int64_t>(v % span);
}

std::int64_t Random::whole_range(std::int64_t lo, std::int64_t hi) {
    if (hi < lo) std::swap(lo, hi);
    return lo + whole(hi - lo);
}

}  // namespace sr
