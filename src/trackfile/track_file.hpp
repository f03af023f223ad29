#pragma once
// The track file `<name>.map`: one value per line, a 12-line header, one block of piece records
// per lane, then the scenery block. Everything that opens a track file or one of its pictures
// builds the path with track_file_path, so the shipped-name rule holds everywhere.
//
// Reading checks the whole file before anything changes: a file that breaks any rule builds
// nothing and leaves the track model, the scenery and every header global as they were.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/rooms.hpp"
#include "track/track_constants.hpp"
#include "trackfile/track_names.hpp"

namespace sr {

class TrackfileGame;
class Storage;
class World;

// ---- folders, names and paths ----

inline constexpr std::string_view TRACKS_FOLDER = "tracks\\";      // the user's tracks
inline constexpr std::string_view INCLUDED_FOLDER = "included\\";  // the shipped tracks
inline constexpr std::string_view TRACK_FILE_ENDING = ".map";
inline constexpr std::string_view TRACK_PREVIEW_ENDING = ".png";
inline constexpr std::string_view TRACK_MINIMAP_ENDING = "_map.png";

// True for the folder of the shipped tracks ("included\", also written with a slash).
bool is_included_folder(std::string_view folder);
// The name under which a shipped track is stored: lower case, every space an underscore
// ("Soft bends" gives "soft_bends").
std::string shipped_track_name(std::string_view name);
// folder + name + ending, the name turned into its stored form in `included` and kept exactly as
// typed anywhere else. ending: TRACK_FILE_ENDING, TRACK_PREVIEW_ENDING or TRACK_MINIMAP_ENDING.
std::string track_file_path(std::string_view folder, std::string_view name,
                            std::string_view ending);
// A name the writer can store: not empty, not "." or "..", no slash, backslash or control
// character (so it stays one file in `tracks` on every device).
bool is_plain_track_name(std::string_view name);

// ---- limits of what a file may hold ----

// More pieces in one lane, or more scenery objects, than the play room can hold (its build area
// has room for 2640 one-unit pieces in all) are refused.
inline constexpr int MAX_LANE_PIECES = 4096;
inline constexpr int MAX_SCENERY_OBJECTS = 8192;
// The reader reads at most this many bytes of a file (a track at both limits stays far below).
inline constexpr std::size_t MAX_TRACK_FILE_BYTES = 32u << 20;
// A position or offset further from 0 than this on either axis is refused: four widths of the
// play room (4992 x 3008 px), where no track laid in the room comes near, while every test the
// race makes on the pieces, their rails and the scenery still counts in whole pixels.
inline constexpr double MAX_TRACK_COORDINATE = 4 * PLAY_ROOM_WIDTH;  // 19968

// ---- layout ----

inline constexpr int TRACK_HEADER_LINES = 12;
inline constexpr int PIECE_RECORD_LINES = 14;  // before the lines that follow from the kind
inline constexpr int SCENERY_RECORD_LINES = 5;

// The 17 piece kinds a file may name, with what follows the 14 common lines of their record.
enum class PieceRecordExtra { None, Lengths, Number };  // xlength and ylength; nbr
struct PieceRecordKind {
    std::string_view name;
    int code;
    PieceRecordExtra extra;
};
inline constexpr int PIECE_RECORD_KINDS = 17;
const std::array<PieceRecordKind, PIECE_RECORD_KINDS>& piece_record_kinds();
// The kind a piece name stands for; nullptr for any other name.
const PieceRecordKind* piece_record_kind(std::string_view name);
// Lines of a record of that piece name: 16 for "obj_rakN", 15 for the junctions, 14 otherwise
// (0 for a name that is not a piece).
int piece_record_lines(std::string_view name);

// ---- the text form of numbers ----

// The shortest decimal text that reads back to exactly v ("2560", "45.25483399593904", "-0.5").
std::string format_track_number(double v);
// The number at the start of a line (blanks before it allowed, anything after it ignored):
// nothing when the line does not begin with a number or the number is not finite.
std::optional<double> read_track_number(std::string_view line);

// ---- ground looks ----

// BACKGROUND_RACE + ground is the race look of ground 0 to 3, BACKGROUND_EDITOR + ground the
// editor's (the same ground with its build grid).
inline constexpr int BACKGROUND_RACE = 2;
inline constexpr int BACKGROUND_EDITOR = 6;
// The background picture of a look: "bg_race0" to "bg_race3", "bg_editor0" to "bg_editor3"; ""
// for any other number.
std::string background_name(int background);
// Shows that look as the ground of the room.
void set_track_ground(World& world, int background);

// ---- reading ----

// Reads folder + name + ".map" (folder "tracks\" or "included\"; the shipped-name rule applies)
// into the play room. On success: every piece and scenery object already in the room is
// destroyed, the track model (`bi`, `lane_bitar`), the header globals, the scenery (`natur_nr`
// the count read), the ground look and `loaded_map` (= name) hold the file's track, `Loading`
// and the editor's `rail` are 0; with the editor controller present it also receives header
// lines 8, 9, 11, the piece counts and its cursor (TrackReadTarget), and the ground is the
// editor look. The pieces build their rows one step later. False when the file cannot be
// opened or breaks a rule; then nothing has changed.
bool scr_read_track(TrackfileGame& game, std::string_view folder, std::string_view name);

// ---- writing ----

// What the writer takes besides the pieces (`bi`) and the scenery objects of the room: the
// header values, the piece count of every lane and the editor's own lines. track_write_source
// fills it from the globals; the save dialog then puts in `nr`, `temp_x`, `temp_y` and
// `course_done` of the editor controller.
struct TrackWriteSource {
    std::string name;                 // the file is "tracks\" + name + ".map"
    std::array<int, MAX_LANES> nr{};  // pieces per lane
    int nr_of_lanes = 1;
    int rail_colour = 0;
    int kerb_colour = 0;
    int ground = 0;
    double this_x = 0, this_y = 0;  // the open end of the current lane
    double dir = 0;                 // the heading there
    double temp_x = 0, temp_y = 0;  // origin of the current lane's newest piece to its open end
    int lane = 0;                   // the current lane
    int course_done = 0;            // complete flag
    int gridspots = 4;
    int natur_nr = 0;  // the running scenery number
};
// The header values from the globals (`nr` from `lane_bitar`; `temp_x`, `temp_y` and
// `course_done` 0).
TrackWriteSource track_write_source(const TrackfileGame& game, std::string name);

// Writes "tracks\" + src.name + ".map" through a temporary file and a rename, replacing a file
// of that name: the header, for each lane its piece count and the records of pieces 0 to
// nr - 1 (`bi`), then the scenery objects of the room in the order of their serial numbers 1 to
// `natur_nr` (gaps passed over). False, with nothing written, when the name is not a plain name,
// the lane count is not 1 to MAX_LANES, a lane counts no piece or a listed piece is missing;
// false also when the file layer cannot write (the previous file then stands).
bool scr_write_track(TrackfileGame& game, const TrackWriteSource& src);

// The number of start spots the save dialog stores as header line 12: GRID_SPOTS_PER_PIECE per
// lane, plus 4 for every lane whose last piece (of `nr` pieces) is an obj_grid2 when lane 0 holds
// more than 3 pieces, at most MAX_RACERS.
int track_grid_spots(const TrackfileGame& game, const std::array<int, MAX_LANES>& nr);

// ---- the menus' peek at header lines 11 and 12 ----

struct TrackPeek {
    // Line 11 is 0 or 1 and line 12 a whole number from 1 to 8. When false the track counts as
    // not complete and the menu leaves `grids` as it is.
    bool valid = false;
    int complete = 0;   // line 11 (0 when not valid)
    int gridspots = 0;  // line 12 (0 when not valid)
};
// Reads the first 12 lines of folder + name + ".map" (shipped-name rule). A file that cannot be
// opened or ends early is not valid.
TrackPeek scr_peek_track(const Storage& storage, std::string_view folder, std::string_view name);

}  // namespace sr
