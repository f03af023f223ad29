#pragma once
// Loadscreen: carries the chosen track from the menu room into the play room and builds it there.
// The menu creates it, sets `race` and `vald` and changes room; it survives the change, fades in
// from black, reads the track file of `activepath` + `vald` in its tenth step in the play room and
// then, for a race, shows "Start" ("Waiting" in network play) and fades out into the race
// controller; for the editor it leaves the editor controller it created before the read and fades
// away; for a new track (`vald` "") it opens the new-track panel at once.
//
// In network play the start comes from the LAN endpoints: they set `Load_stage` to
// LOAD_STAGE_STARTING together with the globals `start_steps` and `global_start_tid`; the screen
// counts `start_steps` down and then fades into the race. A host without clients starts itself.
// When the track stands it asks this device's endpoint (LoadNetTarget) for the loaded report of a
// client or the loaded check of the host.
//
// A track it cannot race or edit (the reader refuses the file; for a race also a track that is
// not complete or whose junctions have no partner) starts nothing: the loading screen goes back
// to the menu room, where it shows LOAD_REFUSED_TEXT and removes itself.
#include <string>
#include <string_view>

#include "engine/field_list.hpp"
#include "trackfile/trackfile_instance.hpp"

namespace sr {

enum LoadStage : int {
    LOAD_STAGE_LOADING = 1,
    LOAD_STAGE_WAITING = 2,
    LOAD_STAGE_STARTING = 3,
};

// The fade-out's value at rest; the Start tap and the network start lower it by FADE2_START.
inline constexpr double FADE2_REST = 1.2;
inline constexpr double FADE2_START = 0.2;
inline constexpr double LOAD_FADE_STEP = 0.1;
inline constexpr double L_IMG_STEP = 0.5;

// The start wait of a host that races without clients: 150, 180, 210 or 240 steps.
inline constexpr double NET_START_WAIT_MIN = 150, NET_START_WAIT_STEP = 30;

// The "Start" bar, which is also the area of the Start tap (screen space, bounds included).
inline constexpr double START_BAR_LEFT = 154, START_BAR_TOP = 390;
inline constexpr double START_BAR_RIGHT = 646, START_BAR_BOTTOM = 450;

// What the player is told when the chosen track cannot be loaded.
inline constexpr std::string_view LOAD_REFUSED_TEXT = "This track could not be loaded";

class Loadscreen : public Kind<Loadscreen, TrackfileInstance> {
  public:
    static constexpr std::string_view kName = "Loadscreen";

    int race = 0;      // 1: load for a race; 0: into the editor
    std::string vald;  // the track's name without ending; "" for a new track in the editor
    int Load_stage = LOAD_STAGE_LOADING;
    double fade = 1;            // fade-in from black
    double fade2 = FADE2_REST;  // fade-out to black
    double l_img = 0;           // frame of the animated bar
    int slutfadeat = 0;         // 1 once the track has been read
    // Set when the track was refused: the screen is on its way back to the menu room.
    int refused = 0;

    void on_create() override;
    void on_room_start() override;
    void on_timer(int n) override;
    void on_touch_pressed(TouchEvent& e) override;
    void on_step() override;
    void on_draw_screen() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(race, vald, Load_stage, fade, fade2, l_img, slutfadeat, refused)

  private:
    void read_track();
    // Sends the player back to the menu screen the load came from.
    void refuse();
    // The network part of reaching LOAD_STAGE_WAITING: which rows this device drives, and the
    // start of a host without clients.
    void network_loaded();

    SpriteId spr_back_ = NO_SPRITE;
    SpriteId spr_controls_ = NO_SPRITE;
    SpriteId spr_bar_ = NO_SPRITE;
};

}  // namespace sr
