// The cup screens: which classes and cups are open and how they look, the messages of an open
// class without its car, the medals of the best results, choosing a cup through the car choice
// to the cup race screen, its two views, resuming from the cup file (and refusing a damaged one),
// the way back from every cup screen, and a cup whose race lies past its last.
#include <algorithm>
#include <string>

#include "game/cup_catalogue.hpp"
#include "game/message_box.hpp"
#include "game/save_files.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_cups.hpp"
#include "menu/menu_layout.hpp"
#include "menu_fixture.hpp"
#include "platform/ini_file.hpp"

namespace sr::test {
namespace {

class CupScreens : public MenuTest {
  protected:
    void tap_row(int row) { hg.tap(400, MENU_ROW_RECTS[static_cast<std::size_t>(row)].cy()); }
    void tap_rect(const MenuRect& r) { hg.tap(r.cx(), r.cy()); }

    // The look (frame) of each row's label box as drawn in the last frame.
    std::vector<int> row_looks() {
        std::vector<int> out;
        for (const MenuRect& r : MENU_ROW_RECTS)
            for (const DrawRecord& s : hg.renderer().sprites_named("spr_menu_button"))
                if (s.y == r.y1) out.push_back(s.frame);
        return out;
    }
    // The rows carrying the lock mark in the last frame.
    std::vector<int> locked_rows() {
        std::vector<int> out;
        for (int row = 0; row < MENU_ROWS; ++row)
            for (const DrawRecord& s : hg.renderer().sprites_named("spr_menu_mark"))
                if (s.frame == MARK_LOCK &&
                    s.y == MENU_ROW_RECTS[static_cast<std::size_t>(row)].cy())
                    out.push_back(row);
        return out;
    }
    std::vector<int> frames_of(std::string_view sprite) {
        std::vector<int> out;
        for (const DrawRecord& s : hg.renderer().sprites_named(sprite)) out.push_back(s.frame);
        return out;
    }
    void give_car(int car_class, int model) {
        g().Carsowned[static_cast<std::size_t>(car_class)] = {model};
    }
    // Through the menus as a player goes: single player, "Cup", a class, a cup, the car choice.
    void choose_cup(int class_row, int cup_row) {
        show(MENU_SINGLEPLAYER);
        tap_and_settle(400, MENU_ROW_RECTS[0].cy());  // "Cup"
        ASSERT_EQ(menu().huvudmeny, MENU_CUPS);
        tap_row(class_row);
        settle();
        tap_row(cup_row);
        settle();
        ASSERT_EQ(menu().huvudmeny, MENU_CARSELECT);
        tap_rect(CARSELECT_NEXT);
        settle();
        ASSERT_EQ(menu().huvudmeny, MENU_CUPRACE);
    }
    bool shows_exactly(std::string_view text) {
        const auto t = hg.texts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
};

TEST_F(CupScreens, AFreshProfileOpensOnlyTheRallyClassAndTheFirstCup) {
    give_car(BILSORT_RALLY, 0);
    show(MENU_CUPS);
    EXPECT_EQ(row_looks(),
              (std::vector<int>{LOOK_DISABLED, LOOK_NORMAL, LOOK_DISABLED, LOOK_DISABLED}));
    for (int row : {0, 2, 3}) {
        tap_row(row);
        EXPECT_EQ(menu().huvudmeny, MENU_CUPS) << row;
        EXPECT_EQ(g().PAUSE, 0) << row;  // no message for what is not open
    }
    show(MENU_CUPS_RALLY);
    for (const char* name : {"Beginners", "Green Cup", "Dream Cup", "Challenge Cup"})
        EXPECT_TRUE(shows_exactly(name)) << name;
    EXPECT_EQ(row_looks(),
              (std::vector<int>{LOOK_NORMAL, LOOK_DISABLED, LOOK_DISABLED, LOOK_DISABLED}));
    EXPECT_TRUE(frames_of("spr_medal").empty());
    EXPECT_TRUE(frames_of("spr_difficulty_coin").empty());
    tap_row(1);  // a locked cup
    EXPECT_EQ(menu().huvudmeny, MENU_CUPS_RALLY);
    EXPECT_EQ(g().Running_Cup.nr, 0);
}

TEST_F(CupScreens, WhatIsLockedCarriesTheLockAResumeWithoutACupIsOnlyDisabled) {
    give_car(BILSORT_RALLY, 0);
    const struct {
        int carcup;
        std::vector<int> locked;
    } classes[] = {{0, {2, 3}}, {1, {3}}, {2, {}}};
    for (const auto& c : classes) {
        g().unlocked_carcup = c.carcup;
        show(MENU_CUPS);
        EXPECT_EQ(row_looks()[0], LOOK_DISABLED);  // no running cup: nothing to resume
        EXPECT_EQ(locked_rows(), c.locked) << "class level " << c.carcup;
    }
    show(MENU_CUPS_RALLY);
    EXPECT_EQ(locked_rows(), (std::vector<int>{1, 2, 3}));
    g().unlocked_cup[2] = 1;  // "Dream Cup"
    hg.run(1);
    EXPECT_EQ(locked_rows(), (std::vector<int>{1, 3}));
}

TEST_F(CupScreens, AnOpenClassWithoutItsCarSaysSoAndStays) {
    struct Case {
        const char* what;
        int carcup;
        bool stock_car, formula_car;
        int row;
        const char* message;  // nullptr: none
        int request, cup_nr;  // the state after the tap, cup_nr set
    } cases[] = {
        {"rally", 0, false, false, 1, nullptr, MENU_FORWARD + MENU_CUPS_RALLY, CUPNR_RALLY},
        {"stock, no car", 1, false, false, 2, "You need to buy a Stock car", MENU_CUPS, 0},
        {"stock", 1, true, false, 2, nullptr, MENU_FORWARD + MENU_CUPS_STOCK, CUPNR_STOCK},
        {"formula below its level", 1, true, true, 3, nullptr, MENU_CUPS, 0},
        {"formula, no car", 2, true, false, 3, "You need to buy a Formula car", MENU_CUPS, 0},
        {"formula", 2, false, true, 3, nullptr, MENU_FORWARD + MENU_CUPS_FORMULA, CUPNR_FORMULA},
    };
    give_car(BILSORT_RALLY, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g().unlocked_carcup = c.carcup;
        g().Carsowned[BILSORT_STOCK] = {c.stock_car ? 3 : CARSOWNED_NONE};
        g().Carsowned[BILSORT_FORMULA] = {c.formula_car ? 5 : CARSOWNED_NONE};
        g().cup_nr = CUPNR_NONE;
        g().Difficulty = DIFFICULTY_HARD;
        g().Cup_difficulty = DIFFICULTY_EASY;
        show(MENU_CUPS);
        EXPECT_EQ(row_looks()[static_cast<std::size_t>(c.row)],
                  c.carcup >= c.row - 1 ? LOOK_NORMAL : LOOK_DISABLED);
        hg.input().tap(hg.next_step(), 400, MENU_ROW_RECTS[static_cast<std::size_t>(c.row)].cy());
        hg.run(1);
        EXPECT_EQ(menu().huvudmeny, c.request);
        EXPECT_EQ(g().cup_nr, c.cup_nr);
        if (c.message) {
            EXPECT_EQ(g().PAUSE, 1);
            EXPECT_EQ(g().popup_string, c.message);
            hg.run(1);
            EXPECT_TRUE(hg.shows(c.message));
            close_mymessage(hg.game());
        } else {
            EXPECT_EQ(g().PAUSE, 0);
            if (c.cup_nr != 0) {
                EXPECT_EQ(g().Cup_difficulty, DIFFICULTY_HARD);
            }
        }
        settle();
    }
}

TEST_F(CupScreens, BestResultsShowAsMedalsWithTheirDifficultyCoin) {
    g().unlocked_cup.fill(1);
    g().bestplace_cup[0] = 2;  // "Beginners" 2nd at Hard
    g().bestdiff_cup[0] = DIFFICULTY_HARD;
    g().bestplace_cup[1] = 1;  // "Green Cup" won at Pro
    g().bestdiff_cup[1] = DIFFICULTY_PRO;
    g().bestplace_cup[2] = 4;  // "Dream Cup" 4th: no medal
    g().bestdiff_cup[2] = DIFFICULTY_EASY;
    g().bestplace_cup[7] = 3;  // "Endurance Cup" 3rd at Very Easy, on the stock list
    g().bestdiff_cup[7] = DIFFICULTY_VERY_EASY;
    show(MENU_CUPS_RALLY);
    EXPECT_EQ(frames_of("spr_medal"), (std::vector<int>{1, 0}));
    EXPECT_EQ(frames_of("spr_difficulty_coin"), (std::vector<int>{1, 0}));
    EXPECT_TRUE(shows_exactly("2nd"));
    EXPECT_TRUE(shows_exactly("1st"));
    EXPECT_FALSE(shows_exactly("4th"));
    show(MENU_CUPS_STOCK);
    for (const char* name : {"Road Cup", "Oval Cup", "Mini Cup", "Endurance Cup"})
        EXPECT_TRUE(shows_exactly(name)) << name;
    EXPECT_EQ(frames_of("spr_medal"), std::vector<int>{2});
    EXPECT_EQ(frames_of("spr_difficulty_coin"), std::vector<int>{4});
    EXPECT_TRUE(shows_exactly("3rd"));
    show(MENU_CUPS_FORMULA);
    for (const char* name : {"Speed Cup", "World Cup", "Super Cup", "Grand Cup"})
        EXPECT_TRUE(shows_exactly(name)) << name;
}

TEST_F(CupScreens, ACupChosenThroughTheCarChoiceShowsItsFirstRace) {
    give_car(BILSORT_RALLY, 2);
    const SpriteId start_picture = g().ban_bild.get();  // the menus' first track, "A3ring"
    choose_cup(1, 0);                                   // "Rally Car", "Beginners"
    EXPECT_EQ(menu().next_room_carselect, MENU_FORWARD + MENU_CUPRACE);
    EXPECT_EQ(menu().standnings, 0);
    EXPECT_EQ(g().Cup_active, 0);
    EXPECT_EQ(g().Running_Cup.nr, 1);
    EXPECT_EQ(g().cup_nr, CUPNR_RALLY);
    EXPECT_EQ(g().Car[0].car, 2);
    // The pictures of the first race were loaded in the step of the cup's tap.
    EXPECT_EQ(menu().load_cup_images, 0);
    EXPECT_NE(g().ban_bild.get(), start_picture);
    EXPECT_NE(g().ban_bild.get(), hg.game().assets().sprite(NO_PICTURE_SPRITE));

    for (const char* t : {"Beginners", "1", "2", "3", "4", "Green Field", "Soft bends", "Mini Park",
                          "Dungen", "Laps", "Cars", "150", "100", "80", "Standings", "Race"})
        EXPECT_TRUE(shows_exactly(t)) << t;
    const auto rows = hg.renderer().sprites_named(SPR_CUPS_RACEROW);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].frame, 1);  // the race being run
    EXPECT_EQ(rows[1].frame + rows[2].frame + rows[3].frame, 0);
    // Each box's value is drawn right after its label.
    const auto t = hg.texts();
    const auto laps = std::find(t.begin(), t.end(), "Laps");
    const auto cars = std::find(t.begin(), t.end(), "Cars");
    ASSERT_TRUE(laps != t.end() && laps + 1 != t.end() && cars != t.end() && cars + 1 != t.end());
    EXPECT_EQ(*(laps + 1), "3");
    EXPECT_EQ(*(cars + 1), "4");

