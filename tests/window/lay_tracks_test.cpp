// The shipped tracks laid again: the track-laying program, run on every description in
// tools/tracks, writes the same track files byte for byte and the same pictures pixel for pixel
// as the ones in included/ and copy/. Three of the previews go to the screenshots folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/image_ops.hpp"
#include "platform/platform.hpp"
#include "window/window_support.hpp"

namespace sr {
namespace {

namespace fs = std::filesystem;

std::vector<char> bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

// The files of a folder with one of the endings, by name.
std::set<std::string> files_in(const fs::path& dir) {
    std::set<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file()) out.insert(e.path().filename().string());
    return out;
}

class LayTracksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test::have_display()) GTEST_SKIP() << "no display";
        const fs::path tool = fs::path(SLOTRACE_BINARY_DIR) / "lay_tracks";
        ASSERT_TRUE(fs::exists(tool)) << "build the lay_tracks program first";
        std::vector<fs::path> descriptions;
        for (const auto& e : fs::directory_iterator(data_dir() / "tools" / "tracks"))
            if (e.path().extension() == ".txt") descriptions.push_back(e.path());
        std::sort(descriptions.begin(), descriptions.end());
        ASSERT_EQ(descriptions.size(), 22u);
        std::string cmd = quoted(tool) + " --quiet --out " + quoted(out_.path());
        for (const fs::path& d : descriptions) cmd += " " + quoted(d);
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }

    test::ScratchDir out_{"window"};
};

TEST_F(LayTracksTest, LaidAgainTheTracksAreTheSame) {
    for (const char* folder : {"included", "copy"}) {
        SCOPED_TRACE(folder);
        const fs::path laid = out_.path() / folder, shipped = data_dir() / folder;
        const std::set<std::string> names = files_in(shipped);
        EXPECT_EQ(files_in(laid), names) << "every shipped file is laid from a description";
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            if (fs::path(name).extension() == ".map") {
                EXPECT_EQ(bytes_of(laid / name), bytes_of(shipped / name));
                continue;
            }
            const auto a = image_ops::load_png(laid / name);
            const auto b = image_ops::load_png(shipped / name);
            ASSERT_TRUE(a && b);
            EXPECT_EQ(a->width, b->width);
            EXPECT_EQ(a->height, b->height);
            EXPECT_TRUE(a->rgba == b->rgba) << "the pictures differ";
        }
    }
}

TEST_F(LayTracksTest, PreviewsShowTheTracks) {
    // A stadium, a park and a desert snake.
    for (const char* name : {"infield_stadium", "city_park", "sandsnake_gp"}) {
        SCOPED_TRACE(name);
        const auto img =
            image_ops::load_png(out_.path() / "included" / (std::string(name) + ".png"));
        ASSERT_TRUE(img);
        ASSERT_EQ(img->width, 480);
        ASSERT_EQ(img->height, 320);
        test::save_screenshot(*img, std::string("preview_") + name + ".png");
        // Asphalt (dark grey) covers a good part of the picture, and it is more than one colour.
        int asphalt = 0;
        std::set<std::uint32_t> colours;
        for (int y = 0; y < img->height; y += 2)
            for (int x = 0; x < img->width; x += 2) {
                const test::Rgba c = test::pixel(*img, x, y);
                if (c.r > 35 && c.r < 90 && std::abs(c.r - c.g) < 12 && std::abs(c.g - c.b) < 14)
                    ++asphalt;
                colours.insert(static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b));
            }
        EXPECT_GT(asphalt, img->width * img->height / 4 / 10);
        EXPECT_GT(colours.size(), 200u);
    }
}

}  // namespace
}  // namespace sr
