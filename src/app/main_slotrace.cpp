// slotrace: the game in its window, 30 steps a second.
//
//   slotrace [--fullscreen] [--debug] [--screenshot FILE] [--steps N]
//
// --fullscreen and --debug are for developers. --steps N runs N steps as fast as they go and ends;
// with --screenshot FILE the last frame is then written to FILE as PNG.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include "app/fixed_step.hpp"
#include "platform/assets.hpp"
#include "platform/image_ops.hpp"
#include "platform/sfml/sfml_platform.hpp"
#include "platform/sfml/sfml_renderer.hpp"
#include "top/game.hpp"

namespace {

using Clock = sr::FixedStep::Clock;
constexpr auto kStep = std::chrono::nanoseconds(1'000'000'000 / 30);
// Behind by more than this many steps, the game drops the time instead of racing to catch up.
constexpr int kMaxCatchUp = 4;

struct Args {
    bool fullscreen = false, debug = false;
    std::string screenshot;
    long steps = -1;  // run until the window closes
};

bool parse(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--fullscreen") {
            a.fullscreen = true;
        } else if (arg == "--debug") {
            a.debug = true;
        } else if (arg == "--screenshot" && i + 1 < argc) {
            a.screenshot = argv[++i];
        } else if (arg == "--steps" && i + 1 < argc) {
            char* end = nullptr;
            a.steps = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || a.steps < 0) return false;
        } else {
            return false;
        }
    }
    if (!a.screenshot.empty() && a.steps < 0) a.steps = 1;
    return true;
}

bool finished(sr::Game& game) {
    return game.ended() || game.input().close_requested() || game.system().end_requested();
}

void step(sr::Game& game) {
    game.step();
    for (const sr::KeyEvent& e : game.input().key_events())
        if (e.pressed && e.key == sr::Key::F11)
            game.system().set_fullscreen(!game.system().fullscreen());
}

// A fixed step: the game runs 30 steps in every second and draws each one.
void run(sr::Game& game) {
    sr::FixedStep pace(Clock::now(), kStep, kMaxCatchUp);
    while (!finished(game)) {
        const auto now = Clock::now();
        const int due = pace.steps_due(now);
        if (due == 0) {
            std::this_thread::sleep_for(pace.wait(now));
            continue;
        }
        for (int n = 0; n < due && !finished(game); ++n) step(game);
    }
}

bool save_frame(sr::Platform& platform, const std::string& file) {
    auto* renderer = dynamic_cast<sr::SfmlRenderer*>(platform.renderer.get());
    if (!renderer) return false;
    // Through a temporary file and a rename, as every file the game writes.
    return sr::image_ops::save_png(renderer->frame_image(), file);
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (!parse(argc, argv, args)) {
        std::cerr << "usage: slotrace [--fullscreen] [--debug] [--screenshot FILE] [--steps N]\n";
        return 2;
    }
    sr::Assets assets;
    if (!assets.load(sr::data_dir() / "assets"))
        for (const std::string& e : assets.errors()) std::cerr << "slotrace: " << e << '\n';

    sr::SfmlOptions opt;
    opt.debug = args.debug;
    opt.fullscreen = args.fullscreen;
    std::unique_ptr<sr::Platform> platform = sr::make_sfml_platform(opt, assets);

    int rc = 0;
    {
        sr::Game game(*platform, assets);
        game.start_game();
        if (args.steps >= 0) {
            for (long i = 0; i < args.steps && !finished(game); ++i) step(game);
            if (!args.screenshot.empty() && !save_frame(*platform, args.screenshot)) {
                std::cerr << "slotrace: cannot write " << args.screenshot << '\n';
                rc = 1;
            }
        } else {
            run(game);
        }
        game.end();
    }
    return rc;
}