    // "Race": the fade to the first race starts.
    g().filepath = "tracks\\";
    tap_rect(CUPRACE_RACE);
    EXPECT_EQ(g().filepath, "included\\");
    EXPECT_TRUE(menu().huvudmeny == MENU_FORWARD + MENU_START_CUP ||
                menu().huvudmeny == MENU_START_CUP);
}

TEST_F(CupScreens, TheViewButtonTogglesBetweenTrackInfoAndStandings) {
    give_car(BILSORT_RALLY, 0);
    g().unlocked_cup[2] = 1;
    choose_cup(1, 2);  // "Dream Cup": eight cars
    // Standings so far: entry b stands at 7 - b with 3 b points; the player, entry 0, last.
    for (int b = 0; b < MAX_RACERS; ++b) {
        g().Cup_info[CUPINFO_STANDINGS][static_cast<std::size_t>(b)] = 7 - b;
        g().Cup_info[CUPINFO_POINTS][static_cast<std::size_t>(b)] = 3 * b;
    }
    tap_rect(CUPRACE_VIEW);
    EXPECT_EQ(menu().standnings, 1);
    EXPECT_TRUE(shows_exactly("Track info"));
    EXPECT_FALSE(shows_exactly("Green Field"));
    const auto rows = hg.renderer().sprites_named(SPR_CUPS_STANDROW);
    ASSERT_EQ(rows.size(), 8u);
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(rows[static_cast<std::size_t>(n)].y, STANDINGS_Y0 + STANDINGS_DY * n);
        EXPECT_TRUE(shows_exactly(place_label(n + 1))) << n;
    }
    EXPECT_EQ(rows[7].frame, 1);  // the player's row, last
    EXPECT_EQ(rows[0].frame, 0);
    EXPECT_TRUE(shows_exactly("8th"));
    EXPECT_TRUE(shows_exactly("21"));
    EXPECT_TRUE(shows_exactly("pts"));
    EXPECT_TRUE(shows_exactly(g().Car[7].name));
    EXPECT_EQ(hg.renderer().sprites_named("spr_car").size(), 8u);
    tap_rect(CUPRACE_VIEW);
    EXPECT_EQ(menu().standnings, 0);
    EXPECT_TRUE(shows_exactly("Standings"));
    EXPECT_TRUE(shows_exactly("Dream Track"));
}

