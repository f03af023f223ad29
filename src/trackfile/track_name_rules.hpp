#pragma once
// What a track name typed in the save dialog may be. The name becomes three file names in `tracks`
// (name + ".map", ".png" and "_map.png"), here and on every device the track is sent to, so a
// name is refused when it would not stay one plain file name everywhere, or when its files would
// be another track's files or the editor's scratch pictures. Each refusal carries the message
// the player is shown.
#include <array>
#include <string_view>

namespace sr {

// The editor's scratch pictures in `tracks`: the minimap and the track picture it makes before the
// save dialog opens (written as "tracks\" + name + ".png"). Nothing reads them; no track name
// can reach them (track_name_refusal).
inline constexpr std::string_view TRACK_SCRATCH_MINIMAP = "temp_map";
inline constexpr std::string_view TRACK_SCRATCH_PREVIEW = "temp_screenshot";
inline constexpr std::array<std::string_view, 2> TRACK_SCRATCH_PICTURES{TRACK_SCRATCH_MINIMAP,
                                                                        TRACK_SCRATCH_PREVIEW};

// A longer name is refused (with the ending and a temporary file's tag its files stay well within
// the 255 bytes a file name may hold).
inline constexpr std::size_t MAX_TRACK_NAME_BYTES = 120;

// Why a name is refused, in the order the rules are tried.
enum class TrackNameProblem {
    None,
    Empty,           // nothing typed
    Separator,       // "/" or "\": the name would reach into a folder
    Dots,            // begins with "." (hidden; "." and ".." are folders) or holds ".."
    Character,       // a control character or one of : * ? " < > |, which file systems refuse
    Ending,          // ends with a blank or a dot, which some file systems drop
    TooLong,         // more than MAX_TRACK_NAME_BYTES
    MinimapEnding,   // ends with "_map": its picture would be another track's minimap
    ScratchPicture,  // its pictures would be the editor's scratch pictures
};

struct TrackNameRule {
    TrackNameProblem problem;
    std::string_view message;  // shown in the message box (lines separated by CR LF)
};
// Every refusal with its message, in the order the rules are tried.
const std::array<TrackNameRule, 8>& track_name_rules();

// The first rule the name breaks; TrackNameProblem::None for a name that can be saved. Endings and
// reserved names are compared without regard to case, as some file systems compare them.
TrackNameProblem track_name_refusal(std::string_view name);
// The message of a refusal ("" for TrackNameProblem::None).
std::string_view track_name_message(TrackNameProblem problem);

}  // namespace sr
