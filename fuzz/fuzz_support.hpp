#pragma once
// What the fuzz targets share: a failed check aborts (the fuzzer keeps the input), and a headless
// game in a scratch folder of its own, in memory where the machine has one, that lives for the
// whole run.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/headless_session.hpp"

namespace fuzz {

inline void check(bool ok) {
    if (!ok) std::abort();
}

class ScratchGame {
  public:
    // tag names the scratch folder (slotrace-fuzz-<tag>-XXXXXX).
    explicit ScratchGame(const std::string& tag) {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string tmpl = (base / ("slotrace-fuzz-" + tag + "-XXXXXX")).string();
        check(::mkdtemp(tmpl.data()) != nullptr);
        root = tmpl;
        check(assets.load(sr::data_dir() / "assets"));
        sr::HeadlessOptions o;
        o.storage_dir = root;
        o.data_dir = root;
        o.seed = 1;
        o.step_clock = true;
        o.record_world = false;
        session = std::make_unique<sr::HeadlessSession>(o, assets);
        game().start_game();
    }
    ~ScratchGame() {
        session.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    ScratchGame(const ScratchGame&) = delete;
    ScratchGame& operator=(const ScratchGame&) = delete;

    sr::Game& game() { return session->game(); }

    std::filesystem::path root;
    sr::Assets assets;
    std::unique_ptr<sr::HeadlessSession> session;
};

}  // namespace fuzz
