#pragma once
// What the window tests share: a scratch folder, a small asset catalogue of made-up pictures with
// known colours, and pixel checks.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/assets.hpp"
#include "platform/color.hpp"
#include "platform/image.hpp"
#include "support/scratch_dir.hpp"

namespace sr::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;
};

Image make_image(int w, int h, const std::function<Rgba(int x, int y)>& paint);

// Writes the test catalogue into dir and loads it. Its pictures:
//   spr_red     40 x 20 red, origin (20, 10)
//   spr_halves  20 x 10, left half red, right half green, origin (0, 0)
//   spr_white   16 x 16 white, origin (8, 8)
//   spr_frames  two 10 x 10 frames, blue then yellow
//   pt_disk     32 x 32 white disk of radius 15, origin (16, 16) (the particles' disk)
//   bg_check    background 32 x 32, left half (200, 0, 200), right half (0, 200, 200)
// the font fnt_test (size 24), and the shaders test_invert and test_uniforms.
void write_test_assets(const std::filesystem::path& dir, Assets& assets);

Rgba pixel(const Image& img, int x, int y);
// Every channel within tol of the expected colour.
::testing::AssertionResult near(const Image& img, int x, int y, Rgba want, int tol = 3);
// Pixels in the rectangle brighter than the threshold on every channel.
int bright_pixels(const Image& img, int x0, int y0, int x1, int y1, int threshold = 160);

// Brightness of a pixel (0 to 255, by the eye's weights).
double luminance(const Image& img, int x, int y);
// The share of neighbouring pixels (either axis) in x0..x1 x y0..y1 whose brightness jumps by more
// than `step`: hard edges, as blocks or a sharp picture have them.
double hard_edges(const Image& img, int x0, int y0, int x1, int y1, double step);

// Writes a picture into the build's screenshots folder, for people to look at.
void save_screenshot(const Image& img, const std::string& name);

// False (and the test is skipped) when there is no display to open windows on.
bool have_display();

}  // namespace sr::test
