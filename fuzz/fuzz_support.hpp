#pragma once
// What the fuzz targets share. Every input runs alone: in a scratch folder of its own (in memory
// where the machine has one), with a game made for it, so a crash file found in a long run
// replays by itself. A failed check aborts, which the fuzzer takes as a finding and keeps the
// input; as the process ends there without running a destructor, the check removes the input's
// scratch folder first.
//
// SLOTRACE_FUZZ_SCRATCH names the folder under which scratch folders are made (tools/fuzz.sh gives
// one per run and removes it whatever happens, also after a sanitizer report).
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/headless_session.hpp"
#include "support/scratch_dir.hpp"

namespace fuzz {

namespace detail {

// The scratch folder of the input being run; empty between inputs.
inline std::filesystem::path& folder_in_use() {
    static std::filesystem::path folder;
    return folder;
}

inline std::filesystem::path scratch_base() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (const char* env = std::getenv("SLOTRACE_FUZZ_SCRATCH"); env && *env) {
        fs::create_directories(env, ec);
        if (fs::is_directory(env, ec)) return env;
    }
    return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

}  // namespace detail

[[noreturn]] inline void fail() {
    std::error_code ec;
    if (!detail::folder_in_use().empty()) std::filesystem::remove_all(detail::folder_in_use(), ec);
    std::abort();
}

inline void check(bool ok) {
    if (!ok) fail();
}

// A new, empty folder for one input (slotrace-fuzz-<tag>-XXXXXX), removed with the guard.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& tag) {
        root = sr::test::make_temp_dir("fuzz-" + tag, detail::scratch_base());
        detail::folder_in_use() = root;
    }
    ~ScratchFolder() {
        detail::folder_in_use().clear();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path root;
};

// The asset catalogue, read once per run (it is never changed: every game takes its own copy).
inline const sr::Assets& shared_assets() {
    static const sr::Assets assets = [] {
        sr::Assets a;
        if (!a.load(sr::data_dir() / "assets")) std::abort();
        return a;
    }();
    return assets;
}

// A headless game started afresh in a scratch folder of its own, for one input.
class ScratchGame {
  public:
    // tag names the scratch folder.
    explicit ScratchGame(const std::string& tag) : folder(tag) {
        sr::HeadlessOptions o;
        o.storage_dir = folder.root;
        o.data_dir = folder.root;
        o.seed = 1;
        o.step_clock = true;
        o.record_world = false;
        session = std::make_unique<sr::HeadlessSession>(o, shared_assets());
        game().start_game();
    }
    // The game goes before its folder.
    ~ScratchGame() { session.reset(); }
    ScratchGame(const ScratchGame&) = delete;
    ScratchGame& operator=(const ScratchGame&) = delete;

    sr::Game& game() { return session->game(); }
    const std::filesystem::path& root() const { return folder.root; }

    ScratchFolder folder;
    std::unique_ptr<sr::HeadlessSession> session;
};

}  // namespace fuzz
