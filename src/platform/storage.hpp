#pragma once
// Storage: the game's files, rooted at one folder. The game names files with a backslash as the
// folder separator ("data\savedata.ini", "tracks\bubble.map"); here they are mapped onto the
// machine's folders:
//   tracks\..., data\...   writable, under the storage root
//   included\..., copy\... read-only, from the install (or the source tree when run from a build)
// Forward slashes are accepted as well. A path that climbs out of its folder (".."), is absolute
// ("/x", "\x"), names an unknown top folder ("C:\x", "unknown\x") or holds a NUL or other control
// byte resolves to nothing, so outside input can never reach a file outside the game's folders.
// Repeated separators and "." components are harmless and ignored.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sr {

class Storage {
  public:
    // writable_root holds tracks and data; readonly_root holds included and copy.
    Storage(std::filesystem::path writable_root, std::filesystem::path readonly_root);

    const std::filesystem::path& writable_root() const { return writable_; }
    const std::filesystem::path& readonly_root() const { return readonly_; }

    // The machine path of a game path; nothing when the path is unsafe or, with for_write, when
    // it lies in a read-only folder.
    std::optional<std::filesystem::path> resolve(std::string_view game_path,
                                                 bool for_write = false) const;

    bool exists(std::string_view path) const;        // a file (not a folder) is there
    bool dir_exists(std::string_view path) const;    // a folder is there
    std::int64_t size(std::string_view path) const;  // -1 when missing
    bool remove(std::string_view path);              // deletes a file; false when none was there
    // Copies a whole file, replacing the target if it exists, through a temporary file and a
    // rename, so the target is never left half written.
    bool copy(std::string_view from, std::string_view to);
    bool make_dir(std::string_view path);  // with its parents; true when the folder is there after
    // File names (without folder) in a folder matching a pattern with * and ?, e.g. "tracks\*.map";
    // sorted by name. Only files are listed, not folders, and never the temporary files of a write
    // that was cut off.
    std::vector<std::string> find(std::string_view pattern) const;

    // Text files, one value per line; a trailing CR on a line is dropped. A missing final line end
    // is accepted. Writing puts LF after each line.
    std::optional<std::vector<std::string>> read_lines(std::string_view path) const;
    bool write_lines(std::string_view path, const std::vector<std::string>& lines);

    // Whole files. Only regular files are read (a folder or a pipe reads as nothing). With
    // max_bytes, at most that many bytes from the start are read.
    std::optional<std::vector<std::uint8_t>> load(std::string_view path,
                                                  std::size_t max_bytes = SIZE_MAX) const;
    // Writes through a temporary file in the same folder and a rename, so a failed write leaves
    // the previous file whole. Creates the parent folder (data, tracks) when missing.
    bool save(std::string_view path, const std::vector<std::uint8_t>& bytes);

    // Writes bytes to a machine path through a temporary file in the same folder, flushed to the
    // disk before it is renamed over the target. On any failure (full disk, read-only folder) the
    // temporary file is removed, the previous file stands and the result is false.
    static bool write_atomic(const std::filesystem::path& file, const void* data, std::size_t size);
    // A fresh temporary name beside a file, for writes that end in a rename (ending: e.g. ".png",
    // which tells a picture encoder the format).
    static std::filesystem::path temp_name_beside(const std::filesystem::path& file,
                                                  std::string_view ending = {});
    // True for the name of a temporary file left by a write that was cut off.
    static bool is_temp_name(std::string_view file_name);
    // Deletes the temporary files that writes cut off (by a kill, a crash, a flat battery) left in
    // a writable folder ("data", "tracks"); the lists never show them, so nothing else would. Only
    // regular files of the temporary naming rule go. Gives how many went.
    int remove_temp_files(std::string_view folder);

  private:
    std::filesystem::path writable_, readonly_;
};

}  // namespace sr
