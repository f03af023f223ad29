// The menu controller's frame: slide timing, taps and keys held up by slides and the message box,
// the race-start fade and hand-over, the opening screen, the decorations and the coin.
#include <algorithm>
#include <set>

#include "game/message_box.hpp"
#include "game/rooms.hpp"
#include "game/save_files.hpp"
#include "menu/menu_layout.hpp"
#include "menu/obj_meny_kuber.hpp"
#include "menu/obj_meny_pil.hpp"
#include "menu_fixture.hpp"
#include "trackfile/Loadscreen.hpp"

namespace sr::test {
namespace {

using MenuFrame = MenuTest;

// The centre of a row of the four-row layout.
constexpr double kRowX = 400;
double row_y(int r) {
    return MENU_ROW_RECTS[static_cast<std::size_t>(r)].cy();
}

TEST_F(MenuFrame, ForwardSlideTakesNineStepsOutAndEightIn) {
    hg.input().tap(hg.next_step(), kRowX, row_y(3));  // "Options"
    std::vector<double> swish;
    std::vector<int> state;
    for (int i = 0; i < 17; ++i) {
        hg.run(1);
        swish.push_back(menu().swish);
        state.push_back(menu().huvudmeny);
    }
    const std::vector<double> want_swish = {-100, -200, -300, -400, -500, -600, -700, -800, 800,
                                            700,  600,  500,  400,  300,  200,  100,  0};
    EXPECT_EQ(swish, want_swish);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(state[i], MENU_FORWARD + MENU_OPTIONS) << i;
    for (int i = 8; i < 17; ++i) EXPECT_EQ(state[i], MENU_OPTIONS) << i;
}

TEST_F(MenuFrame, BackwardSlideMirrorsTheForwardOne) {
    show(MENU_OPTIONS);
    hg.input().key_tap(hg.next_step(), Key::Backspace);
    std::vector<double> swish;
    for (int i = 0; i < 17; ++i) {
        hg.run(1);
        swish.push_back(menu().swish);
        if (i < 8) {
            EXPECT_EQ(menu().huvudmeny, -MENU_MAIN) << i;
        }
    }
    const std::vector<double> want = {100,  200,  300,  400,  500,  600,  700,  800, -800,
                                      -700, -600, -500, -400, -300, -200, -100, 0};
    EXPECT_EQ(swish, want);
    EXPECT_EQ(menu().huvudmeny, MENU_MAIN);
    EXPECT_EQ(menu().pre_meny, MENU_OPTIONS);
}

TEST_F(MenuFrame, TapsAndTheBackKeyWaitForTheSlideToEnd) {
    show(MENU_OPTIONS);
    hg.input().tap(hg.next_step(), kRowX, row_y(1));  // "Graphics"
    hg.run(2);
    // Every step of the slide: a tap on "Sound" and on "Controls", and the back key.
    for (int i = 0; i < 15; ++i) {
        const std::int64_t s = hg.next_step();
        if (i % 2 == 0) hg.input().press(s, 0, kRowX, row_y(i % 4 == 0 ? 2 : 0));
        if (i % 2 == 1) hg.input().release(s, 0);
        if (i % 3 == 0) hg.input().key_tap(s, Key::Backspace);
        hg.run(1);
        EXPECT_NE(menu().huvudmeny, -MENU_OPTIONS);
    }
    EXPECT_TRUE(settle());
    EXPECT_EQ(menu().huvudmeny, MENU_OPTIONS_GRAPHICS);
    EXPECT_EQ(g().sound_on, 1);
    EXPECT_EQ(g().graphic_level, GRAPHICS_HIGH);
}

TEST_F(MenuFrame, TheBoxHoldsUpTapsAndItsClosingPressReachesNoButtonUnderIt) {
    show(MENU_OPTIONS);
    show_mymessage(hg.game(), "Note");
    // "Controls" (row 1) and "Reset Profile" (row 4) lie outside the box's button: taps on them
    // while the box is open do nothing, and leave the box open.
    hg.tap(kRowX, row_y(0));
    hg.tap(kRowX, row_y(3));
    EXPECT_EQ(g().PAUSE, 1);
    EXPECT_EQ(g().popup_type, POPUP_TYPE_MESSAGE);
    // "Ok" (345-455, 255-305) lies over the "Sound" row (270-330): the press closes the box only.
    hg.tap(400, 300);
    EXPECT_EQ(g().PAUSE, 0);
    EXPECT_EQ(g().sound_on, 1);
    EXPECT_TRUE(settle());
    EXPECT_EQ(menu().huvudmeny, MENU_OPTIONS);
    // The back key closes the box and goes nowhere.
    show_mymessage(hg.game(), "Note");
    hg.key(Key::Backspace);
    EXPECT_EQ(g().PAUSE, 0);
    EXPECT_EQ(menu().huvudmeny, MENU_OPTIONS);
    // With the box gone the same tap toggles the sound.
    hg.tap(400, 300);
    EXPECT_EQ(g().sound_on, 0);
}

TEST_F(MenuFrame, RaceStartFadesElevenStepsThenHandsOverToTheLoadingScreen) {
    // The track choice leaves its selection in the window and its folder in filepath.
    g().filepath = "tracks\\";
    menu().list_array = {"", "", "bubble", "", ""};
    show(MENU_TRACKSELECT);
    menu().huvudmeny = MENU_FORWARD + MENU_START_SINGLE;  // the "Race" tap
    menu().fade = 1;
    for (int i = 1; i <= 10; ++i) {
        hg.run(1);
        EXPECT_EQ(hg.world().first<Loadscreen>(), nullptr) << i;
        EXPECT_NEAR(menu().fade, 1 - 0.1 * i, 1e-9) << i;
        // The fade covers the screen with black growing by 0.1 a step.
        const auto rects = hg.renderer().last_frame();
        const bool covered = std::any_of(rects.begin(), rects.end(), [&](const DrawRecord& r) {
            return r.kind == DrawKind::Rect && r.pass == DrawPass::Screen && r.color == C_BLACK &&
                   std::abs(r.alpha - 0.1 * i) < 1e-9;
        });
        EXPECT_TRUE(covered) << i;
    }
    hg.run(1);  // the 11th step
    Loadscreen* load = nullptr;
    for (Instance* i : hg.world().all_instances())
        if (auto* l = dynamic_cast<Loadscreen*>(i)) load = l;
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->race, 1);
    EXPECT_EQ(load->vald, "bubble");
    EXPECT_EQ(g().activepath, "tracks\\");
    EXPECT_EQ(hg.world().room().name, ROOM_PLAY);
}

TEST_F(MenuFrame, RaceStartStateAndSlideAtTheHandOver) {
    g().filepath = "tracks\\";
    menu().list_array = {"", "", "bubble", "", ""};
    show(MENU_TRACKSELECT);
    hg.run(1);
    // Seen from inside the 11th step: the hand-over happens with the state at the race start and
    // the screen 600 px in.
    menu().huvudmeny = MENU_FORWARD + MENU_START_SINGLE;
    menu().fade = 1;
    hg.run(10);
    EXPECT_EQ(menu().huvudmeny, MENU_START_SINGLE);
    EXPECT_EQ(menu().swish, 700);
    EXPECT_FALSE(hg.world().room_change_pending());
}

TEST_F(MenuFrame, ACupRaceLoadsTheCupsCurrentTrack) {
    g().cup_nr = CUPNR_RALLY;
    g().Running_Cup.track = {"Green Field", "Soft bends", "Mini Park", "Dungen"};
    g().Running_Cup.tracknr = 2;
    g().filepath = "included\\";
    show(MENU_CUPRACE);
    menu().huvudmeny = MENU_FORWARD + MENU_START_CUP;
    menu().fade = 1;
    hg.run(11);
    const auto* load = hg.world().first_named("Loadscreen");
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(static_cast<const Loadscreen*>(load)->vald, "Soft bends");
    EXPECT_EQ(g().activepath, "included\\");
}

// Enters the menu room again, as the game does after a race: a new controller opens on the
// screen ReturnRoom names.
void reenter_menu(HeadlessGame& hg) {
    hg.world().goto_room(ROOM_MENU);
    hg.run(1);
    ASSERT_TRUE(hg.run_until([&] { return hg.world().first<Meny_controller>() != nullptr; }, 5));
}

TEST_F(MenuFrame, OpensOnTheScreenReturnRoomNames) {
    struct Case {
        int return_room;
        int networkplay;
        int create_bserver;
        int screen;
        bool message;
        const char* filepath;
        const char* activepath;
    } cases[] = {
        {MENU_MAIN, 0, CREATE_BSERVER_NONE, MENU_MAIN, false, "included\\", ""},
        {MENU_SINGLEPLAYER, 0, CREATE_BSERVER_NONE, MENU_SINGLEPLAYER, false, "included\\", ""},
        // The editor's list is built in the first step: its folder, and the example track
        // selected in it.
        {MENU_EDITOR_TRACKS, 0, CREATE_BSERVER_NONE, MENU_EDITOR_TRACKS, false, "tracks\\",
         "tracks\\"},
        {MENU_LOBBY, 1, CREATE_BSERVER_NONE, MENU_LOBBY, false, "tracks\\", ""},
        {MENU_LOBBY, 1, CREATE_BSERVER_DISCONNECTED, MENU_SERVERLIST, true, "tracks\\", ""},
        {MENU_SINGLEPLAYER, 1, CREATE_BSERVER_QUIT, MENU_SERVERLIST, false, "tracks\\", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.return_room);
        g().ReturnRoom = c.return_room;
        g().Networkplay = c.networkplay;
        g().create_Bserver = c.create_bserver;
        g().filepath = "tracks\\";
        g().activepath = "tracks\\";
        reenter_menu(hg);
        EXPECT_EQ(menu().huvudmeny, c.screen);
        EXPECT_EQ(menu().swish, 700);  // made in the timer phase, its first slide step ran
        EXPECT_EQ(g().create_Bserver, CREATE_BSERVER_NONE);
        EXPECT_EQ(g().filepath, c.filepath);
        EXPECT_EQ(g().activepath, c.activepath);
        EXPECT_EQ(g().PAUSE, c.message ? 1 : 0);
        if (c.message) {
            EXPECT_EQ(g().popup_string, "Server shut down");
        }
        close_mymessage(hg.game());
        hg.run(1);
    }
}

TEST_F(MenuFrame, BetweenCupRacesTheCupsLapsAndClassComeBack) {
    g().Cup_active = 1;
    g().Running_Cup.tracknr = 3;
    g().Running_Cup.laps = {6, 5, 4, 7};
    g().Running_Cup.car_class = BILSORT_STOCK;
    g().Running_Cup.track = {"Goldstone", "Double Oval", "Bunny Ring", "Sleepy Ring"};
    g().antal_varv = 99;
    g().ReturnRoom = MENU_CUPRACE;
    reenter_menu(hg);
    EXPECT_EQ(menu().huvudmeny, MENU_CUPRACE);
    EXPECT_EQ(g().antal_varv, 4);
    EXPECT_EQ(g().bil_sort, BILSORT_STOCK);
    EXPECT_EQ(g().shop_bil_sort2, "spr_nascar");
    // The cup race's pictures were loaded in the controller's first step, from the shipped
    // track's stored name (placeholders where the files are missing).
    EXPECT_EQ(menu().load_cup_images, 0);
    const bool shipped = hg.storage().exists("included\\bunny_ring.png");
    EXPECT_EQ(g().ban_bild.get() == hg.game().assets().sprite(NO_PICTURE_SPRITE), !shipped);
}

TEST_F(MenuFrame, ADecorationEntersEverySevenStepsTwoInThreeCubes) {
    std::set<Handle> seen;
    for (const Instance* i : hg.world().all_instances())
        if (i->kind_name() == "obj_meny_kuber" || i->kind_name() == "obj_meny_pil")
            seen.insert(i->id());
    int cubes = 0, arrows = 0;
    std::vector<std::int64_t> entered;
    for (int step = 0; step < 2100; ++step) {
        hg.run(1);
        for (const Instance* i : hg.world().all_instances()) {
            const bool cube = i->kind_name() == "obj_meny_kuber";
            if ((!cube && i->kind_name() != "obj_meny_pil") || !seen.insert(i->id()).second)
                continue;
            EXPECT_GE(i->x, 900 - 7);  // made at x 900 in this step, and moved once
            EXPECT_LT(i->x, 900);
            entered.push_back(hg.step_number());
            (cube ? cubes : arrows)++;
        }
    }
    ASSERT_EQ(entered.size(), 300u);
    for (std::size_t k = 1; k < entered.size(); ++k) EXPECT_EQ(entered[k] - entered[k - 1], 7);
    EXPECT_NEAR(cubes / 300.0, 2.0 / 3.0, 0.1);
    // They drift off to the left and go.
    EXPECT_LT(hg.world().count<obj_meny_kuber>() + hg.world().count<obj_meny_pil>(), 80u);
}

TEST_F(MenuFrame, CubesAndArrowsTakeTheirLooks) {
    int second_frame = 0;
    for (int k = 0; k < 2100; ++k) {
        auto& cube = hg.world().create<obj_meny_kuber>(900, 100);
        EXPECT_GE(cube.speed, 2);
        EXPECT_LT(cube.speed, 6);
        EXPECT_EQ(cube.direction, 180);
        EXPECT_NEAR(cube.image_xscale, 1 / std::max(1.0, 6 - cube.speed), 1e-12);
        if (cube.image_index == 1) {
            ++second_frame;
            EXPECT_GE(cube.rot_speed, 0.5);
            EXPECT_LT(cube.rot_speed, 2.5);
        } else {
            EXPECT_LT(cube.rot_speed, 1);
        }
        hg.world().destroy(cube);
        auto& arrow = hg.world().create<obj_meny_pil>(900, 100);
        EXPECT_GE(arrow.speed, 2);
        EXPECT_LT(arrow.speed, 7);
        EXPECT_EQ(arrow.image_xscale, arrow.speed >= 5 ? 1 : 1 / (6 - arrow.speed));
        hg.world().destroy(arrow);
    }
    EXPECT_GT(second_frame, 60);  // about 100
    EXPECT_LT(second_frame, 140);
}

TEST_F(MenuFrame, MoneyBoxAndItsCoinRunOnEveryScreen) {
    g().Money = 4321;
    for (int screen : {MENU_MAIN, MENU_SHOP, MENU_START_SINGLE}) {
        show(screen);
        EXPECT_TRUE(hg.shows("4321")) << screen;
    }
    show(MENU_MAIN);
    // The coin turns in the first eight steps of every 91.
    std::vector<int> frames;
    for (int i = 0; i < 182; ++i) {
        hg.run(1);
        const auto coins = hg.renderer().sprites_named("spr_coin");
        ASSERT_EQ(coins.size(), 1u);
        frames.push_back(coins[0].frame);
        EXPECT_EQ(coins[0].frame, menu().coin_time < 8 ? menu().coin_time : 0);
    }
    for (std::size_t i = 0; i + 91 < frames.size(); ++i) EXPECT_EQ(frames[i], frames[i + 91]);
    EXPECT_EQ(std::count_if(frames.begin(), frames.end(), [](int f) { return f != 0; }), 14);
}

}  // namespace
}  // namespace sr::test

namespace sr::test {
namespace {

class MenuFrameDebug : public MenuTest {
  protected:
    MenuFrameDebug() : MenuTest(debug_options()) {}
    static HeadlessGameOptions debug_options() {
        HeadlessGameOptions o;
        o.debug = true;
        return o;
    }
};

TEST_F(MenuFrameDebug, ADebugRunShowsTheFrameRates) {
    hg.run(10);
    // The step clock moves 1000 / 30 ms a step (33 or 34 whole ms): about 30 frames a second.
    for (const char* label : {"FPS = ", "Avg = ", "Max = ", "Min = "}) {
        const auto t = hg.screen_text(label);
        ASSERT_TRUE(t.has_value()) << label;
        const int rate = std::stoi(t->text.substr(6));
        EXPECT_GE(rate, 29) << t->text;
        EXPECT_LE(rate, 31) << t->text;
    }
}

}  // namespace
}  // namespace sr::test
