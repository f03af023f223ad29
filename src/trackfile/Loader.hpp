#pragma once
// Loader: the editor's load dialog. It lists the track files of the player's folder `tracks`
// (every file ending in ".map", by name), shows five rows around the selected one with the
// selected track's picture and minimap, and on "Load" reads the chosen track into the editor
// (EditedTrack), replacing the track there, then shows "Track Loaded" until "Ok". A file the
// reader refuses leaves the editor's track as it was: the dialog says that it could not be
// loaded and the player can choose again. The back key closes the dialog in any state (a track
// already loaded stays).
#include <array>
#include <string>
#include <vector>

#include "engine/field_list.hpp"
#include "trackfile/dialog_layout.hpp"
#include "trackfile/trackfile_instance.hpp"

namespace sr {

enum LoaderState : int {
    LOADER_LISTING = 0,   // the list is built at the first update
    LOADER_CHOOSING = 1,  // the list with the picture and "Load"
    LOADER_DONE = 2,      // "Track Loaded"
};

class Loader : public Kind<Loader, TrackfileInstance> {
  public:
    static constexpr std::string_view kName = "Loader";

    int load = LOADER_LISTING;
    // The names found (without ".map"), then one empty entry that ends the list.
    std::vector<std::string> tracks;
    // The five rows of the window: the entries at `list` - 2 to `list` + 2 ("" where none).
    std::array<std::string, LOAD_ROWS> rows{};
    int refresh = 0;   // 1: the window and the picture are rebuilt at the end of the update
    std::string vald;  // the name chosen with "Load", read in the update of the same step

    void on_create() override;
    void on_step() override;
    void on_touch_pressed(TouchEvent& e) override;
    void on_key_pressed(KeyPress& k) override;
    void on_draw_screen() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(load, tracks, rows, refresh, vald)

    // The number of tracks listed (the end entry not counted).
    int track_count() const;

  private:
    void build_list();
    void refresh_window();
    void read_chosen();
    void close_dialog();
    void draw_list();
};

}  // namespace sr
