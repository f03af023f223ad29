/*
 * Maps game paths to machine paths and does the file work on them. Each call that takes a game
 * path goes through resolve, directly or by way of load or save, and gives its empty or failing
 * result when resolve finds no place for it. Text and copy calls are built on load and save, and
 * save ends in write_atomic, which fills a temporary file and renames it over the target. The
 * names made by temp_name_beside must keep the shape is_temp_name tests, because find hides files
 * and remove_temp_files deletes them by that test. No file stays open between calls; the object
 * holds just its two roots.
 */
#include "platform/storage.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

namespace sr {

namespace fs = std::filesystem;

namespace {

// The writable flag decides two things in resolve: which root the folder lies under and whether a
// path may be asked for writing.
struct TopFolder {
    std::string_view name;
    bool writable;
};

// The game's folders. tracks and data lie under the writable root, included and copy under the
// read-only one.
constexpr TopFolder kTopFolders[] = {
    {"tracks", true},
    {"data", true},
    {"included", false},
    {"copy", false},
};

// The mark and the tag length fix the shape of a temporary name: a dot, the file's name, the mark,
// eight hex digits and perhaps an ending, as in ".a.ini.tmp-0f3c91ab". After a change here,
// leftovers of the old shape would show up in find and no longer be removed.
constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempTagLength = 8;

bool is_separator(char c) {
    return c == '\\' || c == '/';
}

// Splits a game path into its components, dropping empty and "." ones. False when the path is
// unsafe: empty, absolute, with "..", or with a NUL or other control byte.
bool split_path(std::string_view path, std::vector<std::string_view>& parts) {
    if (path.empty() || is_separator(path.front())) return false;
    std::size_t start = 0;
    // Runs one step past the last byte, so the final component is closed without a separator after
    // it: in "tracks\a.map" the step i = 12 yields "a.map".
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size()) {
            // Without the cast, bytes from 0x80 up (UTF-8 names) would be negative where char is
            // signed and be refused as control bytes.
            const auto c = static_cast<unsigned char>(path[i]);
            if (c < 0x20 || c == 0x7f) return false;
            if (!is_separator(path[i])) continue;
        }
        const std::string_view part = path.substr(start, i - start);
        start = i + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") return false;
        // The parts are views into the caller's path, which must outlive them.
        parts.push_back(part);
    }
    return !parts.empty();
}

