// The shipped tracks and the example track, read the way the game reads them: every file is
// accepted, the circuit is complete, the loading screen races it, the grid holds the cars its cups
// race, both pictures load at their sizes, and the names the cups and the lists use reach the same
// three files.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "editor/closure.hpp"
#include "engine/world.hpp"
#include "game/cup_catalogue.hpp"
#include "game/game_constants.hpp"
#include "game/rooms.hpp"
#include "support/headless_game.hpp"
#include "top/game.hpp"
#include "track/obj_bitar.hpp"
#include "trackfile/Loadscreen.hpp"
#include "trackfile/minimap.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/track_names.hpp"
#include "trackfile/track_pictures.hpp"

namespace sr::test {
namespace {

// The most cars any cup of the game's catalogue races on the track (stored name), 0 when no cup
// races it.
int cup_racers(std::string_view stored) {
    int most = 0;
    for (int n = 1; n <= CUP_COUNT; ++n) {
        const CupDef* cup = cup_def(n);
        if (!cup) continue;
        for (const CupRace& r : cup->races)
            if (shipped_track_name(r.track) == stored) most = std::max(most, cup->racers);
    }
    return most;
}

class ShippedTracksTest : public HeadlessGameTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(hg.start_in_play_room());
    }
    Game& game() { return hg.game(); }
    Storage& storage() { return hg.storage(); }
};

TEST_F(ShippedTracksTest, EveryTrackIsReadCompleteWithTheGridItsCupsNeed) {
    for (const ShippedTrackName& t : shipped_track_names()) {
        SCOPED_TRACE(std::string(t.file));
        const TrackPeek peek = scr_peek_track(storage(), INCLUDED_FOLDER, t.file);
        ASSERT_TRUE(peek.valid);
        EXPECT_EQ(peek.complete, 1);
        const int needed = cup_racers(t.file);
        EXPECT_GT(needed, 0) << "no cup races it";
        EXPECT_GE(peek.gridspots, needed);

        ASSERT_TRUE(scr_read_track(game(), INCLUDED_FOLDER, t.file));
        EXPECT_EQ(hg.g().loaded_map, t.file);
        EXPECT_EQ(hg.g().gridspots, peek.gridspots);
        // Once the pieces have built their rows, the closure check agrees with the flag.
        hg.run(1);
        EXPECT_EQ(circuit_closed(game(), hg.g().nr_of_lanes, hg.g().lane_bitar), 1);
        EXPECT_EQ(track_grid_spots(game(), hg.g().lane_bitar), peek.gridspots);
    }
}

TEST_F(ShippedTracksTest, EveryCupTrackIsShippedWithRoomForItsField) {
    // Each cup as the cup screens put it into the cup state: its four tracks are shipped and each
    // has a grid spot for every racer of the cup.
    for (int n = 1; n <= CUP_COUNT; ++n) {
        SCOPED_TRACE("cup " + std::to_string(n));
        int load_images = 0;
        ASSERT_TRUE(scr_load_cup(game(), n, 0, load_images));
        for (const std::string& t : hg.g().Running_Cup.track) {
            SCOPED_TRACE(t);
            EXPECT_TRUE(storage().exists(track_file_path(INCLUDED_FOLDER, t, TRACK_FILE_ENDING)));
            const TrackPeek peek = scr_peek_track(storage(), INCLUDED_FOLDER, t);
            EXPECT_TRUE(peek.valid);
            EXPECT_GE(peek.gridspots, hg.g().antal_racers);
        }
    }
}

// Every shipped track goes the whole way a race start takes it: the loading screen reads it, finds
// it complete and every junction paired, and shows "Start" instead of sending the player back.
TEST_F(ShippedTracksTest, TheLoadingScreenRacesEveryTrack) {
    for (const ShippedTrackName& t : shipped_track_names()) {
        SCOPED_TRACE(std::string(t.file));
        hg.world().goto_room(ROOM_MENU);
        hg.run(2);
        ASSERT_EQ(hg.world().room().name, ROOM_MENU);
        hg.g().activepath = std::string(INCLUDED_FOLDER);
        Loadscreen& ls = hg.world().create<Loadscreen>(0, 0);
        ls.race = 1;
        ls.vald = std::string(t.file);
        hg.world().goto_room(ROOM_PLAY);
        const bool waiting = hg.run_until([&] {
            const Loadscreen* s = hg.world().first<Loadscreen>();
            return hg.world().room().name != ROOM_PLAY || !s || s->Load_stage == LOAD_STAGE_WAITING;
        });
        ASSERT_TRUE(waiting);
        const Loadscreen* s = hg.world().first<Loadscreen>();
        if (hg.world().room().name != ROOM_PLAY || !s) {
            ADD_FAILURE() << "the loading screen refused it";
            continue;
        }
        EXPECT_EQ(s->refused, 0);
        EXPECT_EQ(s->Load_stage, LOAD_STAGE_WAITING);
        EXPECT_EQ(hg.g().loaded_map, t.file);
        EXPECT_GT(hg.g().lane_bitar[0], 0);
    }
}

