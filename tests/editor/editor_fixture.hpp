#pragma once
// A headless game with the track editor open: reached as the editor's track list reaches it (the
// loading screen without the race flag), or, for the tests of building, a controller whose start
// grid is handed over as the start arrow hands it. Helpers tap the panel in screen space.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "editor/Track_maker.hpp"
#include "editor/Viewer.hpp"
#include "editor/obj_nextp.hpp"
#include "editor/tool_panel.hpp"
#include "game/message_box.hpp"
#include "game/rooms.hpp"
#include "support/headless_game.hpp"
#include "top/game.hpp"
#include "track/obj_bitar.hpp"
#include "trackfile/Loadscreen.hpp"
#include "trackfile/track_file.hpp"

namespace sr::test {

// The middle of the room, where a new track's view stands (the loading screen centres it).
inline constexpr double ROOM_MID_X = PLAY_ROOM_WIDTH / 2, ROOM_MID_Y = PLAY_ROOM_HEIGHT / 2;
// A start point well inside the start area.
inline constexpr double START_X = 1536, START_Y = 1024;

class EditorTest : public ::testing::Test {
  public:
    explicit EditorTest(const HeadlessGameOptions& o = {}) : hg(o) {}

    Game& game() { return hg.game(); }
    Globals& g() { return hg.g(); }
    World& world() { return hg.world(); }
    Track_maker& tm() {
        Track_maker* t = world().first<Track_maker>();
        EXPECT_NE(t, nullptr) << "no editor";
        return *t;
    }
    bool has_editor() { return world().first<Track_maker>() != nullptr; }

    // "New" ("") or "Load" (a name in `tracks`) of the editor's track list: the loading screen
    // without the race flag and the play room (one step run).
    void open_editor(const std::string& name = "") {
        hg.start();
        g().activepath = std::string(TRACKS_FOLDER);
        Loadscreen& ls = world().create<Loadscreen>(0, 0);
        ls.race = 0;
        ls.vald = name;
        world().goto_room(ROOM_PLAY);
        hg.run(1);
    }

    // A new track as the set-up leaves it: the controller made by Done, the start point and
    // heading handed over by the arrow; then the start grid is laid (next step) and its pieces set
    // up and judged (two steps more).
    void start_track(int lanes, double x = START_X, double y = START_Y, double dir = 0) {
        ASSERT_TRUE(hg.start_in_play_room());
        g().nr_of_lanes = lanes;
        g().dir = dir;
        world().create<Track_maker>(0, 0).begin_start_grid(x, y);
        hg.run(4);
    }

    // ---- commands and taps ----
    // A command written by the panel, carried out in the next step.
    void command(int code) {
        tm().issue(code);
        hg.run(1);
    }
    // Lays a piece and waits for its probe's verdict and the closure check.
    void lay(int code, const std::string& side = "r") {
        g().lr = side;
        command(code);
        hg.run(3);
    }
    // Lays pieces on the current lane as a track file's reader makes them (no probes), through
    // the controller's commands: words such as "rak4", "turn3:l", "4*turn2" ("obj_" added).
    void prelay(const std::string& words) {
        g().Loading = 1;
        std::istringstream in(words);
        for (std::string w; in >> w;) {
            int times = 1;
            if (const auto star = w.find('*'); star != std::string::npos) {
                times = std::stoi(w.substr(0, star));
                w = w.substr(star + 1);
            }
            std::string side = "r";
            if (const auto colon = w.find(':'); colon != std::string::npos) {
                side = w.substr(colon + 1);
                w = w.substr(0, colon);
            }
            const PieceRecordKind* kind = piece_record_kind("obj_" + w);
            if (!kind) {
                ADD_FAILURE() << w;
                continue;
            }
            g().lr = side;
            for (int i = 0; i < times; ++i) command(kind->code);
        }
        g().Loading = 0;
        hg.run(2);
        close_message();
    }
    // A piece of the room that belongs to no lane, as a leftover would lie.
    obj_bitar& stray(std::string_view kind, double x, double y, double angle = 0) {
        g().Loading = 1;
        auto* p = dynamic_cast<obj_bitar*>(world().create_by_name(kind, x, y));
        g().Loading = 0;
        EXPECT_NE(p, nullptr);
        p->image_angle = p->grad = p->t_dir = angle;
        return *p;
    }

    void tap(double sx, double sy) { hg.tap(sx, sy); }
    void tap_rect(const PanelRect& r) { tap((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2); }
    void tap_control(PanelControl c) {
        for (const PanelButton& b : PANEL_BUTTON_MAP)
            if (b.control == c) return tap_rect(b.rect);
        ADD_FAILURE() << "no such control";
    }
    void tap_slot(int slot, bool upper = false) { tap_rect(palette_slot(slot, upper)); }
    // A world point tapped through the view.
    void tap_world(double wx, double wy) {
        const View& v = game().view();
        tap((wx - v.x) * 800 / v.w, (wy - v.y) * 480 / v.h);
    }
    // Closes the message box with its "Ok".
    void close_message() {
        if (g().PAUSE == 1) hg.key(Key::Escape);
    }

    // ---- the track ----
    obj_bitar* piece(int lane, int k) { return world().get<obj_bitar>(g().bi_at(lane, k)); }
    int count(int lane) { return tm().nr[static_cast<std::size_t>(lane)]; }
    obj_nextp* cursor() { return world().first<obj_nextp>(); }

    HeadlessGame hg;
};

}  // namespace sr::test
