// The cup catalogue: every cup as scr_load_cup puts it into the cup state, resuming at the race
// the cup file names, the cups' names, and what a damaged cup file or a cup number or race from
// outside the catalogue can and cannot do.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/cup_catalogue.hpp"
#include "game/save_files.hpp"
#include "platform/ini_file.hpp"
#include "support/headless_game.hpp"

namespace sr::test {
namespace {

class CupCatalogue : public HeadlessGameTest {
  protected:
    void SetUp() override { hg.start(); }
    Globals& g() { return hg.g(); }
    bool load(int cup, int resume) { return scr_load_cup(hg.game(), cup, resume, images); }
    int images = 0;  // the caller's load_cup_images
};

struct Expected {
    int cup;
    const char* name;
    int car_class, racers;
    std::array<const char*, 4> tracks;
    std::array<int, 4> laps;
    std::vector<int> money, cars;
    int next_cup, class_level;
    int cup_nr;
};

// The catalogue, cup by cup.
const std::vector<Expected> kCups = {
    {1,
     "Beginners",
     0,
     4,
     {"Green Field", "Soft bends", "Mini Park", "Dungen"},
     {3, 3, 3, 3},
     {150, 100, 80},
     {9, 8, 7},
     1,
     0,
     1},
    {2,
     "Green Cup",
     0,
     6,
     {"SandSnake GP", "City Park", "Double Oval", "Bunny Ring"},
     {3, 3, 3, 3},
     {200, 120, 70},
     {12, 11, 10},
     2,
     0,
     1},
    {3,
     "Dream Cup",
     0,
     8,
     {"Dream Track", "Room Circuit", "A3ring", "Sleepy Ring"},
     {3, 3, 3, 3},
     {300, 200, 100},
     {15, 14, 13},
     3,
     0,
     1},
    {4,
     "Challenge Cup",
     0,
     8,
     {"Soft bends", "Hungry Ring", "A3ring", "Hulkenheim"},
     {6, 5, 5, 5},
     {600, 400, 200},
     {18, 17, 16, 19},
     4,
     1,
     1},
    {5,
     "Road Cup",
     1,
     6,
     {"Goldstone", "Double Oval", "Bunny Ring", "Sleepy Ring"},
     {5, 5, 5, 5},
     {800, 500, 200},
     {22, 21, 20, 23},
     5,
     0,
     2},
    {6,
     "Oval Cup",
     1,
     8,
     {"Indy 700", "Infield Stadium", "Ring Speedway", "UFO Raceway"},
     {8, 8, 8, 8},
     {1200, 800, 600},
     {26, 25, 24, 27},
     6,
     0,
     2},
    {7,
     "Mini Cup",
     1,
     8,
     {"City Park", "Mini Park", "Green Field", "Multiplexer"},
     {6, 6, 6, 6},
     {1100, 700, 300},
     {30, 29, 28, 31},
     7,
     0,
     2},
    {8,
     "Endurance Cup",
     1,
     8,
     {"Bararain", "Hungry Ring", "Hulkenheim", "A3ring"},
     {8, 8, 8, 8},
     {1500, 1200, 800},
     {34, 33, 32, 35},
     8,
     2,
     2},
    {9,
     "Speed Cup",
     2,
     6,
     {"Double Oval", "SandSnake GP", "Dream Track", "Soft bends"},
     {6, 6, 6, 6},
     {2000, 1500, 1000},
     {38, 37, 36, 39},
     9,
     0,
     3},
    {10,
     "World Cup",
     2,
     8,
     {"Hulkenheim", "Bararain", "Hungry Ring", "Goldstone"},
     {10, 10, 10, 10},
     {2500, 2000, 1000},
     {42, 41, 40, 43},
     10,
     0,
     3},
    {11,
     "Super Cup",
     2,
     8,
     {"Ring Speedway", "A3ring", "Bunny Ring", "City Park"},
     {10, 10, 10, 10},
     {3300, 2500, 2000},
     {46, 45, 44, 47},
     11,
     0,
     3},
    {12,
     "Grand Cup",
     2,
     8,
     {"UFO Raceway", "Bararain", "Infield Stadium", "Indy 700"},
     {14, 14, 14, 14},
     {4000, 3000, 2500},
     {0, 0, 0},
     0,
     0,
     3},
};

const char* const kSets[] = {"spr_car", "spr_nascar", "spr_f1"};

TEST_F(CupCatalogue, EveryCupStartsAtItsFirstRaceWithItsPrizes) {
    // Loaded one after another, starting from the state a running cup 4 at race 3 leaves.
    ASSERT_TRUE(load(4, 0));
    g().Running_Cup.tracknr = 3;
    for (const Expected& e : kCups) {
        SCOPED_TRACE(e.name);
        images = 0;
        ASSERT_TRUE(load(e.cup, 0));
        const RunningCup& rc = g().Running_Cup;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(rc.track[i], e.tracks[i]);
            EXPECT_EQ(rc.laps[i], e.laps[i]);
        }
        EXPECT_EQ(rc.nr, e.cup);
        EXPECT_EQ(rc.tracknr, 1);
        EXPECT_EQ(rc.car_class, e.car_class);
        EXPECT_EQ(rc.racers, e.racers);
        EXPECT_EQ(g().Price_list[PRICE_MONEY], e.money);
        EXPECT_EQ(g().Price_list[PRICE_CARS], e.cars);  // no entry 3 left by an earlier cup
        EXPECT_EQ(g().Price_list[PRICE_CUP], std::vector<int>{e.next_cup});
        EXPECT_EQ(g().Price_list[PRICE_CLASS], std::vector<int>{e.class_level});
        EXPECT_EQ(g().bil_sort, e.car_class);
        EXPECT_EQ(g().shop_bil_sort2, kSets[e.car_class]);
        EXPECT_EQ(g().antal_racers, e.racers);
        EXPECT_EQ(g().antal_varv, e.laps[0]);
        EXPECT_EQ(g().cup_nr, e.cup_nr);
        EXPECT_EQ(images, 1);
        EXPECT_EQ(cup_name(e.cup), e.name);
        // The cup result's card names the cup a prize opens; the first cup is never opened.
        EXPECT_EQ(cup_unlock_name(e.cup - 1), e.cup == 1 ? "Some Cup" : e.name);
    }
    EXPECT_EQ(cup_unlock_name(12), "Some Cup");
    EXPECT_EQ(cup_unlock_name(-1), "Some Cup");
    EXPECT_EQ(cup_name(0), "");
}

TEST_F(CupCatalogue, ResumingKeepsTheRaceAndTakesItsLaps) {
    g().Running_Cup.tracknr = 3;
    g().antal_varv = 99;
    ASSERT_TRUE(load(4, 1));
    EXPECT_EQ(g().Running_Cup.tracknr, 3);
    EXPECT_EQ(g().antal_varv, 5);
    EXPECT_EQ(g().antal_racers, 8);
    EXPECT_EQ(g().bil_sort, BILSORT_RALLY);
    EXPECT_EQ(g().cup_nr, CUPNR_RALLY);
    // The fourth race of the last cup.
    g().Running_Cup.tracknr = 4;
    ASSERT_TRUE(load(12, 1));
    EXPECT_EQ(g().antal_varv, 14);
    EXPECT_EQ(g().cup_nr, CUPNR_FORMULA);
    EXPECT_EQ(g().shop_bil_sort2, "spr_f1");
}

TEST_F(CupCatalogue, ACupNumberOrRaceFromOutsideTheCatalogueChangesNothing) {
    ASSERT_TRUE(load(6, 0));
    g().Running_Cup.tracknr = 2;
    g().Cup_active = 1;
    const nlohmann::json before = hg.dump()["globals"];
    struct Case {
        int cup, resume, tracknr;
    } cases[] = {{0, 0, 2}, {13, 0, 2}, {-4, 1, 2}, {1000000, 1, 2}, {6, 1, 0}, {6, 1, -7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cup) + " at race " + std::to_string(c.tracknr));
        g().Running_Cup.tracknr = c.tracknr;
        images = 0;
        EXPECT_FALSE(load(c.cup, c.resume));
        EXPECT_EQ(images, 0);
        g().Running_Cup.tracknr = 2;
        EXPECT_EQ(hg.dump()["globals"], before);
    }
}

