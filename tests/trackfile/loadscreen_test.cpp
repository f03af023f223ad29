// The loading screen: carried from the menu room into the play room, the read in its tenth step,
// "Start" and the tap that fades into the race, the editor's and the new track's ways in, the
// network marks, and the way back to the menu when a track cannot be raced or edited.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/message_box.hpp"
#include "game/obj_message.hpp"
#include "platform/headless/headless_input.hpp"
#include "platform/headless/headless_renderer.hpp"
#include "trackfile/Loadscreen.hpp"
#include "trackfile/load_net_target.hpp"
#include "trackfile/track_file_fixture.hpp"

namespace sr::test::trackfile {
namespace {

// Stand-ins for what the loading screen hands over to, each noting the step it was made in.
class RaceControllerStandIn : public Kind<RaceControllerStandIn> {
  public:
    static constexpr std::string_view kName = "Race_controller";
    std::int64_t made_in = 0;
    void on_create() override { made_in = world().step_number(); }
};

class NewTrackPanelStandIn : public Kind<NewTrackPanelStandIn> {
  public:
    static constexpr std::string_view kName = "obj_lanes";
};

class CursorStandIn : public Kind<CursorStandIn> {
  public:
    static constexpr std::string_view kName = "obj_nextp";
};

// The editor controller: notes when it was made and whether the track was read into it, and puts
// up a cursor where the reader asks.
class EditorStandIn2 : public Kind<EditorStandIn2>, public TrackReadTarget {
  public:
    static constexpr std::string_view kName = "Track_maker";
    std::int64_t made_in = 0;
    int lanes_given = 0;
    void on_create() override { made_in = world().step_number(); }
    void track_header(double, double, int) override {}
    void lane_count(int, int) override { ++lanes_given; }
    void place_cursor(double cx, double cy, double) override {
        world().create<CursorStandIn>(cx, cy);
    }
};

// The LAN endpoints, noting what the loading screen asks of them.
class ServerStandIn : public Kind<ServerStandIn, TopInstance>, public LoadNetTarget {
  public:
    static constexpr std::string_view kName = "obj_server";
    int checks = 0;
    int own_loaded = -1;  // the host's own row as the check found it
    void send_loaded(int) override { ADD_FAILURE() << "the host sends no loaded report"; }
    void check_everyone_loaded() override {
        ++checks;
        own_loaded = g().Car[0].loaded;
    }
};

class ClientStandIn : public Kind<ClientStandIn>, public LoadNetTarget {
  public:
    static constexpr std::string_view kName = "obj_client";
    std::vector<int> reported;
    void send_loaded(int row) override { reported.push_back(row); }
    void check_everyone_loaded() override { ADD_FAILURE() << "a client runs no loaded check"; }
};

class LoadscreenTest : public TrackFileTest {
  protected:
    LoadscreenTest() {
        world().kinds().add<RaceControllerStandIn>();
        world().kinds().add<NewTrackPanelStandIn>();
        world().kinds().add<EditorStandIn2>();
        world().kinds().add<CursorStandIn>();
        to_menu();
    }

    // Back in the menu room, once its controller is made (one step after the room's start: it
    // sets the folder back, so the loading screen is made after it, as the menu makes it).
    void to_menu() {
        world().goto_room(ROOM_MENU);
        run(2);
        ASSERT_EQ(world().room().name, ROOM_MENU);
    }

    ScriptedInput& input() { return static_cast<ScriptedInput&>(*game().platform().input); }
    HeadlessRenderer& renderer() { return static_cast<HeadlessRenderer&>(game().renderer()); }

    // What the menu does: the folder, the loading screen with its flag and name, the play room.
    // Runs the menu's step; the next step is the first in the play room.
    void enter(int race, const std::string& name, const std::string& folder = "tracks\\") {
        g().activepath = folder;
        Loadscreen& ls = world().create<Loadscreen>(0, 0);
        ls.race = race;
        ls.vald = name;
        world().goto_room(ROOM_PLAY);
        run(1);
        ASSERT_EQ(world().room().name, ROOM_PLAY);
        entered_ = game().step_number();
    }
    // Runs until the k-th step in the play room has run.
    void run_to(std::int64_t k) {
        while (game().step_number() < entered_ + k) run(1);
    }
    std::int64_t play_step(std::int64_t k) const { return entered_ + k; }
    void tap_in(std::int64_t k, double x, double y) { input().tap(play_step(k), x, y); }

