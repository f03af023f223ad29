// A track's two pictures: the minimap drawn from the pieces of the room, the preview cut from the
// frame, both written beside the track file and read back, and the loaders with their
// placeholders for missing and damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/headless/headless_renderer.hpp"
#include "platform/image_ops.hpp"
#include "trackfile/minimap.hpp"
#include "trackfile/track_file_fixture.hpp"
#include "trackfile/track_pictures.hpp"

namespace sr::test::trackfile {
namespace {

namespace fs = std::filesystem;

class PicturesTest : public TrackFileTest {
  protected:
    HeadlessRenderer& renderer() { return static_cast<HeadlessRenderer&>(game().renderer()); }
    SpriteId catalogue(std::string_view name) { return game().assets().sprite(name); }
    const SpriteInfo* info(SpriteId s) { return game().assets().sprite_info(s); }

    // A picture file: the top-left pixel (and every pixel but the middle one) red, the middle
    // pixel blue.
    void put_picture(const std::string& folder, const std::string& file, int w, int h) {
        Image img = image_ops::filled(w, h, rgb(200, 0, 0), 1);
        std::uint8_t* mid = img.at(w / 2, h / 2);
        mid[0] = 0, mid[1] = 0, mid[2] = 255;
        fs::create_directories(dir() / folder);
        ASSERT_TRUE(image_ops::save_png(img, dir() / folder / file));
    }
    static int alpha_at(const Image& img, int x, int y) { return img.at(x, y)[3]; }

