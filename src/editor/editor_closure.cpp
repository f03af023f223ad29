// The controller's closure check, one step after every placement and removal.
#include "editor/Track_maker.hpp"
#include "editor/closure.hpp"
#include "editor/editor_game.hpp"
#include "game/message_box.hpp"
#include "track/obj_bitar.hpp"

namespace sr {
namespace {

// A piece laid by hand whose probe has not given its verdict yet (its set-up or its verdict is
// still to come).
bool verdict_pending(const obj_bitar& p) {
    return p.doit == 1 && (p.draw_ready == 0 || p.par != NO_HANDLE);
}

}  // namespace

void Track_maker::start_closure_check() {
    // Until the check has run the circuit counts as open: the test drive and the save dialog
    // never see the verdict of a track that has changed since.
    course_done = 0;
    set_timer(TM_TIMER_CLOSURE, 1);
}

void Track_maker::closure_check() {
    // The verdict waits for the probes: a piece that its probe takes back is never part of a
    // circuit that is reported done.
    for (const obj_bitar& p : world().each<obj_bitar>())
        if (verdict_pending(p)) {
            set_timer(TM_TIMER_CLOSURE, 1);
            return;
        }
    auto& g = this->g();
    // A probe has just asked for its piece to be taken back: the removal checks again.
    if (g.next_piece == NEXT_PIECE_REMOVE) return;
    course_done = circuit_closed(game(), g.nr_of_lanes, nr);
    if (course_done != 1) return;
    const obj_bitar* last = lane_piece(0, nr[0] - 1);
    show_mymessage(game(), closure_message(g.nr_of_lanes, last ? last->index : PIECE_NONE));
}

}  // namespace sr
