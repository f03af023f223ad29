#pragma once
// The platform services a game runs on. A backend (sfml/ or headless/) fills one of these.
#include <filesystem>
#include <memory>

#include "platform/audio.hpp"
#include "platform/input_source.hpp"
#include "platform/net.hpp"
#include "platform/renderer.hpp"
#include "platform/storage.hpp"
#include "platform/system.hpp"

namespace sr {

class Assets;

struct Platform {
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<InputSource> input;
    std::unique_ptr<System> system;
    std::unique_ptr<Storage> storage;
    std::unique_ptr<Net> net;
};

// Where the shipped, read-only data lies: the source tree when run from a build, else the
// install folder.
std::filesystem::path data_dir();
// The player's own folder for tracks and data on a desktop (~/.local/share/slotrace).
std::filesystem::path default_storage_dir();

}  // namespace sr
