// A track's pictures made by the real renderer: the example track carried into the play room by
// the loading screen, then its preview cut from the frame and its minimap drawn from its pieces,
// written beside the track, read back and shown as the menus show them (the preview at 316 x 210
// with the minimap stretched over it). Screenshots: loadscreen.png, track_preview.png,
// track_minimap.png and track_pictures.png in the build's screenshots folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/rooms.hpp"
#include "platform/assets.hpp"
#include "platform/image_ops.hpp"
#include "platform/sfml/sfml_platform.hpp"
#include "platform/sfml/sfml_renderer.hpp"
#include "top/game.hpp"
#include "track/obj_bitar.hpp"
#include "trackfile/Loadscreen.hpp"
#include "trackfile/minimap.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/track_pictures.hpp"
#include "window/window_game.hpp"
#include "window/window_support.hpp"

namespace sr {
namespace {

namespace fs = std::filesystem;

// Shows the selected track's pictures as the track lists do: the preview stretched to 316 x 210
// and the minimap stretched over it.
class PicturePanel : public Kind<PicturePanel, TopInstance> {
  public:
    static constexpr std::string_view kName = "test_picture_panel";
    static constexpr double X = 60, Y = 60, W = 316, H = 210;
    void on_draw_screen() override {
        draw().sprite_stretched(g().ban_bild, 0, X, Y, W, H);
        draw().sprite_stretched(g().ban_map, 0, X, Y, W, H);
    }
};

class TrackPicturesWindowTest : public test::WindowTest {
  protected:
    void SetUp() override {
        test::WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(open_window());
    }
};

int opaque_pixels(const Image& img) {
    int n = 0;
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] > 128;
    return n;
}

TEST_F(TrackPicturesWindowTest, TheExampleTrackGetsARealPreviewAndMinimap) {
    Game game(*platform_, assets_);
    game.world().kinds().add<PicturePanel>();
    game.start_game();  // copies the example track into tracks
    game.step();
    game.g.activepath = "tracks\\";
    Loadscreen& ls = game.world().create<Loadscreen>(0, 0);
    ls.race = 1;
    ls.vald = "bubble";
    game.world().goto_room(ROOM_PLAY);
    game.step();
    for (int k = 0; k < 12; ++k) game.step();
    ASSERT_GE(game.g.lane_bitar[0], 1);  // the example track stands
    const Image loading = renderer_->frame_image();
    test::save_screenshot(loading, "loadscreen.png");
    // The "Start" bar (x 154 to 646, y 390 to 450) is green.
    const test::Rgba bar = test::pixel(loading, 200, 435);
    EXPECT_GT(bar.g, bar.r + 30);
    EXPECT_GT(bar.g, bar.b + 30);

    // The editor's view of the finished track: the race ground, the track in the middle.
    game.world().destroy(*game.world().first<Loadscreen>());
    double left = std::numeric_limits<double>::max(), right = -left, top = left, bottom = -left;
    for (const obj_bitar& p : game.world().each<obj_bitar>()) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    View& view = game.view();
    view.follow = NO_HANDLE;
    view.x = std::round((left + right) / 2 - 400);
    view.y = std::round((top + bottom) / 2 - 240);
    game.step();

    SpriteHolder banpic, minimap;
    scr_create_bild(game, 800, 480, banpic);
    scr_create_minimap(game, minimap_side(PLAY_ROOM_WIDTH), minimap_side(PLAY_ROOM_HEIGHT),
                       16 / PLAY_ROOM_WIDTH * minimap_side(PLAY_ROOM_WIDTH),
                       16 / PLAY_ROOM_HEIGHT * minimap_side(PLAY_ROOM_HEIGHT), minimap);
    ASSERT_TRUE(scr_save_track_pictures(game, TRACKS_FOLDER, "shot", banpic, minimap));
    const auto preview = image_ops::load_png(dir_.path() / "tracks" / "shot.png");
    const auto map = image_ops::load_png(dir_.path() / "tracks" / "shot_map.png");
    ASSERT_TRUE(preview && map);
    test::save_screenshot(*preview, "track_preview.png");
    test::save_screenshot(*map, "track_minimap.png");

    // The preview: asphalt in the middle of the frame's centre, grass around it.
    ASSERT_EQ(preview->width, 480);
    ASSERT_EQ(preview->height, 320);
    int asphalt = 0, grass = 0;
    for (int y = 0; y < 320; y += 4)
        for (int x = 0; x < 480; x += 4) {
            const test::Rgba c = test::pixel(*preview, x, y);
            asphalt += c.r > 35 && c.r < 90 && std::abs(c.r - c.g) < 12 && std::abs(c.g - c.b) < 14;
            grass += c.g > c.r + 30 && c.g > c.b + 30;
        }
    EXPECT_GT(asphalt, 200);
    EXPECT_GT(grass, 2000);

    // The minimap: the pieces at a twentieth, on transparent ground, inside the track's box.
    ASSERT_EQ(map->width, 250);
    ASSERT_EQ(map->height, 150);
    EXPECT_GT(opaque_pixels(*map), 100);
    EXPECT_EQ(map->at(0, 0)[3], 0);
    const int mx = static_cast<int>((left + right) / 2 / PLAY_ROOM_WIDTH * 250);
    const int my = static_cast<int>((top + bottom) / 2 / PLAY_ROOM_HEIGHT * 150);
    int outside = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 250; ++x)
            if (map->at(x, y)[3] > 0 && (std::abs(x - mx) > 30 || std::abs(y - my) > 20)) ++outside;
    EXPECT_EQ(outside, 0);

    // Read back as the menus read them, and shown as they show them.
    scr_load_track_pictures(game, TRACKS_FOLDER, "shot");
    EXPECT_TRUE(assets_.sprite_info(game.g.ban_bild)->dynamic);
    EXPECT_TRUE(assets_.sprite_info(game.g.ban_map)->dynamic);
    game.world().goto_room(ROOM_MENU);
    game.step();
    game.world().create<PicturePanel>(0, 0);
    game.step();
    const Image shown = renderer_->frame_image();
    test::save_screenshot(shown, "track_pictures.png");
    // Where the minimap holds a piece, the panel shows it light over the preview.
    int best = 0, bx = 0, by = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 250; ++x)
            if (map->at(x, y)[3] > best) best = map->at(x, y)[3], bx = x, by = y;
    const int sx = static_cast<int>(PicturePanel::X + (bx + 0.5) * PicturePanel::W / 250);
    const int sy = static_cast<int>(PicturePanel::Y + (by + 0.5) * PicturePanel::H / 150);
    EXPECT_GT(test::bright_pixels(shown, sx - 1, sy - 1, sx + 1, sy + 1, 170), 0)
        << "at " << sx << ", " << sy;
    game.end();
}

}  // namespace
}  // namespace sr
