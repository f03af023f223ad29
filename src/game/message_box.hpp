#pragma once
// The game's one modal box: a message with "Ok" or a question with "Yes" and "No", drawn in the
// middle of the screen. While it is open PAUSE is 1. The box never acts on an answer: it writes
// "Yes" or "No" into popup_answer and the asker polls popup_id and popup_answer.
//
// A request while a box is open replaces what the box shows (the newest text, type and question
// wins, and its answer starts empty); the box itself stays, so the cars keep the speeds stored
// when it first opened and get them back when it closes.
#include <array>
#include <string_view>

#include "game/game_constants.hpp"

namespace sr {

class GameBase;

void show_mymessage(GameBase& game, std::string_view text);
void show_myquestion(GameBase& game, std::string_view text, int id);
// Closes an open box without an answer, as the back button does (the race does so when its
// results begin). Nothing happens when no box is open.
void close_mymessage(GameBase& game);

// The layout, in screen-space units of the 800 x 480 layer.
struct MessageButton {
    std::string_view label;
    double x, y;              // centre
    std::string_view answer;  // written into popup_answer; "" for "Ok"
};
inline constexpr double MESSAGE_CENTRE_X = 400, MESSAGE_CENTRE_Y = 240;
inline constexpr double MESSAGE_TEXT_X = 400, MESSAGE_TEXT_Y = 200;
inline constexpr double MESSAGE_BUTTON_W = 110, MESSAGE_BUTTON_H = 50;
inline constexpr std::array<MessageButton, 1> MESSAGE_BUTTONS{{{"Ok", 400, 280, ""}}};
inline constexpr std::array<MessageButton, 2> QUESTION_BUTTONS{
    {{"Yes", 310, 280, "Yes"}, {"No", 490, 280, "No"}}};

// While the box is open the screen behind it is dimmed by black at this opacity.
inline constexpr double MESSAGE_DIM_ALPHA = 0.5;
// Frames of the button picture.
enum MessageButtonLook : int { MESSAGE_BUTTON_NORMAL = 0, MESSAGE_BUTTON_DANGER = 1 };
// The questions whose "Yes" destroys what cannot be got back (the profile; a track's files):
// their "Yes" button is drawn in the warning look.
inline constexpr std::array<int, 2> DESTRUCTIVE_QUESTIONS{POPUP_RESET_PROFILE, POPUP_DELETE_TRACK};
// The look of a button of the box showing a question (or message) of this type and id.
MessageButtonLook message_button_look(int popup_type, int popup_id, const MessageButton& b);

}  // namespace sr
