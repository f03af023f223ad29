/*
 * Takes the race from the player's finish to the menu, as a state machine on `rc.stage` that
 * race_results_step advances once per step. In each step a "Yes" to the quit question comes first,
 * then timers that ran out, then touches, then the work of the stage, so a stage entered by a
 * touch does its first work in the same step. `fader` and `fader2` carry the fades, and their
 * limits trigger most changes of stage. The stages only ask for the menu room; what the menu needs
 * and what is saved is settled in race_results_room_end.
 */
#include "race/race_results.hpp"

#include <algorithm>
#include <vector>

#include "engine/real.hpp"
#include "game/cup_catalogue.hpp"
#include "game/message_box.hpp"
#include "game/obj_message.hpp"
#include "game/rooms.hpp"
#include "game/save_files.hpp"
#include "race/Race_controller.hpp"
#include "race/cup_result.hpp"
#include "race/obj_blur.hpp"
#include "race/obj_car.hpp"
#include "race/race_game.hpp"
#include "race/race_rewards.hpp"

namespace sr {

namespace {

bool message_open(Race_controller& rc) {
    return rc.g().PAUSE == 1 || rc.world().first<obj_message>() != nullptr;
}

// After this race the cup has another one (races 1 to 3); any other race number is its last.
bool another_cup_race(const GameGlobals& g) {
    const int race = g.Running_Cup.tracknr;
    return cup_race_valid(race) && race < CUP_RACES;
}

void remove_cars(Race_controller& rc) {
    // The cars are gathered before the first is destroyed, so that the walk over the world's cars
    // does not run while they are being removed.
    std::vector<obj_car*> cars;
    for (obj_car& car : rc.world().each<obj_car>()) cars.push_back(&car);
    for (obj_car* car : cars) rc.world().destroy(*car);
}

void remove_blur(Race_controller& rc) {
    if (obj_blur* blur = rc.world().get<obj_blur>(rc.blur_obj)) rc.world().destroy(*blur);
    rc.blur_obj = NO_HANDLE;
}

// ---- the quit question ----

bool quit_answered_yes(const GameGlobals& g) {
    return g.popup_id == POPUP_QUIT_RACE && g.popup_answer == POPUP_YES;
}

// Ends the race from whatever stage it is in, without paying money or cup points.
void quit_race(Race_controller& rc) {
    RaceScope& g = rc.g();
    release_race_partsystem(rc);
    if (g.Networkplay == 1) g.create_Bserver = CREATE_BSERVER_QUIT;
    for (std::string_view kind : {SERVER_KIND, CLIENT_KIND})
        if (Instance* endpoint = rc.world().first_named(kind)) rc.world().destroy(*endpoint);
    // A test drive left this way leaves the editor too.
    if (rc.test_drive()) g.Editor = 0;
    // race_results_room_end reads this: with no cup number, and `cup_end` not 1, it neither moves
    // the cup to its next race nor writes the cup file.
    g.cup_nr = CUPNR_NONE;
    g.Cup_active = 0;
    // Also read at the room's end: a network race that was quit returns to the server list instead
    // of the lobby.
    rc.exiting = 1;
    // The answer is used up here; left standing, it would count as a new "Yes" in the next step
    // that looks at it.
    g.popup_id = POPUP_NONE;
    g.popup_answer.clear();
    remove_cars(rc);
    rc.world().goto_room(ROOM_MENU);
}

// On a phone the game may have been in the background: ask whether to go back to the menu.
void ask_on_resume(Race_controller& rc) {
    if (rc.rt().system().os() == OsType::Windows) return;
    if (!rc.rt().input().paused_in_background() || message_open(rc)) return;
    show_myquestion(rc.game(), RESUME_QUESTION, POPUP_QUIT_RACE);
}

// ---- the network end count-down ----

void end_countdown_step(Race_controller& rc) {
    // Every 30 steps take one off `Endtime`, so a count standing 3 above idle needs up to 90
    // steps.
    if (++rc.minicounter >= END_COUNTDOWN_STEPS) {
        rc.minicounter = 0;
        --rc.Endtime;
    }
    // The count also runs while idle; this floor holds it at ENDTIME_IDLE, the value that the Next
    // button outside a cup waits for.
    if (rc.Endtime < ENDTIME_IDLE) rc.Endtime = ENDTIME_IDLE;
}

// ---- the stages ----

void show_results(Race_controller& rc) {
    rc.stage = RACE_STAGE_RESULTS;
    // A blur that still exists is kept, so there is never a second one from here.
    if (!rc.world().get<obj_blur>(rc.blur_obj))
        rc.blur_obj = rc.world().create<obj_blur>(0, 0).id();
    close_mymessage(rc.game());
}

// The race money, once, and only for a known place: a race money of 0 means not yet paid (a
// known place always earns some).
void pay_race_money(Race_controller& rc) {
    RaceScope& g = rc.g();
    if (real_gt(rc.race_money, 0)) return;
    // Third of 8 racers on Medium earns 5 x 6 x 1.5 = 45. `Money` gets the whole sum at once,
    // while the counter on the screen climbs by 2 a step. An unknown place gives 0 and leaves the
    // payment open for a later call.
    const int money = race_money_for(rc.this_difficulty, g.antal_racers, g.P1_Finish_pos);
    if (money <= 0) return;
    rc.race_money = money;
    g.Money += money;
    rc.mcount_speed = race_money_count_speed(money);
}

// The timer reads below 0 before it is set as well, so the negative fader is what tells that the
// standings have faded out and the one-step wait was started.
bool cup_end_due(const Race_controller& rc) {
    return rc.stage == RACE_STAGE_STANDINGS_OUT && real_lt(rc.fader, 0) &&
           rc.timer(CUP_END_TIMER) < 0 && !another_cup_race(rc.g());
}

void results_taps(Race_controller& rc) {
    RaceScope& g = rc.g();
    const Input& in = rc.rt().input();
    if (rc.stage == RACE_STAGE_RESULTS && screen_pressed(in, RESULTS_NEXT)) {
        // Without its place the player's money cannot be worked out yet: the results stay.
        if (!player_place_known(g)) return;
        if (g.cup_nr != CUPNR_NONE) {
            // A touch can come before the panel has faded in, when stage_step has not paid yet. If
            // it has, this call does nothing.
            pay_race_money(rc);
            scr_cup_points(g, g.antal_racers);
            // The standings fade in on `fader`, which the end of the race left at 1 or just above;
            // without the reset they would appear at full strength.
            rc.fader = 0;
            rc.stage = RACE_STAGE_RESULTS_OUT;
        } else if (rc.Endtime == ENDTIME_IDLE) {
            // Outside a cup `fader` keeps its value of about 1, from which the exit stage fades
            // down to black.
            pay_race_money(rc);
            rc.stage = RACE_STAGE_RACE_EXIT;
        }
    } else if (rc.stage == RACE_STAGE_STANDINGS && screen_pressed(in, RESULTS_NEXT)) {
        rc.stage = RACE_STAGE_STANDINGS_OUT;
        g.Cup_active = 1;
    }
}

// Does one step of the current stage's fade and moves on at its limit. A full fade at 0.05 a step
// takes about 20 steps. The wait stage has no case here, because race_results_step leaves it when
// its timer runs out.
void stage_step(Race_controller& rc) {
    RaceScope& g = rc.g();
    switch (rc.stage) {
        case RACE_STAGE_RACING:
            if (g.P1_Finished != 1) break;
            rc.fader += RESULT_FADE_STEP;
            if (real_ge(rc.fader, 1)) {
                rc.stage = RACE_STAGE_WAIT;
                rc.set_timer(RESULTS_WAIT_TIMER, RESULTS_WAIT_STEPS);
            }
            break;
        case RACE_STAGE_RESULTS:
            if (real_lt(rc.fader2, 1)) rc.fader2 += RESULT_FADE_STEP;
            // Paid in the step the panel is in; a place that comes later is paid when it comes.
            if (real_ge(rc.fader2, 1)) pay_race_money(rc);
            break;
        case RACE_STAGE_RESULTS_OUT:
            if (real_gt(rc.fader2, 0)) rc.fader2 -= RESULT_FADE_STEP;
            if (real_le(rc.fader2, 0)) rc.stage = RACE_STAGE_STANDINGS;
            break;
        case RACE_STAGE_STANDINGS:
            if (real_lt(rc.fader, 1)) rc.fader += RESULT_FADE_STEP;
            break;
        case RACE_STAGE_STANDINGS_OUT:
            rc.fader -= RESULT_FADE_STEP;
            if (!real_lt(rc.fader, 0)) break;
            // The race number is still that of the race just driven; it goes up only when the room
            // ends.
            if (another_cup_race(g)) {
                rc.world().goto_room(ROOM_MENU);
            } else {
                // race_results_step calls scr_cup_end once this timer has run out, with the blur
                // already gone.
                rc.set_timer(CUP_END_TIMER, CUP_END_WAIT_STEPS);
                remove_blur(rc);
            }
            break;
        case RACE_STAGE_CUP_RESULT:
        case RACE_STAGE_CUP_RESULT_DONE:
        case RACE_STAGE_CUP_EXIT:
            cup_result_step(rc);
            break;
        case RACE_STAGE_RACE_EXIT:
            rc.fader -= RESULT_FADE_STEP;
            if (real_lt(rc.fader, 0)) rc.world().goto_room(ROOM_MENU);
            break;
        default:
            break;
    }
}

void money_counter_step(Race_controller& rc) {
    if (rc.stage >= RACE_STAGE_CUP_RESULT || !real_lt(rc.money_counter, rc.race_money)) return;
    // The minimum stops the counter exactly on the sum: towards 45 by steps of 2 it goes from 44
    // to 45, not 46.
    rc.money_counter = std::min(rc.race_money, rc.money_counter + rc.mcount_speed);
}

}  // namespace

// A place of 0 means not finished. The upper bound keeps place - 1 a valid row of the results.
bool player_place_known(const RaceScope& g) {
    return g.P1_Finish_pos >= 1 && g.P1_Finish_pos <= std::min(g.antal_racers, MAX_RACERS);
}

bool screen_pressed(const Input& input, const ScreenRect& r) {
    for (int t = 0; t < TOUCH_POINTS; ++t)
        if (input.touch_pressed(t) && r.hit(input.touch(t).x, input.touch(t).y)) return true;
    return false;
}

void release_race_partsystem(Race_controller& rc) {
    RaceScope& g = rc.g();
    // The marker makes a second call do nothing, so the system is not freed twice.
    if (g.partsystem == NO_PARTSYSTEM) return;
    rc.rt().particles().system_free(g.partsystem);
    g.partsystem = NO_PARTSYSTEM;
}

void race_results_step(Race_controller& rc) {
    RaceScope& g = rc.g();
    if (quit_answered_yes(g)) {
        quit_race(rc);
        // The cars are gone and the menu is asked for, so no stage work may follow in this step.
        return;
    }
    ask_on_resume(rc);
    if (g.Networkplay == 1) end_countdown_step(rc);

    // Timers that ran out in this step's timer phase.
    if (rc.stage == RACE_STAGE_WAIT && rc.timer(RESULTS_WAIT_TIMER) < 0) show_results(rc);
    if (cup_end_due(rc)) scr_cup_end(rc);

    // Touches of this step, before the stage's work.
    if (rc.stage >= RACE_STAGE_CUP_RESULT)
        cup_result_touches(rc);
    else
        results_taps(rc);

    // Comes after the touches, so a fade chosen by a tap starts without a step's delay.
    stage_step(rc);
    money_counter_step(rc);
}

void race_results_key(Race_controller& rc, KeyPress& k) {
    if (k.consumed() || !rc.rt().input().is_back(k.key) || rc.test_drive()) return;
    if (rc.stage != RACE_STAGE_RACING && rc.stage != RACE_STAGE_WAIT) return;
    if (message_open(rc)) return;
    show_myquestion(rc.game(), QUIT_QUESTION, POPUP_QUIT_RACE);
}

void race_results_room_end(Race_controller& rc) {
    RaceScope& g = rc.g();
    // After a quit this finds no cars left.
    remove_cars(rc);
    if (g.cup_nr != CUPNR_NONE || rc.cup_end == 1) {
        if (another_cup_race(g)) {
            g.ReturnRoom = MENU_CUPRACE;
            // After race 2 the number becomes 3 and the menu opens on the cup screen; the cup file
            // below is written with the new number.
            ++g.Running_Cup.tracknr;
        } else {
            // The fourth race, or a race number past the last one: the cup is over.
            g.Cup_active = 0;
            g.ReturnRoom = MENU_SINGLEPLAYER;
        }
        scr_ini_cup_save(rc.game());
    } else if (g.Networkplay == 1) {
        g.ReturnRoom = rc.exiting == 1 ? MENU_SERVERLIST : MENU_LOBBY;
    } else {
        g.ReturnRoom = MENU_SINGLEPLAYER;
    }
    // The profile is saved on every way out, a quit included, so money paid during the results is
    // kept.
    scr_ini_data_save(rc.game());
}

}  // namespace sr
