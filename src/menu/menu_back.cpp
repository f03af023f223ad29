/*
 * Answers the back key by turning the current screen's table entry into a request, stored negated
 * in huvudmeny. The table's target is only a start: a cup or network play can redirect it. The
 * state of the left screen is cleared first, so the redirects test the values as they are after
 * leaving, and the hook of the final target runs last.
 */
#include "menu/menu_back.hpp"

#include "game/save_files.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/car_display.hpp"
#include "menu/menu_game.hpp"
#include "menu/menu_screens.hpp"

namespace sr {

namespace {

// What leaving a screen with the back key does to the shared state, beside the screens' own
// hooks (the network screens send to their peers there).
void leave_screen(Meny_controller& m, int screen) {
    MenuScope& g = m.g();
    switch (screen) {
        case MENU_CUPS:
            g.cup_nr = CUPNR_NONE;
            break;
        case MENU_SERVERLIST:
            // Cleared before menu_back_key tests it; still 1, it would turn a request for the
            // single player screen back into the server list.
            g.Networkplay = 0;
            break;
        case MENU_LOBBY:
            for (std::string_view kind : {"obj_server", "obj_client"})
                if (Instance* i = m.world().first_named(kind)) m.world().destroy(*i);
            break;
        case MENU_LOBBY_CAR:
            g.Car[static_cast<std::size_t>(g.MyarrayPos)].car = chosen_car_model(g);
            break;
        default:
            break;
    }
}

}  // namespace

void menu_back_key(Meny_controller& m) {
    MenuScope& g = m.g();
    m.pre_meny = m.huvudmeny;
    const MenuScreenDef* s = menu_screen(m.huvudmeny);
    if (!s || s->back_to == BACK_NOWHERE) return;
    if (s->back_to == BACK_ENDS_PROGRAM) {
        m.rt().system().end_program();
        return;
    }
    int request = s->back_to;
    leave_screen(m, s->id);
    if (s->leave_back) s->leave_back(m);

    if (s->id == MENU_CUPRACE && g.Cup_active == 1) {
        request = MENU_CUPS;
        g.cup_nr = CUPNR_NONE;
    }
    // The offset from CUPNR_RALLY is carried over to MENU_CUPS_RALLY, so both runs of values must
    // keep the same order.
    if (request == MENU_SINGLEPLAYER && g.cup_nr >= CUPNR_RALLY && g.cup_nr <= CUPNR_FORMULA)
        request = MENU_CUPS_RALLY + (g.cup_nr - CUPNR_RALLY);
    if (request == MENU_SINGLEPLAYER && g.Networkplay == 1) request = MENU_SERVERLIST;
    if (request == MENU_CUPS) scr_ini_cup_load(m.game());
    if (const MenuScreenDef* t = menu_screen(request); t && t->on_request) t->on_request(m);
    m.huvudmeny = -request;
}

}  // namespace sr