TEST_F(CupCatalogue, ResumingPastTheLastRaceEndsTheCup) {
    ASSERT_TRUE(load(3, 0));
    g().Cup_active = 1;
    g().Running_Cup.tracknr = 5;
    g().antal_varv = 7;
    EXPECT_FALSE(load(3, 1));
    EXPECT_EQ(g().Cup_active, 0);
    EXPECT_EQ(g().antal_varv, 7);
    EXPECT_EQ(g().Price_list[PRICE_MONEY], (std::vector<int>{300, 200, 100}));
    // A new start of the cup runs it from its first race again.
    EXPECT_TRUE(load(3, 0));
    EXPECT_EQ(g().Running_Cup.tracknr, 1);
}

// A hand-edited cup file whose numbers point outside the tables they index: the reader keeps
// what memory held, so resuming loads the cup memory knows at a race it has, and the file is
// not resumable.
TEST_F(CupCatalogue, ACupFileOutOfRangeNeverReachesTheCatalogue) {
    ASSERT_TRUE(load(5, 0));
    g().Running_Cup.tracknr = 2;
    g().Cup_active = 1;
    scr_ini_cup_save(hg.game());
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"Cup", "Nr", "13"},          {"Cup", "Nr", "0.5"},
        {"Cup", "TrackNr", "5"},      {"Cup", "TrackNr", "-2147483649"},
        {"Cup", "Nr", "nan"},         {"CupInfo3", "Ai", "12"},
        {"Contestant2", "Car", "40"}, {"CupInfo1", "Standnings", "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.key + "=" + c.value);
        {
            IniFile f(hg.storage(), CUPDATA_FILE);
            f.write_string(c.section, c.key, c.value);
        }
        scr_ini_cup_load(hg.game());
        EXPECT_FALSE(scr_cup_resumable(hg.game()));
        EXPECT_EQ(g().Running_Cup.nr, 5);
        EXPECT_EQ(g().Running_Cup.tracknr, 2);
        for (int i = 0; i < MAX_RACERS; ++i) {
            const auto e = static_cast<std::size_t>(i);
            EXPECT_GE(g().Cup_info[CUPINFO_AI][e], 0);
            EXPECT_LT(g().Cup_info[CUPINFO_AI][e], MAX_RACERS);
            EXPECT_LT(g().Cup_info[CUPINFO_STANDINGS][e], MAX_RACERS);
            EXPECT_LT(g().Car[e].car, MODELS_PER_CLASS);
        }
        EXPECT_TRUE(load(g().Running_Cup.nr, 1));
        EXPECT_EQ(g().antal_varv, 5);
        scr_ini_cup_save(hg.game());  // a whole file again for the next case
    }
}

}  // namespace
}  // namespace sr::test
