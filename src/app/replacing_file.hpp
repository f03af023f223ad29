#pragma once
// A file written a piece at a time (the runner's screen log, a line each step) into a temporary
// file beside its target, named as the game's own writes name theirs, that takes the target's
// place only when it is finished: flushed to the disk, then renamed over it. Until then, and for
// good when anything fails, the previous file stands whole; an unfinished temporary file is
// removed when the object goes.
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace sr {

class ReplacingFile {
  public:
    ReplacingFile() = default;
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Makes the temporary file for `target` (and the target's folder when missing); false when
    // it cannot.
    bool open(const std::filesystem::path& target);
    bool is_open() const { return file_ != nullptr; }
    // Appends bytes; a failure is remembered and reported by finish().
    void write(std::string_view text);
    // Puts the written file in the target's place; false (and the target untouched) when any
    // write, the flush or the rename failed.
    bool finish();

  private:
    void discard();

    std::FILE* file_ = nullptr;
    std::filesystem::path target_, temp_;
    bool failed_ = false;
};

// Writes a whole file through a temporary file and a rename (making the file's folder when
// missing), so a failed write leaves the previous file whole.
bool replace_file(const std::filesystem::path& target, std::string_view text);

}  // namespace sr
