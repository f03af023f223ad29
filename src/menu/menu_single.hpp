#pragma once
// The rules of the single race screens that other screens share: the difficulty's cycle with its
// names and reward labels (the single-player screen), and the laps ladder (the track choice; the
// lobby's laps buttons step the same way).
#include <string_view>

namespace sr {

// ---- difficulty ----
// The next value of a tap on the difficulty: 4, 3, 2, 1, 0.1 and round again to 4.
double next_difficulty(double difficulty);
// "Very Easy", "Easy", "Medium", "Hard", "Pro"; a value between two of them reads as the nearer.
std::string_view difficulty_name(double difficulty);
// "Money x1", "Money x1.5", "Money x2", by the same rows.
std::string_view difficulty_reward(double difficulty);

// ---- laps ----
inline constexpr int LAPS_MIN = 1;
inline constexpr int LAPS_MAX = 900;
// Laps plus: 1 to 30 by ones, 40 to 150 by tens, 200 to 900 by fifties, staying at 900.
int laps_plus(int laps);
// Laps minus: 850 down to 200 by fifties, 190 down to 40 by tens, 30 down to 1 by ones.
int laps_minus(int laps);

}  // namespace sr
