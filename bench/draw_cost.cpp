// What a player's device pays to draw the game: the whole process's CPU time per drawn frame (every
// thread, as getrusage counts them: the software renderer draws in threads of its own), in the real
// window, and the peak memory (VmHWM) of each scene; also the time from launch to the first frame.
//
// Each scene runs in a process of its own (this program started again with --scene NAME), so the
// peak memory is that scene's own and nothing is warm from another:
//   race_blur    8 cars on a shipped four-lane track, the player's car driving, motion blur on
//   race_plain   the same with the motion blur off
//   results      the results panel over the gaussian blur, after a one-lap race
//   menu         the main menu standing
//   launch       from starting the program to the first frame, and to the first menu frame
// The race goes there as the menus send it: the loading screen, the Start tap, the lights.
//
// Run under a display, e.g.  xvfb-run -a -s "-screen 0 1280x800x24" build/bench_draw_cost
// (--benchmark_repetitions=4 for medians). The reported time is the CPU per frame.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets.hpp"
#include "top/game.hpp"
#include "game/rooms.hpp"
#include "menu/Meny_controller.hpp"
#include "platform/headless/headless_input.hpp"
#include "platform/sfml/sfml_platform.hpp"
#include "race/Race_controller.hpp"
#include "race/grid.hpp"
#include "race/obj_car.hpp"
#include "support/scratch_dir.hpp"
#include "trackfile/Loadscreen.hpp"
#include "trackfile/track_file.hpp"

extern char** environ;

namespace {

using namespace sr;
namespace fs = std::filesystem;

constexpr const char* kTrack = "ring_speedway";  // shipped, four lanes, eight grid spots
constexpr int kWarmFrames = 60;                  // drawn before the measured ones
constexpr int kFrames = 300;                     // measured

double monotonic_s() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

double process_cpu_s() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

double thread_cpu_s() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

// The process's peak resident memory so far, in MiB.
double peak_mib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// ---- the child: one scene ----

struct Scene {
    test::ScratchDir dir{"bench-draw"};
    Assets assets;
    std::unique_ptr<Platform> platform;
    ScriptedInput* input = nullptr;
    std::unique_ptr<Game> game;

    // What the game program does at launch, with the input a script.
    Scene() {
        assets.load(data_dir() / "assets");
        SfmlOptions opt;
        opt.storage_dir = dir.path();
        opt.vsync = false;
        platform = make_sfml_platform(opt, assets);
        auto scripted = std::make_unique<ScriptedInput>();
        input = scripted.get();
        platform->input = std::move(scripted);
        game = std::make_unique<Game>(*platform, assets);
        game->fixed_seed = 1;
        game->start_game();
    }
    ~Scene() {
        if (game) game->end();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) game->step();
    }
};

// What the single race screens do: the computer field, the track's folder, the grid, then the
// loading screen into the play room.
void open_race(Game& game) {
    Globals& g = game.g;
    g.cup_nr = CUPNR_NONE;
    g.Networkplay = 0;
    scr_blanda_ai(game);
    g.filepath = INCLUDED_FOLDER;
    g.activepath = INCLUDED_FOLDER;
    const TrackPeek peek = scr_peek_track(game.storage(), INCLUDED_FOLDER, kTrack);
    if (peek.valid) {
        g.grids = peek.gridspots;
        g.antal_racers = std::min(g.antal_racers, g.grids);
    }
    scr_reverse_grid(game);
    Loadscreen& ls = game.world().create<Loadscreen>(0, 0);
    ls.race = 1;
    ls.vald = kTrack;
    game.world().goto_room(ROOM_PLAY);
}

// Into a race up to its GO, the player's finger on a steady part throttle from the lights on
// ("Accelerate Up", "Size Small": gas 0.6 at y 376).
Race_controller* race_to_go(Scene& s, int blur, int laps) {
    Game& game = *s.game;
    Globals& g = game.g;
    g.blur_enabled = blur;
    g.invert_controls = 1;
    g.accel_size = 0;
    if (laps > 0) g.antal_varv = laps;
    s.steps(1);
    open_race(game);
    // The loading screen reads the track in its tenth step and then shows Start.
    for (int i = 0; i < 40 && !game.world().first<Race_controller>(); ++i) {
        const Loadscreen* ls = game.world().first<Loadscreen>();
        if (ls && ls->Load_stage == LOAD_STAGE_WAITING && ls->slutfadeat == 1 &&
            s.input->last_event_step() == 0)
            s.input->tap(game.step_number() + 1, 400, 420);
        s.steps(1);
    }
    Race_controller* rc = game.world().first<Race_controller>();
    if (!rc) return nullptr;
    s.input->press(game.step_number() + 1, 0, 700, 376);
    for (int i = 0; i < 600 && g.GO == 0; ++i) s.steps(1);
    return g.GO ? rc : nullptr;
}

struct Measured {
    double cpu_ms = 0, main_ms = 0, wall_ms = 0;
    int frames = 0;
};

Measured measure(Scene& s, int frames) {
    const double c0 = process_cpu_s(), m0 = thread_cpu_s(), w0 = monotonic_s();
    s.steps(frames);
    Measured m;
    m.frames = frames;
    m.cpu_ms = (process_cpu_s() - c0) * 1000 / frames;
    m.main_ms = (thread_cpu_s() - m0) * 1000 / frames;
    m.wall_ms = (monotonic_s() - w0) * 1000 / frames;
    return m;
}

