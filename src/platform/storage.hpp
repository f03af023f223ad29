#pragma once
// Storage: the game's files, rooted at one folder. The game names files with a backslash as the
// folder separator ("data\savedata.ini", "tracks\bubble.map"); here they are mapped onto the
// machine's folders:
//   tracks\..., data\...   writable, under the storage root
//   included\..., copy\... read-only, from the install (or the source tree when run from a build)
// A path that climbs out of its folder (".."), is absolute, or names an unknown top folder resolves
// to nothing, so outside input can never reach a file outside the game's folders.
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

    bool exists(std::string_view path) const;
    bool dir_exists(std::string_view path) const;
    std::int64_t size(std::string_view path) const;  // -1 when missing
    bool remove(std::string_view path);
    bool copy(std::string_view from, std::string_view to);  // never overwrites through a half file
    bool make_dir(std::string_view path);
    // File names (without folder) in a folder matching a pattern with * and ?, e.g. "tracks\*.map";
    // sorted by name.
    std::vector<std::string> find(std::string_view pattern) const;

    // Text files, one value per line; a trailing CR on a line is dropped. A missing final line end
    // is accepted. Writing puts LF after each line.
    std::optional<std::vector<std::string>> read_lines(std::string_view path) const;
    bool write_lines(std::string_view path, const std::vector<std::string>& lines);

    // Whole files.
    std::optional<std::vector<std::uint8_t>> load(std::string_view path) const;
    // Writes through a temporary file in the same folder and a rename, so a failed write leaves
    // the previous file whole. Creates the parent folder (data, tracks) when missing.
    bool save(std::string_view path, const std::vector<std::uint8_t>& bytes);

    // Writes bytes to a machine path through a temporary file and a rename.
    static bool write_atomic(const std::filesystem::path& file, const void* data,
                             std::size_t size);

private:
    std::filesystem::path writable_, readonly_;
};

}  // namespace sr