    Loadscreen* screen() { return world().first<Loadscreen>(); }
    bool shows(std::string_view text) {
        for (const DrawRecord& r : renderer().screen_texts())
            if (r.text == text) return true;
        return false;
    }
    std::size_t pieces() { return world().count<obj_bitar>(); }

    void put_race_track(const std::string& name) {
        TrackLines t = small_track();
        t["done"] = "1";
        put_track(name, t.text());
    }

    std::int64_t entered_ = 0;
};

TEST_F(LoadscreenTest, ARaceTrackIsReadOnceInTheTenthStepAndTheStartTapFadesIntoTheRace) {
    put_race_track("oval");
    g().OBJ_POSX = {0, 10, 20};
    g().OBJ_POSY = {0, 30, 40};
    g().OBJ_NR = 2;
    enter(1, "oval");
    // The collidable scenery of the last race went when the screen was made.
    EXPECT_EQ(g().OBJ_NR, 0);
    EXPECT_EQ(g().OBJ_POSX, std::vector<double>{0});

    for (int k = 1; k <= 9; ++k) {
        run_to(k);
        ASSERT_NE(screen(), nullptr);
        EXPECT_EQ(g().lane_bitar[0], 0) << "step " << k;
        EXPECT_TRUE(shows("Loading")) << "step " << k;
    }
    run_to(10);
    EXPECT_EQ(screen()->slutfadeat, 1);
    EXPECT_EQ(g().lane_bitar[0], 5);
    EXPECT_EQ(g().lane_bitar[1], 2);
    EXPECT_EQ(g().loaded_map, "oval");
    EXPECT_EQ(screen()->Load_stage, LOAD_STAGE_LOADING);
    run_to(11);
    EXPECT_EQ(screen()->Load_stage, LOAD_STAGE_WAITING);
    EXPECT_TRUE(shows("Start"));
    EXPECT_FALSE(shows("Loading"));

    // Read once, whatever happens later.
    const std::size_t built = pieces();
    EXPECT_EQ(built, 7u);
    run_to(40);
    EXPECT_EQ(pieces(), built);
    EXPECT_EQ(screen()->Load_stage, LOAD_STAGE_WAITING);

    // The race controller comes in the eleventh step counting the tap's own.
    tap_in(41, 400, 420);
    run_to(50);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(world().first<RaceControllerStandIn>(), nullptr);
    run_to(51);
    EXPECT_EQ(screen(), nullptr);
    const RaceControllerStandIn* rc = world().first<RaceControllerStandIn>();
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(rc->made_in, play_step(51));
    EXPECT_EQ(world().room().name, ROOM_PLAY);
    EXPECT_EQ(pieces(), built);
}

// The Start tap counts inside x 154 to 646 and y 390 to 450, bounds included, once "Start" is
// shown (also in the step it appears), and only the first tap of the fade counts.
TEST_F(LoadscreenTest, TheStartTapHitsOnlyTheStartBarWhileStartIsShown) {
    put_race_track("oval");
    struct Tap {
        double x, y;
        bool starts;
    } taps[] = {{154, 390, true},  {646, 450, true},  {153, 420, false},
                {647, 420, false}, {400, 389, false}, {400, 451, false}};
    for (const Tap& t : taps) {
        SCOPED_TRACE(std::to_string(t.x) + ", " + std::to_string(t.y));
        enter(1, "oval");
        tap_in(5, t.x, t.y);  // while "Loading": nothing
        tap_in(11, t.x, t.y);
        run_to(11);
        ASSERT_NE(screen(), nullptr);
        EXPECT_EQ(screen()->Load_stage, LOAD_STAGE_WAITING);
        EXPECT_NEAR(screen()->fade2, t.starts ? 0.9 : 1.2, 1e-9);
        if (t.starts) {
            tap_in(13, 400, 420);
            run_to(20);
            ASSERT_NE(screen(), nullptr);
            run_to(21);
            EXPECT_EQ(screen(), nullptr);
            EXPECT_NE(world().first<RaceControllerStandIn>(), nullptr);
        }
        // Back to the menu for the next tap (a waiting screen leaves there on its own).
        to_menu();
        ASSERT_EQ(screen(), nullptr);
    }
    // While still loading, no tap anywhere counts.
    enter(1, "oval");
    tap_in(3, 400, 420);
    run_to(11);
    EXPECT_NEAR(screen()->fade2, 1.2, 1e-9);
}

// The opacities: the fade-in's black cover falls by a tenth a step, everything is drawn at the
// fade-out's value (above 1 counts as 1), and the fade-out's cover rises to black.
TEST_F(LoadscreenTest, FadesInFromBlackAndOutToBlack) {
    put_race_track("oval");
    auto cover = [&]() -> double {
        double a = -1;
        for (const DrawRecord& r : renderer().last_frame())
            if (r.pass == DrawPass::Screen && r.kind == DrawKind::Rect && r.color == C_BLACK)
                a = r.alpha;  // the last one drawn lies on top
        return a;
    };
    auto text_alpha = [&](std::string_view text) -> double {
        for (const DrawRecord& r : renderer().screen_texts())
            if (r.text == text) return r.alpha;
        return -1;
    };
    enter(1, "oval");
    run_to(1);
    EXPECT_NEAR(cover(), 0.9, 1e-9);
    run_to(6);
    EXPECT_NEAR(cover(), 0.4, 1e-9);
    EXPECT_NEAR(text_alpha("Loading"), 1, 1e-9);
    run_to(11);
    EXPECT_NEAR(cover(), 0, 1e-9);
    EXPECT_NEAR(text_alpha("Start"), 1, 1e-9);
    tap_in(12, 400, 420);
    run_to(12);
    EXPECT_NEAR(cover(), 0.1, 1e-9);
    EXPECT_NEAR(text_alpha("Start"), 0.9, 1e-9);
    run_to(21);
    EXPECT_NEAR(cover(), 1, 1e-9);
}

// For the editor the controller is made in the step of the read, before it, so the file fills it;
// the view moves to the room's middle and then follows the cursor, the loading picture is out of
// sight at once, and the screen leaves in the eleventh step after the read without a race.
TEST_F(LoadscreenTest, TheEditorGetsItsControllerBeforeTheReadAndTheScreenFadesAway) {
    TrackLines t = small_track();  // not complete: the editor opens it all the same
    put_track("half done", t.text());
    enter(0, "half done");
    run_to(9);
    EXPECT_EQ(world().first<EditorStandIn2>(), nullptr);
    run_to(10);
    const EditorStandIn2* editor = world().first<EditorStandIn2>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->made_in, play_step(10));
    EXPECT_EQ(editor->lanes_given, 2);
    EXPECT_EQ(g().loaded_map, "half done");
    EXPECT_EQ(world().ground(), background_name(BACKGROUND_EDITOR + 3));
    const CursorStandIn* cursor = world().first<CursorStandIn>();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(game().view().follow, cursor->id());
    EXPECT_FALSE(shows("Loading"));
    EXPECT_FALSE(shows("Start"));