TEST_F(CupScreens, AFourCarCupListsFourStandings) {
    give_car(BILSORT_RALLY, 0);
    choose_cup(1, 0);
    tap_rect(CUPRACE_VIEW);
    EXPECT_EQ(hg.renderer().sprites_named(SPR_CUPS_STANDROW).size(), 4u);
    EXPECT_TRUE(shows_exactly("4th"));
    EXPECT_FALSE(shows_exactly("5th"));
    // A standing no entry holds (a hand-edited file) leaves its row without a racer.
    g().Cup_info[CUPINFO_STANDINGS][1] = 0;
    g().Cup_info[CUPINFO_AI][2] = 40;
    hg.run(1);
    EXPECT_EQ(hg.renderer().sprites_named(SPR_CUPS_STANDROW).size(), 4u);
}

TEST_F(CupScreens, TheBackKeyRetracesTheWayIntoACup) {
    give_car(BILSORT_RALLY, 0);
    choose_cup(1, 0);
    struct Step {
        int screen, cup_nr;
    } steps[] = {
        {MENU_CARSELECT, CUPNR_RALLY},    // a new cup not yet raced
        {MENU_CUPS_RALLY, CUPNR_RALLY},   // the car choice of a cup goes back to its class
        {MENU_CUPS, CUPNR_RALLY},         //
        {MENU_SINGLEPLAYER, CUPNR_NONE},  // leaving the cups ends the choice of class
    };
    for (const Step& s : steps) {
        back_and_settle();
        EXPECT_EQ(menu().huvudmeny, s.screen);
        EXPECT_EQ(g().cup_nr, s.cup_nr);
    }
}

