// The desktop platform as the game program makes it: the window and its services, full screen,
// web addresses, and the game starting in it.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/assets.hpp"
#include "platform/image_ops.hpp"
#include "platform/sfml/sfml_platform.hpp"
#include "platform/sfml/sfml_renderer.hpp"
#include "platform/sfml/sfml_system.hpp"
#include "top/game.hpp"
#include "window/window_game.hpp"
#include "window/window_support.hpp"

namespace sr {
namespace {

namespace fs = std::filesystem;

TEST(SfmlSystemTest, OnlyWebAddressesGoToTheOpener) {
    // The pairs hold an address and whether it may be opened. A blank inside an accepted address
    // does no harm, but a blank before the scheme or a line break further on is enough for a
    // refusal, even when the rest is a good https address.
    const std::pair<const char*, bool> cases[] = {
        {"https://play.google.com/store/apps/details?id=x", true},
        {"http://example.org/a b", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"", false},
        {"https://example.org/\nsecond line", false},
        {" https://example.org", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(SfmlSystem::url_allowed(url), ok) << url;
}

TEST(SfmlSystemTest, OpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    test::ScratchDir dir{"window"};
    const fs::path log = dir.path() / "opened.txt";
    const fs::path opener = dir.path() / "opener.sh";
    {
        // The script logs its argument count and its first argument, so an address split at its
        // blank would show a count above 1. The inner block closes the stream before the script is
        // run: its text is then on disk, and Linux refuses to execute a file still open for
        // writing.
        std::ofstream s(opener);
        s << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << log.string() << "'\n";
    }
    fs::permissions(opener, fs::perms::owner_all);
    SfmlSystem sys(nullptr, false, false, false);
    sys.set_url_opener(opener.string());
    sys.open_url("file:///etc/passwd");  // refused: never reaches the opener
    // The blank, quotes, semicolon, variable and backquotes would all be changed or acted on by a
    // shell; the log must show them letter for letter.
    const std::string url = "https://example.org/a b?q='x';touch \"$HOME/oops\"&x=`id`";
    sys.open_url(url);
    std::string line;
    // The opener may write after open_url() has returned, so the log is polled, for about five
    // seconds at most (500 times 10 ms). Until the file exists the read fails and leaves the line
    // empty.
    for (int i = 0; i < 500 && line.empty(); ++i) {
        std::ifstream in(log);
        std::getline(in, line);
        if (line.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(line, "1|" + url);
    // The whole log is read again because the first line alone would not show a second call.
    std::ifstream in(log);
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_EQ(all.str(), "1|" + url + "\n");
}

TEST(SfmlSystemTest, ClockAndEnd) {
    SfmlSystem sys(nullptr, true, false, false);
    EXPECT_EQ(sys.os(), OsType::Linux);
    EXPECT_FALSE(sys.is_phone());
    EXPECT_TRUE(sys.debug_mode());
    const std::int64_t a = sys.millis();
    // The sleep lasts at least 20 ms and may last longer, so only the lower bound is checked.
    // Whole milliseconds do not spoil it: from 5.9 to 25.9 reads as 5 and 25, still 20 apart.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(sys.millis() - a, 20);
    EXPECT_FALSE(sys.end_requested());
    sys.end_program();
    EXPECT_TRUE(sys.end_requested());
}

class PlatformTest : public test::WindowTest {
  protected:
    void SetUp() override {
        test::WindowTest::SetUp();
        // A skip or a fatal failure in the base SetUp() returns from that function only, so
        // without this check the window would be opened all the same.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(open_window());
        ASSERT_NE(renderer_->window(), nullptr);
    }
};

TEST_F(PlatformTest, WindowAndServices) {
    EXPECT_TRUE(platform_->audio && platform_->input && platform_->system && platform_->storage &&
                platform_->net);
    // This reference is used again after both changes of mode, so the renderer has to recreate the
    // window inside the same object; replacing the object would leave the reference dangling.
    sf::RenderWindow& w = *renderer_->window();
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(w.getSize(), sf::Vector2u(800, 480));
    EXPECT_EQ(platform_->storage->writable_root(), dir_.path());

    // Full screen and back recreate the same window; drawing goes on in it.
    System& sys = *platform_->system;
    sys.set_fullscreen(true);
    EXPECT_TRUE(sys.fullscreen());
    EXPECT_EQ(w.getSize().x, sf::VideoMode::getDesktopMode().width);
    renderer_->begin_frame();
    renderer_->begin_world(0, 0, 800, 480, C_RED);
    renderer_->end_frame();
    sys.set_fullscreen(false);
    EXPECT_FALSE(sys.fullscreen());
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(w.getSize(), sf::Vector2u(800, 480));
    // Blue, unlike the red of the full-screen frame, so a picture left over from before the switch
    // cannot pass.
    renderer_->begin_frame();
    renderer_->begin_world(0, 0, 800, 480, C_BLUE);
    renderer_->end_frame();
    EXPECT_TRUE(test::near(renderer_->frame_image(), 400, 240, {0, 0, 255}));
}

TEST_F(PlatformTest, GameRunsInTheWindow) {
    Game game(*platform_, assets_);
    game.start_game();
    for (int i = 0; i < 5; ++i) game.step();
    const Image frame = renderer_->frame_image();
    test::save_screenshot(frame, "menu_room.png");
    // Not blank: the room's background colour (or what covers it) has reached the frame.
    const Color back = game.world().room().background_color;
    // On a black background a black frame is right and proves nothing, so the search below is
    // skipped.
    bool drawn = back == C_BLACK;
    // Four bytes make a pixel. The alpha byte is left out of the test, since an opaque black pixel
    // has a non-zero one too.
    for (std::size_t i = 0; i + 3 < frame.rgba.size() && !drawn; i += 4)
        drawn = frame.rgba[i] != 0 || frame.rgba[i + 1] != 0 || frame.rgba[i + 2] != 0;
    EXPECT_TRUE(drawn);
    // The catalogue's default font draws.
    renderer_->begin_frame();
    renderer_->begin_world(0, 0, 800, 480, C_BLACK);
    renderer_->begin_screen();
    TextDraw t;
    t.text = "Slot Racers";
    t.x = 100;
    t.y = 100;
    renderer_->draw_text(t);
    renderer_->end_frame();
    EXPECT_GT(test::bright_pixels(renderer_->frame_image(), 100, 100, 400, 160), 50);
    game.end();
}

// The program itself: its developer option writes the frame after some steps, beside the old
// file and renamed over it (a second name of the old file still holds the old bytes).
TEST(SlotraceProgramTest, ScreenshotOption) {
    // This test has no fixture to look for a display, so it does so itself.
    if (!test::have_display()) GTEST_SKIP() << "no display";
    test::ScratchDir dir{"window"};
    const fs::path shots = dir.path() / "shots";
    const fs::path shot = shots / "shot.png";
    fs::create_directories(shots);
    std::ofstream(shot) << "old";
    // The second name lies outside the shots folder, so it does not count in the listing below. A
    // rename over shot.png leaves these three bytes alone, while writing into the old file would
    // change them under both names.
    fs::create_hard_link(shot, dir.path() / "old.png");
    // Both home variables point into the scratch folder, which keeps what the program looks up
    // through them apart from the user's own files.
    const std::string cmd = "HOME='" + dir.path().string() + "' XDG_DATA_HOME='" +
                            dir.path().string() + "' '" SLOTRACE_BINARY_DIR "/slotrace' " +
                            "--screenshot '" + shot.string() + "' --steps 3";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const auto img = image_ops::load_png(shot);
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(img->width, 800);
    EXPECT_EQ(img->height, 480);
    EXPECT_EQ(fs::file_size(dir.path() / "old.png"), 3u);
    // Only the finished picture may be in the folder; a temporary file left behind would make it
    // two.
    EXPECT_EQ(std::distance(fs::directory_iterator(shots), fs::directory_iterator()), 1);
    EXPECT_NE(std::system(("'" SLOTRACE_BINARY_DIR "/slotrace' --bogus 2>/dev/null")), 0);
}

}  // namespace
}  // namespace sr
