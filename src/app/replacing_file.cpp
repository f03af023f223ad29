/*
 * The old file stays in place until a finished replacement is renamed over it. The methods share
 * file_, which is non-null only between a successful open() and the finish() or discard() that
 * ends the write. Both reset it to null, so a repeated call does nothing.
 */
#include "app/replacing_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

#include "platform/storage.hpp"

namespace sr {

namespace fs = std::filesystem;

namespace {

void make_parent(const fs::path& target) {
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
}

// Makes the rename lasting: the folder's entry is flushed too, where the file system can.
void sync_dir(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

ReplacingFile::~ReplacingFile() {
    discard();
}

bool ReplacingFile::open(const fs::path& target) {
    discard();
    make_parent(target);
    target_ = target;
    failed_ = false;
    // The x mode refuses a name that already exists, so each retry asks for another; after 16
    // failures file_ is still null and open() returns false.
    for (int attempt = 0; attempt < 16 && !file_; ++attempt) {
        temp_ = Storage::temp_name_beside(target);
        file_ = std::fopen(temp_.c_str(), "wbxe");  // a new file only, closed on exec
    }
    return file_ != nullptr;
}

void ReplacingFile::write(std::string_view text) {
    if (!file_ || failed_) return;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
}

bool ReplacingFile::finish() {
    if (!file_) return false;
    // fflush empties stdio's buffer into the system before fsync forces it to disk.
    bool ok = !failed_ && std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    // fclose stands left of && so it runs even after an earlier failure.
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    if (ok) ok = std::rename(temp_.c_str(), target_.c_str()) == 0;
    if (!ok) {
        ::unlink(temp_.c_str());
        return false;
    }
    sync_dir(target_.parent_path());
    return true;
}

void ReplacingFile::discard() {
    if (!file_) return;
    std::fclose(file_);
    file_ = nullptr;
    ::unlink(temp_.c_str());
}

bool replace_file(const fs::path& target, std::string_view text) {
    make_parent(target);
    return Storage::write_atomic(target, text.data(), text.size());
}

}  // namespace sr
