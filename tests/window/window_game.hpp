#pragma once
// The window tests' common frame: the game's own assets, a real window on the SFML platform with
// its storage in a scratch folder, and (for tests that run a game) the window's input swapped for
// a script, so taps and held keys come from the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/assets.hpp"
#include "platform/headless/headless_input.hpp"
#include "platform/platform.hpp"
#include "platform/sfml/sfml_renderer.hpp"
#include "top/game.hpp"
#include "window/window_support.hpp"

namespace sr::test {

class WindowTest : public ::testing::Test {
  protected:
    // Skips without a display; loads the game's assets.
    void SetUp() override;
    void TearDown() override;

    // Opens the window. install is the folder of the shipped and example tracks (empty: the
    // game's own).
    void open_window(const std::filesystem::path& install = {});
    // A new game in the open window (the one before it ended), its input a fresh script: the
    // game is started but has run no step.
    void new_game(int seed);
    // Opens the window and starts a game in it (seed 7), run for 12 steps so the menu stands.
    void start_game(const std::filesystem::path& install = {});

    ScratchDir dir_{"window"};
    Assets assets_;
    std::unique_ptr<Platform> platform_;
    SfmlRenderer* renderer_ = nullptr;
    ScriptedInput* input_ = nullptr;  // set by start_game
    std::unique_ptr<Game> game_;

  private:
    std::unique_ptr<InputSource> window_input_;
};

}  // namespace sr::test
