// The editor's track list: what it shows for a track and for none, the delete question and which
// files and selection a deletion leaves, "New" and "Load" handing over to the loading screen at
// once, the buttons' bounds, and the menu opening here after the editor.
#include "game/message_box.hpp"
#include "game/rooms.hpp"
#include "menu/menu_editor_tracks.hpp"
#include "menu/track_lists.hpp"
#include "menu_fixture.hpp"
#include "trackfile/Loadscreen.hpp"

namespace sr::test {
namespace {

constexpr double kDeleteX = 150, kNewX = 400, kLoadX = 650, kButtonY = 400;

class EditorTracks : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        for (const std::string& f : hg.storage().find("tracks\\*"))
            hg.storage().remove("tracks\\" + f);
    }
    // A track's header (the list reads only that) and, when asked, its two pictures' files.
    void put_track(const std::string& name, int complete = 1, int gridspots = 4,
                   bool pictures = true) {
        std::vector<std::string> lines(12, "0");
        lines[10] = std::to_string(complete);
        lines[11] = std::to_string(gridspots);
        ASSERT_TRUE(hg.storage().write_lines("tracks\\" + name + ".map", lines));
        if (!pictures) return;
        for (const char* ending : {".png", "_map.png"})
            ASSERT_TRUE(hg.storage().write_lines("tracks\\" + name + ending, {"x"}));
    }
    std::vector<std::string> files() { return hg.storage().find("tracks\\*"); }
    void open_list(int selected = 1) {
        g().list = selected;
        show(MENU_MAIN);
        menu().forward(MENU_EDITOR_TRACKS);
        settle();
        hg.run(1);
    }
    // "Delete", then the box answered by "Yes", "No" or the back key.
    void delete_selected(const std::string& answer) {
        hg.tap(kDeleteX, kButtonY);
        ASSERT_EQ(g().PAUSE, 1);
        if (answer == "back")
            hg.key(Key::Backspace);
        else
            hg.tap(answer == "Yes" ? 310 : 490, 280);
        hg.run(1);
    }
    const std::string& selected() { return menu().list_array[TRACK_WINDOW_SELECTED]; }
};

TEST_F(EditorTracks, ShowsTheSelectedTracksCompletionAndGridAndNoTracksOnlyWhenEmpty) {
    put_track("alpha", 1, 8);
    put_track("beta", 0, 4);
    open_list();
    EXPECT_EQ(menu().huvudmeny, MENU_EDITOR_TRACKS);
    EXPECT_TRUE(hg.shows("alpha"));
    EXPECT_TRUE(hg.shows("beta"));
    EXPECT_TRUE(hg.shows("Track is Complete"));
    EXPECT_TRUE(hg.shows("8 Cars Max"));
    EXPECT_FALSE(hg.shows("No Tracks"));
    for (const char* b : {"Delete", "New", "Load"}) EXPECT_TRUE(hg.shows(b)) << b;
    // Down to a track saved before its circuit closed.
    hg.tap(200, 300);
    hg.run(1);
    EXPECT_EQ(selected(), "beta");
    EXPECT_TRUE(hg.shows("Track is Not Complete"));
    EXPECT_TRUE(hg.shows("4 Cars Max"));
    EXPECT_FALSE(hg.shows("No Tracks"));

    // With no track: "No Tracks", no completion, no " Cars Max".
    for (const std::string& f : files()) hg.storage().remove("tracks\\" + f);
    open_list();
    EXPECT_TRUE(hg.shows("No Tracks"));
    EXPECT_FALSE(hg.shows("Track is"));
    EXPECT_FALSE(hg.shows("Cars Max"));
    // Only "New" and the back key act: Delete, Load and the arrows do nothing.
    for (double x : {kDeleteX, kLoadX}) {
        hg.tap(x, kButtonY);
        EXPECT_EQ(g().PAUSE, 0);
        EXPECT_EQ(hg.world().room().name, ROOM_MENU);
    }
    hg.tap(200, 60);
    EXPECT_EQ(g().list, 1);
    hg.key(Key::Backspace);
    EXPECT_EQ(menu().huvudmeny, -MENU_MAIN);
}

TEST_F(EditorTracks, DeleteAsksAndTakesTheFilesThatExist) {
    put_track("alpha");
    put_track("beta", 1, 4, false);  // a track without its pictures
    put_track("gamma");
    open_list(2);
    hg.tap(kDeleteX, kButtonY);
    EXPECT_EQ(g().popup_type, POPUP_TYPE_QUESTION);
    EXPECT_EQ(g().popup_id, POPUP_DELETE_TRACK);
    EXPECT_EQ(g().popup_string, "Do you want to Delete\r\nbeta?");
    hg.tap(490, 280);  // "No"
    hg.run(1);
    EXPECT_EQ(files().size(), 7u);
    delete_selected("back");
    EXPECT_EQ(files().size(), 7u);
    EXPECT_EQ(menu().huvudmeny, MENU_EDITOR_TRACKS);  // the key only closed the box
    delete_selected("Yes");
    EXPECT_EQ(files(), (std::vector<std::string>{"alpha.map", "alpha.png", "alpha_map.png",
                                                 "gamma.map", "gamma.png", "gamma_map.png"}));
    EXPECT_EQ(g().popup_id, POPUP_NONE);
    EXPECT_EQ(g().popup_answer, "");
    EXPECT_EQ(selected(), "gamma");  // the entry that followed moved up into the selection
    EXPECT_EQ(g().list, 2);
    EXPECT_EQ(menu().antal_maps, 2);

    // A "Yes" that comes after the menu was moved off the list (as a network event may do while
    // the box is open) deletes nothing.
    hg.tap(kDeleteX, kButtonY);
    ASSERT_EQ(g().PAUSE, 1);
    menu().huvudmeny = MENU_MAIN;
    hg.tap(310, 280);
    hg.run(1);
    EXPECT_EQ(files().size(), 6u);
}

