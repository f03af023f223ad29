#include "editor/Track_maker.hpp"

#include <nlohmann/json.hpp>

#include "editor/Viewer.hpp"
#include "editor/editor_game.hpp"
#include "editor/obj_nextp.hpp"
#include "editor/placement.hpp"
#include "editor/scenery_tools.hpp"
#include "editor/tool_panel.hpp"
#include "engine/real.hpp"
#include "game/message_box.hpp"
#include "game/rooms.hpp"
#include "track/headings.hpp"
#include "track/obj_bitar.hpp"
#include "trackfile/minimap.hpp"
#include "trackfile/track_file.hpp"

namespace sr {
namespace {

// The controller draws its build-area lines and the selection frame over the track.
constexpr double TRACK_MAKER_DEPTH = -100;

void destroy_every(World& world, std::string_view kind) {
    while (Instance* i = world.first_named(kind)) world.destroy(*i);
}

}  // namespace

// ===================================== creation =====================================

void Track_maker::on_create() {
    depth = TRACK_MAKER_DEPTH;
    reset_editor_state();
    const RoomDef& room = world().room();
    map_w = room.width / MINIMAP_DIVISOR;
    map_h = room.height / MINIMAP_DIVISOR;
    xs = MINIMAP_PIECE_DIVISOR / room.width * map_w;
    ys = MINIMAP_PIECE_DIVISOR / room.height * map_h;
    banpic_spr.bind(rt().renderer(), rt().assets());
    minimap_spr.bind(rt().renderer(), rt().assets());
    if (Instance* v = world().create_by_name(VIEWER_KIND, 0, 0)) viewer_ = v->id();
}

void Track_maker::reset_editor_state() {
    auto& g = this->g();
    g.Editor = 1;
    g.clear_track_model();
    g.lane = 0;
    g.this_x = g.this_y = 0;
    g.next_piece = NEXT_PIECE_NONE;
    g.next_piece_target = NO_HANDLE;
    g.lr = "r";
    g.rail = 0;
    g.kerbs = KERBS_NONE;
    g.natur_nr = 0;
    g.rotate = 0;
    g.build_grid = 1;
    g.build_over = 0;
    g.Loading = 0;
    g.loaded_map.clear();
    g.bil_sort = BILSORT_RALLY;
    TM_Start = 0;
    nr.fill(0);
    temp_x = temp_y = 0;
    gridx = fmod_floor(g.this_x, TRACK_UNIT);
    gridy = fmod_floor(g.this_y, TRACK_UNIT);
    Mode = temp_Mode = EDIT_MODE_TRACK;
    course_done = 0;
    Tmenu = 1;
    natur = NATUR_NONE;
    marked = NO_HANDLE;
    helping = help_page = 0;
    queued_.clear();
}

void Track_maker::on_destroy() {
    banpic_spr.release();
    minimap_spr.release();
}

// ===================================== the start grid =====================================

void Track_maker::begin_start_grid(double x, double y) {
    firstx = x;
    firsty = y;
    TM_Start = 1;
    set_timer(TM_TIMER_START_GRID, 1);
}

void Track_maker::lay_start_grid_now() {
    auto& g = this->g();
    nr[0] = 0;
    const OpenEnd lane0 = lay_start_grid(game(), firstx, firsty, g.dir, g.lr, g.nr_of_lanes);
    for (int n = 0; n < g.nr_of_lanes && n < MAX_LANES; ++n) nr[static_cast<std::size_t>(n)] = 1;
    g.this_x = lane0.x;
    g.this_y = lane0.y;
    g.dir = lane0.dir;
    g.lane = 0;
    temp_x = temp_y = 0;
    move_cursor();
    follow_cursor();
    gridx = fmod_floor(g.this_x, TRACK_UNIT);
    gridy = fmod_floor(g.this_y, TRACK_UNIT);
}

void Track_maker::on_timer(int n) {
    if (n == TM_TIMER_START_GRID) {
        lay_start_grid_now();
    } else if (n == TM_TIMER_CLOSURE) {
        closure_check();
    } else if (n == TM_TIMER_SCREENSHOT) {
        take_track_picture();
    }
}

// ===================================== the cursor =====================================

void Track_maker::move_cursor() {
    const auto& g = this->g();
    auto* cursor = world().first<obj_nextp>();
    if (!cursor) {
        cursor = &world().create<obj_nextp>(g.this_x, g.this_y);
        cursor->show(Mode == EDIT_MODE_TRACK);
    }
    cursor->x = g.this_x;
    cursor->y = g.this_y;
    cursor->heading = g.dir;
    cursor->image_angle = g.dir;
}

void Track_maker::show_cursor(bool shown) {
    if (auto* cursor = world().first<obj_nextp>()) cursor->show(shown);
}

void Track_maker::follow_cursor() {
    if (const auto* cursor = world().first<obj_nextp>()) rt().view().follow = cursor->id();
}

void Track_maker::enter_mode(int mode) {
    Mode = mode;
    if (mode == EDIT_MODE_TRACK) {
        show_cursor(true);
        follow_cursor();
    } else {
        show_cursor(false);
    }
}

// ===================================== lanes =====================================

obj_bitar* Track_maker::lane_piece(int lane, int k) const {
    return world().get<obj_bitar>(g().bi_at(lane, k));
}

obj_bitar* Track_maker::newest_piece() const {
    const int lane = g().lane;
    if (lane < 0 || lane >= MAX_LANES) return nullptr;
    return lane_piece(lane, nr[static_cast<std::size_t>(lane)] - 1);
}

void Track_maker::open_end_from_newest() {
    const obj_bitar* q = newest_piece();
    if (!q) return;
    auto& g = this->g();
    const OpenEnd e = open_end_of(*q);
    g.dir = e.dir;
    temp_x = e.temp_x;
    temp_y = e.temp_y;
    g.this_x = e.x;
    g.this_y = e.y;
    move_cursor();
}

void Track_maker::scr_switchlane() {
    open_end_from_newest();
}

// ===================================== commands =====================================

void Track_maker::issue(int command) {
    auto& g = this->g();
    if (command == NEXT_PIECE_NONE) return;
    if (g.next_piece == NEXT_PIECE_NONE) {
        g.next_piece = command;
        g.next_piece_target = NO_HANDLE;
    } else {
        queued_.push_back(command);
    }
}

void Track_maker::on_step() {
    auto& g = this->g();
    // The box first (a probe's removal, or a command written in this step), then what waits
    // behind it. At most one piece is laid in a step, so the verdicts of two pieces never fall
    // into one step and never write over each other in the box.
    bool laid = false;
    if (g.next_piece != NEXT_PIECE_NONE) {
        const int command = g.next_piece;
        const Handle target = g.next_piece_target;
        g.next_piece = NEXT_PIECE_NONE;
        g.next_piece_target = NO_HANDLE;
        laid = command != NEXT_PIECE_REMOVE;
        run_command(command, target);
    }
    while (!queued_.empty()) {
        const int command = queued_.front();
        if (command != NEXT_PIECE_REMOVE && laid) break;
        queued_.pop_front();
        laid = laid || command != NEXT_PIECE_REMOVE;
        run_command(command, NO_HANDLE);
    }

    // The drag and fling of the view where it is free to move; the Viewer, made after this
    // controller, applies the zoom asked for in this step in its own update.
    if (helping == 0 && (Mode == EDIT_MODE_OBJECTS || TM_Start == 0))
        if (Viewer* v = viewer()) v->pan_step();
    if (Mode == EDIT_MODE_OBJECTS) scenery_held_right(*this);
    poll_quit();
}

void Track_maker::run_command(int command, Handle target) {
    if (command == NEXT_PIECE_REMOVE) {
        if (target != NO_HANDLE)
            remove_rejected(target);
        else
            remove_newest();
    } else {
        place_piece(command);
    }
}

void Track_maker::place_piece(int code) {
    auto& g = this->g();
    const int lane = g.lane;
    if (lane < 0 || lane >= MAX_LANES || lane >= g.nr_of_lanes) return;
    const int k = nr[static_cast<std::size_t>(lane)];
    // No start piece yet, or a lane as long as a track file may hold: nothing is laid.
    if (k < 1 || k >= MAX_LANE_PIECES) return;
    double xrest = g.xrest, yrest = g.yrest;
    if (code == PIECE_RAKN) {
        // The filler's length is worked out at the open end it is laid at.
        const FillerRest f = filler_for_open_end();
        if (!f.place) return;
        xrest = g.xrest = f.xrest;
        yrest = g.yrest = f.yrest;
    }
    const OpenEnd from{g.this_x, g.this_y, g.dir, temp_x, temp_y};
    const LaidPiece laid = lay_piece(game(), lane, k, code, g.lr, from, xrest, yrest);
    if (!laid.piece) return;
    g.dir = laid.end.dir;
    g.this_x = laid.end.x;
    g.this_y = laid.end.y;
    temp_x = laid.end.temp_x;
    temp_y = laid.end.temp_y;
    move_cursor();
    nr[static_cast<std::size_t>(lane)] = k + 1;
    g.lane_bitar[static_cast<std::size_t>(lane)] = k + 1;
    start_closure_check();
}

FillerRest Track_maker::filler_for_open_end() const {
    const auto& g = this->g();
    const obj_bitar* start = lane_piece(0, 0);
    return filler_rest(g.dir, g.this_x, g.this_y, gridx, gridy, start ? start->image_angle : 0);
}

void Track_maker::remove_newest() {
    auto& g = this->g();
    const int lane = g.lane;
    if (lane < 0 || lane >= MAX_LANES) return;
    auto& count = nr[static_cast<std::size_t>(lane)];
    // A lane without a piece (no start grid yet) has nothing to take back or to give its end.
    if (count < 1) return;
    const PieceRemoval r = piece_removal(count);
    if (r.destroy) {
        world().destroy(g.bi_at(lane, count - 1));
        g.bi_set(lane, count - 1, NO_HANDLE);
    }
    count = r.count;
    open_end_from_newest();
    g.lane_bitar[static_cast<std::size_t>(lane)] = count;
    start_closure_check();
}

void Track_maker::remove_rejected(Handle target) {
    auto& g = this->g();
    // The probed piece, in whichever lane it was laid; with it go the pieces laid after it in
    // that lane, which stand on its end.
    for (int lane = 0; lane < MAX_LANES; ++lane) {
        auto& count = nr[static_cast<std::size_t>(lane)];
        for (int k = 1; k < count; ++k) {
            if (g.bi_at(lane, k) != target) continue;
            for (int i = count - 1; i >= k; --i) {
                world().destroy(g.bi_at(lane, i));
                g.bi_set(lane, i, NO_HANDLE);
            }
            count = k;
            g.lane_bitar[static_cast<std::size_t>(lane)] = k;
            if (lane == g.lane) open_end_from_newest();
            start_closure_check();
            return;
        }
    }
    // A start piece stays where it is, and a piece already taken back is not there to remove.
}

// ===================================== the back key and leaving
// =====================================

void Track_maker::on_key_pressed(KeyPress& k) {
    auto& g = this->g();
    if (k.key == Key::N) g.lr = "l";
    if (k.key == Key::M) g.lr = "r";
    if (!k.input || !k.input->is_back(k.key) || k.consumed()) return;
    // On a desktop the real Backspace edits a name being typed; Escape is the back key there.
    if (k.key == Key::Backspace && !rt().system().is_phone() && world().first_named(KEYBOARD_KIND))
        return;
    back_key();
}

void Track_maker::back_key() {
    auto& g = this->g();
    destroy_every(world(), CAR_KIND);
    destroy_every(world(), SPEEDBLUR_KIND_NAME);
    if (g.PAUSE == 1) return;
    // An open dialog takes the press itself: it closes and gives the editor back its mode.
    if (Mode == EDIT_MODE_DIALOG) return;
    if (helping == 1) {
        helping = 0;
        return;
    }
    if (Mode == EDIT_MODE_TEST)
        if (Viewer* v = viewer()) v->reset_zoom();
    if (Mode == EDIT_MODE_TRACK || Mode == EDIT_MODE_OBJECTS) {
        show_myquestion(game(), QUIT_EDITOR_TEXT, POPUP_QUIT_EDITOR);
    } else {
        set_track_ground(world(), BACKGROUND_EDITOR + g.ground);
        destroy_every(world(), RACE_CONTROLLER_KIND);
        Mode = temp_Mode;
    }
    if (Mode == EDIT_MODE_TRACK) {
        follow_cursor();
        show_cursor(true);
    }
}

void Track_maker::poll_quit() {
    auto& g = this->g();
    if (g.popup_id != POPUP_QUIT_EDITOR || g.popup_answer != POPUP_YES) return;
    g.antal_racers = EDITOR_EXIT_RACERS;
    g.ReturnRoom = MENU_EDITOR_TRACKS;
    g.Editor = 0;
    g.popup_answer.clear();
    g.popup_id = POPUP_NONE;
    World& w = world();
    w.destroy_all();
    w.goto_room(ROOM_MENU);
}

// ===================================== input =====================================

bool Track_maker::takes_taps() const {
    return TM_Start == 1 && (Mode == EDIT_MODE_TRACK || Mode == EDIT_MODE_OBJECTS) &&
           g().PAUSE == 0;
}

void Track_maker::on_touch_pressed(TouchEvent& e) {
    if (e.touch != 0 || e.consumed() || !takes_taps()) return;
    if (panel_tap(*this, e)) e.consume();
}

void Track_maker::on_wheel(int notches) {
    g().rotate = rotate_by(g().rotate, notches);
}

void Track_maker::on_right_pressed(double wx, double wy) {
    if (Mode != EDIT_MODE_OBJECTS) return;
    delete_scenery_under(*this, wx, wy);
    // A phone reports a double tap as the right button: the same deletion once more.
    if (rt().system().is_phone()) delete_scenery_under(*this, wx, wy);
}

// ===================================== the track reader =====================================

void Track_maker::track_header(double tx, double ty, int done) {
    temp_x = tx;
    temp_y = ty;
    course_done = done;
    TM_Start = 1;
}

void Track_maker::lane_count(int lane, int n) {
    if (lane >= 0 && lane < MAX_LANES) nr[static_cast<std::size_t>(lane)] = n;
}

void Track_maker::place_cursor(double x, double y, double heading) {
    auto& g = this->g();
    // The next piece attaches where the cursor stands.
    g.this_x = x;
    g.this_y = y;
    g.dir = normalize_heading(heading);
    move_cursor();
    show_cursor(Mode == EDIT_MODE_TRACK);
    // The grid phase is the start piece's, so fillers line up with the grid it was laid on.
    if (const obj_bitar* start = lane_piece(0, 0)) {
        gridx = fmod_floor(start->x, TRACK_UNIT);
        gridy = fmod_floor(start->y, TRACK_UNIT);
    }
}

// ===================================== the view =====================================

Viewer* Track_maker::viewer() const {
    return world().get<Viewer>(viewer_);
}

int Track_maker::zoom_level() const {
    const Viewer* v = viewer();
    return v ? v->level() : ZOOM_LEVEL_START;
}

// ===================================== the dump =====================================

void Track_maker::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
    out["zoom_level"] = zoom_level();
    out["queued"] = queued_;
}

}  // namespace sr
