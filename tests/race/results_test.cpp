// The end of a race: the race money by difficulty and place, the cup points and standings, the
// finishing order and the places of single play, the result stages with their fades, waits and
// taps, the results and standings screens, the quit question and the return from the
// background, the network end count-down, and what the end of the play room leaves for the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/real.hpp"
#include "game/cup_catalogue.hpp"
#include "game/message_box.hpp"
#include "game/obj_message.hpp"
#include "game/rooms.hpp"
#include "game/save_files.hpp"
#include "platform/ini_file.hpp"
#include "race/obj_blur.hpp"
#include "race/race_finish.hpp"
#include "race/race_rewards.hpp"
#include "race/results_fixture.hpp"
#include "race/results_screen.hpp"

namespace sr::test {
namespace {

// ---- money and points ----

TEST(RaceMoney, FiveForEveryPlaceFromTheLastTimesTheDifficultysMultiplier) {
    struct Case {
        double difficulty;
        int racers, place, money;
    };
    const Case cases[] = {
        {DIFFICULTY_MEDIUM, 8, 1, 60}, {DIFFICULTY_HARD, 4, 2, 30},
        {DIFFICULTY_EASY, 6, 6, 5},    {DIFFICULTY_VERY_EASY, 2, 1, 10},
        {DIFFICULTY_PRO, 8, 8, 10},    {DIFFICULTY_PRO, 8, 1, 80},
        {DIFFICULTY_HARD, 1, 1, 10},   {DIFFICULTY_EASY, 8, 1, 40},
        {DIFFICULTY_MEDIUM, 4, 4, 8},   // 7.5: a half goes up
        {DIFFICULTY_MEDIUM, 6, 2, 38},  // 37.5
        {DIFFICULTY_MEDIUM, 8, 8, 8},   // 7.5
        {DIFFICULTY_HARD, 4, 0, 0},     // no place yet
        {DIFFICULTY_HARD, 4, 5, 0},     // no such place
    };
    for (const Case& c : cases)
        EXPECT_EQ(race_money_for(c.difficulty, c.racers, c.place), c.money)
            << "difficulty " << c.difficulty << ", place " << c.place << " of " << c.racers;

    const std::pair<double, double> speeds[] = {{5, 1},  {30, 1}, {31, 2}, {50, 2},
                                                {51, 3}, {70, 3}, {71, 4}, {80, 4}};
    for (const auto& [money, speed] : speeds) EXPECT_EQ(race_money_count_speed(money), speed);
    const std::pair<double, double> prize_speeds[] = {{80, 1},   {1000, 1}, {1100, 2}, {2000, 2},
                                                      {2500, 3}, {3000, 3}, {3300, 4}};
    for (const auto& [prize, speed] : prize_speeds) EXPECT_EQ(cup_prize_count_speed(prize), speed);
}

TEST(CupPoints, EachPlaceAddsItsPointsAndTheStandingsFollowTheTotals) {
    EXPECT_EQ(place_label(1), "1st");
    EXPECT_EQ(place_label(2), "2nd");
    EXPECT_EQ(place_label(3), "3rd");
    EXPECT_EQ(place_label(4), "4th");
    EXPECT_EQ(place_label(8), "8th");
    const int points[] = {15, 12, 10, 8, 6, 4, 2, 1};
    for (int p = 0; p < 8; ++p) EXPECT_EQ(place_points(p), points[p]);
    EXPECT_EQ(place_points(8), 0);
    EXPECT_EQ(place_points(-1), 0);

    GameGlobals g;
    // Four entries finished 3rd, 1st, 4th, 2nd; the rest of the table is not in this cup.
    g.Cup_info[CUPINFO_LASTFINISH] = {2, 0, 3, 1, 0, 0, 0, 0};
    g.Cup_info[CUPINFO_POINTS] = {0, 0, 0, 0, 50, 50, 50, 50};
    g.Cup_info[CUPINFO_STANDINGS] = {0, 1, 2, 3, 4, 5, 6, 7};
    scr_cup_points(g, 4);
    EXPECT_EQ(g.Cup_info[CUPINFO_POINTS], (std::array<int, 8>{10, 15, 8, 12, 50, 50, 50, 50}));
    EXPECT_EQ(g.Cup_info[CUPINFO_STANDINGS], (std::array<int, 8>{2, 0, 3, 1, 4, 5, 6, 7}));

    // The next race: entries 0 and 1 level on 25; the better finisher of this race stands first.
    g.Cup_info[CUPINFO_LASTFINISH] = {0, 2, 1, 3, 0, 0, 0, 0};
    scr_cup_points(g, 4);
    EXPECT_EQ(g.Cup_info[CUPINFO_POINTS], (std::array<int, 8>{25, 25, 20, 20, 50, 50, 50, 50}));
    EXPECT_EQ(g.Cup_info[CUPINFO_STANDINGS], (std::array<int, 8>{0, 1, 2, 3, 4, 5, 6, 7}));

    // A last place outside the table (a damaged cup file) adds nothing and indexes nothing.
    g.Cup_info[CUPINFO_LASTFINISH] = {9, -1, 0, 1, 0, 0, 0, 0};
    scr_cup_points(g, 4);
    EXPECT_EQ(g.Cup_info[CUPINFO_POINTS], (std::array<int, 8>{25, 25, 35, 32, 50, 50, 50, 50}));
    EXPECT_EQ(g.Cup_info[CUPINFO_STANDINGS], (std::array<int, 8>{2, 3, 0, 1, 4, 5, 6, 7}));
}

// ---- the finishing order ----

class FinishOrder : public ResultsTest {};

TEST_F(FinishOrder, IsTotalAndPutsTheCarFinishingItsLapAheadOfTheOneThatJustBeganIt) {
    race(4, 3);
    obj_car& a = car_of(rc(), 0);
    obj_car& b = car_of(rc(), 1);
    struct Place {
        int lap, bit;
        double ps;
    };
    struct Case {
        Place a, b;
        bool a_ahead;
        const char* what;
    };
    const Case cases[] = {
        {{2, 1, 10}, {1, 3, 90}, true, "more laps"},
        {{2, 3, 10}, {2, 1, 90}, true, "a later piece"},
        {{2, 2, 60}, {2, 2, 40}, true, "further along the same piece"},
        {{2, 0, 200}, {2, 3, 90}, true, "on piece 0 short of the line: finishing the lap"},
        {{2, 0, 200}, {2, 0, 250}, true, "short of the line against just past it"},
        {{2, 0, 250}, {2, 0, 245}, true, "both past the line: by distance"},
        {{2, 0, 230}, {2, 0, 100}, true, "both short of the line: by distance"},
        {{2, 3, 10}, {2, 0, 250}, true, "a later piece against just past the line"},
        {{2, 2, 50}, {2, 2, 50}, true, "level: the lower racer number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stand(a, c.a.lap, c.a.bit, c.a.ps);
        stand(b, c.b.lap, c.b.bit, c.b.ps);
        EXPECT_EQ(finish_ranks_ahead(a, b), c.a_ahead);
        EXPECT_NE(finish_ranks_ahead(a, b), finish_ranks_ahead(b, a));
    }
}

TEST_F(FinishOrder, TwoComputerCarsFinishFirstThenTheRestArePlacedByTheirProgressAtThatMoment) {
    race(6, 2);
    computer_finishes(1);
    EXPECT_EQ(rc().finish_pos[0], 1);
    EXPECT_EQ(g().End, 0);  // the race goes on
    computer_finishes(2);
    EXPECT_EQ(rc().finish_pos[1], 2);

    player_to_line();
    stand(car_of(rc(), 3), 1, 2, 50);
    stand(car_of(rc(), 4), 1, 3, 10);
    stand(car_of(rc(), 5), 2, 1, 5);
    put(car_of(rc(), 0), 0, 245);
    EXPECT_EQ(g().P1_Finish_pos, 3);
    EXPECT_EQ(rc().finish_pos, (std::array<int, 8>{1, 2, 0, 5, 4, 3, -1, -1}));
    for (int row = 3; row <= 5; ++row) {
        EXPECT_EQ(car_of(rc(), row).finish_resulted, 1);
        EXPECT_EQ(car_of(rc(), row).finish, 0);
    }
    // Every racer's last place is in its cup entry (entry n is racer n here).
    EXPECT_EQ(g().Cup_info[CUPINFO_LASTFINISH], (std::array<int, 8>{2, 0, 1, 5, 4, 3, 6, 7}));

    // The last of them overtakes the other two and crosses the line: its place stays.
    obj_car& last = car_of(rc(), 3);
    put(last, 0, 100);
    put(last, 0, 245);
    EXPECT_EQ(last.finish, 1);
    EXPECT_EQ(last.image_alpha, 0.5);
    EXPECT_EQ(rc().finish_pos[5], 3);
}

TEST_F(FinishOrder, LevelCarsAndACarJustOverTheLineStillGetOnePlaceEach) {
    race(4, 3);
    player_to_line();
    stand(car_of(rc(), 1), 3, 0, 250);  // just began its third lap
    stand(car_of(rc(), 2), 2, 2, 50);
    stand(car_of(rc(), 3), 2, 2, 50);  // level with row 2
    put(car_of(rc(), 0), 0, 245);
    EXPECT_EQ(rc().finish_pos, (std::array<int, 8>{0, 1, 2, 3, -1, -1, -1, -1}));
    // Before: the car about to finish its second lap against the one that has just begun it.
    stand(car_of(rc(), 2), 2, 0, 200);
    EXPECT_TRUE(finish_ranks_ahead(car_of(rc(), 1), car_of(rc(), 2)));  // a lap more
    const std::set<int> placed(rc().finish_pos.begin(), rc().finish_pos.begin() + 4);
    EXPECT_EQ(placed, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(FinishOrder, ACarAboutToFinishItsLapIsPlacedAheadOfOneThatHasJustBegunIt) {
    race(3, 3);
    player_to_line();
    stand(car_of(rc(), 1), 2, 0, 250);  // crossed for its second lap a moment ago
    stand(car_of(rc(), 2), 2, 0, 230);  // about to cross for its third
    put(car_of(rc(), 0), 0, 245);
    EXPECT_EQ(rc().finish_pos, (std::array<int, 8>{0, 2, 1, -1, -1, -1, -1, -1}));
}

// A field drawn from a hand-edited cup file: two rows with the same racer number, one outside
// the field, and a row whose grid spot is not in the race. Every car races under a number of its
// own, and every racer, the one without a car too, gets a place: the results show no "Running".
TEST_F(FinishOrder, EveryRacerOfADamagedFieldStillGetsAPlaceOfItsOwn) {
    prepare(6, 1);
    g().Car[2].nr = 1;
    g().Car[3].nr = 7;
    g().Car[5].grid = 7;
    begin();
    ASSERT_EQ(rc().car_of(5), nullptr);
    for (int row = 0; row < 5; ++row) EXPECT_EQ(car_of(rc(), row).Ai, row);

    computer_finishes(2);
    player_finishes();
    EXPECT_EQ(g().P1_Finish_pos, 2);
    EXPECT_EQ(rc().finish_pos, (std::array<int, 8>{2, 0, 1, 3, 4, 5, -1, -1}));
    ASSERT_GT(steps_until_stage(RACE_STAGE_RESULTS), 0);
    hg.run(20);
    EXPECT_EQ(count_text("Running"), 0);
    EXPECT_EQ(count_text("pts"), 6);
    EXPECT_TRUE(shows_exactly("Next"));
}

// ---- the result stages ----

class ResultStages : public ResultsTest {};

TEST_F(ResultStages, SecondOfFourAtHardFadesWaitsFadesInAndIsPaidThirty) {
    race(4, 1, DIFFICULTY_HARD);
    computer_finishes(1);
    g().Money = 100;
    player_finishes();
    EXPECT_EQ(g().P1_Finish_pos, 2);

    // 20 steps of fade, 20 of wait, then the results over the blur, 20 steps of fade-in.
    EXPECT_EQ(steps_until_stage(RACE_STAGE_WAIT), 20);
    EXPECT_NEAR(rc().fader, 1, 1e-9);
    EXPECT_EQ(hg.world().count<obj_blur>(), 0u);
    EXPECT_EQ(steps_until_stage(RACE_STAGE_RESULTS), 20);
    EXPECT_EQ(hg.world().count<obj_blur>(), 1u);
    EXPECT_NE(hg.world().get<obj_blur>(rc().blur_obj), nullptr);
    EXPECT_NEAR(rc().fader2, 0.05, 1e-9);
    hg.run(18);
    EXPECT_EQ(rc().race_money, 0);
    EXPECT_EQ(g().Money, 100);
    hg.run(1);  // the 20th step: the panel is in
    EXPECT_EQ(rc().race_money, 30);
    EXPECT_EQ(g().Money, 130);
    EXPECT_EQ(rc().mcount_speed, 1);

    // The counter on the player's row counts up by 1 a step and stops at the amount.
    const double shown = rc().money_counter;
    hg.run(10);
    EXPECT_EQ(rc().money_counter, shown + 10);
    hg.run(40);
    EXPECT_EQ(rc().money_counter, 30);
    EXPECT_EQ(g().Money, 130);  // paid once

    // The screen: the title, a row per place with its points, the money and Next.
    for (const char* t :
         {"Results", "1st", "2nd", "3rd", "4th", "+15", "+12", "+10", "+8", "+30", "Next"})
        EXPECT_TRUE(shows_exactly(t)) << t;
    EXPECT_EQ(count_text("pts"), 4);
    for (int row = 0; row < 4; ++row)
        EXPECT_TRUE(shows_exactly(g().Car[static_cast<std::size_t>(row)].name));
    EXPECT_FALSE(hg.shows("Running"));

    // Next: the results fade to black and the menu opens on the single-player screen.
    tap(RESULTS_NEXT);
    EXPECT_EQ(rc().stage, RACE_STAGE_RACE_EXIT);
    ASSERT_TRUE(hg.run_until([&] { return hg.world().room().name == ROOM_MENU; }, 40));
    EXPECT_EQ(g().ReturnRoom, MENU_SINGLEPLAYER);
    EXPECT_FALSE(hg.storage().exists(CUPDATA_FILE));
    IniFile profile(hg.storage(), SAVEDATA_FILE);
    EXPECT_EQ(profile.read_real("Player", "Money", -1), 130);
}

TEST_F(ResultStages, NextBeforeTheMoneyIsPaidStillPaysIt) {
    race(4, 1, DIFFICULTY_MEDIUM);
    g().Money = 0;
    player_finishes();
    ASSERT_GT(steps_until_stage(RACE_STAGE_RESULTS), 0);
    hg.run(3);
    ASSERT_LT(rc().fader2, 1);
    tap(RESULTS_NEXT);
    EXPECT_EQ(rc().stage, RACE_STAGE_RACE_EXIT);
    EXPECT_EQ(rc().race_money, 30);  // 1st of 4 at Medium
    EXPECT_EQ(g().Money, 30);
    hg.run(10);
    EXPECT_EQ(g().Money, 30);
}

TEST_F(ResultStages, AnOpenPlaceShowsRunningAndTheMoneyWaitsForThePlayersPlace) {
    // A network client whose own car has finished before the host gave it a place.
    g().Networkplay = 1;
    g().Networktype = NETWORKTYPE_CLIENT;
    g().NetDifficulty = DIFFICULTY_HARD;
    race(4, 1);
    g().Money = 0;
    player_finishes();
    EXPECT_EQ(g().P1_Finish_pos, 0);
    ASSERT_GT(steps_until_stage(RACE_STAGE_RESULTS), 0);
    hg.run(40);
    EXPECT_EQ(count_text("Running"), 4);
    EXPECT_FALSE(hg.shows("pts"));
    EXPECT_FALSE(shows_exactly("Next"));
    EXPECT_EQ(rc().race_money, 0);
    EXPECT_EQ(g().Money, 0);
    tap(RESULTS_NEXT);
    EXPECT_EQ(rc().stage, RACE_STAGE_RESULTS);

    // The host's places arrive: the player is 2nd.
    rc().finish_pos[0] = 2;
    rc().finish_pos[1] = 0;
    g().P1_Finish_pos = 2;
    hg.run(1);
    EXPECT_EQ(rc().race_money, 30);
    EXPECT_EQ(g().Money, 30);
    EXPECT_EQ(count_text("Running"), 2);
    EXPECT_TRUE(shows_exactly("Next"));
}

TEST_F(ResultStages, TheNetworkCountDownLosesASecondEvery30StepsAndHoldsBackNext) {
    g().Networkplay = 1;
    g().Networktype = NETWORKTYPE_CLIENT;
    race(2, 1);
    rc().Endtime = 3;
    rc().minicounter = 0;
    hg.run(29);
    EXPECT_EQ(rc().Endtime, 3);
    hg.run(1);
    EXPECT_EQ(rc().Endtime, 2);
    EXPECT_TRUE(shows_exactly("2"));  // the banner

    // The player is placed first; the results show without title and Next while it runs.
    player_finishes();
    rc().finish_pos[0] = 0;
    g().P1_Finish_pos = 1;
    rc().Endtime = END_COUNTDOWN;
    ASSERT_GT(steps_until_stage(RACE_STAGE_RESULTS), 0);
    hg.run(20);
    EXPECT_FALSE(hg.shows("Results"));
    EXPECT_FALSE(shows_exactly("Next"));
    EXPECT_TRUE(hg.shows("Running"));
    tap(RESULTS_NEXT);
    EXPECT_EQ(rc().stage, RACE_STAGE_RESULTS);

    // Every place filled: the count-down stops, idle stays idle.
    rc().finish_pos[1] = 1;
    rc().Endtime = ENDTIME_IDLE;
    hg.run(31);
    EXPECT_EQ(rc().Endtime, ENDTIME_IDLE);
    EXPECT_TRUE(shows_exactly("Results"));
    EXPECT_TRUE(shows_exactly("Next"));
    tap(RESULTS_NEXT);
    EXPECT_EQ(rc().stage, RACE_STAGE_RACE_EXIT);
}

// A cup race 2 of 4 (the first cup): the points after race 1 stand in the cup entries.
class CupRaceStages : public ResultsTest {
  protected:
    void cup_race(int race_nr) {
        prepare(4, 1, DIFFICULTY_HARD);
        int images = 0;
        ASSERT_TRUE(scr_load_cup(hg.game(), 1, 0, images));
        g().Running_Cup.tracknr = race_nr;
        g().antal_varv = 1;
        g().Cup_difficulty = DIFFICULTY_HARD;
        g().Cup_info[CUPINFO_POINTS] = {15, 12, 10, 8, 0, 0, 0, 0};
        begin();
    }
};

TEST_F(CupRaceStages, NextGivesThePointsThenTheStandingsLeadToTheNextRace) {
    cup_race(2);
    computer_finishes(1);
    player_to_line();
    stand(car_of(rc(), 2), 1, 3, 40);
    stand(car_of(rc(), 3), 1, 2, 40);
    put(car_of(rc(), 0), 0, 245);
    EXPECT_EQ(rc().finish_pos, (std::array<int, 8>{1, 0, 2, 3, -1, -1, -1, -1}));
    ASSERT_GT(steps_until_stage(RACE_STAGE_RESULTS), 0);
    hg.run(25);
    EXPECT_EQ(rc().race_money, 30);

    tap(RESULTS_NEXT);
    EXPECT_EQ(rc().stage, RACE_STAGE_RESULTS_OUT);
    // Level on 27 points: racer 1 won this race and stands first.
    EXPECT_EQ(g().Cup_info[CUPINFO_POINTS], (std::array<int, 8>{27, 27, 20, 16, 0, 0, 0, 0}));
    EXPECT_EQ(g().Cup_info[CUPINFO_STANDINGS][1], 0);
    EXPECT_EQ(g().Cup_info[CUPINFO_STANDINGS][0], 1);
    // fader2 from 1 to 0 in 20 steps, the first two of them the tap's.
    EXPECT_EQ(steps_until_stage(RACE_STAGE_STANDINGS), 18);
    hg.run(25);
    for (const char* t : {"Standings", "1st", "2nd", "3rd", "4th", "27", "20", "16", "Next"})
        EXPECT_TRUE(shows_exactly(t)) << t;
    EXPECT_EQ(count_text("27"), 2);
    EXPECT_EQ(count_text("pts"), 4);

    tap(RESULTS_NEXT);
    EXPECT_EQ(rc().stage, RACE_STAGE_STANDINGS_OUT);
    EXPECT_EQ(g().Cup_active, 1);
    ASSERT_TRUE(hg.run_until([&] { return hg.world().room().name == ROOM_MENU; }, 30));
    EXPECT_EQ(g().ReturnRoom, MENU_CUPRACE);
    EXPECT_EQ(g().Running_Cup.tracknr, 3);
    IniFile cup(hg.storage(), CUPDATA_FILE);
    EXPECT_EQ(cup.read_real("Cup", "TrackNr", -1), 3);
    EXPECT_EQ(cup.read_real("Cup", "Active", -1), 1);
    EXPECT_EQ(cup.read_real("CupInfo0", "Points", -1), 27);
    EXPECT_TRUE(hg.storage().exists(SAVEDATA_FILE));
}

TEST_F(CupRaceStages, AfterTheLastRaceTheStandingsFadeIntoTheCupEnd) {
    cup_race(4);
    g().Money = 0;
    player_finishes();
    ASSERT_GT(steps_until_stage(RACE_STAGE_RESULTS), 0);
    tap(RESULTS_NEXT);  // before the panel is in: the money is paid all the same
    EXPECT_EQ(rc().race_money, 40);
    EXPECT_EQ(g().Money, 40);
    ASSERT_GT(steps_until_stage(RACE_STAGE_STANDINGS), 0);
    tap(RESULTS_NEXT);
    // fader falls from where it got to: below 0, the blur goes and one step later the cup end.
    int steps = 0;
    while (!real_lt(rc().fader, 0) && steps < 40) {
        hg.run(1);
        ++steps;
    }
    EXPECT_EQ(rc().stage, RACE_STAGE_STANDINGS_OUT);
    EXPECT_EQ(hg.world().count<obj_blur>(), 0u);
    EXPECT_EQ(rc().blur_obj, NO_HANDLE);
    EXPECT_EQ(hg.world().room().name, ROOM_PLAY);
    hg.run(1);
    EXPECT_EQ(rc().stage, RACE_STAGE_CUP_RESULT);
    EXPECT_EQ(rc().cup_end, 1);
}

// ---- leaving the race ----

class QuitTest : public ResultsTest {};

TEST_F(QuitTest, YesLeavesInTheSameStepAndACupRaceLeavesTheCupFileAsItWas) {
    prepare(4, 3);
    int images = 0;
    ASSERT_TRUE(scr_load_cup(hg.game(), 1, 0, images));
    g().Running_Cup.tracknr = 2;
    g().Cup_active = 1;
    begin();
    hg.key(Key::Backspace);
    ASSERT_TRUE(hg.shows("Return to Menu?"));
    EXPECT_EQ(g().popup_id, POPUP_QUIT_RACE);
    // The back key again closes the box only.
    hg.key(Key::Backspace);
    EXPECT_FALSE(hg.shows("Return to Menu?"));
    EXPECT_EQ(hg.world().count<obj_message>(), 0u);

    hg.key(Key::Backspace);
    ASSERT_TRUE(hg.shows("Return to Menu?"));
    hg.input().press(hg.next_step(), 0, 310, 280);  // "Yes"
    hg.run(1);
    EXPECT_EQ(g().popup_id, POPUP_NONE);
    EXPECT_EQ(g().popup_answer, "");
    EXPECT_EQ(g().cup_nr, CUPNR_NONE);
    EXPECT_EQ(g().Cup_active, 0);
    EXPECT_EQ(g().partsystem, NO_PARTSYSTEM);
    hg.run(1);
    EXPECT_EQ(hg.world().room().name, ROOM_MENU);
    EXPECT_EQ(hg.world().count<obj_car>(), 0u);
    EXPECT_EQ(g().ReturnRoom, MENU_SINGLEPLAYER);
    EXPECT_FALSE(hg.storage().exists(CUPDATA_FILE));
    EXPECT_TRUE(hg.storage().exists(SAVEDATA_FILE));
}

TEST_F(QuitTest, NoGoesOnAndTheBackKeyIsNotAskedOnceTheResultsShow) {
    race(2, 1);
    hg.key(Key::Backspace);
    hg.tap(490, 280);  // "No"
    EXPECT_EQ(g().popup_answer, "No");
    hg.run(3);
    EXPECT_EQ(hg.world().room().name, ROOM_PLAY);

    player_finishes();
    ASSERT_GT(steps_until_stage(RACE_STAGE_WAIT), 0);
    hg.key(Key::Backspace);
    EXPECT_TRUE(hg.shows("Return to Menu?"));  // still asked while waiting
    hg.key(Key::Backspace);
    // The results close an open box without an answer.
    show_myquestion(hg.game(), "Return to Menu?", POPUP_QUIT_RACE);
    ASSERT_GT(steps_until_stage(RACE_STAGE_RESULTS), 0);
    EXPECT_EQ(hg.world().count<obj_message>(), 0u);
    EXPECT_EQ(g().popup_answer, "");
    hg.key(Key::Backspace);
    EXPECT_FALSE(hg.shows("Return to Menu?"));
}

TEST(ResumeFromBackground, AsksEverywhereButOnWindowsAndEndsATestDriveWithTheEditor) {
    for (const OsType os : {OsType::Linux, OsType::Android, OsType::Windows}) {
        HeadlessGameOptions o;
        o.os = os;
        HeadlessGame hg(o);
        ASSERT_TRUE(hg.start_in_play_room());
        hg.g().sound_on = 0;
        hg.g().blur_enabled = 0;
        RaceTrack track(hg);
        track.add(0, PIECE_GRID1, kGridPiece);
        track.add_straights(0, 3);
        hg.world().create<editor_stand_in>(0, 0);
        hg.g().Editor = 1;
        hg.run(1);
        hg.world().create<Race_controller>(0, 0);
        hg.input().resume_from_background(hg.next_step());
        hg.run(1);
        const bool asked = hg.shows("Return to menu?");
        EXPECT_EQ(asked, os != OsType::Windows) << static_cast<int>(os);
        if (!asked) continue;
        hg.tap(310, 280);  // "Yes"
        hg.run(1);
        EXPECT_EQ(hg.world().room().name, ROOM_MENU);
        EXPECT_EQ(hg.g().Editor, 0);
        EXPECT_EQ(hg.g().ReturnRoom, MENU_SINGLEPLAYER);
    }
}

// The end of the play room, for every kind of race.
TEST_F(ResultsTest, TheRoomEndOpensTheMenuWhereTheRaceLeadsAndSavesWhatItShould) {
    struct Case {
        int cup_nr, cup_end, tracknr, networkplay, exiting;
        int return_room, tracknr_after, cup_active_after;
        bool cup_saved;
        const char* what;
    };
    const Case cases[] = {
        {CUPNR_NONE, 0, 1, 0, 0, MENU_SINGLEPLAYER, 1, 1, false, "single race"},
        {CUPNR_RALLY, 0, 2, 0, 0, MENU_CUPRACE, 3, 1, true, "cup race 2"},
        {CUPNR_STOCK, 0, 3, 0, 0, MENU_CUPRACE, 4, 1, true, "cup race 3"},
        {CUPNR_NONE, 1, 4, 0, 0, MENU_SINGLEPLAYER, 4, 0, true, "cup race 4 after the end"},
        {CUPNR_RALLY, 0, 4, 0, 0, MENU_SINGLEPLAYER, 4, 0, true, "cup race 4 quit at its end"},
        {CUPNR_RALLY, 0, 5, 0, 0, MENU_SINGLEPLAYER, 5, 0, true, "a race past the last"},
        {CUPNR_NONE, 0, 1, 1, 0, MENU_LOBBY, 1, 1, false, "network race"},
        {CUPNR_NONE, 0, 1, 1, 1, MENU_SERVERLIST, 1, 1, false, "network race quit"},
    };
    race(2, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hg.storage().remove(CUPDATA_FILE);
        g().cup_nr = c.cup_nr;
        rc().cup_end = c.cup_end;
        g().Running_Cup.tracknr = c.tracknr;
        g().Networkplay = c.networkplay;
        rc().exiting = c.exiting;
        g().Cup_active = 1;
        g().Money = 777;
        race_results_room_end(rc());
        EXPECT_EQ(g().ReturnRoom, c.return_room);
        EXPECT_EQ(g().Running_Cup.tracknr, c.tracknr_after);
        EXPECT_EQ(g().Cup_active, c.cup_active_after);
        EXPECT_EQ(hg.storage().exists(CUPDATA_FILE), c.cup_saved);
        EXPECT_EQ(IniFile(hg.storage(), SAVEDATA_FILE).read_real("Player", "Money", -1), 777);
        EXPECT_EQ(hg.world().count<obj_car>(), 0u);
    }
}

}  // namespace
}  // namespace sr::test
