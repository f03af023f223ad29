#pragma once
// The pictures, fonts and layout of the result screens (results, standings, the network
// count-down banner and the cup result), in the 800 x 480 screen. The pictures come from
// tools/art/sheets/results.py (assets/manifests/72_results.txt); the coin and the floating cube
// are the menu's.
#include <string_view>

#include "platform/color.hpp"

namespace sr {

// ---- pictures ----
inline constexpr std::string_view SPR_RESULTS_TITLE = "spr_results_title";      // origin centre
inline constexpr std::string_view SPR_RESULTS_PLACE = "spr_results_place";      // left, middle
inline constexpr std::string_view SPR_RESULTS_NAMEBAR = "spr_results_namebar";  // left, middle
inline constexpr std::string_view SPR_RESULTS_POINTS = "spr_results_points";    // left, middle
inline constexpr std::string_view SPR_RESULTS_MONEY = "spr_results_money";      // left, middle
inline constexpr std::string_view SPR_RESULTS_NEXT = "spr_results_next";        // top left
inline constexpr std::string_view SPR_RESULTS_BANNER = "spr_results_banner";    // top centre
inline constexpr std::string_view SPR_CUP_BACK = "spr_results_cup_back";        // top left
inline constexpr std::string_view SPR_CARD_BOX = "spr_results_card_box";        // left, middle
inline constexpr std::string_view SPR_CARD_BAR = "spr_results_card_bar";        // left, middle
inline constexpr std::string_view SPR_CARD_ICON = "spr_results_card_icon";      // centre
inline constexpr std::string_view SPR_COIN = "spr_coin";                        // centre
inline constexpr std::string_view SPR_CUBE = "spr_results_cube";                // centre

// Frames of spr_results_place: the three medals, then a plain box.
inline constexpr int PLACE_PLAIN = 3;
// Frames of spr_results_namebar.
inline constexpr int NAMEBAR_PLAIN = 0, NAMEBAR_MINE = 1, NAMEBAR_MINE_LIT = 2, NAMEBAR_OPEN = 3;
// Frames of spr_results_points.
inline constexpr int POINTS_PLAIN = 0, POINTS_MINE = 1;
// Frames of spr_results_card_box: plain, then gold, silver, bronze (frame = place).
inline constexpr int CARD_BOX_PLAIN = 0;
// Frames of spr_results_card_bar.
inline constexpr int CARD_BAR_PLAIN = 0, CARD_BAR_HEADING = 1;
// Frames of spr_results_card_icon.
inline constexpr int CARD_ICON_NO_PRIZE = 0, CARD_ICON_CUP = 1, CARD_ICON_STOCK_CUPS = 2,
                     CARD_ICON_FORMULA_CUPS = 3, CARD_ICON_NEW_CUPS = 4;
constexpr int class_icon_frame(int level) {
    return level == 1   ? CARD_ICON_STOCK_CUPS
           : level == 2 ? CARD_ICON_FORMULA_CUPS
                        : CARD_ICON_NEW_CUPS;
}

// ---- fonts ----
inline constexpr std::string_view FONT_TITLE = "fnt_title";
inline constexpr std::string_view FONT_PLACE = "fnt_hud";
inline constexpr std::string_view FONT_NAME = "fnt_sans";
inline constexpr std::string_view FONT_POINTS = "fnt_hud";
inline constexpr std::string_view FONT_PTS = "fnt_small";
inline constexpr std::string_view FONT_BUTTON = "fnt_hud";
inline constexpr std::string_view FONT_CARD_LABEL = "fnt_hud";
inline constexpr std::string_view FONT_CARD_BOX = "fnt_sans";
inline constexpr std::string_view FONT_CARD_PLACE = "fnt_title";

// ---- results and standings ----
inline constexpr double TITLE_X = 400, TITLE_Y = 40;
inline constexpr double ROW_TOP = 96, ROW_PITCH = 38;  // centre line of row n: top + pitch n
inline constexpr double PLACE_X = 70, PLACE_W = 64;
inline constexpr double NAMEBAR_X = 140;
inline constexpr double ROW_CAR_DX = 34;   // the car's centre from the name bar's left
inline constexpr double ROW_NAME_DX = 68;  // the name from the name bar's left
inline constexpr double POINTS_X = 526, POINTS_W = 100;
inline constexpr double PTS_GAP = 4;  // between the points and "pts"
inline constexpr double MONEY_X = 632;
inline constexpr double MONEY_COIN_DX = 22, MONEY_TEXT_DX = 42;
inline constexpr int NAMEBAR_BLINK_STEPS = 8;  // the player's name bar blinks at this pace
inline constexpr double BANNER_X = 400, BANNER_Y = 6, BANNER_TEXT_Y = 32;
inline constexpr Color RUNNING_COLOR{169, 182, 198};  // "Running", muted
inline constexpr Color MONEY_COLOR{126, 214, 122};    // money won

// ---- the cup result's cards ----
inline constexpr double CARD_BOX_X = 110, CARD_BOX_W = 100;
inline constexpr double CARD_BOX_CX = CARD_BOX_X + CARD_BOX_W / 2;
inline constexpr double CARD_BAR_X = 220, CARD_BAR_TEXT_DX = 18;
inline constexpr double CARD_COIN_X = CARD_BOX_X + 20, CARD_MONEY_X = CARD_BOX_X + 38;
inline constexpr double CARD_CAR_SCALE = 1.4, CARD_CAR_ANGLE = 190;
inline constexpr double CARD_CAR_SHADOW = 5, CARD_CAR_SHADOW_FORMULA = 3;
inline constexpr double CARD_CAR_SHADOW_ALPHA = 0.5;

}  // namespace sr
