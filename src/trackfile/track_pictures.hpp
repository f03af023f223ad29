#pragma once
// The two pictures beside every track file: the preview `<name>.png` (480 x 320, the middle of the
// screen as the editor shows the track with its race ground) and the minimap `<name>_map.png`.
// Loading them into the pictures of the selected track (`ban_bild`, `ban_map`) never fails: a file
// that is missing or cannot be read as a picture gives way to its placeholder. Paths follow the
// shipped-name rule of track_file_path.
#include <string_view>

#include "engine/instance.hpp"
#include "engine/sprite_holder.hpp"

namespace sr {

class TrackfileGame;

inline constexpr int TRACK_PREVIEW_WIDTH = 480, TRACK_PREVIEW_HEIGHT = 320;
inline constexpr double TRACK_PREVIEW_XORIG = 240, TRACK_PREVIEW_YORIG = 160;
// The minimap of a network track whose files have not yet arrived on this device.
inline constexpr std::string_view TRACK_MISSING_SPRITE = "TRACK_MISSING_SPRITE";

// The preview of folder + name as a new picture (origin at its centre, pixels as stored); the
// catalogue's NO_PICTURE_SPRITE when the file is missing or is not a picture.
SpriteId scr_load_track_preview(TrackfileGame& game, std::string_view folder,
                                std::string_view name);
// The minimap of folder + name as a new picture (background removed, edges smoothed, origin
// (124.8, 75.2)); NO_SPRITE when the file is missing or is not a picture.
SpriteId scr_load_track_minimap(TrackfileGame& game, std::string_view folder,
                                std::string_view name);

// The loading rule of the menus, the load dialog and game start: `ban_bild` and `ban_map` from
// folder + name, with NO_PICTURE_SPRITE and NO_MINIMAP_SPRITE for what is missing.
void scr_load_track_pictures(TrackfileGame& game, std::string_view folder, std::string_view name);
// Only `ban_map`, with NO_MINIMAP_SPRITE when it is missing (the loading screen).
void scr_load_track_minimap_into(TrackfileGame& game, std::string_view folder,
                                 std::string_view name);
// The pictures of a network game's track: the name is `file` followed by `track_ver`; a missing
// minimap shows TRACK_MISSING_SPRITE while this device's own row lacks the track
// (CAR_COL_HAVETRACK of row MyarrayPos is 0), else NO_MINIMAP_SPRITE.
void scr_load_trackimages(TrackfileGame& game, std::string_view path, std::string_view file);

// Cuts the 480 x 320 rectangle at (wv / 2 - 240, hv / 2 - 160) out of the world as drawn in the
// last frame into `out` (origin (0, 0), pixels unaltered).
void scr_create_bild(TrackfileGame& game, double wv, double hv, SpriteHolder& out);
// In the scope of the caller (the editor): reads its `wv` and `hv`, writes its `banpic_spr`.
template <class Caller>
void scr_create_bild(Caller& self) {
    scr_create_bild(self.game(), self.wv, self.hv, self.banpic_spr);
}

// Writes the preview as folder + name + ".png" and the minimap as folder + name + "_map.png",
// each through a temporary file and a rename, so a failed write leaves the previous picture whole.
// False when the name is not a plain track name, the folder cannot be written, or a write fails.
bool scr_save_track_pictures(TrackfileGame& game, std::string_view folder, std::string_view name,
                             SpriteId preview, SpriteId minimap);

}  // namespace sr
