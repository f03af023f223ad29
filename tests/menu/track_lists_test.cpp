// The menus' track lists: which files they hold and in which order, the window around the
// selection, what selecting a track chooses, the arrows' bounds, when lists are built, and names
// that are odd as file names.
#include "menu/track_lists.hpp"
#include "menu/track_window_draw.hpp"
#include "menu_fixture.hpp"
#include "trackfile/track_file.hpp"

namespace sr::test {
namespace {

class TrackLists : public MenuTest {
  protected:
    // A track file whose header says whether it is complete and how many cars its grid takes
    // (the lists read only the header).
    void put_track(const std::string& name, int complete, int gridspots) {
        std::vector<std::string> lines(12, "0");
        lines[10] = std::to_string(complete);
        lines[11] = std::to_string(gridspots);
        ASSERT_TRUE(hg.storage().write_lines("tracks\\" + name + ".map", lines));
    }
    void clear_tracks() {
        for (const std::string& f : hg.storage().find("tracks\\*"))
            hg.storage().remove("tracks\\" + f);
    }
    std::vector<std::string> shipped() {
        std::vector<std::string> out;
        for (std::string f : hg.storage().find("included\\*.map")) {
            f.resize(f.size() - 4);
            out.push_back(f);
        }
        return out;
    }
    const std::vector<std::string>& names() { return menu().map_array[0]; }
    const std::vector<std::string>& folders() { return menu().map_array[1]; }
};

TEST_F(TrackLists, TheRaceListHoldsCompleteUserTracksThenTheShippedOnes) {
    clear_tracks();
    put_track("beta", 0, 4);
    put_track("alpha", 1, 4);
    put_track("gamma", 1, 8);
    hg.storage().write_lines("tracks\\notes.txt", {"not a track"});
    g().list = 1;
    show(MENU_TRACKSELECT);
    std::vector<std::string> want = {"alpha", "gamma"};
    for (const std::string& s : shipped()) want.push_back(s);
    EXPECT_EQ(names(), want);
    ASSERT_EQ(folders().size(), want.size());
    EXPECT_EQ(folders()[0], "tracks\\");
    EXPECT_EQ(folders()[1], "tracks\\");
    for (std::size_t i = 2; i < folders().size(); ++i) EXPECT_EQ(folders()[i], "included\\");
    EXPECT_EQ(menu().antal_maps, static_cast<int>(want.size()));
    EXPECT_EQ(menu().load, 1);
    EXPECT_EQ(g().activepath, "included\\");  // the folder scanned last

    // The window around the first entry; the selection chooses the track.
    EXPECT_EQ(menu().list_array[0], "");
    EXPECT_EQ(menu().list_array[1], "");
    EXPECT_EQ(menu().list_array[2], "alpha");
    EXPECT_EQ(menu().list_array[3], "gamma");
    EXPECT_EQ(g().filepath, "tracks\\");
    EXPECT_EQ(menu().status, 1);
    EXPECT_EQ(g().grids, 4);
}

TEST_F(TrackLists, TheEditorListHoldsEveryUserTrackAndIsBuiltOnArrival) {
    clear_tracks();
    put_track("beta", 0, 4);
    put_track("alpha", 1, 8);
    g().list = 5;
    menu().forward(MENU_EDITOR_TRACKS);
    settle();
    EXPECT_EQ(names(), (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_EQ(folders(), (std::vector<std::string>{"tracks\\", "tracks\\"}));
    EXPECT_EQ(g().list, 2);  // brought into range
    EXPECT_EQ(menu().list_array[2], "beta");
    EXPECT_EQ(menu().status, 0);
    EXPECT_EQ(g().activepath, "tracks\\");
    EXPECT_EQ(menu().notracks, 0);
    // Arriving again rebuilds it: a track saved meanwhile appears.
    put_track("delta", 1, 4);
    show(MENU_MAIN);
    menu().forward(MENU_EDITOR_TRACKS);
    settle();
    EXPECT_EQ(names(), (std::vector<std::string>{"alpha", "beta", "delta"}));
}

TEST_F(TrackLists, AnEmptyListShowsNoTracksWithThePlaceholders) {
    clear_tracks();
    menu().forward(MENU_EDITOR_TRACKS);
    settle();
    EXPECT_EQ(menu().antal_maps, 0);
    EXPECT_EQ(menu().notracks, 1);
    EXPECT_EQ(menu().list_array, (std::array<std::string, 5>{"", "", "No Tracks", "", ""}));
    EXPECT_EQ(g().ban_bild.get(), hg.game().assets().sprite(NO_PICTURE_SPRITE));
    EXPECT_EQ(g().ban_map.get(), hg.game().assets().sprite("NO_TRACKS_SPRITE"));
    // The race list is empty too when no user track is complete and nothing is shipped.
    put_track("unfinished", 0, 4);
    show(MENU_CARSELECT);
    menu().load = 0;
    show(MENU_TRACKSELECT);
    EXPECT_EQ(menu().antal_maps, static_cast<int>(shipped().size()));
    if (shipped().empty()) {
        EXPECT_EQ(menu().list_array[2], "No Tracks");
    }
}

TEST_F(TrackLists, ArrowsStayInsideTheListAndTheGridSpotsCapTheCars) {
    clear_tracks();
    put_track("a_four", 1, 4);
    put_track("b_eight", 1, 8);
    put_track("c_six", 1, 6);
    g().antal_racers = 8;
    g().list = 2;
    show(MENU_TRACKSELECT);
    EXPECT_EQ(menu().list_array[2], "b_eight");
    EXPECT_EQ(g().antal_racers, 8);
    track_list_up(menu());
    hg.run(1);
    EXPECT_EQ(menu().list_array[2], "a_four");
    EXPECT_EQ(menu().list_array[3], "b_eight");
    EXPECT_EQ(menu().list_array[4], "c_six");
    EXPECT_EQ(g().antal_racers, 4);  // lowered at once to the 4 spots
    EXPECT_EQ(g().grids, 4);
    track_list_up(menu());
    hg.run(1);
    EXPECT_EQ(g().list, 1);
    track_list_down(menu());
    hg.run(1);
    EXPECT_EQ(g().antal_racers, 4);  // an 8-spot track leaves it as it is
    EXPECT_EQ(g().grids, 8);
    const int last = menu().antal_maps;
    for (int i = 0; i < last + 2; ++i) track_list_down(menu());
    hg.run(1);
    EXPECT_EQ(g().list, last);
    EXPECT_EQ(menu().list_array[3], "");
    EXPECT_EQ(menu().list_array[4], "");
}

TEST_F(TrackLists, TheRaceListIsBuiltOnceUntilTheCarChoiceIsReachedAgain) {
    clear_tracks();
    put_track("alpha", 1, 4);
    g().Networkplay = 1;
    show(MENU_LOBBY_TRACK);
    const std::size_t first = names().size();
    EXPECT_EQ(g().selected_track, "alpha");  // in network play the selection is the game's track
    put_track("beta", 1, 4);
    show(MENU_LOBBY);
    show(MENU_LOBBY_TRACK);
    EXPECT_EQ(names().size(), first);
    // Arriving at the car choice by a forward slide makes the next visit build it again.
    menu().forward(MENU_CARSELECT);
    settle();
    show(MENU_LOBBY_TRACK);
    EXPECT_EQ(names().size(), first + 1);
}

TEST_F(TrackLists, OddNamesAreListedAndHarmless) {
    clear_tracks();
    const std::vector<std::string> odd = {"Ove's [track] #1;=", "\u00C5sa \u00E4r b\u00E4st",
                                          " spaced ", "x.map"};
    for (const std::string& n : odd) put_track(n, 1, 4);
    g().list = 1;
    show(MENU_TRACKSELECT);
    for (const std::string& n : odd)
        EXPECT_NE(std::find(names().begin(), names().end(), n), names().end()) << n;
    for (int i = 1; i <= static_cast<int>(odd.size()); ++i) {
        g().list = i;
        menu().lista_om = 1;
        hg.run(1);
        EXPECT_EQ(g().filepath, "tracks\\");
        EXPECT_EQ(menu().status, 1);
        EXPECT_EQ(g().ban_bild.get(), hg.game().assets().sprite(NO_PICTURE_SPRITE));
    }
}

// Stands in for a screen with a track list: draws the window and the picture as those screens do.
class test_list_screen : public Kind<test_list_screen> {
  public:
    static constexpr std::string_view kName = "test_list_screen";
    void on_draw_screen() override {
        auto* m = world().first<Meny_controller>();
        draw_track_window(*m, 0, 200, 110, true);
        draw_track_picture(*m, 0, 440, 60);
    }
};

TEST_F(TrackLists, TheWindowDrawsTheSelectionOutAndTheNeighboursFainter) {
    clear_tracks();
    for (const char* n : {"a", "b", "soft_bends", "d"}) put_track(n, 1, 4);
    g().list = 2;
    show(MENU_TRACKSELECT);
    hg.world().create<test_list_screen>(0, 0);
    hg.run(1);
    struct Row {
        const char* text;
        double x, y, alpha;
    } rows[] = {{"a", 200, 147, 0.9},
                {"b", 260, 184, 1},
                {"d", 200, 221, 0.9},
                {"Soft Bends", 200, 258, 0.7}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        std::optional<DrawRecord> t;
        for (const DrawRecord& rec : hg.screen_texts())
            if (rec.text == r.text) t = rec;
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->x, r.x);
        EXPECT_EQ(t->y, r.y);
        EXPECT_NEAR(t->alpha, r.alpha, 1e-9);
    }
    // The preview at 0.8 under the minimap, both 316 x 210.
    const auto& frame = hg.renderer().last_frame();
    int pictures = 0;
    for (const DrawRecord& r : frame)
        if (r.kind == DrawKind::Sprite && r.stretch_w == 316 && r.stretch_h == 210 && r.x == 440 &&
            r.y == 60) {
            EXPECT_NEAR(r.alpha, pictures++ == 0 ? 0.8 : 1, 1e-9);
        }
    EXPECT_EQ(pictures, 2);
}

}  // namespace
}  // namespace sr::test
