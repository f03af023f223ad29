#include "menu/menu_slide.hpp"

#include "engine/real.hpp"
#include "game/save_files.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/car_display.hpp"
#include "menu/menu_game.hpp"
#include "menu/menu_screens.hpp"

namespace sr {

namespace {

// What arriving at a screen by a forward slide does in every case: the track list of the editor
// and of the car choice's next screen are built afresh, the car choice is made valid, and the
// cups screen reads the cup file.
void arrival_work(Meny_controller& m) {
    switch (m.huvudmeny) {
        case MENU_EDITOR_TRACKS:
            m.load = 0;
            break;
        case MENU_CARSELECT:
            m.load = 0;
            make_car_choice_valid(m.g());
            break;
        case MENU_LOBBY_CAR:
            make_car_choice_valid(m.g());
            break;
        case MENU_CUPS:
            scr_ini_cup_load(m.game());
            break;
        default:
            break;
    }
}

void save_if_changed(Meny_controller& m) {
    if (m.change != 1) return;
    scr_ini_data_save(m.game());
    m.change = 0;
}

}  // namespace

bool is_screen_state(int state) {
    return state >= 1 && state < MENU_FORWARD;
}
bool is_forward_request(int state) {
    return state >= MENU_FORWARD;
}
bool is_backward_request(int state) {
    return state < 0;
}
int request_target(int state) {
    return is_forward_request(state)    ? state - MENU_FORWARD
           : is_backward_request(state) ? -state
                                        : state;
}

void menu_slide_step(Meny_controller& m) {
    if (is_forward_request(m.huvudmeny)) {
        if (real_gt(m.swish, -SLIDE_OUT)) {
            m.swish -= SLIDE_STEP;
            return;
        }
        m.huvudmeny = request_target(m.huvudmeny);
        m.swish = SLIDE_OUT;
        m.shown_screen = m.huvudmeny;
        arrival_work(m);
        if (const MenuScreenDef* s = menu_screen(m.huvudmeny); s && s->arrive) s->arrive(m);
        save_if_changed(m);
    } else if (is_backward_request(m.huvudmeny)) {
        if (real_lt(m.swish, SLIDE_OUT)) {
            m.swish += SLIDE_STEP;
            return;
        }
        save_if_changed(m);
        m.huvudmeny = request_target(m.huvudmeny);
        m.swish = -SLIDE_OUT;
        m.shown_screen = m.huvudmeny;
    } else if (is_screen_state(m.huvudmeny)) {
        if (real_gt(m.swish, 0))
            m.swish -= SLIDE_STEP;
        else if (real_lt(m.swish, 0))
            m.swish += SLIDE_STEP;
        if (real_zero(m.swish)) m.swish = 0;
    }
}

}  // namespace sr
