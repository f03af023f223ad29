#pragma once
// The cup result after the last race of a cup: the cup end works out the player's best result
// for the cup and its prize place, pays the prize money and unlocks the cars, the cup and the
// class level of cups of the prize list, and then the cards slide in one after another over a
// background of floating cubes: the heading with the place, the prize with its counter, then one
// card per unlock. Once all are in, the list can be dragged within its limit and Next leads back
// to the menu.
#include <array>
#include <string_view>

namespace sr {

class Race_controller;
struct RaceScope;

inline constexpr double CARD_SLIDE_STEP = 50;  // card offset toward its place, per step
inline constexpr double CARD_PITCH = 70;       // slots stand 70 px apart
inline constexpr double CARD_TOP = 50;         // the first slot's line
inline constexpr int CARD_LAST_ACTIVE = 11;    // the sliding slot goes up to this one
inline constexpr int CARDS_IN_VIEW = 6;        // from this slot on the list scrolls
inline constexpr double CARD_SCROLL_STEP = 5;
inline constexpr int MONEY_CARD = 1;  // the prize card's slot
inline constexpr int FIRST_UNLOCK_CARD = 2;
inline constexpr double PRIZE_COUNT_FACTOR = 5;  // the prize counter goes 5 x mcount_speed
inline constexpr double CUBE_WRAP = 40;          // cubes above -40 come back 40 below the screen
inline constexpr int CUBE_SIZES = 6;             // sizes 1, 1/2, ... 1/6

// The texts of the cards.
inline constexpr std::string_view CARD_HEADING = "Cup Result";
inline constexpr std::array<std::string_view, 3> CARD_PRIZE{
    "First Place Price", "Second Place Price", "Third Place Price"};
inline constexpr std::string_view CARD_NO_PRIZE = "Not Good Enough";
inline constexpr std::array<std::string_view, 3> CARD_CAR{
    "Rally Car Unlocked", "Stock Car Unlocked", "Formula Car Unlocked"};
inline constexpr std::string_view CARD_UNLOCKED = " Unlocked";
inline constexpr std::string_view CARD_CLASS_STOCK = "Stock Car Cups";
inline constexpr std::string_view CARD_CLASS_FORMULA = "Formula Cups";
inline constexpr std::string_view CARD_CLASS_OTHER = "New Cups";

// The card of a new class level of cups: "Stock Car Cups Unlocked", "Formula Cups Unlocked",
// or "New Cups Unlocked" for any other level.
std::string_view class_card_name(int level);

// The player's prize place: its standing (from 1), or the best standing of a racer level with
// it on points.
int cup_prize_place(const RaceScope& g);

// The cup end (one step after the standings of the last race faded out).
void scr_cup_end(Race_controller& rc);
// One step of stages RACE_STAGE_CUP_RESULT to RACE_STAGE_CUP_EXIT: the fade, the cards, the
// scroll, the prize counter and the cubes.
void cup_result_step(Race_controller& rc);
// The touches of those stages: the drag of the list and Next, once every card is in.
void cup_result_touches(Race_controller& rc);
// Drawn in screen space in those stages, over everything else of the race.
void cup_result_draw(Race_controller& rc);

}  // namespace sr