class CupResume : public CupScreens {
  protected:
    // The cup file as a finished race 2 of the "Oval Cup" leaves it.
    void save_running_cup() {
        int images = 0;
        ASSERT_TRUE(scr_load_cup(hg.game(), 6, 0, images));
        g().Running_Cup.tracknr = 3;
        g().Cup_active = 1;
        g().Cup_difficulty = DIFFICULTY_PRO;
        g().Cup_info[CUPINFO_POINTS][0] = 27;
        scr_ini_cup_save(hg.game());
        // Memory then forgets it, as a new launch would.
        ASSERT_TRUE(scr_load_cup(hg.game(), 1, 0, images));
        g().Cup_active = 0;
        g().Cup_difficulty = DIFFICULTY_MEDIUM;
        g().Cup_info[CUPINFO_POINTS][0] = 0;
        g().cup_nr = CUPNR_NONE;
    }
    void arrive_at_cups() {
        give_car(BILSORT_RALLY, 0);
        show(MENU_SINGLEPLAYER);
        menu().forward(MENU_CUPS);
        settle();
        ASSERT_EQ(menu().huvudmeny, MENU_CUPS);
    }
};

TEST_F(CupResume, ResumeCupOpensTheSavedCupAtItsRace) {
    save_running_cup();
    arrive_at_cups();
    EXPECT_EQ(g().Cup_active, 1);
    EXPECT_EQ(row_looks()[0], LOOK_HIGHLIGHT);
    EXPECT_EQ(frames_of("spr_difficulty_coin"), std::vector<int>{0});  // Pro
    g().Difficulty = DIFFICULTY_EASY;
    tap_row(0);
    settle();
    EXPECT_EQ(menu().huvudmeny, MENU_CUPRACE);
    EXPECT_EQ(g().Running_Cup.nr, 6);
    EXPECT_EQ(g().Running_Cup.tracknr, 3);
    EXPECT_EQ(g().antal_varv, 8);
    EXPECT_EQ(g().antal_racers, 8);
    EXPECT_EQ(g().bil_sort, BILSORT_STOCK);
    EXPECT_EQ(g().cup_nr, CUPNR_STOCK);
    EXPECT_EQ(g().Price_list[PRICE_MONEY], (std::vector<int>{1200, 800, 600}));
    EXPECT_EQ(g().Cup_info[CUPINFO_POINTS][0], 27);
    // The cup keeps the difficulty it was started at.
    EXPECT_EQ(g().Cup_difficulty, DIFFICULTY_PRO);
    const auto rows = hg.renderer().sprites_named(SPR_CUPS_RACEROW);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].frame, 1);
    EXPECT_TRUE(shows_exactly("Ring Speedway"));
    // The back key of a running cup leads to the cups, not to the car choice.
    back_and_settle();
    EXPECT_EQ(menu().huvudmeny, MENU_CUPS);
    EXPECT_EQ(g().cup_nr, CUPNR_NONE);
}

