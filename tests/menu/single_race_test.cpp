// The single race screens: the single-player screen's buttons, its difficulty cycle and name
// row, and the track choice's laps ladder, opponents limited by the track's grid spots, the race
// start and the screen with an empty list; the back key along the way there and back.
#include "app/headless_session.hpp"
#include "game/obj_keyboard.hpp"
#include "game/save_files.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_single.hpp"
#include "menu/name_entry.hpp"
#include "menu_fixture.hpp"
#include "support/scratch_dir.hpp"
#include "trackfile/Loadscreen.hpp"

namespace sr::test {
namespace {

// The single-player screen's controls (centres of their rectangles).
constexpr double CUP_Y = 100, SINGLE_RACE_Y = 200, CAR_SHOP_Y = 300;
constexpr double DIFFICULTY_X = 350, DIFFICULTY_Y = 390;
constexpr double NAME_X = 440, NAME_Y = 440;
// The track choice's.
constexpr double LIST_X = 200, LIST_UP_Y = 62, LIST_DOWN_Y = 306;
constexpr double LAPS_MINUS_X = 433, LAPS_PLUS_X = 573;
constexpr double OPPONENTS_MINUS_X = 633, OPPONENTS_PLUS_X = 773;
constexpr double COUNTER_Y = 340;
constexpr double RACE_X = 560, RACE_Y = 430;

class SingleRace : public MenuTest {
  protected:
    // A user track of which the lists read only the header: complete, with its grid spots.
    void put_track(const std::string& name, int gridspots) {
        std::vector<std::string> lines(12, "0");
        lines[10] = "1";
        lines[11] = std::to_string(gridspots);
        ASSERT_TRUE(hg.storage().write_lines("tracks\\" + name + ".map", lines));
    }
    void clear_tracks() {
        for (const std::string& f : hg.storage().find("tracks\\*"))
            hg.storage().remove("tracks\\" + f);
    }
    void own_a_rally_car() { g().Carsowned[BILSORT_RALLY] = {0}; }
    // The track choice at rest with a fresh list, as the car choice's "Next" leaves it.
    void show_track_choice() {
        show(MENU_CARSELECT);
        menu().load = 0;
        show(MENU_TRACKSELECT);
    }
    // A screen text that reads exactly so.
    bool shows_exactly(const std::string& s) {
        const std::vector<std::string> t = hg.texts();
        return std::find(t.begin(), t.end(), s) != t.end();
    }
    // The text drawn at a point of the screen (within a pixel), or "" when none is.
    std::string text_at(double x, double y) {
        for (const DrawRecord& r : hg.screen_texts())
            if (std::abs(r.x - x) < 1 && std::abs(r.y - y) < 1) return r.text;
        return "";
    }
};

TEST_F(SingleRace, WithoutARallyCarCupAndSingleRaceSayYouNeedToBuyOne) {
    for (double y : {CUP_Y, SINGLE_RACE_Y}) {
        SCOPED_TRACE(y);
        show(MENU_SINGLEPLAYER);
        hg.tap(400, y);
        EXPECT_EQ(g().PAUSE, 1);
        EXPECT_EQ(g().popup_string, "You need to buy a car");
        hg.run(20);
        EXPECT_EQ(menu().huvudmeny, MENU_SINGLEPLAYER);
        hg.key(Key::Backspace);  // closes the box
        hg.run(2);
        ASSERT_EQ(g().PAUSE, 0);
    }
    // A stock car alone is not enough: the single races and the first cups are rally.
    g().Carsowned[BILSORT_STOCK] = {3};
    show(MENU_SINGLEPLAYER);
    hg.tap(400, SINGLE_RACE_Y);
    EXPECT_EQ(g().popup_string, "You need to buy a car");
}

TEST_F(SingleRace, TheButtonsLeadOnAndSetWhatTheNextScreenNeeds) {
    own_a_rally_car();
    struct Case {
        const char* what;
        double y;
        int target;
    } cases[] = {
        {"single race", SINGLE_RACE_Y, MENU_CARSELECT},
        {"car shop", CAR_SHOP_Y, MENU_SHOP},
        {"cup", CUP_Y, MENU_CUPS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(MENU_SINGLEPLAYER);
        g().cup_nr = CUPNR_STOCK;
        menu().next_room_carselect = 0;
        for (int& p : g().Cup_info[CUPINFO_POINTS]) p = 7;
        hg.tap(400, c.y);
        EXPECT_EQ(menu().huvudmeny, MENU_FORWARD + c.target);
        if (c.target == MENU_CUPS) {
            for (int p : g().Cup_info[CUPINFO_POINTS]) EXPECT_EQ(p, 0);
        } else {
            EXPECT_EQ(g().cup_nr, CUPNR_NONE);
            EXPECT_EQ(g().Cup_info[CUPINFO_POINTS][0], 7);
        }
        EXPECT_EQ(menu().next_room_carselect,
                  c.target == MENU_CARSELECT ? MENU_FORWARD + MENU_TRACKSELECT : 0);
        settle();
        EXPECT_EQ(menu().huvudmeny, c.target);
    }
}

TEST_F(SingleRace, TheDifficultyCyclesAndShowsItsReward) {
    g().Difficulty = DIFFICULTY_VERY_EASY;
    show(MENU_SINGLEPLAYER);
    struct Step {
        double value;
        const char* name;
        const char* reward;
    } cycle[] = {
        {4, "Very Easy", "Money x1"}, {3, "Easy", "Money x1"},  {2, "Medium", "Money x1.5"},
        {1, "Hard", "Money x2"},      {0.1, "Pro", "Money x2"}, {4, "Very Easy", "Money x1"},
    };
    for (const Step& s : cycle) {
        SCOPED_TRACE(s.name);
        EXPECT_DOUBLE_EQ(g().Difficulty, s.value);
        EXPECT_TRUE(hg.shows("Difficulty:"));
        EXPECT_TRUE(shows_exactly(s.name));
        EXPECT_TRUE(shows_exactly(s.reward));
        EXPECT_EQ(difficulty_name(g().Difficulty), s.name);
        hg.tap(DIFFICULTY_X, DIFFICULTY_Y);
    }
    // The change is kept at the end of the next slide.
    EXPECT_EQ(menu().change, 1);
    EXPECT_FALSE(hg.storage().exists(SAVEDATA_FILE));
    hg.key(Key::Backspace);
    settle();
    ASSERT_TRUE(hg.storage().exists(SAVEDATA_FILE));
    g().Difficulty = DIFFICULTY_MEDIUM;
    scr_ini_data_load(hg.game());
    EXPECT_DOUBLE_EQ(g().Difficulty, DIFFICULTY_EASY);
}

TEST_F(SingleRace, TheRowsEdgesCountAndTheGapsBetweenThemDoNot) {
    struct Case {
        double x, y;
        bool difficulty, name;
    } cases[] = {
        {167, 370, true, false},  {540, 410, true, false},  {541, 390, false, false},
        {400, 415, false, false}, {167, 420, false, true},  {710, 460, false, true},
        {711, 440, false, false}, {400, 461, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        g().Difficulty = DIFFICULTY_MEDIUM;
        show(MENU_SINGLEPLAYER);
        hg.tap(c.x, c.y);
        EXPECT_EQ(g().Difficulty, c.difficulty ? DIFFICULTY_HARD : DIFFICULTY_MEDIUM);
        EXPECT_EQ(menu().new_name, c.name ? 1 : 0);
        if (menu().new_name == 1) hg.key(Key::Escape);
    }
}

TEST_F(SingleRace, TheNameRowOpensTheKeyboardAndTheButtonsWaitForIt) {
    own_a_rally_car();
    g().Name = "Anna";
    show(MENU_SINGLEPLAYER);
    EXPECT_TRUE(hg.shows("Name:"));
    EXPECT_TRUE(hg.shows("Anna"));
    hg.tap(NAME_X, NAME_Y);
    EXPECT_EQ(menu().new_name, 1);
    EXPECT_EQ(menu().change, 1);
    EXPECT_EQ(hg.game().input().text(), "Anna");
    ASSERT_TRUE(hg.run_until([&] { return hg.world().first<obj_keyboard>() != nullptr; }, 20));
    // Only the name panel is drawn, and the buttons under it take no taps.
    hg.run(1);
    EXPECT_FALSE(hg.shows("Single Race"));
    EXPECT_FALSE(hg.shows("Difficulty:"));
    // (x 205 on the difficulty row lies in the gap between the keyboard's "z" and "x".)
    const double difficulty = g().Difficulty;
    hg.tap(400, SINGLE_RACE_Y);
    hg.tap(205, DIFFICULTY_Y);
    hg.run(2);
    EXPECT_EQ(menu().huvudmeny, MENU_SINGLEPLAYER);
    EXPECT_EQ(g().Difficulty, difficulty);
    EXPECT_EQ(hg.game().input().text(), "Anna");
    // Enter commits: the new name shows at once.
    hg.type("belle");
    hg.key(Key::Enter);
    EXPECT_EQ(g().Name, "Annabelle");
    EXPECT_EQ(g().Car[0].name, "Annabelle");
    hg.run(1);
    EXPECT_TRUE(hg.shows("Annabelle"));
    EXPECT_TRUE(hg.shows("Single Race"));
}

TEST_F(SingleRace, BackLeadsFromTheTrackChoiceToTheCarChoiceToTheHubToTheMainMenu) {
    own_a_rally_car();
    hg.tap(400, 100);  // "Single Player"
    settle();
    ASSERT_EQ(menu().huvudmeny, MENU_SINGLEPLAYER);
    hg.tap(400, SINGLE_RACE_Y);
    settle();
    ASSERT_EQ(menu().huvudmeny, MENU_CARSELECT);
    hg.tap(560, 430);  // "Next"
    settle();
    ASSERT_EQ(menu().huvudmeny, MENU_TRACKSELECT);
    for (int want : {MENU_CARSELECT, MENU_SINGLEPLAYER}) {
        back_and_settle();
        EXPECT_EQ(menu().huvudmeny, want);
    }
    // Typing the name, the back key only cancels it; the next one leaves.
    hg.tap(NAME_X, NAME_Y);
    hg.run(14);
    hg.key(Key::Escape);  // on a desktop Backspace would edit the name
    settle();
    EXPECT_EQ(menu().new_name, 0);
    EXPECT_EQ(menu().huvudmeny, MENU_SINGLEPLAYER);
    back_and_settle();
    EXPECT_EQ(menu().huvudmeny, MENU_MAIN);
    EXPECT_FALSE(hg.system().end_requested());
}

TEST(LapsLadder, PlusAndMinusClimbTheLadder) {
    struct Case {
        int from, plus, minus;
    } cases[] = {
        {1, 2, 1},       {3, 4, 2},       {29, 30, 28},    {30, 40, 29},    {40, 50, 30},
        {31, 41, 30},    {150, 200, 140}, {160, 210, 150}, {190, 240, 180}, {200, 250, 190},
        {250, 300, 200}, {210, 260, 160}, {850, 900, 800}, {900, 900, 850}, {0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(laps_plus(c.from), c.plus);
        EXPECT_EQ(laps_minus(c.from), c.minus);
    }
    // The whole ladder up from 1 and down from 900.
    std::vector<int> up{1}, down{900};
    while (up.back() != 900) up.push_back(laps_plus(up.back()));
    while (down.back() != 1) down.push_back(laps_minus(down.back()));
    std::vector<int> want_up;
    for (int v = 1; v <= 30; ++v) want_up.push_back(v);
    for (int v = 40; v <= 150; v += 10) want_up.push_back(v);
    for (int v = 200; v <= 900; v += 50) want_up.push_back(v);
    EXPECT_EQ(up, want_up);
    std::vector<int> want_down;
    for (int v = 900; v >= 200; v -= 50) want_down.push_back(v);
    for (int v = 190; v >= 40; v -= 10) want_down.push_back(v);
    for (int v = 30; v >= 1; --v) want_down.push_back(v);
    EXPECT_EQ(down, want_down);
}

TEST_F(SingleRace, TheLapsArrowsStepTheLadderAndStopAtItsEnds) {
    clear_tracks();
    put_track("oval", 4);
    show_track_choice();
    struct Case {
        int from;
        double x;
        int to;
    } cases[] = {
        {30, LAPS_PLUS_X, 40},  {150, LAPS_PLUS_X, 200}, {200, LAPS_MINUS_X, 190},
        {40, LAPS_MINUS_X, 30}, {900, LAPS_PLUS_X, 900}, {1, LAPS_MINUS_X, 1},
        {3, LAPS_PLUS_X, 4},    {3, LAPS_MINUS_X, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " at x " << c.x);
        g().antal_varv = c.from;
        hg.tap(c.x, COUNTER_Y);
        EXPECT_EQ(g().antal_varv, c.to);
        EXPECT_TRUE(hg.shows("Laps"));
        EXPECT_EQ(text_at(503, COUNTER_Y), std::to_string(c.to));
    }
}

TEST_F(SingleRace, TheOpponentsStayWithinTheGridSpotsOfTheSelectedTrack) {
    clear_tracks();
    put_track("a_four", 4);
    put_track("b_eight", 8);
    g().list = 1;
    g().antal_racers = 2;
    show_track_choice();
    ASSERT_EQ(menu().list_array[2], "a_four");
    auto opponents = [&] { return text_at(703, COUNTER_Y); };
    EXPECT_TRUE(hg.shows("Opponents"));
    EXPECT_EQ(opponents(), "1 / 3");
    hg.tap(OPPONENTS_MINUS_X, COUNTER_Y);  // at least one opponent
    EXPECT_EQ(g().antal_racers, 2);
    for (const char* want : {"2 / 3", "3 / 3", "3 / 3"}) {
        hg.tap(OPPONENTS_PLUS_X, COUNTER_Y);
        EXPECT_EQ(opponents(), want);
    }
    EXPECT_EQ(g().antal_racers, 4);
    // An 8-spot track leaves the count as it is and allows up to 7.
    hg.tap(LIST_X, LIST_DOWN_Y);
    hg.run(1);
    ASSERT_EQ(menu().list_array[2], "b_eight");
    EXPECT_EQ(opponents(), "3 / 7");
    for (int i = 0; i < 6; ++i) hg.tap(OPPONENTS_PLUS_X, COUNTER_Y);
    EXPECT_EQ(opponents(), "7 / 7");
    EXPECT_EQ(g().antal_racers, 8);
    // Back on the 4-spot track the count comes down at once.
    hg.tap(LIST_X, LIST_UP_Y);
    hg.run(1);
    EXPECT_EQ(opponents(), "3 / 3");
    EXPECT_EQ(g().antal_racers, 4);
}

TEST_F(SingleRace, TheListArrowsChangeNothingAtTheEnds) {
    clear_tracks();
    put_track("a_first", 4);
    g().list = 1;
    show_track_choice();
    hg.tap(LIST_X, LIST_UP_Y);
    hg.run(1);
    EXPECT_EQ(g().list, 1);
    EXPECT_EQ(menu().list_array[2], "a_first");
    const int last = menu().antal_maps;
    g().list = last;
    menu().lista_om = 1;
    hg.run(1);
    const std::string last_name = menu().list_array[2];
    hg.tap(LIST_X, LIST_DOWN_Y);
    hg.run(1);
    EXPECT_EQ(g().list, last);
    EXPECT_EQ(menu().list_array[2], last_name);
}

TEST_F(SingleRace, RaceHandsTheSelectedTrackToTheLoadingScreen) {
    clear_tracks();
    put_track("a_four", 4);
    put_track("b_eight", 8);
    g().list = 2;
    g().antal_varv = 5;
    show_track_choice();
    hg.tap(RACE_X, RACE_Y);
    EXPECT_NEAR(menu().fade, 0.8, 1e-9);  // the fade runs from the tap's own step
    ASSERT_TRUE(hg.run_until([&] { return hg.world().first<Loadscreen>() != nullptr; }, 20));
    const Loadscreen& load = *hg.world().first<Loadscreen>();
    EXPECT_EQ(load.race, 1);
    EXPECT_EQ(load.vald, "b_eight");
    EXPECT_EQ(g().activepath, "tracks\\");
    EXPECT_EQ(g().antal_varv, 5);
}

// A game whose install holds no shipped track and no example track: the race list is empty.
TEST(SingleRaceNoTracks, AnEmptyListShowsNoTracksAndNoControlActs) {
    const ScratchDir storage("notracks-storage"), install("notracks-install");
    {
        HeadlessOptions o;
        o.storage_dir = storage.path();
        o.data_dir = install.path();
        o.step_clock = true;
        o.seed = 1;
        HeadlessSession s(o, shared_assets());
        Game& game = s.game();
        game.start_game();
        auto run = [&](int n) {
            for (int i = 0; i < n; ++i) game.step();
        };
        auto tap = [&](double x, double y) {
            s.input().tap(game.step_number() + 1, x, y, 0);
            run(2);
        };
        run(20);
        Meny_controller* m = game.world().first<Meny_controller>();
        ASSERT_NE(m, nullptr);
        game.g.antal_varv = 3;
        game.g.antal_racers = 4;
        m->huvudmeny = MENU_TRACKSELECT;
        m->shown_screen = MENU_TRACKSELECT;
        m->swish = 0;
        m->load = 0;
        run(2);
        EXPECT_EQ(m->antal_maps, 0);
        std::vector<std::string> texts;
        for (const DrawRecord& r : s.renderer().screen_texts()) texts.push_back(r.text);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "No Tracks"), texts.end());
        for (auto [x, y] : {std::pair{LIST_X, LIST_DOWN_Y}, std::pair{LAPS_PLUS_X, COUNTER_Y},
                            std::pair{OPPONENTS_MINUS_X, COUNTER_Y}, std::pair{RACE_X, RACE_Y}})
            tap(x, y);
        run(15);
        EXPECT_EQ(m->huvudmeny, MENU_TRACKSELECT);
        EXPECT_EQ(m->fade, -1);
        EXPECT_EQ(game.g.antal_varv, 3);
        EXPECT_EQ(game.g.antal_racers, 4);
        EXPECT_EQ(game.g.list, 1);
        // The back key still leads away.
        s.input().key_tap(game.step_number() + 1, Key::Backspace);
        run(2);
        EXPECT_EQ(m->huvudmeny, -MENU_CARSELECT);
    }
}

}  // namespace
}  // namespace sr::test
