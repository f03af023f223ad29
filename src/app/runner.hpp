#pragma once
// slotrace-run: plays the game without a window, as fast as it can (or at 30 steps a second),
// from a script of taps and keys, and writes what the game holds and shows. See docs/runner.md.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/system.hpp"

namespace sr {

struct RunnerOptions {
    std::filesystem::path storage;  // the game's writable folder; created if missing
    std::uint64_t seed = 1;
    std::optional<std::int64_t> steps;  // none: the script's last step plus STEPS_AFTER_SCRIPT
    std::filesystem::path script;
    std::filesystem::path dump;
    std::filesystem::path screen_log;
    std::string broadcast = "127.0.0.1";
    OsType os = OsType::Linux;
    // --track: a track opened for a race in the play room after the first step, as the menu's
    // race start does; its folder ("tracks\" or "included\") and name.
    std::string track_folder, track_name;
    // --edit: the editor opened on a track of `tracks` (or on a new track) after the first step,
    // as the editor's track list does with "Load" (or "New").
    bool edit = false;
    std::string edit_name;  // "" for a new track
    bool realtime = false;
    bool help = false;
    // --game 2, --game 3, ...: more games in the same process, each with the options that follow
    // its --game (storage, seed, script, dump, screen log, system, track); --steps, --broadcast
    // and --realtime hold for all. Every step runs step n of each game in turn, so games on
    // loopback talk to each other the same way every run.
    std::vector<RunnerOptions> more_games;
};

inline constexpr std::int64_t STEPS_WITHOUT_SCRIPT = 300;
inline constexpr std::int64_t STEPS_AFTER_SCRIPT = 30;

// Exit codes.
inline constexpr int RUNNER_OK = 0;
inline constexpr int RUNNER_FAILED = 1;  // a file could not be read or written
inline constexpr int RUNNER_USAGE = 2;   // a bad option or script line

// Reads the command line (without the program name); false with a message on a bad option.
bool parse_runner_args(const std::vector<std::string>& args, RunnerOptions& out,
                       std::string& error);
std::string runner_usage();

// Runs the game with the options; messages go to err.
int run_runner(const RunnerOptions& options, std::ostream& err);

// The whole program: arguments, run, exit code.
int runner_main(int argc, char** argv);

}  // namespace sr
