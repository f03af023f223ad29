/*
 * Works out what a race earns: money from place and difficulty, counter speeds from the amount,
 * and the cup table. scr_cup_points is the one function that changes state; it needs the last
 * finishes filled in and must run once per race, because it adds to the stored points.
 */
#include "race/race_rewards.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/real.hpp"
#include "game/game_globals.hpp"

namespace sr {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Counter steps above thresholds: 1, then 2, 3, 4 above each.
double count_speed(double amount, const std::array<double, 3>& above) {
    double speed = 1;
    // An amount exactly on a threshold does not pass it: for race money, 50 gives 2 and 51 gives
    // 3.
    for (double t : above)
        if (amount > t) ++speed;
    return speed;
}

constexpr std::array<double, 3> RACE_COUNT_ABOVE{30, 50, 70};
constexpr std::array<double, 3> PRIZE_COUNT_ABOVE{1000, 2000, 3000};
constexpr double MULTIPLIER_FAST = 2, MULTIPLIER_MEDIUM = 1.5, MULTIPLIER_EASY = 1;

}  // namespace

int place_points(int place) {
    if (place < 0 || place >= MAX_RACERS) return 0;
    return PLACE_POINTS[at(place)];
}

double race_money_multiplier(double difficulty) {
    // Any value below the one for Hard counts as fast too.
    if (real_le(difficulty, DIFFICULTY_HARD)) return MULTIPLIER_FAST;
    if (real_eq(difficulty, DIFFICULTY_MEDIUM)) return MULTIPLIER_MEDIUM;
    return MULTIPLIER_EASY;
}

int race_money_for(double difficulty, int racers, int place) {
    if (place < 1 || place > racers) return 0;
    const double money =
        RACE_MONEY_PER_PLACE * (racers - place + 1) * race_money_multiplier(difficulty);
    // Second of eight on Medium earns 5 x 7 x 1.5 = 52.5, which becomes 53.
    return static_cast<int>(std::floor(money + 0.5));
}

double race_money_count_speed(double money) {
    return count_speed(money, RACE_COUNT_ABOVE);
}

double cup_prize_count_speed(double prize) {
    return count_speed(prize, PRIZE_COUNT_ABOVE);
}

void scr_cup_points(GameGlobals& g, int racers) {
    // The loops and the sort range below rely on this limit to stay inside the arrays.
    racers = std::clamp(racers, 0, MAX_RACERS);
    auto& points = g.Cup_info[CUPINFO_POINTS];
    const auto& last = g.Cup_info[CUPINFO_LASTFINISH];
    for (int e = 0; e < racers; ++e) points[at(e)] += place_points(last[at(e)]);

    std::array<int, MAX_RACERS> order{};
    std::iota(order.begin(), order.end(), 0);
    // Level on points: the better place in the last race first; a place outside the field
    // counts as the worst.
    const auto last_place = [&](int e) {
        const int p = last[at(e)];
        return p >= 0 && p < MAX_RACERS ? p : MAX_RACERS;
    };
    // The sort is stable, so entries equal in both tests keep their entry order.
    std::stable_sort(order.begin(), order.begin() + racers, [&](int a, int b) {
        if (points[at(a)] != points[at(b)]) return points[at(a)] > points[at(b)];
        return last_place(a) < last_place(b);
    });
    // Turns the order round, from entry by position to position by entry: an order of 2, 0, 1
    // gives entry 2 standing 0, entry 0 standing 1 and entry 1 standing 2.
    for (int n = 0; n < racers; ++n) g.Cup_info[CUPINFO_STANDINGS][at(order[at(n)])] = n;
}

}  // namespace sr