void report(const Measured& m, const std::string& label) {
    std::cout << "cpu_ms " << m.cpu_ms << "\nmain_thread_ms " << m.main_ms << "\nwall_ms "
              << m.wall_ms << "\nframes " << m.frames << "\npeak_mib " << peak_mib() << "\nlabel "
              << label << "\n";
}

int run_scene(std::string_view name) {
    // No sound card here: OpenAL mixes into nothing, as it would into a device.
    ::setenv("ALSOFT_DRIVERS", "null", 0);
    if (name == "launch") {
        const double started = monotonic_s();
        Scene s;
        s.steps(1);
        const double first = monotonic_s();
        for (int i = 0; i < 10 && !s.game->world().first<Meny_controller>(); ++i) s.steps(1);
        const double menu = monotonic_s();
        std::cout << "first_frame_at " << first << "\nfirst_menu_frame_at " << menu
                  << "\nin_process_s " << (menu - started) << "\npeak_mib " << peak_mib() << "\n";
        return 0;
    }
    Scene s;
    if (name == "menu") {
        s.steps(90);  // the menu has slid in and stands
        report(measure(s, kFrames), "main menu");
        return 0;
    }
    if (name == "race_blur" || name == "race_plain") {
        Race_controller* rc = race_to_go(s, name == "race_blur" ? 1 : 0, 0);
        if (!rc) return 3;
        s.steps(kWarmFrames);
        const Measured m = measure(s, kFrames);
        const obj_car* me = rc->player_car();
        report(m, std::string(kTrack) + ", " + std::to_string(rc->nr_cars) + " cars, lap " +
                      std::to_string(me ? me->lap : 0));
        return 0;
    }
    if (name == "results") {
        Race_controller* rc = race_to_go(s, 1, 1);
        if (!rc) return 3;
        // Over the lap without drawing it, then the results drawn until their fade-in is over.
        s.game->draw_enabled = false;
        for (int i = 0; i < 6000 && rc->stage < RACE_STAGE_RESULTS; ++i) s.steps(1);
        s.game->draw_enabled = true;
        if (rc->stage != RACE_STAGE_RESULTS) return 3;
        s.steps(kWarmFrames);
        if (rc->stage != RACE_STAGE_RESULTS) return 3;
        report(measure(s, kFrames), "results over the gaussian blur");
        return 0;
    }
    return 2;
}

// ---- the parent: runs a scene in a child and reads what it reports ----

struct ChildResult {
    bool ok = false;
    double spawned_at = 0;
    std::map<std::string, std::string> values;
    double num(const std::string& k) const {
        auto it = values.find(k);
        return it == values.end() ? 0 : std::stod(it->second);
    }
};

ChildResult run_child(const std::string& scene) {
    ChildResult r;
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    int fds[2];
    if (pipe(fds) != 0) return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<std::string> args = {self, "--scene", scene};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    r.spawned_at = monotonic_s();
    const int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return r;
    }
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t sp = line.find(' ');
        if (sp != std::string::npos) r.values[line.substr(0, sp)] = line.substr(sp + 1);
    }
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

bool have_display(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return true;
    state.SkipWithError("no display (run under xvfb-run)");
    return false;
}

void BM_Frame(benchmark::State& state, const std::string& scene) {
    if (!have_display(state)) return;
    ChildResult r;
    for (auto _ : state) {
        r = run_child(scene);
        if (!r.ok) {
            state.SkipWithError(("scene " + scene + " failed").c_str());
            return;
        }
        state.SetIterationTime(r.num("cpu_ms") / 1000);
    }
    state.counters["cpu_ms"] = r.num("cpu_ms");
    state.counters["main_thread_ms"] = r.num("main_thread_ms");
    state.counters["wall_ms"] = r.num("wall_ms");
    state.counters["peak_MiB"] = r.num("peak_mib");
    state.SetLabel(r.values["label"]);
}

void BM_Launch(benchmark::State& state) {
    if (!have_display(state)) return;
    ChildResult r;
    for (auto _ : state) {
        r = run_child("launch");
        if (!r.ok) {
            state.SkipWithError("scene launch failed");
            return;
        }
        state.SetIterationTime(r.num("first_menu_frame_at") - r.spawned_at);
    }
    state.counters["first_frame_s"] = r.num("first_frame_at") - r.spawned_at;
    state.counters["first_menu_frame_s"] = r.num("first_menu_frame_at") - r.spawned_at;
    state.counters["peak_MiB"] = r.num("peak_mib");
}

void register_all() {
    for (const char* scene : {"race_blur", "race_plain", "results", "menu"})
        benchmark::RegisterBenchmark((std::string("BM_Frame/") + scene).c_str(), BM_Frame,
                                     std::string(scene))
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Launch", BM_Launch)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--scene") {
        try {
            return run_scene(argv[2]);
        } catch (const std::exception& e) {
            std::cerr << "bench_draw_cost: " << e.what() << "\n";
            return 1;
        }
    }
    register_all();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
