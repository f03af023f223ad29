// The main menu's rows and rating badge, and the options screens: every toggle and the graphics
// cycle stored at once, the profile reset question.
#include "game/message_box.hpp"
#include "game/save_files.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu_fixture.hpp"
#include "platform/ini_file.hpp"

namespace sr::test {
namespace {

// Gives the height at the middle of row r, counted from 0. Taps aim at it and mark_of_row() finds
// a row's mark by it, so both follow the layout table if the rows move.
double row_y(int r) {
    return MENU_ROW_RECTS[static_cast<std::size_t>(r)].cy();
}

// The platform goes to the base class through the constructor because the headless game is built
// with its options there, before SetUp() runs. A derived fixture picks another platform by passing
// it on.
class Options : public MenuTest {
  protected:
    explicit Options(OsType os = OsType::Linux) : MenuTest(options(os)) {}
    // Static because it runs while the arguments for the base class are worked out, when no member
    // of this object exists yet.
    static HeadlessGameOptions options(OsType os) {
        HeadlessGameOptions o;
        o.os = os;
        return o;
    }
    // Opens the settings file anew at each call, so it tells what has been written to storage and
    // not what the globals hold. A missing key reads as -99, which no test here expects, so a
    // setting that was never stored fails the comparison.
    double stored(std::string_view key) {
        IniFile file(hg.storage(), SETTINGS_FILE);
        return file.read_real("Settings", key, -99);
    }
    void tap_row(int r) { hg.tap(400, row_y(r)); }
    // The look of row r's label box and the mark on it (MARK_NONE: none) as last drawn.
    int look_of_row(int r) {
        // A row's box is recognised by being drawn at exactly the row's top edge, while its mark
        // sits at the row's centre. A change to either drawing position has to be followed here.
        for (const DrawRecord& s : hg.renderer().sprites_named("spr_menu_button"))
            if (s.y == MENU_ROW_RECTS[static_cast<std::size_t>(r)].y1) return s.frame;
        return -1;
    }
    int mark_of_row(int r) {
        for (const DrawRecord& s : hg.renderer().sprites_named("spr_menu_mark"))
            if (s.y == row_y(r)) return s.frame;
        return MARK_NONE;
    }
};

TEST_F(Options, MainMenuRowsLeadToTheirScreens) {
    struct Case {
        int row;
        int screen;
        int networkplay;
    } cases[] = {{0, MENU_SINGLEPLAYER, 0},
                 {1, MENU_SERVERLIST, 1},
                 {2, MENU_EDITOR_TRACKS, 0},
                 {3, MENU_OPTIONS, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        show(MENU_MAIN);
        // Cleared for each case, or the 1 set by the server list row would still be there when the
        // editor row expects 0.
        g().Networkplay = 0;
        tap_row(c.row);
        // During the slide out the state is MENU_FORWARD plus the target; it becomes the plain
        // target only when the new screen starts to come in.
        EXPECT_EQ(menu().huvudmeny, MENU_FORWARD + c.screen);
        EXPECT_EQ(g().Networkplay, c.networkplay);
        settle();
    }
    // Rows are hit up to their bounds and not beyond.
    show(MENU_MAIN);
    // x 627 is the last column that still hits a row; below, 628 at the height of the first row
    // misses.
    hg.tap(627, 430);
    EXPECT_EQ(menu().huvudmeny, MENU_FORWARD + MENU_OPTIONS);
    show(MENU_MAIN);
    hg.tap(400, 150);  // between two rows
    hg.tap(628, 100);
    EXPECT_EQ(menu().huvudmeny, MENU_MAIN);
}

TEST_F(Options, TogglesAreShownAndStoredAtOnce) {
    struct Case {
        int screen, row;
        const char* before;
        const char* after;
        const char* key;
        double stored_after;
    } cases[] = {
        {MENU_OPTIONS, 2, "Sound On", "Sound Off", "Sound", 0},
        {MENU_OPTIONS_CONTROLS, 0, "Accelerate Up", "Accelerate Down", "InvControls", 0},
        {MENU_OPTIONS_CONTROLS, 1, "Show Controls", "Hide Controls", "Controls", 0},
        {MENU_OPTIONS_CONTROLS, 2, "Size Small", "Size Large", "AccelSize", 1},
        {MENU_OPTIONS_GRAPHICS, 1, "Motion blur On", "Motion blur Off", "Blur", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        show(c.screen);
        EXPECT_TRUE(hg.shows(c.before));
        tap_row(c.row);
        EXPECT_TRUE(hg.shows(c.after));
        EXPECT_FALSE(hg.shows(c.before));
        EXPECT_EQ(stored(c.key), c.stored_after);
        // A second tap must bring back the first label and the opposite stored value: 1 - 0 = 1
        // for the sound, 1 - 1 = 0 for the size.
        tap_row(c.row);
        EXPECT_TRUE(hg.shows(c.before));
        EXPECT_EQ(stored(c.key), 1 - c.stored_after);
    }
}

TEST_F(Options, SettingsCarryASwitchShowingTheirValueRowsThatLeadOnDoNot) {
    // Sound, show controls and blur are on from the start; accelerate up and size small are the
    // second and the first of their two choices.
    struct Case {
        int screen, row;
        int look, mark, mark_after_tap;
    } cases[] = {
        {MENU_OPTIONS, 0, LOOK_NORMAL, MARK_NONE, MARK_NONE},
        {MENU_OPTIONS, 1, LOOK_NORMAL, MARK_NONE, MARK_NONE},
        {MENU_OPTIONS, 2, LOOK_SETTING, MARK_SWITCH_ON, MARK_SWITCH_OFF},
        {MENU_OPTIONS, 3, LOOK_DANGER, MARK_NONE, MARK_NONE},
        {MENU_OPTIONS_CONTROLS, 0, LOOK_SETTING, MARK_CHOICE_SECOND, MARK_CHOICE_FIRST},
        {MENU_OPTIONS_CONTROLS, 1, LOOK_SETTING, MARK_SWITCH_ON, MARK_SWITCH_OFF},
        {MENU_OPTIONS_CONTROLS, 2, LOOK_SETTING, MARK_CHOICE_FIRST, MARK_CHOICE_SECOND},
        {MENU_OPTIONS_GRAPHICS, 0, LOOK_SETTING, MARK_LEVEL_HIGH, MARK_LEVEL_LOW},
        {MENU_OPTIONS_GRAPHICS, 1, LOOK_SETTING, MARK_SWITCH_ON, MARK_SWITCH_OFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.screen << " row " << c.row);
        show(c.screen);
        EXPECT_EQ(look_of_row(c.row), c.look);
        EXPECT_EQ(mark_of_row(c.row), c.mark);
        // Only settings are tapped. The other rows would start a slide or open the reset question
        // instead of changing a mark.
        if (c.look != LOOK_SETTING) continue;
        tap_row(c.row);
        EXPECT_EQ(mark_of_row(c.row), c.mark_after_tap);
        EXPECT_EQ(look_of_row(c.row), LOOK_SETTING);
    }
}

TEST_F(Options, GraphicsCycleHighLowMedHigh) {
    show(MENU_OPTIONS_GRAPHICS);
    EXPECT_TRUE(hg.shows("Graphics High"));
    const std::pair<const char*, int> steps[] = {
        {"Graphics Low", GRAPHICS_LOW}, {"Graphics Med", GRAPHICS_MED}, {"Graphics High", 1}};
    for (const auto& [label, level] : steps) {
        tap_row(0);
        EXPECT_TRUE(hg.shows(label));
        EXPECT_EQ(g().graphic_level, level);
        EXPECT_EQ(stored("Graphics"), level);
    }
    // A level off the cycle reads as High and moves on like High.
    g().graphic_level = 7;
    // The level was written directly, so a step has to run before the label is drawn from it.
    hg.run(1);
    EXPECT_TRUE(hg.shows("Graphics High"));
    tap_row(0);
    // 7 becomes 6: the step on from High lowers the level by one and does not assign a fixed
    // value.
    EXPECT_EQ(g().graphic_level, 6);
}

TEST_F(Options, TheOptionsRowsLeadOnAndTheResetAsks) {
    show(MENU_OPTIONS);
    tap_row(0);
    EXPECT_EQ(menu().huvudmeny, MENU_FORWARD + MENU_OPTIONS_CONTROLS);
    show(MENU_OPTIONS);
    tap_row(1);
    EXPECT_EQ(menu().huvudmeny, MENU_FORWARD + MENU_OPTIONS_GRAPHICS);
    show(MENU_OPTIONS);
    // The reset row comes last because its question sets PAUSE, and an open box holds up taps on
    // the rows.
    tap_row(3);
    EXPECT_EQ(g().PAUSE, 1);
    EXPECT_EQ(g().popup_type, POPUP_TYPE_QUESTION);
    EXPECT_EQ(g().popup_id, POPUP_RESET_PROFILE);
    EXPECT_EQ(g().popup_string, "Reset Profile?\r\n(Custom Tracks won't be affected)");
}

TEST_F(Options, ResetProfileOnYesOnly) {
    // Sound starts switched on, so storing it as off shows whether the reset leaves the options
    // alone.
    g().sound_on = 0;
    scr_ini_options_save(hg.game());
    // Gives the profile values that all differ from those after a reset. It runs again for each
    // case, so each answer is judged from the same state.
    auto spend = [&] {
        g().Money = 555;
        g().Name = "Hugo";
        g().Carsowned[BILSORT_RALLY] = {2};
        g().R_Car[2].price = CARSPEC_OWNED;
    };
    struct Case {
        const char* how;
        bool yes;
    } cases[] = {{"No", false}, {"back", false}, {"Yes", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        spend();
        show(MENU_OPTIONS);
        tap_row(3);
        ASSERT_EQ(g().PAUSE, 1);
        // Compared as a string_view, since == on two const char* would compare addresses.
        if (std::string_view(c.how) == "back")
            hg.key(Key::Backspace);
        else
            hg.tap(c.yes ? 310 : 490, 280);
        // Both answers are tapped at y 280, which lies over the "Sound" row. A press that got
        // through the box would toggle the sound and show up in the checks after the loop.
        EXPECT_EQ(g().PAUSE, 0);
        EXPECT_EQ(menu().huvudmeny, MENU_OPTIONS);  // the closing press or key did nothing else
        EXPECT_EQ(g().Money, c.yes ? 100 : 555);
        EXPECT_EQ(g().Name, c.yes ? "Player" : "Hugo");
        EXPECT_EQ(g().R_Car[2].price, c.yes ? 100 : CARSPEC_OWNED);
        EXPECT_EQ(g().Carsowned[BILSORT_RALLY][0], c.yes ? CARSOWNED_NONE : 2);
        if (c.yes) {
            EXPECT_EQ(g().popup_id, POPUP_NONE);
            EXPECT_EQ(g().popup_answer, "");
            EXPECT_TRUE(hg.storage().exists(SAVEDATA_FILE));
        }
    }
    EXPECT_EQ(g().sound_on, 0);
    EXPECT_EQ(stored("Sound"), 0);  // the options keep their values
}

TEST_F(Options, TheBadgeIsNotDrawnOffAndroidYetItsTapStillCounts) {
    g().Show_Rate = 3;
    show(MENU_MAIN);
    EXPECT_TRUE(hg.renderer().sprites_named("spr_rateme").empty());
    // The upper right corner of the tap area, which reaches 55 px to each side of the badge's
    // position at 720, 250 + rate_y.
    hg.input().tap(hg.next_step(), 775, 250 + menu().rate_y - 55);
    hg.run(2);
    EXPECT_EQ(g().Show_Rate, SHOW_RATE_NEVER);
    EXPECT_EQ(stored("RateMe"), SHOW_RATE_NEVER);
    EXPECT_TRUE(hg.system().opened_urls().empty());
    EXPECT_EQ(menu().huvudmeny, MENU_MAIN);
}

class RatingBadgeOnAndroid : public Options {
  protected:
    RatingBadgeOnAndroid() : Options(OsType::Android) {}
    void SetUp() override {
        // The third launch: the counter reads 2 from the file and becomes 3.
        IniFile file(hg.storage(), SETTINGS_FILE);
        file.write_real("Settings", "RateMe", 2);
        ASSERT_TRUE(file.close());
        // The counter must be in the file before this call, which runs the game until the menu is
        // at rest; the test then expects it to have gone from 2 to 3.
        Options::SetUp();
    }
};

TEST_F(RatingBadgeOnAndroid, BobsAndOpensTheStoreOnce) {
    ASSERT_EQ(g().Show_Rate, 3);
    show(MENU_MAIN);
    // A fixed height and no speed make the positions below predictable, whatever the badge did
    // before.
    menu().rate_y = 10;
    menu().rate_y_speed = 0;
    std::vector<double> ys;
    for (int i = 0; i < 11; ++i) {
        hg.run(1);
        ys.push_back(menu().rate_y);
        const auto badge = hg.renderer().sprites_named("spr_rateme");
        ASSERT_EQ(badge.size(), 1u);
        EXPECT_EQ(badge[0].x, 720);
        EXPECT_EQ(badge[0].y, 250 + menu().rate_y);
    }
    // From 10 the moves are -1, -2, -3, -4, -4, -3, -2, -1, 0, 1, 2. The speed changes by one a
    // step towards height 0, and stays as it is for the step that starts at 0.
    EXPECT_EQ(ys, (std::vector<double>{9, 7, 4, 0, -4, -7, -9, -10, -10, -9, -7}));
    // Away from the main menu the badge stands still.
    menu().forward(MENU_OPTIONS);
    hg.run(3);
    // Still the last height of the list above, after three steps of the slide.
    EXPECT_EQ(menu().rate_y, -7);
    settle();
    show(MENU_MAIN);
    // A tap on the area's lower left corner as it stands now: 250 + rate_y + 55 (taps come
    // before the step's bob).
    hg.input().tap(hg.next_step(), 665, 250 + menu().rate_y + 55);
    hg.run(1);
    EXPECT_EQ(g().Show_Rate, SHOW_RATE_NEVER);
    ASSERT_EQ(hg.system().opened_urls().size(), 1u);
    EXPECT_EQ(hg.system().opened_urls()[0], SLOTRACE_STORE_URL);
    hg.run(2);
    EXPECT_TRUE(hg.renderer().sprites_named("spr_rateme").empty());
}

}  // namespace
}  // namespace sr::test
