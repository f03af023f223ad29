#pragma once
// One whole game without a window: its copy of the asset catalogue, the headless platform and the
// Game, with the backends reachable as their own types. Used by the runner and the tests.
#include <memory>

#include "platform/assets.hpp"
#include "platform/headless/headless_input.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/headless/headless_renderer.hpp"
#include "platform/headless/headless_system.hpp"
#include "top/game.hpp"

namespace sr {

class HeadlessSession {
  public:
    // The catalogue is copied (cheaply: masks are shared), so sprites made at run time stay this
    // game's own. A seed in the options becomes the game's fixed seed.
    HeadlessSession(const HeadlessOptions& options, const Assets& assets);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    Game& game() { return *game_; }
    Assets& assets() { return assets_; }
    Platform& platform() { return *platform_; }
    HeadlessRenderer& renderer() { return static_cast<HeadlessRenderer&>(*platform_->renderer); }
    ScriptedInput& input() { return static_cast<ScriptedInput&>(*platform_->input); }
    HeadlessSystem& system() { return static_cast<HeadlessSystem&>(*platform_->system); }

  private:
    Assets assets_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Game> game_;
};

}  // namespace sr
