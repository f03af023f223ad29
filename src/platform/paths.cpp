#include <cstdlib>

#include "platform/platform.hpp"

namespace sr {

std::filesystem::path data_dir() {
    // Run from a build: the source tree holds assets, included and copy.
    const std::filesystem::path source = SLOTRACE_SOURCE_DIR;
    std::error_code ec;
    if (std::filesystem::exists(source / "assets" / "manifest.txt", ec)) return source;
    return SLOTRACE_INSTALL_DATADIR;
}

std::filesystem::path default_storage_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "slotrace";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "slotrace";
    return std::filesystem::current_path() / "slotrace-data";
}

}  // namespace sr
