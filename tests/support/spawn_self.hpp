#pragma once
// Runs the current test again in a child process of this test program, with one more environment
// variable, its output into a log file: for tests that need a process of their own (an audio
// device opened on another driver, for one).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace sr::test {

// The child's pid, or -1 when it could not be started. env is "NAME=value".
inline pid_t spawn_self(const std::string& env, const std::filesystem::path& log) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::vector<std::string> env_strings;
    for (char** e = environ; *e; ++e) env_strings.emplace_back(*e);
    env_strings.push_back(env);
    std::vector<char*> envp;
    for (std::string& s : env_strings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = {
        self, std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name()};
    std::vector<char*> argv;
    for (std::string& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    const std::string log_path = log.string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    if (posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

}  // namespace sr::test
