/*
 * Turns a request for a message or question into the shared popup globals and at most one
 * obj_message, which reads them afresh as it draws and takes presses, so a request made while a
 * box is open only needs to rewrite them.
 */
#include "game/message_box.hpp"

#include "game/game_base.hpp"
#include "game/obj_message.hpp"

namespace sr {

namespace {

void open_box(GameBase& game) {
    game.g.PAUSE = 1;
    // One box at a time: a box already open shows the newest request.
    if (!game.world().first<obj_message>()) game.world().create<obj_message>(0, 0);
}

}  // namespace

void show_mymessage(GameBase& game, std::string_view text) {
    game.g.popup_type = POPUP_TYPE_MESSAGE;
    game.g.popup_string = std::string(text);
    game.g.popup_answer.clear();
    open_box(game);
}

void show_myquestion(GameBase& game, std::string_view text, int id) {
    game.g.popup_type = POPUP_TYPE_QUESTION;
    game.g.popup_string = std::string(text);
    game.g.popup_id = id;
    game.g.popup_answer.clear();
    open_box(game);
}

MessageButtonLook message_button_look(int popup_type, int popup_id, const MessageButton& b) {
    // The type is tested first because a plain message leaves the popup_id of an earlier question
    // in place.
    if (popup_type != POPUP_TYPE_QUESTION || b.answer != POPUP_YES) return MESSAGE_BUTTON_NORMAL;
    for (const int id : DESTRUCTIVE_QUESTIONS)
        if (id == popup_id) return MESSAGE_BUTTON_DANGER;
    return MESSAGE_BUTTON_NORMAL;
}

void close_mymessage(GameBase& game) {
    if (obj_message* box = game.world().first<obj_message>()) box->close();
}

}  // namespace sr
