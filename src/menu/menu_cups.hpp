#pragma once
// The cup screens (screen_cups.cpp, screen_cuprace.cpp): their buttons, their pictures
// (tools/art/sheets/cups.py) and the texts they share.
#include <string>
#include <string_view>

#include "game/place_label.hpp"
#include "menu/menu_layout.hpp"

namespace sr {

struct GameGlobals;

// ---- the cups screen and the class lists ----
inline constexpr std::string_view NEED_STOCK_CAR = "You need to buy a Stock car";
inline constexpr std::string_view NEED_FORMULA_CAR = "You need to buy a Formula car";

// ---- the cup race screen ----
inline constexpr MenuRect CUPRACE_VIEW{85, 400, 394, 460};
inline constexpr MenuRect CUPRACE_RACE{405, 400, 714, 460};
enum CupRaceView : int { CUPRACE_TRACK_INFO = 0, CUPRACE_STANDINGS = 1 };
inline constexpr double STANDINGS_Y0 = 100, STANDINGS_DY = 37;

inline constexpr std::string_view SPR_CUPS_PANEL = "spr_cups_panel";        // 720 x 340
inline constexpr std::string_view SPR_CUPS_RACEROW = "spr_cups_racerow";    // 320 x 34; 1 current
inline constexpr std::string_view SPR_CUPS_STANDROW = "spr_cups_standrow";  // 640 x 32; 1 player
inline constexpr std::string_view SPR_CUPS_PLACE = "spr_cups_place";  // gold, silver, bronze, plain
inline constexpr std::string_view SPR_CUPS_PRIZE = "spr_cups_prize";  // 112 x 54 by place
inline constexpr std::string_view SPR_CUPS_INFOBOX = "spr_cups_infobox";    // 156 x 104
inline constexpr std::string_view SPR_CUPS_PICFRAME = "spr_cups_picframe";  // rim round 316 x 210

// The frame of the difficulty coin for a difficulty (its value rounded down: 0 "Pro" to 4 "Very
// Easy"); -1 for a value that is no difficulty (no coin is drawn then).
int difficulty_coin_frame(double difficulty);
// The cup's current race has ended (its number lies past the last race, or is no race at all):
// the cup is over, and the screens treat it as ended.
bool cup_race_over(const GameGlobals& g);

}  // namespace sr
