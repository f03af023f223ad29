/*
 * Fades the menu out and then creates the loading screen, tells it which track to load and changes
 * to the play room. The tap sets the fade to 1, and the controller's steps count it down until the
 * hand-over.
 */
#include "menu/race_start.hpp"

#include <string>

#include "engine/real.hpp"
#include "game/rooms.hpp"
#include "menu/Meny_controller.hpp"
#include "menu/menu_game.hpp"
#include "menu/track_lists.hpp"
#include "race/grid.hpp"
#include "trackfile/Loadscreen.hpp"

namespace sr {

namespace {

// The name of the track to load: the network game's track, the selected row of the race list, or
// the current race of the cup.
std::string track_to_load(const Meny_controller& m) {
    const MenuScope& g = m.g();
    // Network play is tested first, so cup_nr has no say in a network race.
    if (g.Networkplay == 1) return g.selected_track + g.track_ver;
    if (g.cup_nr == CUPNR_NONE) return m.list_array[TRACK_WINDOW_SELECTED];
    const int race = g.Running_Cup.tracknr;
    // Race numbers start at 1; one outside the cup yields an empty name instead of a bad index.
    if (race < 1 || race > RUNCUP_TRACKS) return {};
    return g.Running_Cup.track[static_cast<std::size_t>(race - 1)];
}

void hand_over(Meny_controller& m) {
    MenuScope& g = m.g();
    g.activepath = g.filepath;
    if (g.Networkplay != 1) scr_reverse_grid(m.game());
    Loadscreen& load = m.world().create<Loadscreen>(0, 0);
    load.race = 1;
    load.vald = track_to_load(m);
    m.world().goto_room(ROOM_PLAY);
}

}  // namespace

bool race_starting(int state) {
    return (state >= MENU_START_SINGLE && state <= MENU_START_NETWORK) ||
           (state >= MENU_FORWARD + MENU_START_SINGLE &&
            state <= MENU_FORWARD + MENU_START_NETWORK);
}

void start_race(Meny_controller& m, int start_state) {
    m.forward(start_state);
    m.fade = 1;
}

void race_start_step(Meny_controller& m) {
    // Ten steps bring 1 down to about 0, which still passes, so the eleventh leaves -0.1 and the
    // countdown stops.
    if (real_ge(m.fade, 0)) m.fade -= RACE_FADE_STEP;
    // A fade of exactly -1 starts nothing. The pending check stops a fade resting at -0.1 from
    // creating a second Loadscreen while the room change waits.
    if (real_lt(m.fade, 0) && real_ne(m.fade, -1) && !m.world().room_change_pending()) hand_over(m);
}

}  // namespace sr
