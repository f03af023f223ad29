#pragma once
// The operating system without a window: what the game asks is kept for tests to read. URLs are
// recorded, never opened. The clock is a steady one, or, when step_clock is on, one that moves
// 1000/30 ms with each step.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/system.hpp"

namespace sr {

class HeadlessSystem final : public System {
  public:
    static constexpr double MS_PER_STEP = 1000.0 / 30.0;

    HeadlessSystem() : start_(std::chrono::steady_clock::now()) {}

    OsType os() const override { return os_; }
    void set_os(OsType os) { os_ = os; }
    bool debug_mode() const override { return debug_; }
    void set_debug(bool on) { debug_ = on; }
    void end_program() override { end_requested_ = true; }
    bool end_requested() const override { return end_requested_; }
    void set_fullscreen(bool on) override { fullscreen_ = on; }
    bool fullscreen() const override { return fullscreen_; }
    void open_url(const std::string& url) override { urls_.push_back(url); }
    const std::vector<std::string>& opened_urls() const { return urls_; }

    std::int64_t millis() const override;
    // With the step clock, millis() is the step number times MS_PER_STEP.
    void set_step_clock(bool on) { step_clock_ = on; }
    bool step_clock() const { return step_clock_; }
    // The step being run (the scripted input reports it at each poll).
    void set_step(std::int64_t step) { step_ = step; }

  private:
    OsType os_ = OsType::Linux;
    bool debug_ = false;
    bool end_requested_ = false;
    bool fullscreen_ = false;
    bool step_clock_ = false;
    std::int64_t step_ = 0;
    std::vector<std::string> urls_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace sr
