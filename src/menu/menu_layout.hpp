#pragma once
// Where the menu screens put their buttons: rectangles of the 800 x 480 screen space. A tap hits a
// button when it lies inside its rectangle, bounds included.
#include <array>

#include "engine/real.hpp"

namespace sr {

struct MenuRect {
    double x1, y1, x2, y2;
    bool contains(double x, double y) const {
        return real_ge(x, x1) && real_le(x, x2) && real_ge(y, y1) && real_le(y, y2);
    }
    double cx() const { return (x1 + x2) / 2; }
    double cy() const { return (y1 + y2) / 2; }
    double w() const { return x2 - x1; }
    double h() const { return y2 - y1; }
};

// ---- the four big rows of the main menu, the options and the cup screens ----
inline constexpr int MENU_ROWS = 4;
inline constexpr std::array<MenuRect, MENU_ROWS> MENU_ROW_RECTS{{
    {167, 70, 627, 130},
    {167, 170, 627, 230},
    {167, 270, 627, 330},
    {167, 370, 627, 430},
}};
// Each row is drawn as an icon box on the left and a label box whose centre is x 452.
inline constexpr double MENU_ROW_LABEL_X = 452;
inline constexpr double MENU_ROW_ICONBOX_W = 100;   // from the row's left edge
inline constexpr double MENU_ROW_LABELBOX_W = 350;  // right-aligned to the row's right edge

// ---- the rating badge of the main menu (its y follows the bob) ----
inline constexpr double RATE_X = 720, RATE_Y = 250;
inline constexpr double RATE_HALF_W = 55, RATE_HALF_H = 55;
inline constexpr int RATE_FROM_LAUNCH = 3;  // shown from the third launch on

// ---- the car display of the car shop and the car choice ----
inline constexpr MenuRect CAR_ARROW_LEFT{50, 205, 110, 265};
inline constexpr MenuRect CAR_ARROW_RIGHT{250, 205, 310, 265};
inline constexpr MenuRect CAR_ARROW_UP{150, 105, 210, 165};
inline constexpr MenuRect CAR_ARROW_DOWN{150, 305, 210, 365};
inline constexpr double CAR_RING_X = 180, CAR_RING_Y = 235;
inline constexpr double CAR_SCALE = 1.5;
inline constexpr MenuRect SHOP_BUY{405, 370, 714, 430};
inline constexpr MenuRect CARSELECT_NEXT{405, 400, 714, 460};

// ---- the money box, top left, never offset by a slide ----
inline constexpr double MONEY_BOX_X = 8, MONEY_BOX_Y = 6;

}  // namespace sr
