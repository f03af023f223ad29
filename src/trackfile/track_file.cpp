/*
 * Holds the rules for handling a track file: how its path is built, which piece names a record may
 * carry and how many lines each takes, how numbers become text and come back, and which ground
 * picture a look number means. track_file_path asks is_included_folder and applies
 * shipped_track_name only when that says yes. Record sizes follow from the one table
 * kPieceRecords. Only set_track_ground changes anything outside, namely the world's ground.
 */
#include "trackfile/track_file.hpp"

#include <charconv>
#include <cmath>

#include "engine/world.hpp"

namespace sr {
namespace {

using X = PieceRecordExtra;

// The piece names of the file and the record lines their kind adds.
constexpr std::array<PieceRecordKind, PIECE_RECORD_KINDS> kPieceRecords{{
    {"obj_rak1", PIECE_RAK1, X::None},
    {"obj_rak2", PIECE_RAK2, X::None},
    {"obj_rak3", PIECE_RAK3, X::None},
    {"obj_rak4", PIECE_RAK4, X::None},
    {"obj_rak5", PIECE_RAK5, X::None},
    {"obj_turn1", PIECE_TURN1, X::None},
    {"obj_turn2", PIECE_TURN2, X::None},
    {"obj_turn3", PIECE_TURN3, X::None},
    {"obj_turn4", PIECE_TURN4, X::None},
    {"obj_turn5", PIECE_TURN5, X::None},
    {"obj_switch1", PIECE_SWITCH1, X::None},
    {"obj_switch2", PIECE_SWITCH2, X::Number},
    {"obj_switch3", PIECE_SWITCH3, X::Number},
    {"obj_grid1", PIECE_GRID1, X::None},
    {"obj_grid2", PIECE_GRID2, X::None},
    {"obj_turn6", PIECE_TURN6, X::None},
    {"obj_rakN", PIECE_RAKN, X::Lengths},
}};

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// One trailing separator is dropped, so "included", "included/" and "included\" all match. The
// comparison is exact in case, and a longer path does not match.
bool is_included_folder(std::string_view folder) {
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.remove_suffix(1);
    return folder == "included";
}

// Only the letters A to Z are lowered, whatever the locale; digits, accented letters and other
// bytes stay as they are.
std::string shipped_track_name(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c == ' ')
            c = '_';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// The folder must bring its own separator, as none is added. "Soft bends" with ".map" gives
// "tracks\Soft bends.map" in one folder and "included\soft_bends.map" in the other.
std::string track_file_path(std::string_view folder, std::string_view name,
                            std::string_view ending) {
    std::string path(folder);
    path += is_included_folder(folder) ? shipped_track_name(name) : std::string(name);
    path += ending;
    return path;
}

bool is_plain_track_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        // Where char is signed, the bytes of accented letters are negative and would count as
        // control characters without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

const std::array<PieceRecordKind, PIECE_RECORD_KINDS>& piece_record_kinds() {
    return kPieceRecords;
}

// The pointer leads into the constant table, so it stays valid and must not be freed.
const PieceRecordKind* piece_record_kind(std::string_view name) {
    for (const PieceRecordKind& k : kPieceRecords)
        if (k.name == name) return &k;
    return nullptr;
}

int piece_record_lines(std::string_view name) {
    const PieceRecordKind* k = piece_record_kind(name);
    if (!k) return 0;
    switch (k->extra) {
        case X::Lengths:
            return PIECE_RECORD_LINES + 2;
        case X::Number:
            return PIECE_RECORD_LINES + 1;
        case X::None:
            break;
    }
    return PIECE_RECORD_LINES;
}

std::string format_track_number(double v) {
    char buf[64];
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out. No
    // end mark is written, hence the length from r.ptr.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::optional<double> read_track_number(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && is_blank(line[i])) ++i;
    // from_chars does not accept a leading plus, so it is skipped here. A minus after it is then
    // refused: "+5" reads as 5, "+-5" as nothing.
    const bool plus = i < line.size() && line[i] == '+';
    if (plus) ++i;
    // Only a digit, a point or a minus sign before one starts a number (the converter below
    // would also take words such as "inf" and "nan").
    std::size_t j = i;
    // j only looks ahead; the conversion starts at i, so that the sign and the point are still
    // read. "-.5 abc" gives -0.5.
    if (!plus && j < line.size() && line[j] == '-') ++j;
    if (j < line.size() && line[j] == '.') ++j;
    if (j >= line.size() || !is_digit(line[j])) return std::nullopt;
    double v = 0;
    const auto r = std::from_chars(line.data() + i, line.data() + line.size(), v);
    // A value too large for a double, such as "1e999", comes back as an error and gives nothing.
    if (r.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string background_name(int background) {
    // With BACKGROUND_RACE at 2, look 3 gives "bg_race1"; the editor looks follow directly from 6,
    // so 7 gives "bg_editor1".
    if (background >= BACKGROUND_RACE && background < BACKGROUND_RACE + 4)
        return "bg_race" + std::to_string(background - BACKGROUND_RACE);
    if (background >= BACKGROUND_EDITOR && background < BACKGROUND_EDITOR + 4)
        return "bg_editor" + std::to_string(background - BACKGROUND_EDITOR);
    return {};
}

void set_track_ground(World& world, int background) {
    world.ground() = background_name(background);
}

}  // namespace sr