    run_to(20);
    ASSERT_NE(screen(), nullptr);
    run_to(21);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(world().first<RaceControllerStandIn>(), nullptr);
    EXPECT_NE(world().first<EditorStandIn2>(), nullptr);
}

TEST_F(LoadscreenTest, ANewTrackOpensTheNewTrackPanelAtOnce) {
    g().nr_of_lanes = 3;
    g().rail_colour = 2;
    g().kerb_colour = 1;
    g().ground = 2;
    g().dir = 90;
    enter(0, "");
    EXPECT_EQ(screen(), nullptr);
    EXPECT_NE(world().first<NewTrackPanelStandIn>(), nullptr);
    EXPECT_EQ(g().nr_of_lanes, 1);
    EXPECT_EQ(g().rail_colour, 0);
    EXPECT_EQ(g().kerb_colour, 0);
    EXPECT_EQ(g().ground, 0);
    EXPECT_EQ(g().dir, 0);
    EXPECT_EQ(game().view().x, (PLAY_ROOM_WIDTH - 800) / 2);
    EXPECT_EQ(game().view().y, (PLAY_ROOM_HEIGHT - 480) / 2);
    run_to(12);
    EXPECT_TRUE(renderer().screen_texts().empty());
    EXPECT_EQ(world().first<EditorStandIn2>(), nullptr);
}

// Nothing is started on a track that cannot be used: back in the menu room the player reads
// the message, and the menu opens on the screen the load came from.
TEST_F(LoadscreenTest, ARefusedTrackGoesBackToTheMenuWithAMessage) {
    put_race_track("oval");
    TrackLines five = small_track();
    five["lanes"] = "5";
    put_track("five lanes", five.text());
    put_track("half done", small_track().text());
    TrackLines lonely = small_track();
    lonely["done"] = "1";
    lonely["L1.P1.x"] = "1394";  // the left junction of lane 1 no longer meets its partner
    put_track("lonely junction", lonely.text());

    struct Case {
        int race;
        const char* name;
        int cup_nr;
        int return_room;
    } cases[] = {
        {1, "no such track", CUPNR_NONE, MENU_SINGLEPLAYER},
        {1, "", CUPNR_NONE, MENU_SINGLEPLAYER},
        {1, "five lanes", CUPNR_NONE, MENU_SINGLEPLAYER},
        {1, "half done", CUPNR_NONE, MENU_SINGLEPLAYER},
        {1, "lonely junction", CUPNR_NONE, MENU_SINGLEPLAYER},
        {1, "five lanes", CUPNR_STOCK, MENU_CUPRACE},
        {0, "five lanes", CUPNR_NONE, MENU_EDITOR_TRACKS},
        {0, "no such track", CUPNR_NONE, MENU_EDITOR_TRACKS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(c.race ? " (race)" : " (editor)"));
        g().cup_nr = c.cup_nr;
        g().ReturnRoom = MENU_MAIN;
        enter(1, "oval");  // a track stands in the model from before
        run_to(10);
        ASSERT_EQ(g().lane_bitar[0], 5);
        to_menu();

        enter(c.race, c.name);
        run_to(10);
        EXPECT_EQ(world().room().name, ROOM_MENU);
        EXPECT_EQ(screen(), nullptr);
        EXPECT_EQ(world().first<RaceControllerStandIn>(), nullptr);
        EXPECT_EQ(pieces(), 0u);
        EXPECT_EQ(g().ReturnRoom, c.return_room);
        EXPECT_EQ(g().PAUSE, 1);
        EXPECT_EQ(g().popup_string, LOAD_REFUSED_TEXT);
        run(1);
        EXPECT_TRUE(shows(LOAD_REFUSED_TEXT));
        close_mymessage(game());
        run(1);
    }
}

// In network play the loaded screen marks which rows this device drives and waits for the
// network start: "Waiting" instead of "Start", and taps do nothing. The race comes in the twelfth
// step counting the one in which the start's count-down ran out.
TEST_F(LoadscreenTest, NetworkPlayMarksTheRowsAndWaitsForTheStart) {
    put_race_track("oval");
    for (CarRow& row : g().Car) row.ai = 0, row.loaded = 0, row.type = SEAT_EMPTY;
    g().Networkplay = 1;
    g().Networktype = NETWORKTYPE_HOST;
    g().MyarrayPos = 0;
    g().Car[1].type = SEAT_CLIENT;
    g().Car[2].type = SEAT_AI;
    enter(1, "oval");
    ServerStandIn& server = world().create<ServerStandIn>(0, 0);
    tap_in(12, 400, 420);
    run_to(40);
    // The host's loaded check ran once, after its own row was marked loaded.
    EXPECT_EQ(server.checks, 1);
    EXPECT_EQ(server.own_loaded, 1);
    EXPECT_TRUE(shows("Waiting"));
    EXPECT_FALSE(shows("Start"));
    EXPECT_EQ(screen()->Load_stage, LOAD_STAGE_WAITING);
    EXPECT_NEAR(screen()->fade2, 1.2, 1e-9);
    EXPECT_EQ(g().Car[0].ai, 0);
    EXPECT_EQ(g().Car[0].type, SEAT_ME);
    EXPECT_EQ(g().Car[0].loaded, 1);
    EXPECT_EQ(g().Car[1].loaded, 0);  // its own report is still to come
    EXPECT_EQ(g().Car[2].loaded, 1);  // the host drives its computer seats
    for (int i = 1; i < MAX_RACERS; ++i) EXPECT_EQ(g().Car[i].ai, 1) << i;

    // The start arrives between steps 40 and 41; the count-down runs out in step 41.
    g().start_steps = 1;
    g().global_start_tid = 180;
    screen()->Load_stage = LOAD_STAGE_STARTING;
    run_to(51);
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(shows("Waiting"));
    run_to(52);
    EXPECT_EQ(screen(), nullptr);
    ASSERT_NE(world().first<RaceControllerStandIn>(), nullptr);
    EXPECT_EQ(world().first<RaceControllerStandIn>()->made_in, play_step(52));

    // A client: its own row becomes this device's player, every other row is driven elsewhere.
    to_menu();
    for (CarRow& row : g().Car) row.ai = 0, row.loaded = 0, row.type = SEAT_CLIENT;
    g().Networktype = NETWORKTYPE_CLIENT;
    g().MyarrayPos = 3;
    enter(1, "oval");
    ClientStandIn& client = world().create<ClientStandIn>(0, 0);
    run_to(11);
    EXPECT_EQ(screen()->Load_stage, LOAD_STAGE_WAITING);
    EXPECT_EQ(client.reported, std::vector<int>{3});  // its loaded report carries its own row
    for (int i = 0; i < MAX_RACERS; ++i) {
        EXPECT_EQ(g().Car[i].ai, i == 3 ? 0 : 1) << i;
        EXPECT_EQ(g().Car[i].type, i == 3 ? SEAT_ME : SEAT_CLIENT) << i;
        EXPECT_EQ(g().Car[i].loaded, 0) << i;
    }
}

// A host whose seats hold no joined device starts on its own in the step in which "Waiting"
// would appear, with a start wait of 150, 180, 210 or 240 steps.
TEST_F(LoadscreenTest, AHostWithoutClientsStartsAlone) {
    put_race_track("oval");
    std::set<double> waits;
    for (int run = 0; run < 12; ++run) {
        for (CarRow& row : g().Car) row.type = SEAT_EMPTY;
        g().Car[4].type = SEAT_AI;
        g().Networkplay = 1;
        g().Networktype = NETWORKTYPE_HOST;
        g().MyarrayPos = 0;
        enter(1, "oval");
        run_to(11);
        ASSERT_NE(screen(), nullptr);
        EXPECT_EQ(screen()->Load_stage, LOAD_STAGE_STARTING);
        EXPECT_EQ(g().start_steps, 0);
        EXPECT_NEAR(screen()->fade2, 1.0, 1e-9);
        waits.insert(g().global_start_tid);
        run_to(21);
        EXPECT_NE(screen(), nullptr);
        run_to(22);
        EXPECT_EQ(screen(), nullptr);
        EXPECT_NE(world().first<RaceControllerStandIn>(), nullptr);
        to_menu();
    }
    for (double w : waits) EXPECT_TRUE(w == 150 || w == 180 || w == 210 || w == 240) << w;
    EXPECT_GE(waits.size(), 2u);
}

}  // namespace
}  // namespace sr::test::trackfile
