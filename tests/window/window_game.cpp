/*
 * Takes a window test from loaded assets to an open platform to a running game, in that order,
 * since open_window hands assets_ to the platform and new_game replaces that platform's input.
 */
#include "window/window_game.hpp"

#include "platform/sfml/sfml_platform.hpp"
#include "platform/storage.hpp"

namespace sr::test {

void WindowTest::SetUp() {
    if (!have_display()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(assets_.load(data_dir() / "assets"));
}

void WindowTest::TearDown() {
    // The game was built on the platform, so it goes first.
    game_.reset();
    if (platform_ && window_input_) platform_->input = std::move(window_input_);
    platform_.reset();
}

void WindowTest::open_window(const std::filesystem::path& install) {
    SfmlOptions opt;
    opt.storage_dir = dir_.path();
    opt.vsync = false;
    platform_ = make_sfml_platform(opt, assets_);
    if (!install.empty()) platform_->storage = std::make_unique<Storage>(dir_.path(), install);
    renderer_ = dynamic_cast<SfmlRenderer*>(platform_->renderer.get());
    ASSERT_NE(renderer_, nullptr);
}

void WindowTest::new_game(int seed) {
    game_.reset();
    // Only the first call saves the window's own input; on a later call platform_->input is
    // already a script, which the assignment below destroys.
    if (!window_input_) window_input_ = std::move(platform_->input);
    auto scripted = std::make_unique<ScriptedInput>();
    input_ = scripted.get();
    platform_->input = std::move(scripted);
    game_ = std::make_unique<Game>(*platform_, assets_);
    game_->fixed_seed = seed;
    game_->start_game();
}

void WindowTest::start_game(const std::filesystem::path& install) {
    ASSERT_NO_FATAL_FAILURE(open_window(install));
    new_game(7);
    for (int i = 0; i < 12; ++i) game_->step();
}

}  // namespace sr::test