    obj_bitar& piece(std::string_view kind, double x, double y, double angle, double xscale,
                     double yscale, double frame) {
        auto* p = dynamic_cast<obj_bitar*>(world().create_by_name(kind, x, y));
        EXPECT_NE(p, nullptr) << kind;
        p->image_angle = angle;
        p->image_xscale = xscale;
        p->image_yscale = yscale;
        p->image_index = frame;
        return *p;
    }
};

// Every piece kind is drawn with the small picture and frame of its kind, at one twentieth of its
// place in the room, with its own rotation and its scales times xs and ys, untinted and opaque.
TEST_F(PicturesTest, MinimapDrawsEveryPieceWithThePictureOfItsKind) {
    struct Case {
        const char* kind;
        double frame;  // the piece's own
        const char* sprite;
        int drawn_frame;
    } cases[] = {
        {"obj_rak1", 0, "spr_minimap_straight", 0},
        {"obj_rak2", 0, "spr_minimap_straight", 1},
        {"obj_rak3", 0, "spr_minimap_straight", 2},
        {"obj_rak4", 0, "spr_minimap_straight", 3},
        {"obj_rak5", 0, "spr_minimap_straight", 4},
        {"obj_grid1", 0, "spr_minimap_straight", 5},
        {"obj_grid2", 0, "spr_minimap_straight", 3},
        {"obj_switch1", 0, "spr_minimap_straight", 2},
        {"obj_switch2", 0, "spr_minimap_straight", 2},
        {"obj_switch3", 0, "spr_minimap_straight", 2},
        {"obj_rakN", 17, "spr_minimap_straight", 0},
        {"obj_turn1", 0, "spr_minimap_hairpin", 0},
        {"obj_turn2", 1, "spr_minimap_turn2", 1},
        {"obj_turn3", 0, "spr_minimap_turn3", 0},
        {"obj_turn4", 1, "spr_minimap_turn4", 1},
        {"obj_turn5", 1, "spr_minimap_turn5", 1},
        {"obj_turn6", 0, "spr_minimap_turn6", 0},
    };
    const double w = 250, h = 150, xs = 16.0 / PLAY_ROOM_WIDTH * w,
                 ys = 16.0 / PLAY_ROOM_HEIGHT * h;
    double x = 500;
    for (const Case& c : cases) {
        piece(c.kind, x, 1300 + x / 10, 45, -1, 1, c.frame);
        x += 200;
    }
    SpriteHolder minimap;
    scr_create_minimap(game(), w, h, xs, ys, minimap);
    run(1);  // the drawing into the picture is kept with the next frame

    std::vector<DrawRecord> drawn;
    for (const DrawRecord& r : renderer().last_frame())
        if (r.pass == DrawPass::Target && r.kind == DrawKind::Sprite) drawn.push_back(r);
    ASSERT_EQ(drawn.size(), std::size(cases));
    x = 500;
    for (std::size_t i = 0; i < drawn.size(); ++i, x += 200) {
        const Case& c = cases[i];
        const DrawRecord& r = drawn[i];
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(r.sprite_name, c.sprite);
        EXPECT_EQ(r.frame, c.drawn_frame);
        EXPECT_NEAR(r.x, x / PLAY_ROOM_WIDTH * w, 1e-9);
        EXPECT_NEAR(r.y, (1300 + x / 10) / PLAY_ROOM_HEIGHT * h, 1e-9);
        EXPECT_NEAR(r.xscale, -xs, 1e-12);
        EXPECT_NEAR(r.yscale, ys, 1e-12);
        EXPECT_EQ(r.angle, 45);
        EXPECT_EQ(r.alpha, 1);
        EXPECT_EQ(r.blend, C_WHITE);
    }
    // xs and ys of the play room's minimap are the 0.8 that turns a sixteenth into a twentieth.
    EXPECT_NEAR(xs, 0.8, 0.003);
    EXPECT_NEAR(ys, 0.8, 0.003);
}

// The picture is the whole minimap, origin (0, 0), and transparent where no piece lies (without
// a window nothing is rasterised, so here everywhere); a new minimap frees the old one.
TEST_F(PicturesTest, MinimapIsATransparentPictureThatReplacesTheLastOne) {
    SpriteHolder minimap;
    scr_create_minimap(game(), minimap_side(PLAY_ROOM_WIDTH), minimap_side(PLAY_ROOM_HEIGHT), 0.8,
                       0.8, minimap);
    const SpriteId first = minimap.get();
    ASSERT_NE(first, NO_SPRITE);
    ASSERT_NE(info(first), nullptr);
    EXPECT_EQ(info(first)->width, 250);
    EXPECT_EQ(info(first)->height, 150);
    EXPECT_EQ(info(first)->xorig, 0);
    EXPECT_EQ(info(first)->yorig, 0);
    const Image* px = renderer().sprite_pixels(first);
    ASSERT_NE(px, nullptr);
    for (std::size_t i = 3; i < px->rgba.size(); i += 4) ASSERT_EQ(px->rgba[i], 0) << i;

    piece("obj_rak1", 1000, 1000, 0, 1, 1, 0);
    scr_create_minimap(game(), 250, 150, 0.8, 0.8, minimap);
    EXPECT_NE(minimap.get(), first);
    EXPECT_EQ(renderer().sprite_pixels(first), nullptr);
    EXPECT_EQ(info(first), nullptr);
}

// The save dialog's pictures: a preview cut from the frame and a minimap, written beside the
// track and read back as the menus read them. Without a window both are blank pictures of their
// sizes.
TEST_F(PicturesTest, PicturesAreWrittenAndReadBack) {
    LaneLayer lane(game(), 0, 1200, 1200, 0);
    lane.lay(PIECE_RAK3);
    lane.lay(PIECE_TURN2);
    run(2);
    SpriteHolder banpic, minimap;
    scr_create_bild(game(), 800, 480, banpic);
    scr_create_minimap(game(), 250, 150, 0.8, 0.8, minimap);
    ASSERT_NE(banpic.get(), NO_SPRITE);
    ASSERT_TRUE(scr_save_track_pictures(game(), TRACKS_FOLDER, "My Track", banpic, minimap));

    const auto preview = image_ops::load_png(dir() / "tracks" / "My Track.png");
    const auto map = image_ops::load_png(dir() / "tracks" / "My Track_map.png");
    ASSERT_TRUE(preview && map);
    EXPECT_EQ(preview->width, 480);
    EXPECT_EQ(preview->height, 320);
    EXPECT_EQ(map->width, 250);
    EXPECT_EQ(map->height, 150);

    scr_load_track_pictures(game(), TRACKS_FOLDER, "My Track");
    const SpriteInfo* bild = info(g().ban_bild);
    const SpriteInfo* mini = info(g().ban_map);
    ASSERT_TRUE(bild && mini);
    EXPECT_TRUE(bild->dynamic);
    EXPECT_TRUE(mini->dynamic);
    EXPECT_EQ(bild->width, 480);
    EXPECT_EQ(bild->height, 320);
    EXPECT_EQ(bild->xorig, 240);
    EXPECT_EQ(bild->yorig, 160);
    EXPECT_EQ(mini->width, 250);
    EXPECT_EQ(mini->height, 150);
    EXPECT_DOUBLE_EQ(mini->xorig, 124.8);
    EXPECT_DOUBLE_EQ(mini->yorig, 75.2);
}

// A write that fails leaves the pictures that were there whole, and leaves no scratch file; a
// name that is not a plain file name writes nothing.
TEST_F(PicturesTest, AFailedWriteKeepsThePreviousPictures) {
    SpriteHolder banpic, minimap;
    scr_create_bild(game(), 800, 480, banpic);
    scr_create_minimap(game(), 250, 150, 0.8, 0.8, minimap);
    ASSERT_TRUE(scr_save_track_pictures(game(), TRACKS_FOLDER, "oval", banpic, minimap));
    const auto before = storage().load("tracks\\oval.png");
    ASSERT_TRUE(before);

    EXPECT_FALSE(scr_save_track_pictures(game(), TRACKS_FOLDER, "oval", NO_SPRITE, minimap));
    EXPECT_EQ(storage().load("tracks\\oval.png"), before);
    EXPECT_TRUE(storage().exists("tracks\\oval_map.png"));

    for (const char* bad : {"", "..", "a\\b", "../oval", "x/y"})
        EXPECT_FALSE(scr_save_track_pictures(game(), TRACKS_FOLDER, bad, banpic, minimap)) << bad;
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir() / "tracks"))
        files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"oval.png", "oval_map.png"}));
}

