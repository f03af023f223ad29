#pragma once
// How a race ends on this device, run by the race controller each step, also while a message box
// is open: the result stages after the player's finish (the head-up display fades out, a wait,
// the results over the gaussian blur with the race money, in a cup the cup points and the
// standings, then the menu or the cup result), the network end count-down, the quit question
// (the back key while racing, and the return from the background on a phone) and its "Yes", and
// what the end of the play room leaves for the menu: the screen it opens on, the cup file and
// the profile.
//
// The controller's timers used here: RESULTS_WAIT_TIMER for the wait before the results and
// CUP_END_TIMER for the one step before the cup end. The controller has no timer handler of its
// own, so a stage that waits for its timer sees it run out as timer(n) going back to -1.
#include <string_view>

#include "engine/input.hpp"

namespace sr {

class Race_controller;
struct KeyPress;
struct RaceScope;

inline constexpr double RESULT_FADE_STEP = 0.05;  // fades of the result screens, per step
inline constexpr int RESULTS_WAIT_STEPS = 20;     // from the faded display to the results
inline constexpr int RESULTS_WAIT_TIMER = 0;
inline constexpr int CUP_END_TIMER = 1;
inline constexpr int CUP_END_WAIT_STEPS = 1;
inline constexpr int END_COUNTDOWN_STEPS = 30;  // steps of one second of the network count-down

// A button of the 800 x 480 screen, bounds included.
struct ScreenRect {
    double x1, y1, x2, y2;
    constexpr bool hit(double x, double y) const {
        return x >= x1 && x <= x2 && y >= y1 && y <= y2;
    }
    constexpr double cx() const { return (x1 + x2) / 2; }
    constexpr double cy() const { return (y1 + y2) / 2; }
};
inline constexpr ScreenRect RESULTS_NEXT{550, 400, 754, 460};
inline constexpr ScreenRect CUP_RESULT_NEXT{590, 400, 794, 460};

inline constexpr std::string_view QUIT_QUESTION = "Return to Menu?";
inline constexpr std::string_view RESUME_QUESTION = "Return to menu?";
// The network endpoints a quit removes (their own removal tells the other devices).
inline constexpr std::string_view SERVER_KIND = "obj_server";
inline constexpr std::string_view CLIENT_KIND = "obj_client";

// One step of the results' work, after the race's own (lights, clock, positions).
void race_results_step(Race_controller& rc);
// The back key: while racing or waiting, with no message box open and outside a test drive (the
// editor ends a test drive itself), the quit question.
void race_results_key(Race_controller& rc, KeyPress& k);
// The end of the play room: the cars removed, the menu's screen (`ReturnRoom`), the cup moved
// to its next race or ended and its file saved, the profile saved.
void race_results_room_end(Race_controller& rc);

// Whether the player's place is known: a place of the field, from 1.
bool player_place_known(const RaceScope& g);
// Whether a touch was pressed in this step inside the rectangle of the 800 x 480 screen.
bool screen_pressed(const Input& input, const ScreenRect& r);
// Frees the race's particle system, if it is there, and marks it gone.
void release_race_partsystem(Race_controller& rc);

}  // namespace sr
