// The editor's save and load dialogs in the window, drawn by the real renderer over a one-lane
// circuit in a zoomed editor view: the save dialog with a typed name and the on-screen keyboard,
// its overwrite question and "Track Saved", then the load dialog listing the saved track with its
// pictures, and "Track Loaded". Each is saved under screenshots/saveload_<what>.png for people to
// look at and checked to show its panel, texts and pictures.
#include <gtest/gtest.h>

#include <string>

#include "editor/placement.hpp"
#include "engine/sprite_holder.hpp"
#include "game/obj_keyboard.hpp"
#include "game/rooms.hpp"
#include "platform/headless/headless_input.hpp"
#include "platform/sfml/sfml_renderer.hpp"
#include "top/game.hpp"
#include "track/obj_bitar.hpp"
#include "track/obj_natur_parent.hpp"
#include "trackfile/Loader.hpp"
#include "trackfile/Saver.hpp"
#include "trackfile/dialog_layout.hpp"
#include "trackfile/edited_track.hpp"
#include "trackfile/minimap.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/track_pictures.hpp"
#include "trackfile/track_read_target.hpp"
#include "trackfile/trackfile_instance.hpp"
#include "window/window_game.hpp"
#include "window/window_support.hpp"

namespace sr {
namespace {

// Stands in for the editor controller: the pictures it made, the lines it keeps, what the
// dialogs hand back.
class EditorInWindow : public Kind<EditorInWindow, TrackfileInstance>,
                       public EditedTrack,
                       public TrackReadTarget {
  public:
    static constexpr std::string_view kName = "Track_maker";
    EditedTrackLines lines;
    SpriteHolder banpic_spr, minimap_spr;
    double xs = 0, ys = 0, wv = 800, hv = 480;
    int closed = 0;

    EditedTrackLines edited_track_lines() const override { return lines; }
    SpriteId edited_track_preview() const override { return banpic_spr; }
    SpriteId edited_track_minimap() const override { return minimap_spr; }
    void edited_track_saved(double, double) override {}
    bool edited_track_read(std::string_view name) override {
        return scr_read_track(game(), TRACKS_FOLDER, name);
    }
    void edited_track_dialog_closed() override { ++closed; }
    void track_header(double tx, double ty, int done) override {
        lines.temp_x = tx;
        lines.temp_y = ty;
        lines.course_done = done;
    }
    void lane_count(int lane, int n) override { lines.nr[static_cast<std::size_t>(lane)] = n; }
    void place_cursor(double, double, double) override {}
};

// A closed one-lane circuit: eight 45-degree turns to the right with straights between.
constexpr int kCircuit[] = {PIECE_RAK3,  PIECE_RAK3,  PIECE_TURN3, PIECE_RAK1,  PIECE_TURN3,
                            PIECE_RAK2,  PIECE_TURN3, PIECE_RAK1,  PIECE_TURN3, PIECE_RAK5,
                            PIECE_RAK5,  PIECE_TURN3, PIECE_RAK1,  PIECE_TURN3, PIECE_RAK2,
                            PIECE_TURN3, PIECE_RAK1,  PIECE_TURN3};
constexpr const char* kKinds[] = {"",         "obj_rak1", "obj_rak2", "obj_rak3", "obj_rak4",
                                  "obj_rak5", "",         "",         "obj_turn3"};

class SaveLoadWindowTest : public test::WindowTest {
  protected:
    void SetUp() override {
        test::WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(start_game());
        game_->world().goto_room(ROOM_PLAY);
        game_->step();
        ASSERT_EQ(game_->world().room().name, ROOM_PLAY);
    }
    Game& game() { return *game_; }
    void steps(int n) {
        for (int i = 0; i < n; ++i) game_->step();
    }
    void tap(const ScreenRect& r) {
        input_->tap(game_->step_number() + 1, r.centre_x(), r.centre_y());
        steps(2);
    }
    Image shoot(const std::string& what) {
        steps(1);
        Image frame = renderer_->frame_image();
        test::save_screenshot(frame, "saveload_" + what + ".png");
        return frame;
    }

