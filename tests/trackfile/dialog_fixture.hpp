#pragma once
// A headless game in the play room with a stand-in editor controller and a small track, for the
// tests of the save and load dialogs. The stand-in gives the dialogs what the editor gives them
// (its lines of the track file, its two pictures) and takes what they hand back (the grid phase,
// the end of a dialog, the read of a chosen track through the game's reader). Taps go through
// the screen as a player's would, on the dialogs' buttons and the on-screen keyboard's keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/sprite_holder.hpp"
#include "game/keyboard_layout.hpp"
#include "game/obj_keyboard.hpp"
#include "platform/image_ops.hpp"
#include "support/headless_game.hpp"
#include "top/game.hpp"
#include "trackfile/Loader.hpp"
#include "trackfile/Saver.hpp"
#include "trackfile/dialog_layout.hpp"
#include "trackfile/edited_track.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/track_file_fixture.hpp"
#include "trackfile/track_read_target.hpp"
#include "trackfile/trackfile_instance.hpp"

namespace sr::test::trackfile {

class EditorDouble : public Kind<EditorDouble, TrackfileInstance>,
                     public EditedTrack,
                     public TrackReadTarget {
  public:
    static constexpr std::string_view kName = "Track_maker";

    EditedTrackLines lines;
    SpriteHolder preview, minimap;
    int closed = 0;  // dialogs that ended
    int reads = 0;   // reads asked for
    double gridx = -1, gridy = -1;
    int cursor_calls = 0;
    double cursor_x = 0, cursor_y = 0, cursor_dir = 0;

    void on_create() override {
        preview.bind(game().renderer(), game().assets());
        minimap.bind(game().renderer(), game().assets());
        make_pictures();
    }
    // The track picture and the minimap, as the editor makes them before its save dialog.
    void make_pictures() {
        preview.set(game().renderer().sprite_from_image(
            image_ops::filled(480, 320, rgb(40, 120, 60), 1), 0, 0));
        minimap.set(game().renderer().sprite_from_image(
            image_ops::filled(250, 150, rgb(200, 200, 220), 1), 0, 0));
    }

    EditedTrackLines edited_track_lines() const override { return lines; }
    SpriteId edited_track_preview() const override { return preview; }
    SpriteId edited_track_minimap() const override { return minimap; }
    void edited_track_saved(double x, double y) override {
        gridx = x;
        gridy = y;
    }
    bool edited_track_read(std::string_view name) override {
        ++reads;
        return scr_read_track(game(), TRACKS_FOLDER, name);
    }
    void edited_track_dialog_closed() override { ++closed; }

    void track_header(double tx, double ty, int done) override {
        lines.temp_x = tx;
        lines.temp_y = ty;
        lines.course_done = done;
    }
    void lane_count(int lane, int n) override { lines.nr[static_cast<std::size_t>(lane)] = n; }
    void place_cursor(double x, double y, double dir) override {
        ++cursor_calls;
        cursor_x = x;
        cursor_y = y;
        cursor_dir = dir;
    }
    void dump_fields(nlohmann::json& out) const override {
        out["lines"] = {lines.nr, lines.temp_x, lines.temp_y, lines.course_done};
        out["cursor"] = {cursor_calls, cursor_x, cursor_y, cursor_dir};
    }
};

// The files of a folder of the storage, each with its bytes.
using FolderFiles = std::map<std::string, std::string>;

class DialogTest : public ::testing::Test {
  protected:
    explicit DialogTest(OsType os = OsType::Linux) : hg_(options(os)) {}

    void SetUp() override {
        ASSERT_TRUE(hg_.start_in_play_room());
        editor_ = &hg_.world().create<EditorDouble>(0, 0);
    }

    HeadlessGame& hg() { return hg_; }
    Game& game() { return hg_.game(); }
    Globals& g() { return hg_.g(); }
    World& world() { return hg_.world(); }
    EditorDouble& editor() { return *editor_; }
    std::filesystem::path tracks_dir() { return hg_.storage_dir() / "tracks"; }