// Matches a file name against a pattern with * (any run) and ? (any one byte). Linear in the
// name for each star, so a hostile pattern cannot make it run away.
bool wildcard_match(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0;
    // Only the latest star needs remembering: resume is where the text after it was last tried,
    // and a mismatch lets the star swallow one more byte. With "*.map" against "a.map.map", the
    // first ".map" uses up the pattern at n = 5 with name left over, so matching restarts at n = 2
    // and succeeds on the second ".map".
    std::size_t star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool write_all(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    // write may take fewer bytes than asked, so the loop goes on from where it stopped. A size of
    // 0 succeeds without a write.
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // Counted as a failure, since retrying a write that makes no progress could loop forever.
        if (n == 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Opens a new, empty temporary file beside the target. Gives -1 when none can be made.
int open_temp(const fs::path& file, fs::path& temp) {
    // O_EXCL makes the open fail on a name already taken, so an existing file is never
    // overwritten; another name is then tried. Errors such as a missing folder would only repeat,
    // so they end the search at once.
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = Storage::temp_name_beside(file);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST && errno != EINTR) return -1;
    }
    return -1;
}

// Makes a rename lasting: the folder's entry is flushed too. Some file systems cannot sync a
// folder; the rename has happened all the same, so that is not a failure.
void sync_dir(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Storage::Storage(fs::path writable_root, fs::path readonly_root)
    : writable_(std::move(writable_root)), readonly_(std::move(readonly_root)) {}

// Works on the text alone and never looks at the disk, so a result does not mean that the file
// exists.
std::optional<fs::path> Storage::resolve(std::string_view game_path, bool for_write) const {
    std::vector<std::string_view> parts;
    if (!split_path(game_path, parts)) return std::nullopt;
    // The match is exact and case-sensitive: "Tracks\a.map" resolves to nothing.
    const auto top = std::find_if(std::begin(kTopFolders), std::end(kTopFolders),
                                  [&](const TopFolder& f) { return f.name == parts.front(); });
    if (top == std::end(kTopFolders)) return std::nullopt;
    if (for_write && !top->writable) return std::nullopt;
    fs::path out = top->writable ? writable_ : readonly_;
    // The top folder's name is kept, so "data\.\savedata.ini" becomes data/savedata.ini under the
    // writable root.
    for (std::string_view part : parts) out /= fs::path(std::string(part));
    return out;
}

bool Storage::exists(std::string_view path) const {
    const auto p = resolve(path);
    std::error_code ec;
    return p && fs::exists(*p, ec) && !fs::is_directory(*p, ec);
}

bool Storage::dir_exists(std::string_view path) const {
    const auto p = resolve(path);
    std::error_code ec;
    return p && fs::is_directory(*p, ec);
}

std::int64_t Storage::size(std::string_view path) const {
    const auto p = resolve(path);
    if (!p) return -1;
    std::error_code ec;
    // Tested before asking for the size, because the size of a folder is left to the
    // implementation.
    if (!fs::is_regular_file(*p, ec)) return -1;
    const auto n = fs::file_size(*p, ec);
    return ec ? -1 : static_cast<std::int64_t>(n);
}

bool Storage::remove(std::string_view path) {
    const auto p = resolve(path, true);
    if (!p) return false;
    std::error_code ec;
    // Looks at a link itself, not at its target, so a link is deleted as a link even when it
    // dangles or points to a folder. Real folders are refused here because fs::remove would delete
    // an empty one.
    const auto st = fs::symlink_status(*p, ec);
    if (ec || !fs::exists(st) || fs::is_directory(st)) return false;
    return fs::remove(*p, ec) && !ec;
}

bool Storage::copy(std::string_view from, std::string_view to) {
    // Tested first, so a refused target does not cost reading the whole source.
    if (!resolve(to, true)) return false;
    const auto bytes = load(from);
    return bytes && save(to, *bytes);
}

bool Storage::make_dir(std::string_view path) {
    const auto p = resolve(path, true);
    if (!p) return false;
    std::error_code ec;
    fs::create_directories(*p, ec);
    // create_directories reports false for a folder that was already there, so the answer comes
    // from looking at the folder.
    return fs::is_directory(*p, ec);
}

std::vector<std::string> Storage::find(std::string_view pattern) const {
    std::vector<std::string> names;
    // Moves back to just after the last separator: "tracks\*.map" gives cut = 7, folder "tracks\"
    // and name pattern "*.map".
    std::size_t cut = pattern.size();
    while (cut > 0 && !is_separator(pattern[cut - 1])) --cut;
    if (cut == 0 || cut == pattern.size()) return names;  // needs a folder and a name pattern
    const std::string_view folder = pattern.substr(0, cut);
    const std::string_view name_pattern = pattern.substr(cut);
    if (folder.find_first_of("*?") != std::string_view::npos) return names;
    for (char c : name_pattern)
        if (static_cast<unsigned char>(c) < 0x20) return names;
    const auto dir = resolve(folder);
    if (!dir) return names;
    std::error_code ec;
    for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code, so that one entry whose type cannot be read does not end the
        // walk.
        std::error_code type_ec;
        if (it->is_directory(type_ec)) continue;
        std::string name = it->path().filename().string();
        if (is_temp_name(name) || !wildcard_match(name_pattern, name)) continue;
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::vector<std::string>> Storage::read_lines(std::string_view path) const {
    const auto bytes = load(path);
    if (!bytes) return std::nullopt;
    std::vector<std::string> lines;
    const auto* text = reinterpret_cast<const char*>(bytes->data());
    const std::size_t size = bytes->size();
    std::size_t start = 0;
    // A final line end adds no empty line, but one in the middle does: "a\r\n\nb" gives "a", ""
    // and "b". An empty file gives an empty list, not nothing.
    while (start < size) {
        std::size_t end = start;
        while (end < size && text[end] != '\n') ++end;
        std::size_t stop = end;
        if (stop > start && text[stop - 1] == '\r') --stop;
        lines.emplace_back(text + start, stop - start);
        start = end + 1;
    }
    return lines;
}

bool Storage::write_lines(std::string_view path, const std::vector<std::string>& lines) {
    std::size_t total = 0;
    for (const auto& line : lines) total += line.size() + 1;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(total);
    for (const auto& line : lines) {
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.push_back('\n');
    }
    return save(path, bytes);
}

std::optional<std::vector<std::uint8_t>> Storage::load(std::string_view path,
                                                       std::size_t max_bytes) const {
    const auto p = resolve(path);
    if (!p) return std::nullopt;
    // Non-blocking, so that a pipe put in a folder cannot stall the game; only regular files
    // are read.
    const int fd = ::open(p->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // Checks the open descriptor, not the path, so the file tested is the very file that is read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    // The size is only a hint for the reservation; the loop reads to the real end, even if the
    // file has changed length since.
    bytes.reserve(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), max_bytes));
    unsigned char chunk[65536];
    bool failed = false;
    while (bytes.size() < max_bytes) {
        // With max_bytes = 70000 the first read asks for 65536 bytes; if it is filled, the next
        // asks for the remaining 4464.
        const std::size_t want = std::min(sizeof chunk, max_bytes - bytes.size());
        const ssize_t n = ::read(fd, chunk, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            failed = true;
            break;
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    // Bytes read before an error are dropped, as the caller could not tell them from a whole file.
    if (failed) return std::nullopt;
    return bytes;
}

bool Storage::save(std::string_view path, const std::vector<std::uint8_t>& bytes) {
    const auto p = resolve(path, true);
    if (!p) return false;
    std::error_code ec;
    // The error is not looked at here: without the folder, write_atomic cannot make its temporary
    // file and returns false.
    fs::create_directories(p->parent_path(), ec);
    return write_atomic(*p, bytes.data(), bytes.size());
}

bool Storage::write_atomic(const fs::path& file, const void* data, std::size_t size) {
    fs::path temp;
    const int fd = open_temp(file, temp);
    if (fd < 0) return false;
    // The flush must come before the rename, or a power cut could leave the target's name on
    // incomplete contents.
    bool ok = write_all(fd, data, size) && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failed write; its own error counts too.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = std::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    sync_dir(file.parent_path());
    return true;
}

fs::path Storage::temp_name_beside(const fs::path& file, std::string_view ending) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device rd;
    std::string name = ".";
    name += file.filename().string();
    name += kTempMark;
    std::uint32_t tag = rd();
    // Takes the 32 bits four at a time, lowest first, so 0x1234abcd gives "dcba4321".
    for (std::size_t i = 0; i < kTempTagLength; ++i, tag >>= 4) name += kHex[tag & 0xf];
    name += ending;
    return file.parent_path() / name;
}

// Must not run while a write in the same folder is under way: its temporary file matches the rule
// as well, and the rename would then fail.
int Storage::remove_temp_files(std::string_view folder) {
    const auto dir = resolve(folder, true);
    if (!dir) return 0;
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        // is_regular_file follows links, so links need their own test to be left alone.
        if (!it->is_regular_file(type_ec) || it->is_symlink(type_ec) ||
            !is_temp_name(it->path().filename().string()))
            continue;
        std::error_code rm_ec;
        if (fs::remove(it->path(), rm_ec)) ++removed;
    }
    return removed;
}

bool Storage::is_temp_name(std::string_view name) {
    // A temporary name may carry an ending after its tag (".png" for pictures).
    if (name.size() > 4 && name.substr(name.size() - 4) == ".png") name.remove_suffix(4);
    // The shortest name accepted has 1 + 5 + 8 = 14 bytes, which also keeps the subtraction below
    // from wrapping round.
    if (name.size() < 1 + kTempMark.size() + kTempTagLength || name.front() != '.') return false;
    const std::string_view tail = name.substr(name.size() - kTempTagLength - kTempMark.size());
    if (tail.substr(0, kTempMark.size()) != kTempMark) return false;
    return std::all_of(tail.begin() + kTempMark.size(), tail.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace sr
