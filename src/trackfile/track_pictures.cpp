/*
 * Turns the picture files beside a track into sprites, puts them into the two picture holders of
 * the game's scope, and writes such pictures back to storage. Every failed load comes out of
 * load_picture as NO_SPRITE, which the callers either hand on or replace with a catalogue sprite.
 * The holders are bound before each set, so no entry point relies on another having run first.
 */
#include "trackfile/track_pictures.hpp"

#include <string>

#include "trackfile/minimap.hpp"
#include "trackfile/track_file.hpp"
#include "trackfile/trackfile_game.hpp"

namespace sr {

namespace {

// A picture file as a new sprite; NO_SPRITE when it is missing or cannot be decoded.
SpriteId load_picture(TrackfileGame& game, const std::string& path, double xorig, double yorig,
                      bool as_minimap) {
    Storage& storage = game.storage();
    if (!storage.exists(path)) return NO_SPRITE;
    const auto file = storage.resolve(path);
    if (!file) return NO_SPRITE;
    // The one flag drives both of the last two switches, so a minimap gets both treatments and a
    // preview neither.
    const SpriteId s = game.renderer().sprite_load(*file, xorig, yorig, as_minimap, as_minimap);
    // Negative results are folded into NO_SPRITE, so callers need to compare with that value only.
    return s >= 0 ? s : NO_SPRITE;
}

void bind_pictures(TrackfileGame& game) {
    game.g.ban_bild.bind(game.renderer(), game.assets());
    game.g.ban_map.bind(game.renderer(), game.assets());
}

// A picture, or the catalogue's placeholder in its place.
SpriteId or_placeholder(TrackfileGame& game, SpriteId s, std::string_view placeholder) {
    return s != NO_SPRITE ? s : game.assets().sprite(placeholder);
}

// Writes frame 0 only; when the path does not resolve for writing, the renderer is not called.
bool save_picture(TrackfileGame& game, SpriteId s, const std::string& path) {
    const auto file = game.storage().resolve(path, true);
    return file && game.renderer().sprite_save(s, 0, *file);
}

}  // namespace

SpriteId scr_load_track_preview(TrackfileGame& game, std::string_view folder,
                                std::string_view name) {
    const SpriteId s = load_picture(game, track_file_path(folder, name, TRACK_PREVIEW_ENDING),
                                    TRACK_PREVIEW_XORIG, TRACK_PREVIEW_YORIG, false);
    return or_placeholder(game, s, NO_PICTURE_SPRITE);
}

// Hands NO_SPRITE on instead of a placeholder, because scr_load_trackimages chooses between two of
// them.
SpriteId scr_load_track_minimap(TrackfileGame& game, std::string_view folder,
                                std::string_view name) {
    return load_picture(game, track_file_path(folder, name, TRACK_MINIMAP_ENDING), MINIMAP_XORIG,
                        MINIMAP_YORIG, true);
}

void scr_load_track_pictures(TrackfileGame& game, std::string_view folder, std::string_view name) {
    bind_pictures(game);
    game.g.ban_bild.set(scr_load_track_preview(game, folder, name));
    scr_load_track_minimap_into(game, folder, name);
}

void scr_load_track_minimap_into(TrackfileGame& game, std::string_view folder,
                                 std::string_view name) {
    bind_pictures(game);
    game.g.ban_map.set(
        or_placeholder(game, scr_load_track_minimap(game, folder, name), NO_MINIMAP_SPRITE));
}

void scr_load_trackimages(TrackfileGame& game, std::string_view path, std::string_view file) {
    TrackfileScope& g = game.g;
    bind_pictures(game);
    // With file "oval" and track_ver "_2" the pictures of "oval_2" are looked up.
    const std::string name = std::string(file) + g.track_ver;
    g.ban_bild.set(scr_load_track_preview(game, path, name));
    const SpriteId map = scr_load_track_minimap(game, path, name);
    if (map != NO_SPRITE) {
        g.ban_map.set(map);
        return;
    }
    // The range test must come first, since MyarrayPos indexes Car below; outside the range
    // lacks_track stays false and NO_MINIMAP_SPRITE is shown.
    const bool own_row = g.MyarrayPos >= 0 && g.MyarrayPos < MAX_RACERS;
    const bool lacks_track =
        own_row && g.Car[static_cast<std::size_t>(g.MyarrayPos)].havetrack == 0;
    g.ban_map.set(game.assets().sprite(lacks_track ? TRACK_MISSING_SPRITE : NO_MINIMAP_SPRITE));
}

void scr_create_bild(TrackfileGame& game, double wv, double hv, SpriteHolder& out) {
    out.bind(game.renderer(), game.assets());
    // A world view of 1280 x 720 gives x = 640 - 240 = 400 and y = 360 - 160 = 200; the casts drop
    // a fraction left by an odd size.
    const int x = static_cast<int>(wv / 2 - TRACK_PREVIEW_WIDTH / 2.0);
    const int y = static_cast<int>(hv / 2 - TRACK_PREVIEW_HEIGHT / 2.0);
    out.set(game.renderer().sprite_from_world_frame(x, y, TRACK_PREVIEW_WIDTH, TRACK_PREVIEW_HEIGHT,
                                                    0, 0));
}

bool scr_save_track_pictures(TrackfileGame& game, std::string_view folder, std::string_view name,
                             SpriteId preview, SpriteId minimap) {
    if (!is_plain_track_name(name)) return false;
    // Both results are taken before they are combined, so a failed preview does not keep the
    // minimap from being written.
    const bool preview_saved =
        save_picture(game, preview, track_file_path(folder, name, TRACK_PREVIEW_ENDING));
    const bool minimap_saved =
        save_picture(game, minimap, track_file_path(folder, name, TRACK_MINIMAP_ENDING));
    return preview_saved && minimap_saved;
}

}  // namespace sr
