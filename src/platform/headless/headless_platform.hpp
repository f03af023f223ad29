#pragma once
// The platform without a window: the recording renderer, scripted input, the headless system and
// audio, with real files (Storage) and real sockets (Net).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/platform.hpp"

namespace sr {

class Assets;

struct HeadlessOptions {
    std::filesystem::path storage_dir;  // holds tracks and data; created if missing
    std::filesystem::path data_dir;     // holds included and copy; empty: data_dir()
    OsType os = OsType::Linux;
    bool debug = false;
    std::string broadcast_target = "127.0.0.1";
    bool step_clock = false;            // millis() moves with the steps instead of the wall clock
    bool record_world = true;           // the renderer keeps the world pass's draw calls
    std::optional<std::uint64_t> seed;  // a fixed seed for the game's random numbers
};

// The services of one headless game. The assets must outlive the platform.
std::unique_ptr<Platform> make_headless_platform(const HeadlessOptions& options, Assets& assets);

}  // namespace sr