// The loaders: a picture file that is there and decodes is shown (the preview as stored, the
// minimap with its background colour removed); a missing or damaged one gives way to the
// placeholder. Shipped tracks are found under their display and their stored name.
TEST_F(PicturesTest, LoadersFallBackToThePlaceholders) {
    put_picture("included", "soft_bends.png", 480, 320);
    put_picture("included", "soft_bends_map.png", 250, 150);
    put_picture("tracks", "only preview.png", 480, 320);
    put_picture("tracks", "only map_map.png", 250, 150);
    put("tracks", "broken.png", "\x89PNG\r\n\x1a\n not really");
    put("tracks", "broken_map.png", "");
    put_picture("tracks", "Soft bends_map.png", 250, 150);

    struct Case {
        const char* folder;
        const char* name;
        bool preview, minimap;  // loaded from its file (else the placeholder)
    } cases[] = {
        {"included\\", "Soft bends", true, true},    {"included\\", "soft_bends", true, true},
        {"included\\", "Soft Bends", true, true},    {"tracks\\", "soft_bends", false, false},
        {"tracks\\", "Soft bends", false, true},     {"tracks\\", "only preview", true, false},
        {"tracks\\", "only map", false, true},       {"tracks\\", "broken", false, false},
        {"tracks\\", "no such track", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + c.name);
        scr_load_track_pictures(game(), c.folder, c.name);
        if (c.preview) {
            const Image* px = renderer().sprite_pixels(g().ban_bild);
            ASSERT_NE(px, nullptr);
            EXPECT_EQ(alpha_at(*px, 0, 0), 255);  // as stored
            EXPECT_EQ(info(g().ban_bild)->xorig, 240);
        } else {
            EXPECT_EQ(g().ban_bild.get(), catalogue(NO_PICTURE_SPRITE));
        }
        if (c.minimap) {
            const Image* px = renderer().sprite_pixels(g().ban_map);
            ASSERT_NE(px, nullptr);
            EXPECT_EQ(alpha_at(*px, 0, 0), 0);     // the background colour is gone
            EXPECT_GT(alpha_at(*px, 125, 75), 0);  // the piece in the middle stays
            EXPECT_DOUBLE_EQ(info(g().ban_map)->xorig, 124.8);
        } else {
            EXPECT_EQ(g().ban_map.get(), catalogue(NO_MINIMAP_SPRITE));
        }
    }

    // The loading screen's own rule loads the minimap only.
    scr_load_track_pictures(game(), "tracks\\", "only preview");
    const SpriteId preview = g().ban_bild;
    scr_load_track_minimap_into(game(), "included\\", "Soft bends");
    EXPECT_EQ(g().ban_bild.get(), preview);
    EXPECT_NE(renderer().sprite_pixels(g().ban_map), nullptr);
}

// A network game's pictures: the name carries the downloaded copy's suffix, and while this
// device's own row lacks the track its missing minimap shows TRACK_MISSING_SPRITE.
TEST_F(PicturesTest, NetworkTrackPicturesUseTheSuffixAndShowTheMissingTrack) {
    g().MyarrayPos = 2;
    g().track_ver = "_v1";
    g().Car[2].havetrack = 0;
    scr_load_trackimages(game(), TRACKS_FOLDER, "host track");
    EXPECT_EQ(g().ban_map.get(), catalogue(TRACK_MISSING_SPRITE));
    EXPECT_EQ(g().ban_bild.get(), catalogue(NO_PICTURE_SPRITE));

    g().Car[2].havetrack = 1;
    scr_load_trackimages(game(), TRACKS_FOLDER, "host track");
    EXPECT_EQ(g().ban_map.get(), catalogue(NO_MINIMAP_SPRITE));

    // Once the files are saved, their pictures replace the placeholders.
    g().Car[2].havetrack = 0;
    put_picture("tracks", "host track_v1.png", 480, 320);
    put_picture("tracks", "host track_v1_map.png", 250, 150);
    scr_load_trackimages(game(), TRACKS_FOLDER, "host track");
    EXPECT_NE(renderer().sprite_pixels(g().ban_bild), nullptr);
    EXPECT_NE(renderer().sprite_pixels(g().ban_map), nullptr);
}

}  // namespace
}  // namespace sr::test::trackfile
