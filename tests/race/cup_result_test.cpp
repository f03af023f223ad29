// The cup result after the last race of a cup: the prize place with ties on points, the best
// result for the cup, the prize money and the unlocks of the prize list with one card each, the
// cards sliding in and the list scrolling and dragged, Next back to the menu with the cup ended
// and the profile saved, and a damaged cup state that pays nothing it cannot find.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "game/cup_catalogue.hpp"
#include "game/rooms.hpp"
#include "game/save_files.hpp"
#include "platform/ini_file.hpp"
#include "race/cup_result.hpp"
#include "race/obj_cup_prizes.hpp"
#include "race/race_rewards.hpp"
#include "race/results_fixture.hpp"

namespace sr::test {
namespace {

class CupResultTest : public ResultsTest {
  protected:
    // The last race of a cup (its catalogue loaded, four racers), the standings and points of
    // entries 0 to 3 after it, and the unlocks of a fresh profile.
    Race_controller& last_race(int cup, std::array<int, 4> standings, std::array<int, 4> points,
                               double difficulty = DIFFICULTY_HARD) {
        prepare(4, 1, difficulty);
        int images = 0;
        EXPECT_TRUE(scr_load_cup(hg.game(), cup, 0, images));
        g().Running_Cup.tracknr = CUP_RACES;
        g().antal_racers = 4;
        g().Cup_difficulty = difficulty;
        for (std::size_t e = 0; e < 4; ++e) {
            g().Cup_info[CUPINFO_STANDINGS][e] = standings[e];
            g().Cup_info[CUPINFO_POINTS][e] = points[e];
        }
        fresh_unlocks();
        return begin();
    }
    void fresh_unlocks() {
        g().unlocked_car.fill(0);
        for (int m = 0; m < OPEN_RALLY_MODELS; ++m)
            g().unlocked_car[static_cast<std::size_t>(m)] = 1;
        g().unlocked_cup.fill(0);
        g().unlocked_cup[0] = 1;
        g().unlocked_carcup = 0;
        g().bestplace_cup.fill(BESTPLACE_NONE);
        g().bestdiff_cup.fill(BESTDIFF_NONE);
    }
    const obj_cup_prizes& prizes() {
        const obj_cup_prizes* p = hg.world().first<obj_cup_prizes>();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // Runs until every card is in (at most `steps`); the steps it took, -1 if never.
    int until_done(int steps = 1500) {
        return steps_until_stage(RACE_STAGE_CUP_RESULT_DONE, steps);
    }
    // The card labels on the screen, from the top.
    std::vector<std::string> labels() {
        std::vector<std::pair<double, std::string>> found;
        for (const DrawRecord& r : hg.screen_texts())
            if (std::abs(r.x - 238) < 1) found.emplace_back(r.y, r.text);
        std::sort(found.begin(), found.end());
        std::vector<std::string> out;
        for (auto& [y, text] : found) out.push_back(text);
        return out;
    }
};

struct PrizeCase {
    const char* what;
    int cup;
    std::array<int, 4> standings, points;
    bool unlocked_before;  // the cup's prizes were won before
    int cup_finish, prize, bestplace;
    std::vector<int> cars, cups;
    int class_level;
    std::vector<std::string> labels;
};

void PrintTo(const PrizeCase& c, std::ostream* os) {
    *os << c.what;
}

const PrizeCase kPrizeCases[] = {
    {"cup 1 won for the first time",
     1,
     {0, 1, 2, 3},
     {48, 40, 30, 20},
     false,
     1,
     150,
     1,
     {9, 8, 7},
     {1},
     0,
     {"Cup Result", "First Place Price", "Rally Car Unlocked", "Rally Car Unlocked",
      "Rally Car Unlocked", "Green Cup Unlocked"}},
    {"cup 1 won again",
     1,
     {0, 1, 2, 3},
     {48, 40, 30, 20},
     true,
     1,
     150,
     1,
     {},
     {},
     0,
     {"Cup Result", "First Place Price"}},
    {"third in cup 1",
     1,
     {2, 0, 1, 3},
     {30, 48, 40, 20},
     false,
     3,
     80,
     3,
     {7},
     {1},
     0,
     {"Cup Result", "Third Place Price", "Rally Car Unlocked", "Green Cup Unlocked"}},
    {"fourth",
     1,
     {3, 0, 1, 2},
     {20, 48, 40, 30},
     false,
     4,
     0,
     4,
     {},
     {},
     0,
     {"Cup Result", "Not Good Enough"}},
    {"third but level on points with the second",
     1,
     {2, 0, 1, 3},
     {40, 48, 40, 20},
     false,
     2,
     100,
     3,
     {8, 7},
     {1},
     0,
     {"Cup Result", "Second Place Price", "Rally Car Unlocked", "Rally Car Unlocked",
      "Green Cup Unlocked"}},
    {"second but level with the winner",
     1,
     {1, 0, 2, 3},
     {48, 48, 30, 20},
     true,
     1,
     150,
     2,
     {},
     {},
     0,
     {"Cup Result", "First Place Price"}},
    {"cup 5 third",
     5,
     {2, 0, 1, 3},
     {30, 48, 40, 20},
     false,
     3,
     200,
     3,
     {20, 23},
     {5},
     0,
     {"Cup Result", "Third Place Price", "Stock Car Unlocked", "Stock Car Unlocked",
      "Oval Cup Unlocked"}},
    {"cup 12 won: money only",
     12,
     {0, 1, 2, 3},
     {48, 40, 30, 20},
     false,
     1,
     4000,
     1,
     {},
     {},
     0,
     {"Cup Result", "First Place Price"}},
};

class PrizeTable : public CupResultTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(PrizeTable, PlaceMoneyUnlocksCardsAndBestResult) {
    const PrizeCase& c = GetParam();
    last_race(c.cup, c.standings, c.points);
    if (c.unlocked_before) {
        g().unlocked_car.fill(1);
        g().unlocked_cup.fill(1);
    }
    g().Money = 1000;
    scr_cup_end(rc());
    EXPECT_EQ(rc().cup_end, 1);
    EXPECT_EQ(rc().stage, RACE_STAGE_CUP_RESULT);
    EXPECT_EQ(rc().cup_finish, c.cup_finish);
    EXPECT_EQ(g().Money, 1000 + c.prize);
    EXPECT_EQ(g().bestplace_cup[static_cast<std::size_t>(c.cup - 1)], c.bestplace);
    EXPECT_EQ(g().bestdiff_cup[static_cast<std::size_t>(c.cup - 1)], DIFFICULTY_HARD);
    EXPECT_EQ(prizes().cars, c.cars);
    EXPECT_EQ(prizes().cups, c.cups);
    EXPECT_EQ(prizes().class_level, c.class_level);
    for (int car : c.cars) EXPECT_EQ(g().unlocked_car[static_cast<std::size_t>(car)], 1);
    for (int cup : c.cups) EXPECT_EQ(g().unlocked_cup[static_cast<std::size_t>(cup)], 1);
    const int cards = static_cast<int>(c.labels.size()) - 1;  // the heading is no card
    EXPECT_EQ(rc().prices, c.cup_finish <= 3 ? cards : 0);
    ASSERT_GT(until_done(), 0);
    EXPECT_EQ(labels(), c.labels);
    EXPECT_TRUE(shows_exactly(place_label(c.cup_finish)));
    if (c.prize > 0) {
        EXPECT_TRUE(shows_exactly(std::to_string(c.prize)));
    }
}

INSTANTIATE_TEST_SUITE_P(Cups, PrizeTable, ::testing::ValuesIn(kPrizeCases));

TEST_F(CupResultTest, BestResultsKeepThePlainStandingAndTheHardestDifficultyOfTheBestPlace) {
    last_race(2, {1, 0, 2, 3}, {40, 48, 30, 20}, DIFFICULTY_HARD);
    scr_cup_end(rc());
    EXPECT_EQ(g().bestplace_cup[1], 2);
    EXPECT_EQ(g().bestdiff_cup[1], DIFFICULTY_HARD);
    // 2nd again at Pro: the difficulty becomes Pro.
    g().Cup_difficulty = DIFFICULTY_PRO;
    scr_cup_end(rc());
    EXPECT_EQ(g().bestplace_cup[1], 2);
    EXPECT_EQ(g().bestdiff_cup[1], DIFFICULTY_PRO);
    // 1st at Easy: the place becomes 1, the difficulty stays Pro.
    g().Cup_difficulty = DIFFICULTY_EASY;
    g().Cup_info[CUPINFO_STANDINGS] = {0, 1, 2, 3, 4, 5, 6, 7};
    scr_cup_end(rc());
    EXPECT_EQ(g().bestplace_cup[1], 1);
    EXPECT_EQ(g().bestdiff_cup[1], DIFFICULTY_PRO);
    // 3rd at Very Easy: a worse place changes neither.
    g().Cup_difficulty = DIFFICULTY_VERY_EASY;
    g().Cup_info[CUPINFO_STANDINGS] = {2, 0, 1, 3, 4, 5, 6, 7};
    scr_cup_end(rc());
    EXPECT_EQ(g().bestplace_cup[1], 1);
    EXPECT_EQ(g().bestdiff_cup[1], DIFFICULTY_PRO);
}

TEST_F(CupResultTest, WithoutAPrizeNextComesAsSoonAsThePrizeCardIsIn) {
    // Next as soon as the prize card is in place (20 steps for the heading from above,
    // 60 for the prize card from below).
    last_race(1, {3, 0, 1, 2}, {20, 48, 40, 30});
    scr_cup_end(rc());
    EXPECT_EQ(until_done(), 80);
    EXPECT_EQ(rc().max_y_slide, -280);  // nothing to scroll
    EXPECT_TRUE(shows_exactly("Next"));
}

TEST_F(CupResultTest, APrizeIsCountedUpOnceItsCardIsInThenOneEmptySlotPasses) {
    last_race(1, {0, 1, 2, 3}, {48, 40, 30, 20});
    g().unlocked_car.fill(1);
    g().unlocked_cup.fill(1);
    scr_cup_end(rc());
    EXPECT_EQ(rc().mcount_speed, 1);
    hg.run(20);
    EXPECT_EQ(rc().move_a[0], 0);
    EXPECT_EQ(rc().achive_turn, 1);
    hg.run(59);
    EXPECT_EQ(rc().money_counter, 0);
    hg.run(1);  // the prize card is in
    EXPECT_EQ(rc().move_a[1], 0);
    EXPECT_EQ(rc().money_counter, 5);
    hg.run(29);
    EXPECT_EQ(rc().money_counter, 150);
    EXPECT_EQ(rc().move_a[2], 3000);  // the next slot waited for the counter
    EXPECT_EQ(until_done(), 60);
    EXPECT_TRUE(shows_exactly("Next"));
}

TEST_F(CupResultTest, ManyCardsScrollTheListThatCanThenBeDraggedWithinItsLimit) {
    last_race(4, {0, 1, 2, 3}, {48, 40, 30, 20});
    scr_cup_end(rc());
    EXPECT_EQ(prizes().cars, (std::vector<int>{18, 17, 16, 19}));
    EXPECT_EQ(prizes().cups, std::vector<int>{4});
    EXPECT_EQ(prizes().class_level, 1);
    EXPECT_EQ(g().unlocked_carcup, 1);
    EXPECT_EQ(rc().prices, 7);
    ASSERT_GT(until_done(), 0);
    EXPECT_EQ(rc().y_slide, 140);
    EXPECT_EQ(rc().max_y_slide, 210);
    EXPECT_EQ(labels(), (std::vector<std::string>{"Cup Result", "First Place Price",
                                                  "Stock Car Unlocked", "Stock Car Unlocked",
                                                  "Stock Car Unlocked", "Stock Car Unlocked",
                                                  "Road Cup Unlocked", "Stock Car Cups Unlocked"}));

    // Dragged up by 40 px of the screen (in the world's units), then far beyond each end.
    const double per_px = hg.game().view().h / 480;
    hg.press(400, 300);
    hg.move(400, 260);
    EXPECT_NEAR(rc().y_slide, 140 + 40 * per_px, 1e-6);
    hg.move(400, 60);
    EXPECT_EQ(rc().y_slide, 210);
    hg.move(400, 460);
    hg.move(400, 470);
    EXPECT_EQ(rc().y_slide, 0);
    hg.release();
    EXPECT_EQ(rc().mouse_y_prev, -1);
}

TEST_F(CupResultTest, NextEndsTheCupAndTheRoomEndSavesTheCupAsOverAndTheUnlocks) {
    last_race(1, {0, 1, 2, 3}, {48, 40, 30, 20});
    g().Cup_active = 1;
    scr_cup_end(rc());
    ASSERT_GT(until_done(), 0);
    tap(CUP_RESULT_NEXT);
    EXPECT_EQ(rc().stage, RACE_STAGE_CUP_EXIT);
    EXPECT_EQ(g().Cup_active, 0);
    EXPECT_EQ(g().cup_nr, CUPNR_NONE);
    ASSERT_TRUE(hg.run_until([&] { return hg.world().room().name == ROOM_MENU; }, 40));
    EXPECT_EQ(g().ReturnRoom, MENU_SINGLEPLAYER);
    IniFile cup(hg.storage(), CUPDATA_FILE);
    EXPECT_EQ(cup.read_real("Cup", "Active", -1), 0);
    IniFile profile(hg.storage(), SAVEDATA_FILE);
    EXPECT_EQ(profile.read_real("Unlocks", "car9", -1), 1);
    EXPECT_EQ(profile.read_real("Unlocks", "cup1", -1), 1);
    EXPECT_EQ(profile.read_real("Placings", "cup0", -1), 1);
}

TEST_F(CupResultTest, TheCupEndSilencesTheCars) {
    prepare(2, 1);
    g().sound_on = 1;
    int images = 0;
    ASSERT_TRUE(scr_load_cup(hg.game(), 1, 0, images));
    g().antal_racers = 2;
    begin();
    hg.run(2);
    for (const obj_car& c : hg.world().each<obj_car>()) ASSERT_NE(c.sound_bil, NO_EMITTER);
    scr_cup_end(rc());
    for (const obj_car& c : hg.world().each<obj_car>()) {
        EXPECT_EQ(c.sound_bil, NO_EMITTER);
        EXPECT_EQ(c.motor_ljud, 0);
    }
    EXPECT_EQ(hg.world().count<obj_car>(), 2u);  // they stay until the room ends
}

TEST_F(CupResultTest, ADamagedCupStatePaysOnlyWhatItFinds) {
    last_race(1, {0, 1, 2, 3}, {48, 40, 30, 20});
    // A cup number that names no cup and an empty prize list (scr_load_cup refused the cup).
    g().Running_Cup.nr = 13;
    for (auto& row : g().Price_list) row.clear();
    g().Cup_info[CUPINFO_STANDINGS][0] = 42;  // out of range: the worst place
    g().Cup_info[CUPINFO_POINTS][0] = 0;
    g().Money = 10;
    scr_cup_end(rc());
    EXPECT_EQ(rc().cup_finish, 8);
    EXPECT_EQ(g().Money, 10);
    EXPECT_EQ(g().bestplace_cup, (std::array<int, CUP_COUNT>{8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}));

    // Level on points with the winner, but the prize list is empty: nothing to pay or open.
    g().Cup_info[CUPINFO_STANDINGS][0] = 0;
    g().Cup_info[CUPINFO_POINTS][0] = 48;
    scr_cup_end(rc());
    EXPECT_EQ(rc().cup_finish, 1);
    EXPECT_EQ(g().Money, 10);
    EXPECT_EQ(rc().prices, 1);
    ASSERT_GT(until_done(), 0);
}

}  // namespace
}  // namespace sr::test