    obj_bitar& make_piece(int code, double x, double y) {
        auto* p = dynamic_cast<obj_bitar*>(
            game().world().create_by_name(code == PIECE_GRID1 ? "obj_grid1" : kKinds[code], x, y));
        EXPECT_NE(p, nullptr) << code;
        return *p;
    }
    void lay_circuit(double x, double y) {
        Globals& g = game().g;
        g.Loading = 1;
        g.nr_of_lanes = 1;
        int k = 0;
        g.bi_set(0, k++, make_piece(PIECE_GRID1, x, y).id());
        double dir = 0;
        for (int code : kCircuit) {
            const PiecePlacement at = piece_placement(code, "r", dir, x, y);
            ASSERT_TRUE(at.placed) << code;
            obj_bitar& p = make_piece(code, at.x, at.y);
            p.image_angle = at.image_angle;
            p.image_xscale = at.image_xscale;
            p.image_yscale = at.image_yscale;
            p.image_index = at.image_index;
            p.way = "r";
            p.grad = dir;
            p.t_dir = at.t_dir;
            p.temp_x = at.temp_x;
            p.temp_y = at.temp_y;
            p.ril = code == PIECE_TURN3 ? 1 : 0;
            p.antal_kerbs = code == PIECE_TURN3 ? 2 : 0;
            g.bi_set(0, k++, p.id());
            x = at.x + at.temp_x;
            y = at.y + at.temp_y;
            dir = at.t_dir;
        }
        g.lane_bitar[0] = k;
        g.this_x = x;
        g.this_y = y;
        g.dir = dir;
        for (const auto& [kind, tx, ty] :
             {std::tuple{"obj_tree1", 1500.0, 900.0}, std::tuple{"obj_tree3", 1700.0, 950.0},
              std::tuple{"obj_tree5", 900.0, 500.0}, std::tuple{"obj_reklam3", 1500.0, 520.0}}) {
            auto* s = dynamic_cast<obj_natur_parent*>(game().world().create_by_name(kind, tx, ty));
            ASSERT_NE(s, nullptr);
            s->x = tx;
            s->y = ty;
            s->nr = ++g.natur_nr;
        }
        g.Loading = 0;
    }

    // Brightness above the threshold in an area, as a share of it.
    static double lit_share(const Image& img, int x0, int y0, int x1, int y1) {
        return static_cast<double>(test::bright_pixels(img, x0, y0, x1, y1, 200)) /
               ((x1 - x0) * (y1 - y0));
    }
    static int coloured(const Image& img, int x0, int y0, int x1, int y1, int r, int g, int b) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const test::Rgba p = test::pixel(img, x, y);
                if (std::abs(p.r - r) < 40 && std::abs(p.g - g) < 40 && std::abs(p.b - b) < 40) ++n;
            }
        return n;
    }
};

