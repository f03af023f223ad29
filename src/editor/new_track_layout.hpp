#pragma once
// Where the new-track panel obj_lanes puts its rows and buttons, as offsets from the centre of
// the screen (the view's centre in the world; the panel's screen shows one world px per screen
// px). Hit areas include their bounds.
#include <array>

namespace sr {

inline constexpr int SETUP_ROWS = 4;     // lanes, ground, kerbs, rails
inline constexpr int SETUP_CHOICES = 4;  // values 1 to 4 lanes, 0 to 3 otherwise
// Centre of each row below the centre, and of each button beside it.
inline constexpr std::array<double, SETUP_ROWS> SETUP_ROW_DY{0, 50, 100, 150};
inline constexpr std::array<double, SETUP_CHOICES> SETUP_BUTTON_DX{-75, -25, 25, 75};
inline constexpr double SETUP_BUTTON_HALF = 15;  // the hit area is 30 x 30
// The row labels' right ends, beside the first button.
inline constexpr double SETUP_LABEL_DX = -98;
// Done: drawn 140 right of and 75 below the centre, hit from 106 to 186 right and 50 to 100
// below.
inline constexpr double SETUP_DONE_DX = 140, SETUP_DONE_DY = 75;
inline constexpr double SETUP_DONE_X1 = 106, SETUP_DONE_X2 = 186;
inline constexpr double SETUP_DONE_Y1 = 50, SETUP_DONE_Y2 = 100;
// The title at the top of the screen and the preview above the panel.
inline constexpr double SETUP_TITLE_DY = -234;
inline constexpr double SETUP_PREVIEW_DY = -112;

// ---- the tap hint, the start marker and the start arrows ----
inline constexpr int PUSHTOPLACE_ENABLE_STEPS = 5;  // taps count from then on
inline constexpr double PUSHTOPLACE_HAND_STEP = 1.5;
inline constexpr double PUSHTOPLACE_HAND_MAX = 32;
inline constexpr double START_SNAP = 64;  // the start point lies on this grid
// The start area: the marker keeps BUILD_MARGIN + 320 from each edge of the room, so a grid of
// four lanes in any start heading lies inside the build area.
inline constexpr double START_AREA_X = 704, START_AREA_Y = 544;
inline constexpr double ARROW_DISTANCE = 128;

}  // namespace sr
