#pragma once
// One launch of the built runner (slotrace-run) on a storage folder with a script of taps and
// keys: its exit, the dump after its last step and the texts its screen showed in every step.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/test_files.hpp"

namespace sr::test {

struct RunnerLaunch {
    bool ok = false;  // the runner ended with exit code 0
    nlohmann::json dump;
    std::vector<std::vector<std::string>> texts;  // by step, index 0 for step 1

    // True when a text equal to s (or, with whole false, holding it) was drawn in that step.
    bool shown(std::size_t step, const std::string& s, bool whole = true) const {
        if (step == 0 || step > texts.size()) return false;
        for (const std::string& t : texts[step - 1])
            if (whole ? t == s : t.find(s) != std::string::npos) return true;
        return false;
    }
    // True when such a text was drawn in any step.
    bool ever_shown(const std::string& s, bool whole = true) const {
        for (std::size_t step = 1; step <= texts.size(); ++step)
            if (shown(step, s, whole)) return true;
        return false;
    }
};

// Runs the runner for `steps` steps; its script, dump, screen log and error output are written
// into work, which must exist.
inline RunnerLaunch run_runner(const std::filesystem::path& work,
                               const std::filesystem::path& storage, const std::string& script,
                               int steps) {
    const std::filesystem::path sc = work / "script.txt", dump = work / "dump.json",
                                log = work / "screen.jsonl", err = work / "stderr.txt";
    std::ofstream(sc) << script;
    std::string cmd = quoted(std::string(SLOTRACE_BINARY_DIR) + "/slotrace-run");
    for (const std::string& a :
         {std::string("--storage"), storage.string(), std::string("--script"), sc.string(),
          std::string("--steps"), std::to_string(steps), std::string("--dump"), dump.string(),
          std::string("--screen-log"), log.string()})
        cmd += " " + quoted(a);
    cmd += " >/dev/null 2>" + quoted(err.string());
    const int status = std::system(cmd.c_str());
    RunnerLaunch out;
    out.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    EXPECT_TRUE(out.ok) << slurp(err);
    out.dump = nlohmann::json::parse(slurp(dump), nullptr, false);
    out.texts = screen_log_texts(log);
    return out;
}

}  // namespace sr::test
