#pragma once
// Scratch folders for the tests, the benchmarks and the fuzz targets: each one new and empty, so that no run sees
// what another run (or another test at the same time) left behind. Standard library and POSIX
// only, so that programs without GoogleTest can include it too.
//
//   sr::test::ScratchDir dir("race");     // <tmp>/slotrace-race-XXXXXX, removed with `dir`
//   storage_dir = dir.path();
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace sr::test {

// A new, empty folder named slotrace-<tag>-XXXXXX under base (the system's temporary folder when
// none is given). Throws when it cannot be made.
inline std::filesystem::path make_temp_dir(
    const std::string& tag,
    const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
    std::string name = (base / ("slotrace-" + tag + "-XXXXXX")).string();
    if (!::mkdtemp(name.data()))
        throw std::filesystem::filesystem_error("cannot make a scratch folder", base,
                                                std::error_code(errno, std::generic_category()));
    return name;
}

// A scratch folder that is removed, with everything in it, when the object goes.
class ScratchDir {
  public:
    explicit ScratchDir(const std::string& tag = "scratch",
                        const std::filesystem::path& base = std::filesystem::temp_directory_path())
        : path_(make_temp_dir(tag, base)) {}
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& rel) const { return path_ / rel; }

  private:
    std::filesystem::path path_;
};

}  // namespace sr::test