// Together the tracks show the player everything the game has: every piece kind the editor lays,
// every ground, and every kerb and rail colour on a track that has kerbs or rails.
TEST_F(ShippedTracksTest, TogetherTheTracksUseEveryPieceGroundKerbAndRailColour) {
    std::set<int> codes, grounds, kerb_colours, rail_colours;
    auto note = [&](std::string_view folder, std::string_view name) {
        ASSERT_TRUE(scr_read_track(game(), folder, name)) << name;
        bool kerbs = false, rails = false;
        for (const obj_bitar& p : game().world().each<obj_bitar>()) {
            codes.insert(p.index);
            kerbs = kerbs || p.antal_kerbs != KERBS_NONE;
            rails = rails || p.ril == 1;
        }
        grounds.insert(hg.g().ground);
        if (kerbs) kerb_colours.insert(hg.g().kerb_colour);
        if (rails) rail_colours.insert(hg.g().rail_colour);
    };
    for (const ShippedTrackName& t : shipped_track_names()) note(INCLUDED_FOLDER, t.file);
    note(TRACKS_FOLDER, "bubble");
    for (const PieceRecordKind& k : piece_record_kinds())
        EXPECT_TRUE(codes.count(k.code)) << k.name << " is on no track";
    const std::set<int> all = {0, 1, 2, 3};
    EXPECT_EQ(grounds, all);
    EXPECT_EQ(kerb_colours, all);
    EXPECT_EQ(rail_colours, all);
}

TEST_F(ShippedTracksTest, ExampleTrackIsCopiedAtStartAndComplete) {
    // Game start copied the example's three files into the player's tracks.
    for (std::string_view ending : {TRACK_FILE_ENDING, TRACK_PREVIEW_ENDING, TRACK_MINIMAP_ENDING})
        EXPECT_TRUE(storage().exists(track_file_path(TRACKS_FOLDER, "bubble", ending))) << ending;
    const TrackPeek peek = scr_peek_track(storage(), TRACKS_FOLDER, "bubble");
    EXPECT_TRUE(peek.valid);
    EXPECT_EQ(peek.complete, 1);
    ASSERT_TRUE(scr_read_track(game(), TRACKS_FOLDER, "bubble"));
    hg.run(1);
    EXPECT_EQ(circuit_closed(game(), hg.g().nr_of_lanes, hg.g().lane_bitar), 1);
    // It shows the filler straight.
    int fillers = 0;
    for (const obj_bitar& p : game().world().each<obj_bitar>()) fillers += p.index == PIECE_RAKN;
    EXPECT_GT(fillers, 0);
}

TEST_F(ShippedTracksTest, PicturesLoadAtTheirSizes) {
    const int map_w = minimap_side(PLAY_ROOM_WIDTH), map_h = minimap_side(PLAY_ROOM_HEIGHT);
    auto check = [&](std::string_view folder, std::string_view name) {
        SCOPED_TRACE(std::string(name));
        const SpriteId preview = scr_load_track_preview(game(), folder, name);
        ASSERT_NE(preview, game().assets().sprite(NO_PICTURE_SPRITE));
        const SpriteInfo* p = game().assets().sprite_info(preview);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->width, TRACK_PREVIEW_WIDTH);
        EXPECT_EQ(p->height, TRACK_PREVIEW_HEIGHT);
        const SpriteId minimap = scr_load_track_minimap(game(), folder, name);
        ASSERT_NE(minimap, NO_SPRITE);
        const SpriteInfo* m = game().assets().sprite_info(minimap);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->width, map_w);
        EXPECT_EQ(m->height, map_h);
        game().renderer().sprite_free(preview);
        game().renderer().sprite_free(minimap);
    };
    for (const ShippedTrackName& t : shipped_track_names()) check(INCLUDED_FOLDER, t.file);
    check(TRACKS_FOLDER, "bubble");
}

TEST_F(ShippedTracksTest, NameFormsReachTheSameThreeFiles) {
    for (const ShippedTrackName& t : shipped_track_names()) {
        SCOPED_TRACE(std::string(t.file));
        EXPECT_EQ(scr_trackname(t.file), t.display);
        for (std::string_view ending :
             {TRACK_FILE_ENDING, TRACK_PREVIEW_ENDING, TRACK_MINIMAP_ENDING}) {
            const std::string stored = track_file_path(INCLUDED_FOLDER, t.file, ending);
            EXPECT_TRUE(storage().exists(stored)) << stored;
            EXPECT_EQ(track_file_path(INCLUDED_FOLDER, t.display, ending), stored);
        }
        // The display form opens the track and its pictures as well.
        EXPECT_TRUE(scr_read_track(game(), INCLUDED_FOLDER, t.display));
        scr_load_track_pictures(game(), INCLUDED_FOLDER, t.display);
        EXPECT_NE(hg.g().ban_bild.get(), game().assets().sprite(NO_PICTURE_SPRITE));
        EXPECT_NE(hg.g().ban_map.get(), game().assets().sprite(NO_MINIMAP_SPRITE));
    }
    // The cup's own form of a name: "Soft bends" opens soft_bends.
    EXPECT_EQ(track_file_path(INCLUDED_FOLDER, "Soft bends", TRACK_FILE_ENDING),
              track_file_path(INCLUDED_FOLDER, "soft_bends", TRACK_FILE_ENDING));
    EXPECT_TRUE(scr_read_track(game(), INCLUDED_FOLDER, "Soft bends"));
}

}  // namespace
}  // namespace sr::test
