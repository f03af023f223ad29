#pragma once
// Track_maker: the track editor's controller, the one instance that runs in the play room while a
// track is built or changed. Its creation resets the editor state and empties the track model; the
// new-track set-up (obj_lanes ... obj_arrow) then hands it the start point and heading and it lays
// the start grid one step later, or the loading screen reads a track file into it. Each step it
// carries out the command box `next_piece` (placing a piece at the open end of the current lane,
// or taking the newest piece back), and one step after every command it checks whether the
// circuit is closed. It keeps the next-piece cursor obj_nextp at the open end, switches between
// its modes (track, scenery, test drive, dialog), draws its tool panel and answers its taps, the
// scenery tools, the keys N and M, the wheel, the right button and the back key, and leaves for
// the menu when the player says so.
#include <array>
#include <deque>
#include <string>

#include "editor/editor_constants.hpp"
#include "editor/editor_instance.hpp"
#include "editor/placement.hpp"
#include "engine/field_list.hpp"
#include "engine/sprite_holder.hpp"
#include "track/track_constants.hpp"
#include "trackfile/edited_track.hpp"
#include "trackfile/track_read_target.hpp"

namespace sr {

class Viewer;
class obj_bitar;

class Track_maker : public Kind<Track_maker, EditorInstance>,
                    public TrackReadTarget,
                    public EditedTrack {
  public:
    static constexpr std::string_view kName = "Track_maker";

    // ---- set-up ----
    int TM_Start = 0;               // 1 once the start grid stands or a track was read
    double firstx = 0, firsty = 0;  // the chosen start point

    // ---- the lanes ----
    std::array<int, MAX_LANES> nr{};  // pieces per lane (the next free index of its row of bi)
    double temp_x = 0, temp_y = 0;    // newest piece of the current lane to its open end
    double gridx = 0, gridy = 0;      // grid phase: lane 0's start piece modulo TRACK_UNIT
    int course_done = 0;              // 1: the circuit is closed and every junction paired

    // ---- modes and panel ----
    int Mode = EDIT_MODE_TRACK;
    int temp_Mode = EDIT_MODE_TRACK;  // the mode to return to after a test drive or a dialog
    int Tmenu = 1;                    // palette tab, 1 to 3
    int natur = NATUR_NONE;           // scenery tool
    Handle marked = NO_HANDLE;        // selected scenery object
    int helping = 0, help_page = 0;   // help overlay shown, and its page 0 to 6

    // ---- minimap and pictures ----
    double map_w = 0, map_h = 0;  // minimap size: the room over MINIMAP_DIVISOR
    double xs = 0, ys = 0;        // piece scale on the minimap
    double wv = EDITOR_SCREEN_W, hv = EDITOR_SCREEN_H;  // screen-space size
    SpriteHolder banpic_spr, minimap_spr;

    // ---- commands ----
    // Writes a command of the tool panel: into the box `next_piece` when it is free, else after
    // what the box holds (a probe's removal written in the timers of this step stays first).
    void issue(int command);
    // Commands waiting behind the box, oldest first.
    const std::deque<int>& queued() const { return queued_; }

    // ---- what the panel and the set-up call ----
    // The start arrow's hand-over: start point and heading chosen, start grid one step later.
    void begin_start_grid(double x, double y);
    // Lane switch: the open end, offset, cursor and heading of the selected lane's newest piece.
    void scr_switchlane();
    // The mode switches of the panel and the back key.
    void enter_mode(int mode);
    void show_cursor(bool shown);
    void follow_cursor();
    // Opens the load dialog, the save dialog or the test drive (the panel's buttons).
    void open_load_dialog();
    void open_save_dialog();
    void start_test_drive();

    // ---- the view ----
    // The Viewer it made (nullptr when the Viewer kind is not in the game) and its zoom level,
    // 0 to 3 (1 without a Viewer).
    Viewer* viewer() const;
    int zoom_level() const;

    // ---- questions ----
    // The piece of `lane` at index k (nullptr when there is none).
    obj_bitar* lane_piece(int lane, int k) const;
    // The newest piece of the current lane.
    obj_bitar* newest_piece() const;
    // Taps on the panel and the world count (the panel is up and the message box closed).
    bool takes_taps() const;
    // The filler that brings the current open end onto the grid.
    FillerRest filler_for_open_end() const;

    // ---- events ----
    void on_create() override;
    void on_destroy() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_touch_pressed(TouchEvent& e) override;
    void on_key_pressed(KeyPress& k) override;
    void on_wheel(int notches) override;
    void on_right_pressed(double wx, double wy) override;
    void on_draw() override;
    void on_draw_screen() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(TM_Start, firstx, firsty, nr, temp_x, temp_y, gridx, gridy, course_done, Mode,
              temp_Mode, Tmenu, natur, marked, helping, help_page, map_w, map_h, xs, ys, wv, hv,
              banpic_spr, minimap_spr)

    // ---- the track reader's hand-over (TrackReadTarget) ----
    void track_header(double temp_x, double temp_y, int course_done) override;
    void lane_count(int lane, int n) override;
    void place_cursor(double x, double y, double dir) override;

    // ---- what the save and load dialogs ask of the editor (EditedTrack) ----
    EditedTrackLines edited_track_lines() const override;
    SpriteId edited_track_preview() const override { return banpic_spr; }
    SpriteId edited_track_minimap() const override { return minimap_spr; }
    void edited_track_saved(double grid_x, double grid_y) override;
    bool edited_track_read(std::string_view name) override;
    void edited_track_dialog_closed() override;

  private:
    void reset_editor_state();
    void lay_start_grid_now();
    // One command of the box or the queue; `target` names the piece a probe rejected.
    void run_command(int command, Handle target);
    void place_piece(int code);
    void remove_newest();
    void remove_rejected(Handle target);
    // The open end of `lane` given back by its newest piece (the current lane: cursor too).
    void open_end_from_newest();
    void start_closure_check();
    void closure_check();
    void take_track_picture();
    void back_key();
    void poll_quit();
    void move_cursor();

    std::deque<int> queued_;
    Handle viewer_ = NO_HANDLE;
};

}  // namespace sr
