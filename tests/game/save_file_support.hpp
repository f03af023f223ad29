#pragma once
// Helpers of the save-file tests: whole files in and out of a game's storage folder, and a folder
// that refuses writes for as long as a guard lives.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace sr::test {

inline std::string read_text(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void write_text(const std::filesystem::path& p, std::string_view text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The sections of a key-value file in file order, and the keys of each in file order.
struct IniLayout {
    std::vector<std::string> sections;
    std::map<std::string, std::vector<std::string>> keys;
};

inline IniLayout read_layout(const std::string& text) {
    IniLayout out;
    std::istringstream in(text);
    std::string line, section;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            out.sections.push_back(section);
        } else if (const auto eq = line.find('='); eq != std::string::npos) {
            std::string key = line.substr(0, eq);
            while (!key.empty() && key.back() == ' ') key.pop_back();
            out.keys[section].push_back(key);
        }
    }
    return out;
}

// Makes a folder unwritable: by its permissions, or, for a user whom permissions do not stop,
// by the file system's immutable flag. works() is false when neither holds here.
class UnwritableFolder {
  public:
    explicit UnwritableFolder(std::filesystem::path dir) : dir_(std::move(dir)) {
        namespace fs = std::filesystem;
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        if (!probe_writes()) {
            works_ = true;
            return;
        }
        fs::permissions(dir_, fs::perms::owner_all);
        set_immutable(true);
        works_ = !probe_writes();
    }
    ~UnwritableFolder() {
        set_immutable(false);
        std::error_code ec;
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;
    bool works() const { return works_; }

  private:
    bool probe_writes() const {
        const auto p = dir_ / "probe";
        const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT, 0644);
        if (fd < 0) return false;
        ::close(fd);
        ::unlink(p.c_str());
        return true;
    }
    void set_immutable(bool on) {
        const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            if (on) {
                immutable_set_ = !(flags & FS_IMMUTABLE_FL);
                flags |= FS_IMMUTABLE_FL;
            } else if (immutable_set_) {
                flags &= ~FS_IMMUTABLE_FL;
            }
            if (on || immutable_set_) ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            if (!on) immutable_set_ = false;
        }
        ::close(fd);
    }
    std::filesystem::path dir_;
    bool works_ = false;
    bool immutable_set_ = false;
};

}  // namespace sr::test