    // A one-lane track of five pieces with two scenery objects; the editor's lines follow it.
    void lay_track() {
        LaneLayer lane(game(), 0, 1024, 1024, 0);
        lane.lay(PIECE_RAK2);
        lane.lay(PIECE_TURN3, "l");
        lane.lay(PIECE_RAK1);
        lane.lay(PIECE_GRID2);
        g().nr_of_lanes = 1;
        g().ground = 2;
        g().kerb_colour = 1;
        g().this_x = lane.open_x();
        g().this_y = lane.open_y();
        g().dir = lane.dir();
        place_scenery("obj_tree2", 1, 900, 800, 45, 1);
        place_scenery("obj_reklam3", 2, 1400, 700, 90, 2);
        g().natur_nr = 2;
        editor().lines.nr = g().lane_bitar;
        editor().lines.course_done = 0;
    }
    void place_scenery(const std::string& kind, int nr, double x, double y, double angle,
                       double frame) {
        auto* s = dynamic_cast<obj_natur_parent*>(world().create_by_name(kind, 0, 0));
        ASSERT_NE(s, nullptr) << kind;
        s->nr = nr;
        s->x = x;
        s->y = y;
        s->image_angle = angle;
        s->image_index = frame;
    }

    // ---- the save dialog ----
    Saver* saver() { return world().first<Saver>(); }
    // Opens the save dialog as the editor does and runs until it shows.
    Saver& open_saver() {
        Saver& s = world().create<Saver>(0, 0);
        hg_.run(SAVE_SHOW_DELAY);
        return s;
    }
    bool keyboard_open() { return world().first<obj_keyboard>() != nullptr; }
    // Taps the on-screen keyboard's key of a letter, or ',' '.' ' '; '\n' is Enter, after whose
    // release one more step runs (the dialog takes the name at its next update).
    void tap_key(char c) {
        const double top = 480 - KEYBOARD_DESIGN_H;
        if (c == '\n') {
            hg_.tap(KEY_ENTER_AT.x, top + KEY_ENTER_AT.y);
            return hg_.run(1);
        }
        if (c == ' ') return hg_.tap(KEY_SPACE_AT.x, top + KEY_SPACE_AT.y);
        for (const KeyboardRow& row : KEYBOARD_ROWS) {
            const auto k = row.letters.find(c);
            if (k != std::string_view::npos)
                return hg_.tap(row.start_x + static_cast<double>(k) * KEYBOARD_KEY_STEP,
                               top + row.y);
        }
        ADD_FAILURE() << "no key for " << c;
    }
    void tap_keys(std::string_view text) {
        for (char c : text) tap_key(c);
    }
    void tap(const ScreenRect& r) { hg_.tap(r.centre_x(), r.centre_y()); }
    std::string typed() { return hg_.game().input().text(); }

    // ---- the load dialog ----
    Loader* loader() { return world().first<Loader>(); }
    Loader& open_loader() {
        Loader& l = world().create<Loader>(0, 0);
        hg_.run(1);
        return l;
    }

    // ---- files ----
    void put_track_file(const std::string& file, const std::string& bytes) {
        std::filesystem::create_directories(tracks_dir());
        std::ofstream(tracks_dir() / file, std::ios::binary) << bytes;
    }
    std::string file_bytes(const std::string& file) {
        std::ifstream in(tracks_dir() / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool has_file(const std::string& file) {
        return std::filesystem::is_regular_file(tracks_dir() / file);
    }
    // Everything in `tracks`, temporary files included.
    FolderFiles tracks_files() {
        FolderFiles out;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(tracks_dir(), ec))
            out[e.path().filename().string()] =
                e.is_regular_file() ? file_bytes(e.path().filename().string()) : "<folder>";
        return out;
    }

    std::string state() {
        nlohmann::json j = hg_.dump();
        return j.dump() + "|" + world().ground();
    }

  private:
    static HeadlessGameOptions options(OsType os) {
        HeadlessGameOptions o;
        o.os = os;
        return o;
    }
    HeadlessGame hg_;
    EditorDouble* editor_ = nullptr;
};

}  // namespace sr::test::trackfile
