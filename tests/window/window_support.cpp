/*
 * Paints small pictures from colour functions, saves them with a manifest as a loadable asset
 * catalogue, and measures pixels of pictures handed back to the tests. The catalogue must be
 * written before it is loaded, since the manifest names the picture files. The measuring functions
 * all read through one pixel accessor and differ in how they treat the picture's edges.
 */
#include "window/window_support.hpp"

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "platform/image_ops.hpp"

namespace sr::test {

namespace fs = std::filesystem;

Image make_image(int w, int h, const std::function<Rgba(int, int)>& paint) {
    Image img;
    img.width = w;
    img.height = h;
    // The cast comes first so the whole product is worked out in size_t, four bytes per pixel;
    // at() may be used only after this.
    img.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = paint(x, y);
            std::uint8_t* p = img.at(x, y);
            p[0] = static_cast<std::uint8_t>(c.r);
            p[1] = static_cast<std::uint8_t>(c.g);
            p[2] = static_cast<std::uint8_t>(c.b);
            p[3] = static_cast<std::uint8_t>(c.a);
        }
    return img;
}

void write_test_assets(const fs::path& dir, Assets& assets) {
    auto png = [&](const std::string& name, const Image& img) {
        // A fatal assertion returns only from this lambda, so after a failed save the remaining
        // pictures are still attempted.
        ASSERT_TRUE(image_ops::save_png(img, dir / name)) << name;
    };
    png("red.png", make_image(40, 20, [](int, int) { return Rgba{255, 0, 0}; }));
    png("halves.png", make_image(20, 10, [](int x, int) {
            return x < 10 ? Rgba{255, 0, 0} : Rgba{0, 255, 0};
        }));
    png("white.png", make_image(16, 16, [](int, int) { return Rgba{255, 255, 255}; }));
    png("frames.png", make_image(20, 10, [](int x, int) {
            return x < 10 ? Rgba{0, 0, 255} : Rgba{255, 255, 0};
        }));
    png("disk.png", make_image(32, 32, [](int x, int y) {
            // Distance is taken from the pixel's centre to the middle of the picture. On row 15, x
            // = 0 gives about 15.51 and stays clear, while x = 1 gives about 14.51 and is solid,
            // leaving a transparent rim.
            const double d = std::hypot(x + 0.5 - 16, y + 0.5 - 16);
            return d <= 15 ? Rgba{255, 255, 255, 255} : Rgba{255, 255, 255, 0};
        }));
    png("check.png", make_image(32, 32, [](int x, int) {
            return x < 16 ? Rgba{200, 0, 200} : Rgba{0, 200, 200};
        }));
    const fs::path shaders = fs::path(SLOTRACE_SOURCE_DIR) / "assets" / "shaders";
    // The stream is a temporary, so the manifest is flushed and closed at the end of this
    // statement, before load reads it.
    std::ofstream(dir / "manifest.txt")
        << "font fnt_test file=@regular size=24\n"
        << "sprite spr_red file=red.png xorig=20 yorig=10\n"
        << "sprite spr_halves file=halves.png\n"
        << "sprite spr_white file=white.png xorig=8 yorig=8\n"
        << "sprite spr_frames file=frames.png frames=2\n"
        << "sprite pt_disk file=disk.png xorig=16 yorig=16 mask=none\n"
        << "background bg_check file=check.png\n"
        << "shader test_invert file=" << (shaders / "test_invert.frag").string() << "\n"
        << "shader test_uniforms file=" << (shaders / "test_uniforms.frag").string() << "\n";
    ASSERT_TRUE(assets.load(dir)) << (assets.errors().empty() ? "" : assets.errors()[0]);
}

Rgba pixel(const Image& img, int x, int y) {
    const std::uint8_t* p = img.at(x, y);
    return Rgba{p[0], p[1], p[2], p[3]};
}

::testing::AssertionResult near(const Image& img, int x, int y, Rgba want, int tol) {
    // pixel() makes no range check of its own, so this must come before it.
    if (x < 0 || y < 0 || x >= img.width || y >= img.height)
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is off the picture";
    const Rgba got = pixel(img, x, y);
    if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol &&
        std::abs(got.b - want.b) <= tol && std::abs(got.a - want.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is " << got.r << "," << got.g << "," << got.b << ","
           << got.a << ", expected " << want.r << "," << want.g << "," << want.b << "," << want.a;
}

// Both corners are inclusive and clipped to the picture. A channel equal to the threshold does not
// count, and alpha is ignored.
int bright_pixels(const Image& img, int x0, int y0, int x1, int y1, int threshold) {
    int n = 0;
    for (int y = std::max(0, y0); y <= std::min(img.height - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(img.width - 1, x1); ++x) {
            const Rgba c = pixel(img, x, y);
            if (c.r > threshold && c.g > threshold && c.b > threshold) ++n;
        }
    return n;
}

double luminance(const Image& img, int x, int y) {
    const Rgba p = pixel(img, x, y);
    return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
}

// Compares each pixel with its right and lower neighbours. x1 and y1 are exclusive but still read
// as neighbours, so they must lie inside the picture. On spr_halves, (0, 0) to (19, 9) with step
// 50 gives 342 pairs, 9 of them hard: about 0.026.
double hard_edges(const Image& img, int x0, int y0, int x1, int y1, double step) {
    int hard = 0, n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double c = luminance(img, x, y);
            hard += std::abs(luminance(img, x + 1, y) - c) > step;
            hard += std::abs(luminance(img, x, y + 1) - c) > step;
            n += 2;
        }
    // An empty rectangle gives 0 instead of dividing by zero.
    return n ? static_cast<double>(hard) / n : 0;
}

void save_screenshot(const Image& img, const std::string& name) {
    const fs::path dir = fs::path(SLOTRACE_BINARY_DIR) / "screenshots";
    // The folder error is not examined here; a missing folder shows up as a failed save below.
    std::error_code ec;
    fs::create_directories(dir, ec);
    EXPECT_TRUE(image_ops::save_png(img, dir / name)) << name;
}

bool have_display() {
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

}  // namespace sr::test