TEST_F(CupResume, ADamagedCupFileIsNotResumed) {
    save_running_cup();
    {
        IniFile f(hg.storage(), CUPDATA_FILE);
        f.write_string("CupInfo4", "Standnings", "11");
    }
    arrive_at_cups();
    EXPECT_EQ(row_looks()[0], LOOK_DISABLED);
    tap_row(0);
    settle();
    EXPECT_EQ(menu().huvudmeny, MENU_CUPS);
    // The cup was not loaded: its prizes are still those of the cup memory held.
    EXPECT_EQ(g().Price_list[PRICE_MONEY], (std::vector<int>{150, 100, 80}));
    // Mended by hand, the file resumes again.
    {
        IniFile f(hg.storage(), CUPDATA_FILE);
        f.write_real("CupInfo4", "Standnings", 4);
    }
    tap_row(0);
    settle();
    EXPECT_EQ(menu().huvudmeny, MENU_CUPRACE);
}

TEST_F(CupResume, WithoutARunningCupResumeDoesNothing) {
    arrive_at_cups();
    EXPECT_EQ(row_looks()[0], LOOK_DISABLED);
    tap_row(0);
    settle();
    EXPECT_EQ(menu().huvudmeny, MENU_CUPS);
}

TEST_F(CupScreens, ACupPastItsLastRaceEndsOnTheCupRaceScreen) {
    int images = 0;
    ASSERT_TRUE(scr_load_cup(hg.game(), 2, 0, images));
    g().Cup_active = 1;
    g().Running_Cup.tracknr = 5;
    show(MENU_CUPRACE);
    settle();
    EXPECT_EQ(menu().huvudmeny, MENU_SINGLEPLAYER);
    EXPECT_EQ(g().Cup_active, 0);
    EXPECT_EQ(g().cup_nr, CUPNR_NONE);
    IniFile f(hg.storage(), CUPDATA_FILE);
    EXPECT_EQ(f.read_real("Cup", "Active", -1), 0);
}

}  // namespace
}  // namespace sr::test
