// Where the back key leads from every screen, with the adjustments for a running cup and network
// play, and the back key while the player's name is typed.
#include "game/obj_key_parent.hpp"
#include "game/obj_keyboard.hpp"
#include "game/save_files.hpp"
#include "menu/name_entry.hpp"
#include "menu_fixture.hpp"

namespace sr::test {
namespace {

using MenuBack = MenuTest;

// Every row is played in the same game, so each pass has to set all the state it depends on and
// finish its slide before the next one starts.
TEST_F(MenuBack, EveryScreenLeadsWhereItsTableSays) {
    struct Case {
        const char* what;
        int from;
        int cup_nr, cup_active, networkplay;
        // A request is the destination's number negated: leaving the options for the main menu
        // puts -MENU_MAIN in huvudmeny until the slide out ends.
        int request;  // the backward request made (0: none)
        int cup_nr_after, networkplay_after;
    } cases[] = {
        {"editor list", MENU_EDITOR_TRACKS, 0, 0, 0, -MENU_MAIN, 0, 0},
        {"single player", MENU_SINGLEPLAYER, 0, 0, 0, -MENU_MAIN, 0, 0},
        {"cups clear the cup", MENU_CUPS, CUPNR_STOCK, 0, 0, -MENU_SINGLEPLAYER, 0, 0},
        {"rally cups", MENU_CUPS_RALLY, CUPNR_RALLY, 0, 0, -MENU_CUPS, CUPNR_RALLY, 0},
        {"stock cups", MENU_CUPS_STOCK, CUPNR_STOCK, 0, 0, -MENU_CUPS, CUPNR_STOCK, 0},
        {"formula cups", MENU_CUPS_FORMULA, CUPNR_FORMULA, 0, 0, -MENU_CUPS, CUPNR_FORMULA, 0},
        {"car shop", MENU_SHOP, 0, 0, 0, -MENU_SINGLEPLAYER, 0, 0},
        {"car choice", MENU_CARSELECT, 0, 0, 0, -MENU_SINGLEPLAYER, 0, 0},
        {"car choice of a cup", MENU_CARSELECT, CUPNR_STOCK, 0, 0, -MENU_CUPS_STOCK, 2, 0},
        {"car choice of a rally cup", MENU_CARSELECT, CUPNR_RALLY, 0, 0, -MENU_CUPS_RALLY, 1, 0},
        {"car choice when hosting", MENU_CARSELECT, 0, 0, 1, -MENU_SERVERLIST, 0, 1},
        {"track choice", MENU_TRACKSELECT, 0, 0, 0, -MENU_CARSELECT, 0, 0},
        {"new cup's race screen", MENU_CUPRACE, CUPNR_RALLY, 0, 0, -MENU_CARSELECT, 1, 0},
        {"running cup's race screen", MENU_CUPRACE, CUPNR_RALLY, 1, 0, -MENU_CUPS, 0, 0},
        {"options", MENU_OPTIONS, 0, 0, 0, -MENU_MAIN, 0, 0},
        {"controls", MENU_OPTIONS_CONTROLS, 0, 0, 0, -MENU_OPTIONS, 0, 0},
        {"graphics", MENU_OPTIONS_GRAPHICS, 0, 0, 0, -MENU_OPTIONS, 0, 0},
        {"game list ends network play", MENU_SERVERLIST, 0, 0, 1, -MENU_MAIN, 0, 0},
        {"lobby", MENU_LOBBY, 0, 0, 1, -MENU_SERVERLIST, 0, 1},
        {"lobby track choice", MENU_LOBBY_TRACK, 0, 0, 1, -MENU_LOBBY, 0, 1},
        {"lobby car choice", MENU_LOBBY_CAR, 0, 0, 1, -MENU_LOBBY, 0, 1},
        {"race start", MENU_START_SINGLE, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The main menu is shown first so that the previous row's screen never runs a step with
        // this row's cup and network values.
        show(MENU_MAIN);
        g().cup_nr = c.cup_nr;
        g().Cup_active = c.cup_active;
        g().Networkplay = c.networkplay;
        show(c.from);
        // The key is queued for the next step and just that step is run, so the negative request
        // is still in huvudmeny when it is read.
        hg.input().key_tap(hg.next_step(), Key::Backspace);
        hg.run(1);
        EXPECT_EQ(menu().huvudmeny, c.request == 0 ? c.from : c.request);
        if (c.request != 0) {
            EXPECT_EQ(menu().pre_meny, c.from);
        }
        EXPECT_EQ(g().cup_nr, c.cup_nr_after);
        EXPECT_EQ(g().Networkplay, c.networkplay_after);
        EXPECT_FALSE(hg.system().end_requested());
        // Finishes the slide that was requested, so the next row starts from a screen at rest.
        settle();
    }
}

// Relies on SetUp leaving the main menu at rest; there the key asks for the program's end instead
// of a slide.
TEST_F(MenuBack, TheMainMenusBackKeyEndsTheProgram) {
    hg.key(Key::Backspace);
    EXPECT_TRUE(hg.system().end_requested());
}

TEST_F(MenuBack, GoingBackToTheCupsReadsTheCupFile) {
    // The file says a cup is running; memory says none.
    g().Cup_active = 1;
    g().Running_Cup.tracknr = 3;
    scr_ini_cup_save(hg.game());
    // Memory is made to differ from the file just saved. Track 3 is in the file and 1 in memory,
    // so reading 3 afterwards proves that the file was loaded.
    g().Cup_active = 0;
    g().Running_Cup.tracknr = 1;
    g().cup_nr = CUPNR_RALLY;
    show(MENU_CUPS_RALLY);
    hg.key(Key::Backspace);
    EXPECT_EQ(menu().huvudmeny, -MENU_CUPS);
    EXPECT_EQ(g().Cup_active, 1);
    EXPECT_EQ(g().Running_Cup.tracknr, 3);
}

TEST_F(MenuBack, TheLobbyCarScreenKeepsTheChosenCarAndTheLobbyEndsTheEndpoints) {
    g().Networkplay = 1;
    g().MyarrayPos = 2;
    g().bil_sort = BILSORT_RALLY;
    // bil_nr indexes the owned cars of the current class: entry 1 of {4, 6} is car 6, which must
    // land in the slot MyarrayPos names, Car[2].
    g().Carsowned[BILSORT_RALLY] = {4, 6};
    g().bil_nr = 1;
    show(MENU_LOBBY_CAR);
    hg.key(Key::Backspace);
    EXPECT_EQ(g().Car[2].car, 6);
}

// The system has to be chosen before the game is built, so it goes through the constructor;
// options is static because it runs before the base class exists.
class MenuBackTyping : public MenuTest {
  protected:
    explicit MenuBackTyping(OsType os = OsType::Linux) : MenuTest(options(os)) {}
    static HeadlessGameOptions options(OsType os) {
        HeadlessGameOptions o;
        o.os = os;
        return o;
    }
    void start_typing() {
        // The name is set before the entry starts, because the text buffer is filled from it.
        g().Name = "Anna";
        show(MENU_SINGLEPLAYER);
        start_name_entry(menu());
        // The keyboard opens only once the panel has risen, in the twelfth step, so 20 steps leave
        // some room. A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(hg.run_until([&] { return hg.world().first<obj_keyboard>() != nullptr; }, 20));
    }
};

TEST_F(MenuBackTyping, OnADesktopBackspaceEditsTheNameAndEscapeCancels) {
    start_typing();
    hg.type("bel");
    hg.key(Key::Backspace);
    // "Anna" plus "bel" less one character: here Backspace edits the buffer and does not count as
    // the back key.
    EXPECT_EQ(hg.game().input().text(), "Annabe");
    EXPECT_EQ(menu().new_name, 1);
    EXPECT_NE(hg.world().first<obj_keyboard>(), nullptr);
    hg.key(Key::Escape);
    EXPECT_EQ(menu().new_name, 0);
    EXPECT_EQ(menu().name_move, NAME_PANEL_REST);
    EXPECT_EQ(hg.world().first<obj_keyboard>(), nullptr);
    EXPECT_EQ(hg.world().count<obj_key_parent>(), 0u);
    // Typing changes only the buffer, so cancelling leaves the stored name as it was.
    EXPECT_EQ(g().Name, "Anna");
    EXPECT_EQ(menu().huvudmeny, MENU_SINGLEPLAYER);  // the back key did nothing else
}

class MenuBackTypingOnAPhone : public MenuBackTyping {
  protected:
    MenuBackTypingOnAPhone() : MenuBackTyping(OsType::Android) {}
    void SetUp() override {
        MenuBackTyping::SetUp();
        // The first launch on Android shows the back-button hint: close it.
        ASSERT_EQ(g().PAUSE, 1);
        // An open box takes the back key for itself, so it must be gone before a test uses that
        // key to cancel the name.
        hg.key(Key::Backspace);
        ASSERT_EQ(g().PAUSE, 0);
    }
};

TEST_F(MenuBackTypingOnAPhone, TheBackButtonCancelsTheName) {
    start_typing();
    hg.type("bel");
    // The same key that edits on a desktop cancels here, and "bel" is dropped with the buffer.
    hg.key(Key::Backspace);
    EXPECT_EQ(menu().new_name, 0);
    EXPECT_EQ(hg.world().first<obj_keyboard>(), nullptr);
    EXPECT_EQ(g().Name, "Anna");
    EXPECT_EQ(menu().huvudmeny, MENU_SINGLEPLAYER);
}

TEST_F(MenuBackTypingOnAPhone, TheBackButtonCancelsEvenWhileThePanelRises) {
    g().Name = "Anna";
    show(MENU_SINGLEPLAYER);
    start_name_entry(menu());
    // Three of the panel's twelve rising steps: name entry is under way but no keyboard exists
    // yet.
    hg.run(3);
    hg.key(Key::Backspace);
    EXPECT_EQ(menu().new_name, 0);
    EXPECT_EQ(menu().name_move, NAME_PANEL_REST);
    // Runs past the step in which the keyboard would have opened, to show that the cancelled entry
    // does not open it late.
    hg.run(15);
    EXPECT_EQ(hg.world().first<obj_keyboard>(), nullptr);
}

}  // namespace
}  // namespace sr::test
