/*
 * Assembles a Platform whose renderer and audio share the caller's Assets, whose storage uses real
 * directories and whose net uses real sockets. Input and system are tied together: each poll of
 * the scripted input passes its step to the system through on_poll. That callback holds a plain
 * pointer to the system, so the input must not be polled once the system is destroyed.
 */
#include "platform/headless/headless_platform.hpp"

#include <system_error>

#include "platform/headless/headless_audio.hpp"
#include "platform/headless/headless_input.hpp"
#include "platform/headless/headless_renderer.hpp"
#include "platform/headless/headless_system.hpp"

namespace sr {

std::unique_ptr<Platform> make_headless_platform(const HeadlessOptions& options, Assets& assets) {
    auto p = std::make_unique<Platform>();

    auto renderer = std::make_unique<HeadlessRenderer>(assets);
    renderer->record_world = options.record_world;
    p->renderer = std::move(renderer);

    p->audio = std::make_unique<HeadlessAudio>(assets);

    auto system = std::make_unique<HeadlessSystem>();
    system->set_os(options.os);
    system->set_debug(options.debug);
    system->set_step_clock(options.step_clock);
    auto input = std::make_unique<ScriptedInput>();
    input->on_poll = [sys = system.get()](std::int64_t step) { sys->set_step(step); };
    p->input = std::move(input);
    p->system = std::move(system);

    // The error_code overload does not throw on a file system error, so the platform is still
    // built.
    std::error_code ec;
    if (!options.storage_dir.empty()) std::filesystem::create_directories(options.storage_dir, ec);
    p->storage = std::make_unique<Storage>(
        options.storage_dir, options.data_dir.empty() ? data_dir() : options.data_dir);

    p->net = std::make_unique<Net>();
    p->net->set_broadcast_target(options.broadcast_target);
    return p;
}

}  // namespace sr
