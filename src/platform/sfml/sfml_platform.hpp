#pragma once
// The desktop platform: the game's window with its renderer, input and system services, the
// sound, the files and the network.
#include <filesystem>
#include <memory>

#include "platform/platform.hpp"

namespace sr {

class Assets;

struct SfmlOptions {
    std::filesystem::path storage_dir = default_storage_dir();
    bool debug = false;
    bool fullscreen = false;
    bool vsync = true;
};

// Opens the window. The assets must outlive the platform. The window belongs to the renderer,
// which the platform releases last, after the services that use the window.
std::unique_ptr<Platform> make_sfml_platform(const SfmlOptions& opt, Assets& assets);

}  // namespace sr