TEST_F(EditorTracks, TheSelectionAfterADeletion) {
    struct Case {
        std::vector<std::string> tracks;
        int list;        // the selection deleted
        int list_after;  // 0: the list is empty
        std::string selected_after;
    };
    const Case cases[] = {
        {{"a", "b", "c"}, 3, 2, "b"},  // the last of three: the second is selected
        {{"a", "b", "c"}, 1, 1, "b"},  // the first: position 1, now the former second
        {{"a", "b", "c"}, 2, 2, "c"},
        {{"only"}, 1, 0, "No Tracks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        for (const std::string& f : files()) hg.storage().remove("tracks\\" + f);
        for (const std::string& t : c.tracks) put_track(t);
        open_list(c.list);
        const std::string gone = selected();
        delete_selected("Yes");
        EXPECT_FALSE(hg.storage().exists("tracks\\" + gone + ".map"));
        EXPECT_EQ(g().list, c.list_after);
        EXPECT_EQ(selected(), c.selected_after);
        EXPECT_EQ(menu().notracks, c.list_after == 0 ? 1 : 0);
    }
    // "New" still works on the empty list.
    hg.input().tap(hg.next_step(), kNewX, kButtonY);
    hg.run(1);
    EXPECT_EQ(hg.world().room().name, ROOM_PLAY);
}

TEST_F(EditorTracks, NewAndLoadLeaveAtOnceThroughTheLoadingScreen) {
    put_track("alpha");
    put_track("beta");
    struct Case {
        double x;
        std::string vald;
    };
    for (const Case& c : {Case{kLoadX, "beta"}, Case{kNewX, ""}}) {
        SCOPED_TRACE(c.vald);
        ASSERT_EQ(hg.world().room().name, ROOM_MENU);
        open_list(2);
        CarRow& row = g().Car[0];
        row = CarRow{};
        row.name = "someone";
        row.car = 3;
        row.type = SEAT_HOST;
        row.ready = 1;
        row.socket = 4;
        row.ai = 1;
        row.grid = 5;
        g().Name = "Builder";
        const double swish = menu().swish;
        hg.input().tap(hg.next_step(), c.x, kButtonY);
        hg.run(1);
        // The same step: no slide, no fade; the play room.
        EXPECT_EQ(hg.world().room().name, ROOM_PLAY);
        EXPECT_EQ(swish, 0);
        EXPECT_EQ(g().activepath, "tracks\\");
        // The player's row is ready for the test drive; the grid column keeps its value.
        EXPECT_EQ(row.name, "Builder");
        EXPECT_EQ(row.car, CAR_MODEL_NEUTRAL);
        EXPECT_EQ(row.ai, 0);
        EXPECT_EQ(row.type, SEAT_EMPTY);
        EXPECT_EQ(row.ready, 0);
        EXPECT_EQ(row.socket, SOCKET_NONE);
        EXPECT_EQ(row.grid, 5);
        // A load for the editor: no race flag. A new track's loading screen hands over at once.
        Loadscreen* load = hg.world().first<Loadscreen>();
        if (c.vald.empty()) {
            EXPECT_EQ(load, nullptr);
        } else {
            ASSERT_NE(load, nullptr);
            EXPECT_EQ(load->race, 0);
            EXPECT_EQ(load->vald, c.vald);
            hg.world().destroy(*load);
        }
        // Back to the menu as the editor leaves it: it opens on this list, built afresh.
        g().ReturnRoom = MENU_EDITOR_TRACKS;
        hg.world().goto_room(ROOM_MENU);
        ASSERT_TRUE(hg.run_until([&] { return m() && m()->at_rest(); }, 40));
        EXPECT_EQ(menu().huvudmeny, MENU_EDITOR_TRACKS);
        EXPECT_EQ(menu().map_array[0], (std::vector<std::string>{"alpha", "beta"}));
        EXPECT_EQ(selected(), "beta");
    }
}

TEST_F(EditorTracks, ButtonsAreHitUpToTheirBounds) {
    put_track("alpha");
    put_track("beta");
    struct Case {
        double x, y;
        bool asks;  // the Delete button: the question opens
    };
    const Case deletes[] = {{57, 380, true},   {252, 420, true},  {56.5, 400, false},
                            {253, 400, false}, {150, 379, false}, {150, 421, false}};
    for (const Case& c : deletes) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        open_list(1);
        hg.tap(c.x, c.y);
        EXPECT_EQ(g().PAUSE, c.asks ? 1 : 0);
        if (c.asks) hg.key(Key::Backspace);
    }
    // The list's arrows, from their edges.
    open_list(1);
    hg.tap(230, 326);
    hg.run(1);
    EXPECT_EQ(selected(), "beta");
    hg.tap(170, 42);
    hg.run(1);
    EXPECT_EQ(selected(), "alpha");
    // Load from its corner; New's neighbourhood (between New and Load) leaves nothing.
    hg.tap(530, 400);
    EXPECT_EQ(hg.world().room().name, ROOM_MENU);
    hg.input().tap(hg.next_step(), 752, 420);
    hg.run(1);
    EXPECT_EQ(hg.world().room().name, ROOM_PLAY);
    EXPECT_EQ(hg.world().first<Loadscreen>()->vald, "alpha");
}

}  // namespace
}  // namespace sr::test
