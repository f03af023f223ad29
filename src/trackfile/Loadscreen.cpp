#include "trackfile/Loadscreen.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/real.hpp"
#include "game/message_box.hpp"
#include "game/rooms.hpp"
#include "trackfile/load_net_target.hpp"
#include "trackfile/track_checks.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/track_pictures.hpp"
#include "trackfile/trackfile_game.hpp"

namespace sr {

namespace {

// Screen-space layout of the loading picture (its top-left corner at the play room's origin).
constexpr double SCREEN_W = 800, SCREEN_H = 480;
constexpr double CONTROLS_X = 100, CONTROLS_Y = 90;
constexpr double BAR_TEXT_X = 400, BAR_TEXT_Y = 420;

constexpr std::string_view HOST_ENDPOINT = "obj_server";
constexpr std::string_view CLIENT_ENDPOINT = "obj_client";

LoadNetTarget* endpoint(World& world, std::string_view kind) {
    return dynamic_cast<LoadNetTarget*>(world.first_named(kind));
}

double opacity(double fade) {
    return std::clamp(fade, 0.0, 1.0);
}

void centre_view(Instance& self) {
    View& v = self.rt().view();
    const RoomDef& room = self.world().room();
    v.follow = NO_HANDLE;
    v.x = (room.width - v.w) / 2;
    v.y = (room.height - v.h) / 2;
}

}  // namespace

void Loadscreen::on_create() {
    persistent = true;
    race = 0;
    fade2 = FADE2_REST;
    l_img = 0;
    // The collidable scenery of the last race goes; the scenery of this track fills it again.
    TrackfileScope& g = this->g();
    g.OBJ_POSX.assign(1, 0);
    g.OBJ_POSY.assign(1, 0);
    g.OBJ_NR = 0;
    spr_back_ = draw().sprite_id("spr_loadscreen_back");
    spr_controls_ = draw().sprite_id("spr_loadscreen_controls");
    spr_bar_ = draw().sprite_id("spr_loadscreen_bar");
}

void Loadscreen::on_room_start() {
    if (world().room().name != ROOM_PLAY) {
        // Back in the menu room after a refused track: tell the player, and that is all.
        if (refused == 1) show_mymessage(game(), LOAD_REFUSED_TEXT);
        world().destroy(*this);
        return;
    }
    TrackfileScope& g = this->g();
    g.nr_of_lanes = 1;
    g.rail_colour = 0;
    g.kerb_colour = 0;
    g.ground = 0;
    g.dir = 0;
    Load_stage = LOAD_STAGE_LOADING;
    fade = 1;
    slutfadeat = 0;
    if (vald.empty()) {
        if (race == 1) {
            // A race needs a track: without a name there is nothing to race.
            slutfadeat = 1;
            refuse();
            return;
        }
        // A new track: straight to the editor's new-track panel, nothing to read or draw.
        centre_view(*this);
        world().create_by_name("obj_lanes", 0, 0);
        world().destroy(*this);
    }
}

void Loadscreen::on_step() {
    l_img += L_IMG_STEP;
    if (real_ge(fade, 0)) fade -= LOAD_FADE_STEP;

    if (real_lt(fade2, FADE2_REST)) {
        fade2 -= LOAD_FADE_STEP;
        if (real_lt(fade2, 0)) {
            if (race == 1) world().create_by_name("Race_controller", 0, 0);
            world().destroy(*this);
            return;
        }
    }

    // The read, once, in the first step in which the fade-in is done (the tenth in the room).
    if (slutfadeat == 0 && real_le(fade, 0)) read_track();

    // The network start: once the count-down is over, the fade-out into the race begins.
    TrackfileScope& g = this->g();
    if (g.Networkplay == 1 && Load_stage == LOAD_STAGE_STARTING) {
        --g.start_steps;
        if (g.start_steps <= 0 && real_eq(fade2, FADE2_REST)) fade2 -= FADE2_START;
    }
}

void Loadscreen::read_track() {
    TrackfileGame& game = this->game();
    TrackfileScope& g = game.g;
    slutfadeat = 1;
    if (race == 0) {
        centre_view(*this);
        // Its creation empties the track model and the editor state; the reader fills them.
        world().create_by_name("Track_maker", 0, 0);
    }
    scr_load_track_minimap_into(game, g.activepath, vald);
    if (race == 1) {
        // A race needs a whole circuit: the file must say so before anything is built.
        const TrackPeek peek = scr_peek_track(game.storage(), g.activepath, vald);
        if (!peek.valid || peek.complete != 1) return refuse();
    }
    if (!scr_read_track(game, g.activepath, vald)) return refuse();
    if (race == 1 && !junctions_paired(game)) {
        // Built, but a car would leave the track at a junction: not raced.
        g.clear_track_model();
        return refuse();
    }
    if (race == 0)
        if (Instance* cursor = world().first_named("obj_nextp")) rt().view().follow = cursor->id();
    set_timer(0, 1);
}

void Loadscreen::refuse() {
    TrackfileScope& g = this->g();
    rt().log().line("Loadscreen: cannot load " + g.activepath + vald);
    if (race == 0) {
        g.Editor = 0;
        g.ReturnRoom = MENU_EDITOR_TRACKS;
    } else if (g.cup_nr != CUPNR_NONE) {
        g.ReturnRoom = MENU_CUPRACE;
    } else if (g.Networkplay == 1) {
        g.ReturnRoom = MENU_LOBBY;
    } else {
        g.ReturnRoom = MENU_SINGLEPLAYER;
    }
    refused = 1;
    world().goto_room(ROOM_MENU);
}

void Loadscreen::on_timer(int n) {
    if (n != 0) return;
    if (race == 0) {
        // The editor shows at once; the loading screen fades away without creating anything.
        fade2 -= FADE2_START;
        return;
    }
    Load_stage = LOAD_STAGE_WAITING;
    if (g().Networkplay == 1) network_loaded();
}

void Loadscreen::network_loaded() {
    TrackfileScope& g = this->g();
    if (g.MyarrayPos < 0 || g.MyarrayPos >= MAX_RACERS) return;
    for (int i = 0; i < MAX_RACERS; ++i)
        if (i != g.MyarrayPos) g.Car[static_cast<std::size_t>(i)].ai = 1;
    CarRow& own = g.Car[static_cast<std::size_t>(g.MyarrayPos)];
    if (g.Networktype != NETWORKTYPE_HOST) {
        // A client reports its own row to the host, then drives that row itself.
        if (LoadNetTarget* client = endpoint(world(), CLIENT_ENDPOINT))
            client->send_loaded(g.MyarrayPos);
        own.ai = 0;
        own.type = SEAT_ME;
        return;
    }
    own.ai = 0;
    own.type = SEAT_ME;
    // The host drives its own car and its computer seats: those are loaded here and now.
    own.loaded = 1;
    bool clients = false;
    for (CarRow& row : g.Car) {
        if (row.type == SEAT_AI) row.loaded = 1;
        clients = clients || row.type == SEAT_CLIENT;
    }
    if (LoadNetTarget* host = endpoint(world(), HOST_ENDPOINT)) host->check_everyone_loaded();
    // With joined devices the host's loaded check waits for their reports; alone, it starts now.
    if (!clients) {
        Load_stage = LOAD_STAGE_STARTING;
        g.global_start_tid = NET_START_WAIT_MIN + NET_START_WAIT_STEP * rt().random().whole(3);
        g.start_steps = 1;
    }
}

void Loadscreen::on_touch_pressed(TouchEvent& e) {
    if (Load_stage != LOAD_STAGE_WAITING || g().Networkplay == 1) return;
    // One tap starts the fade-out; taps while it runs change nothing.
    if (!real_eq(fade2, FADE2_REST)) return;
    if (e.x >= START_BAR_LEFT && e.x <= START_BAR_RIGHT && e.y >= START_BAR_TOP &&
        e.y <= START_BAR_BOTTOM)
        fade2 -= FADE2_START;
}

void Loadscreen::on_draw_screen() {
    if (vald.empty()) return;
    // The picture stands over the view's area at the room's origin: once the view has moved away
    // (the editor, the car camera) it is out of sight.
    const View& v = rt().view();
    const double ox = v.to_screen_x(0), oy = v.to_screen_y(0);
    if (ox <= -SCREEN_W || ox >= SCREEN_W || oy <= -SCREEN_H || oy >= SCREEN_H) return;

    Draw& d = draw();
    const double a = opacity(fade2);
    d.sprite_ext(spr_back_, 0, ox, oy, 1, 1, 0, C_WHITE, a);
    if (race == 1)
        d.sprite_ext(spr_controls_, 0, ox + CONTROLS_X, oy + CONTROLS_Y, 1, 1, 0, C_WHITE, a);
    const bool loading = Load_stage == LOAD_STAGE_LOADING;
    d.sprite_ext(spr_bar_, loading ? 0 : l_img, ox + START_BAR_LEFT, oy + START_BAR_TOP, 1, 1, 0,
                 C_WHITE, a);
    d.set_font("fnt_title");
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    d.color = C_WHITE;
    d.alpha = a;
    const std::string_view label = loading ? "Loading" : g().Networkplay == 1 ? "Waiting" : "Start";
    d.text(ox + BAR_TEXT_X, oy + BAR_TEXT_Y, label);
    d.color = C_BLACK;
    if (!loading) {
        d.alpha = opacity(1 - fade2);
        d.rect(ox, oy, ox + SCREEN_W, oy + SCREEN_H);
    }
    if (real_gt(fade, 0)) {
        d.alpha = opacity(fade);
        d.rect(ox, oy, ox + SCREEN_W, oy + SCREEN_H);
    }
    d.reset_pen();
}

void Loadscreen::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
