#pragma once
// Runtime: one running game's world and services. It runs a step in this order:
//   network events (between steps, one per message), begin step, timers (every instance's timer 0,
//   then every timer 1, ...), key and touch events, step, built-in motion and particles, collision
//   events, the view follows, drawing in the world by depth, drawing in screen space, freeing the
//   destroyed, the change of room.
// The game's own runtime (src/game, src/top) derives from it and adds the shared globals.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/debug_log.hpp"
#include "engine/draw.hpp"
#include "engine/input.hpp"
#include "engine/particles.hpp"
#include "engine/random.hpp"
#include "engine/view.hpp"
#include "engine/world.hpp"
#include "platform/assets.hpp"
#include "platform/platform.hpp"

namespace sr {

class Runtime {
public:
    // The assets catalogue belongs to whoever made the platform (the backends hold on to it too);
    // it outlives the runtime.
    Runtime(Platform& platform, Assets& assets);
    virtual ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    World& world() { return world_; }
    const World& world() const { return world_; }
    Input& input() { return input_; }
    View& view() { return view_; }
    const View& view() const { return view_; }
    Random& random() { return random_; }
    Assets& assets() { return assets_; }
    const Assets& assets() const { return assets_; }
    Draw& draw() { return draw_; }
    Particles& particles() { return particles_; }
    DebugLog& log() { return log_; }

    Platform& platform() { return platform_; }
    Renderer& renderer() { return *platform_.renderer; }
    Audio& audio() { return *platform_.audio; }
    const Audio& audio() const { return *platform_.audio; }
    Storage& storage() { return *platform_.storage; }
    Net& net() { return *platform_.net; }
    System& system() { return *platform_.system; }

    // Enters the first room: its instances are created, then game start and room start run.
    void start(std::string_view first_room);
    // Runs one step.
    void step();
    // Game end for every instance, then every instance is destroyed.
    void end();
    bool started() const { return started_; }
    bool ended() const { return ended_; }
    std::int64_t step_number() const { return world_.step_number(); }

    // Seeds the random numbers from the clock, or with fixed_seed when one is set (tests, the
    // runner). The game calls this at game start.
    void seed_random();
    std::optional<std::uint64_t> fixed_seed;

    // Drawing can be switched off (benchmarks of the logic); the draw phases are then skipped.
    bool draw_enabled = true;

    // Hands a network event to every instance that handles network events.
    void deliver_network(const NetEvent& ev);

private:
    void dispatch_input();
    void draw_world();
    void draw_screen();

    Platform& platform_;
    Assets& assets_;
    World world_;
    Input input_;
    View view_;
    Random random_;
    Draw draw_;
    Particles particles_;
    DebugLog log_;
    std::vector<NetEvent> net_events_;
    bool started_ = false, ended_ = false;
};

}  // namespace sr
