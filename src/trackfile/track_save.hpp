#pragma once
// Saving a track from the editor: its track file and its two pictures, as one change. Each of the
// three is first written whole into a temporary file beside its place; only when all three are
// written do they take their places, each by a rename. A save that fails at any point (a picture
// that cannot be made, a full or read-only storage, a folder where a file should go) leaves every
// file of the track as it was and no temporary file behind.
#include <string_view>

#include "engine/instance.hpp"
#include "trackfile/track_file.hpp"

namespace sr {

class Game;

enum class TrackSaveFault {
    None,     // saved
    Name,     // the name is not one plain file name
    Model,    // the track model cannot be written (a lane without pieces, a missing piece)
    Picture,  // the track picture or the minimap has not been made
    Storage,  // the storage cannot be written
};

// Writes "tracks\" + src.name + ".map" from the track model, the scenery and src, the preview as
// ".png" and the minimap as "_map.png", replacing the files of that name.
TrackSaveFault scr_save_track(TrackfileGame& game, const TrackWriteSource& src, SpriteId preview,
                              SpriteId minimap);

// What the player is told when a save failed ("" for TrackSaveFault::None).
std::string_view track_save_message(TrackSaveFault fault);

// Writes one of the editor's scratch pictures (TRACK_SCRATCH_MINIMAP, TRACK_SCRATCH_PREVIEW) as
// "tracks\" + scratch + ".png". False when it cannot be written.
bool scr_save_scratch_picture(TrackfileGame& game, SpriteId picture, std::string_view scratch);

}  // namespace sr
