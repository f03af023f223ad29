/*
 * Saves a track as three files, replacing none of them until all three have been written under
 * temporary names. scr_save_track checks the name, the model and the pictures, resolves the three
 * places, writes each file beside its place and hands it to Staging, whose commit renames them. An
 * early return leaves the clean-up to Staging's destructor. Outcomes travel as TrackSaveFault
 * codes, which track_save_message turns into text for the player.
 */
#include "trackfile/track_save.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "trackfile/track_name_rules.hpp"
#include "trackfile/trackfile_game.hpp"

namespace sr {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPictureEnding = ".png";

struct SaveFaultText {
    TrackSaveFault fault;
    std::string_view message;
};
constexpr std::array<SaveFaultText, 4> kFaultTexts{{
    {TrackSaveFault::Name, "Track not saved:\r\nthe name cannot be a file name"},
    {TrackSaveFault::Model, "Track not saved:\r\nthe track could not be written"},
    {TrackSaveFault::Picture, "Track not saved:\r\nits pictures could not be made"},
    {TrackSaveFault::Storage, "Track not saved:\r\nthe storage is full or cannot be written"},
}};

// A file written whole beside its place, waiting for its rename.
struct Staged {
    fs::path target;
    fs::path temp;
};

// Owns the temporary files until they are renamed; an empty temp path marks a file that has
// reached its place.
class Staging {
  public:
    ~Staging() { discard(); }
    void add(fs::path target, fs::path temp) {
        files_.push_back({std::move(target), std::move(temp)});
    }
    // Every file into its place, in the order staged. False when a place cannot take it.
    bool commit() {
        // All targets are tested before the first rename, so a directory in the way is found while
        // nothing has moved. The error code overloads report a failure instead of throwing.
        std::error_code ec;
        for (const Staged& f : files_)
            if (fs::is_directory(f.target, ec)) return false;
        for (Staged& f : files_) {
            fs::rename(f.temp, f.target, ec);
            if (ec) return false;
            // Makes discard pass over this file.
            f.temp.clear();
        }
        return true;
    }
    // Removes what has not taken its place.
    void discard() {
        std::error_code ec;
        for (Staged& f : files_)
            if (!f.temp.empty()) fs::remove(f.temp, ec);
        files_.clear();
    }

  private:
    std::vector<Staged> files_;
};

// A negative id is not looked up, and at least one frame is required because frame 0 is the one
// saved.
bool is_picture(TrackfileGame& game, SpriteId s) {
    const SpriteInfo* info = s >= 0 ? game.assets().sprite_info(s) : nullptr;
    return info && info->frames > 0;
}

std::optional<fs::path> writable(TrackfileGame& game, const TrackWriteSource& src,
                                 std::string_view ending) {
    return game.storage().resolve(track_file_path(TRACKS_FOLDER, src.name, ending), true);
}

// Every line gets an LF, the last one included, which is a line end the track reader accepts.
std::vector<std::uint8_t> text_bytes(const std::vector<std::string>& lines) {
    std::vector<std::uint8_t> bytes;
    for (const std::string& line : lines) {
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.push_back('\n');
    }
    return bytes;
}

}  // namespace

TrackSaveFault scr_save_track(TrackfileGame& game, const TrackWriteSource& src, SpriteId preview,
                              SpriteId minimap) {
    // The name is tested before any path is built from it.
    if (!is_plain_track_name(src.name)) return TrackSaveFault::Name;
    const auto lines = track_file_lines(game, src);
    if (!lines) return TrackSaveFault::Model;
    if (!is_picture(game, preview) || !is_picture(game, minimap)) {
        game.log().line("track " + src.name + " not saved: its pictures have not been made");
        return TrackSaveFault::Picture;
    }
    const auto map_file = writable(game, src, TRACK_FILE_ENDING);
    const auto preview_file = writable(game, src, TRACK_PREVIEW_ENDING);
    const auto minimap_file = writable(game, src, TRACK_MINIMAP_ENDING);
    if (!map_file || !preview_file || !minimap_file) return TrackSaveFault::Storage;
    // The temporary files lie beside their targets, so the folder has to exist before the first
    // write.
    game.storage().make_dir(TRACKS_FOLDER);

    const auto fail = [&](std::string_view what) {
        game.log().line("track " + src.name + " not saved: " + std::string(what));
        return TrackSaveFault::Storage;
    };
    // Declared ahead of the writes, so that each return below destroys it and removes the files
    // staged so far.
    Staging staging;
    // The pictures first and the track file last, so the track's list entry appears only with
    // its pictures in place.
    const std::array<std::pair<SpriteId, const fs::path*>, 2> pictures{
        {{preview, &*preview_file}, {minimap, &*minimap_file}}};
    for (const auto& [sprite, file] : pictures) {
        // Being in the target's own folder, the temporary file can be renamed without crossing to
        // another file system.
        fs::path temp = Storage::temp_name_beside(*file, kPictureEnding);
        if (!game.renderer().sprite_save(sprite, 0, temp))
            return fail("picture " + file->filename().string() + " cannot be written");
        staging.add(*file, std::move(temp));
    }
    const std::vector<std::uint8_t> bytes = text_bytes(*lines);
    fs::path temp = Storage::temp_name_beside(*map_file);
    // This writes the temporary file only; the existing track file stays untouched until commit.
    if (!Storage::write_atomic(temp, bytes.data(), bytes.size()))
        return fail("track file cannot be written");
    staging.add(*map_file, std::move(temp));
    if (!staging.commit()) return fail("its files cannot take their places");
    return TrackSaveFault::None;
}

// None has no entry in the table, so success gives an empty text.
std::string_view track_save_message(TrackSaveFault fault) {
    for (const SaveFaultText& t : kFaultTexts)
        if (t.fault == fault) return t.message;
    return {};
}

// Writes a single picture directly under the scratch name; with no companion files to keep in
// step, it needs no staging.
bool scr_save_scratch_picture(TrackfileGame& game, SpriteId picture, std::string_view scratch) {
    if (!is_picture(game, picture)) return false;
    const auto file =
        game.storage().resolve(track_file_path(TRACKS_FOLDER, scratch, TRACK_PREVIEW_ENDING), true);
    return file && game.renderer().sprite_save(picture, 0, *file);
}

}  // namespace sr