TEST_F(SaveLoadWindowTest, SaveDialogWithKeyboardThenLoadDialog) {
    Globals& g = game().g;
    g.ground = 0;
    lay_circuit(1000, 600);
    // The editor's view at zoom: twice the screen, showing the whole circuit.
    View& view = game().view();
    view.follow = 0;
    view.x = 500;
    view.y = 380;
    view.w = 1600;
    view.h = 960;
    set_track_ground(game().world(), BACKGROUND_RACE + g.ground);
    steps(3);

    // What the save button makes before the dialog: the minimap and the track picture.
    auto& editor = game().world().create<EditorInWindow>(0, 0);
    editor.banpic_spr.bind(game().renderer(), game().assets());
    editor.minimap_spr.bind(game().renderer(), game().assets());
    editor.lines.nr = g.lane_bitar;
    editor.lines.course_done = 1;
    const RoomDef& room = game().world().room();
    const int map_w = minimap_side(room.width), map_h = minimap_side(room.height);
    editor.xs = 16.0 / room.width * map_w;
    editor.ys = 16.0 / room.height * map_h;
    scr_create_minimap(editor, map_w, map_h);
    scr_create_bild(editor);
    ASSERT_NE(editor.banpic_spr.get(), NO_SPRITE);
    ASSERT_NE(editor.minimap_spr.get(), NO_SPRITE);

    game().world().create<Saver>(0, 0);
    steps(SAVE_SHOW_DELAY);
    ASSERT_NE(game().world().first<obj_keyboard>(), nullptr);
    input_->type(game_->step_number() + 1, "My Oval");
    steps(1);
    const Image save = shoot("save");
    // The name bar is green with a name in it; the keyboard's light keys fill the lower half;
    // the track picture shows beside the name.
    EXPECT_GT(coloured(save, SAVE_NAME_BAR.left + 100, SAVE_NAME_BAR.top + 4,
                       SAVE_NAME_BAR.right - 4, SAVE_NAME_BAR.bottom - 4, 40, 110, 60),
              200);
    EXPECT_GT(lit_share(save, 0, 250, 800, 470), 0.2);
    EXPECT_GT(lit_share(save, SAVE_TEXT_X, SAVE_TITLE_Y - 8, SAVE_TEXT_X + 70, SAVE_TITLE_Y + 8),
              0.05);

    // Confirmed: written at once (no track of that name yet).
    input_->key_tap(game_->step_number() + 1, Key::Enter);
    steps(3);
    const Image saved = shoot("saved");
    EXPECT_GT(coloured(saved, OK_BUTTON.left + 6, OK_BUTTON.top + 6, OK_BUTTON.right - 6,
                       OK_BUTTON.bottom - 6, 67, 160, 71),
              500);
    ASSERT_TRUE(game().storage().exists("tracks\\My Oval.map"));
    ASSERT_TRUE(game().storage().exists("tracks\\My Oval.png"));
    ASSERT_TRUE(game().storage().exists("tracks\\My Oval_map.png"));
    tap(OK_BUTTON);
    ASSERT_EQ(game().world().first<Saver>(), nullptr);

    // Saving again under the name asks first.
    game().world().create<Saver>(0, 0);
    steps(SAVE_SHOW_DELAY);
    input_->key_tap(game_->step_number() + 1, Key::Enter);
    steps(3);
    const Image question = shoot("overwrite");
    EXPECT_GT(coloured(question, SAVE_YES_BUTTON.left + 6, SAVE_YES_BUTTON.top + 6,
                       SAVE_YES_BUTTON.right - 6, SAVE_YES_BUTTON.bottom - 6, 229, 57, 53),
              300);
    input_->key_tap(game_->step_number() + 1, Key::Escape);
    steps(3);
    ASSERT_EQ(game().world().first<Saver>(), nullptr);

    // The load dialog lists it beside the example track, with its pictures.
    game().world().create<Loader>(0, 0);
    steps(2);
    Loader* loader = game().world().first<Loader>();
    ASSERT_NE(loader, nullptr);
    while (loader->rows[LOAD_SELECTED_ROW] != "My Oval" && g.list < loader->track_count())
        tap(LOAD_DOWN_ARROW);
    ASSERT_EQ(loader->rows[LOAD_SELECTED_ROW], "My Oval");
    const Image list = shoot("load");
    // The preview's grass fills the picture well; the selected row is lit.
    EXPECT_GT(coloured(list, LOAD_PICTURE.left, LOAD_PICTURE.top, LOAD_PICTURE.right,
                       LOAD_PICTURE.bottom, 70, 130, 60),
              2000);
    EXPECT_GT(lit_share(list, LOAD_ROW_X - 60, LOAD_FIRST_ROW_Y + 2 * LOAD_ROW_GAP - 8,
                        LOAD_ROW_X + 60, LOAD_FIRST_ROW_Y + 2 * LOAD_ROW_GAP + 8),
              0.05);

    tap(LOAD_BUTTON);
    ASSERT_EQ(loader->load, LOADER_DONE);
    shoot("loaded");
    // The track came back with its scenery.
    EXPECT_EQ(game().world().count<obj_natur_parent>(), 4u);
    tap(OK_BUTTON);
    EXPECT_EQ(game().world().first<Loader>(), nullptr);
    EXPECT_EQ(editor.closed, 3);
}

}  // namespace
}  // namespace sr
